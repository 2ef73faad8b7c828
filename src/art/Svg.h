#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Composing a picture from the files of assets/.
namespace tresk::svg {

// A part writes "{slot}" wherever the picture chooses the colour.
struct Paint {
    std::string_view slot;
    std::string_view colour;
};

struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
    double stretch = 1;  // of the width, on top of the scale
};

// The shapes of an asset without its <svg> element; "" if there is no such asset.
std::string shapes(std::string_view path);

// The shapes of assets/parts/<kind>/<name>.svg; "" if there is no such part.
std::string part(std::string_view kind, std::string_view name);

std::string group(std::string_view attribute, std::string_view value, std::string_view content);
std::string placed(Placement at, std::string_view content);
std::string painted(std::string content, std::initializer_list<Paint> paints);
std::string document(std::string_view view_box, std::string_view content);

}  // namespace tresk::svg
