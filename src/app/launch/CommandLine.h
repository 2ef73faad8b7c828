#pragma once

#include <QStringList>
#include <string_view>

namespace tresk {

inline constexpr std::string_view kUsage = R"(Usage: tresk [OPTION]...
Three-player pinochle, against the computer or online.

  --profile DIR   keep a separate player in DIR
  --verbose       write the debug log to the standard error
  --meld-bench    open the meld test bench in place of the menu
  -h, --help      show this help
  --version       show the version

Environment:
  TRESK_SERVICE_URL   the game service; https, or http on this machine
  TRESK_SITE_URL      the service's web site
  TRESK_STORE_URL     the app's store page
  TRESK_SALT          the ten characters that sign requests
  TRESK_ADVERT_UNIT   when set, adverts are shown
)";

struct CommandLine {
    QString profile;  // empty: the user's own
    bool verbose = false;
    bool meld_bench = false;
    bool help = false;
    bool version = false;
};

// The first argument is the program. Throws std::runtime_error with one line for the user.
CommandLine parse_command_line(const QStringList& arguments);

}  // namespace tresk
