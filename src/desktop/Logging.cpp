#include "desktop/Logging.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace tresk {

void ConsoleLog::write(std::string_view line) {
    if (!verbose_) return;
    // Lines quote other players' words, which must not steer the terminal.
    std::string plain(line);
    std::ranges::replace_if(
        plain, [](unsigned char byte) { return std::iscntrl(byte); }, ' ');
    std::fprintf(stderr, "%8.3f %s\n", static_cast<double>(clock_.elapsed()) / 1000, plain.c_str());
}

}  // namespace tresk
