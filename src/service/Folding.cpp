#include "service/Folding.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace tresk::service {
namespace {

void fold(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string result = folded(text ? text : "");
    sqlite3_result_text(context, result.data(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::string folded(std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(error);
    if (U_FAILURE(error)) return std::string(text);
    std::string result;
    folding->normalize(icu::UnicodeString::fromUTF8(text), error).toUTF8String(result);
    return U_SUCCESS(error) ? result : std::string(text);
}

void add_folding(SQLite::Database& connection) {
    connection.createFunction("fold", 1, true, nullptr, fold);
}

}  // namespace tresk::service
