#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tresk {

// The built-in picture of that name as a whole SVG document with a viewBox; "" if there is none.
//
//   face/<design 0..1>/<suit 0..3>/<value 0..5>   114 x 160; design 0 has the large index
//   dimmed/<design>/<suit>/<value>                the same card when it cannot be played
//   back/<0..5>                                   114 x 160
//   background/<0..5>                             square, to be scaled until it covers the window
//   avatar/<0..39>, opponent/<0..11>, robot/<1..3>   square, to be shown through a round mask
//   suit/<0..3>, icon/<name>                      square and white, to be tinted
//   logo (3:1), app-icon
std::string art_svg(std::string_view name);

// Every name that art_svg() knows.
std::vector<std::string> art_names();

}  // namespace tresk
