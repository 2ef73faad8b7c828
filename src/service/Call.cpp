/*
 * Reads the fields of an opened request and builds the pieces of an answer.
 */
#include "service/Call.h"

namespace tresk::service {

int Call::number(std::string_view tag) const {
    return Common::get_xml_int(fields, tag);
}

std::string Call::text(std::string_view tag) const {
    return Common::get_xml_data(fields, tag);
}

std::string status_field(Status status, std::string_view tag) {
    return tagged(tag, static_cast<int>(status));
}

void add_record(std::string& list, std::string_view record) {
    // The separator goes between records, so the first gets none.
    if (!list.empty()) list += '|';
    list += record;
}

}  // namespace tresk::service
