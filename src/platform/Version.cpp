/*
 * Adjacent literals are joined at compile time, so the returned view stays valid.
 */
#include "platform/Version.h"

namespace tresk {

std::string_view version_line() {
    return "Tresk " TRESK_VERSION "\n";
}

}  // namespace tresk
