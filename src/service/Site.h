#pragma once

#include <string>
#include <string_view>

#include "service/Request.h"

namespace tresk::service {

class Players;
class Statistics;

// The web pages that the app opens in a browser.
class Site {
  public:
    Site(const Players& players, const Statistics& statistics)
        : players_(players), statistics_(statistics) {}

    Answer page(std::string_view target) const;

  private:
    const Players& players_;
    const Statistics& statistics_;
};

}  // namespace tresk::service
