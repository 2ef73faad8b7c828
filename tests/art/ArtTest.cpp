/*
 * Checks the pictures as SVG text, without rendering any. flaw() walks through a document and
 * names the first thing that would not be drawn. The tests apply it to every name in art_names(),
 * probe the names at and just past the ends of their ranges, and look up the parts that the
 * portraits are put together from.
 */
#include "art/Art.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <set>

#include "art/Portraits.h"
#include "art/Svg.h"

namespace tresk {
namespace {

// The first thing in the document that QtSvg would refuse or drop; "" if there is none.
std::string flaw(const std::string& document) {
    // Any element outside this list is reported by its name, so a picture that begins to use
    // another one fails until the list is extended.
    const QStringList drawn = {"g",      "defs",           "use",           "path",     "rect",
                               "circle", "ellipse",        "line",          "polyline", "polygon",
                               "stop",   "linearGradient", "radialGradient"};
    QXmlStreamReader xml(QByteArray::fromStdString(document));
    xml.readNextStartElement();
    if (xml.name() != u"svg" || !xml.attributes().hasAttribute("viewBox")) return "no viewBox";
    // atEnd() is also true after a parse error, so broken XML ends the loop and is reported by the
    // return at the bottom. The root was read above, so its own attributes are not looked at here.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (!drawn.contains(xml.name())) return xml.name().toString().toStdString();
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            // A brace in a value is a placeholder that was not filled in: fill="{x}" gives
            // "unpainted fill".
            if (attribute.value().isEmpty() || attribute.value().contains('{')) {
                return "unpainted " + attribute.name().toString().toStdString();
            }
        }
    }
    return xml.hasError() ? xml.errorString().toStdString() : "";
}

TEST(Art, EveryNameGivesADrawableDocumentOfItsOwn) {
    std::set<std::string> seen;
    for (const std::string& name : art_names()) {
        const std::string document = art_svg(name);
        EXPECT_EQ(flaw(document), "") << name;
        // The insertion fails when an earlier name gave the same text, as it would if two numbers
        // led to one picture.
        EXPECT_TRUE(seen.insert(document).second) << name;
    }
}

TEST(Art, NamesEndWhereTheirRangesEnd) {
    for (const char* name :
         {"face/1/3/5", "dimmed/1/3/5", "back/5", "background/5", "avatar/39", "opponent/11",
          "robot/1", "robot/3", "suit/3", "icon/menu", "logo", "app-icon"}) {
        EXPECT_NE(art_svg(name), "") << name;
    }
    // Most of these are one step outside a range: back/5 exists and back/6 does not, and robots
    // count from 1, so robot/0 is refused too. The others are incomplete or unknown names, which
    // also give an empty text.
    for (const char* name : {"", "face/2/0/0", "face/0/4/0", "dimmed/0/0/6", "face/0/0", "back/6",
                             "background/6", "avatar/40", "avatar/-1", "opponent/12", "robot/0",
                             "robot/4", "suit/4", "icon/", "parts/hair/bob"}) {
        EXPECT_EQ(art_svg(name), "") << name;
    }
}

// A misspelt part would only leave a gap in the picture.
TEST(Art, PortraitsNameOnlyPartsThatExist) {
    for (const auto table : {avatar_portraits(), opponent_portraits()}) {
        for (const Portrait& portrait : table) {
            for (const auto& [kind, name] : {std::pair{"head", portrait.head.name},
                                             {"clothes", portrait.clothes.name},
                                             {"face", portrait.face},
                                             {"hair", portrait.hair.name},
                                             {"extra", portrait.extra.name},
                                             {"beard", portrait.beard},
                                             {"eyewear", portrait.eyewear}}) {
                // Both sides have to agree: a portrait without a beard has an empty name and must
                // get an empty part, while a misspelt name is not empty but its part is, which
                // fails.
                EXPECT_EQ(svg::part(kind, name).empty(), name.empty()) << kind << '/' << name;
            }
        }
    }
}

}  // namespace
}  // namespace tresk
