/*
 * Puts pictures together as plain text: shapes are cut out of the built-in files, wrapped in
 * groups, coloured and set in a document. Nothing is escaped, so names, values and content must
 * already be fit for SVG.
 */
#include "art/Svg.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "art/Assets.h"

namespace tresk::svg {
namespace {

template <typename... Pieces>
std::string joined(const Pieces&... pieces) {
    std::ostringstream text;
    text.imbue(std::locale::classic());  // SVG knows no decimal comma
    (text << ... << pieces);
    return text.str();
}

}  // namespace

std::string shapes(std::string_view path) {
    const auto all = assets();
    const auto asset = std::ranges::find(all, path, &Asset::path);
    if (asset == all.end()) return "";
    const std::string_view file = asset->svg;
    // The search for '>' begins at the svg tag, so that an XML declaration before it is passed
    // over. The last closing tag ends the shapes.
    const size_t start = file.find('>', file.find("<svg")) + 1;
    return std::string(file.substr(start, file.rfind("</svg>") - start));
}

std::string part(std::string_view kind, std::string_view name) {
    return shapes(joined("parts/", kind, '/', name));
}

std::string group(std::string_view attribute, std::string_view value, std::string_view content) {
    return joined("<g ", attribute, "=\"", value, "\">", content, "</g>");
}

std::string placed(Placement at, std::string_view content) {
    // SVG applies the scale first and the shift after it, so x and y stay in the units of the
    // surrounding picture. A scale of 0.5 with a stretch of 2 gives full width and half height.
    const std::string transform = joined("translate(", at.x, ' ', at.y, ") scale(",
                                         at.scale * at.stretch, ' ', at.scale, ')');
    return group("transform", transform, content);
}

std::string painted(std::string content, std::initializer_list<Paint> paints) {
    for (const Paint& paint : paints) {
        const std::string slot = joined('{', paint.slot, '}');
        // The search goes on from where the colour was put in, so a colour must not contain its
        // own slot.
        for (size_t at = content.find(slot); at != std::string::npos; at = content.find(slot, at)) {
            content.replace(at, slot.size(), paint.colour);
        }
    }
    return content;
}

std::string document(std::string_view view_box, std::string_view content) {
    return joined(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")", view_box, "\">", content,
                  "</svg>\n");
}

}  // namespace tresk::svg
