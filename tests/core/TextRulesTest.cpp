#include "core/TextRules.h"

#include <gmock/gmock.h>

namespace tresk {
namespace {

TEST(NameRules, RefuseWhatHidesButKeepWhatScriptsAndEmojiNeed) {
    const std::string hiding[] = {
        "An\u200Bn", "\u202Ennahoj", "An\u00ADn", "\uFEFFAnn",        "A\u2028n",
        "A\u200Dnn", "A\u200Cnn",    "Ann\uFE0F", "\u200D\U0001F44D", "An\xC3",
    };
    for (const std::string& name : hiding) EXPECT_TRUE(has_invisible_character(name)) << name;

    const std::string showing[] = {
        "Zoë Ann-Lee",
        "\u2764\uFE0F Ann",                                  // a red heart
        "\U0001F469\U0001F3FD\u200D\U0001F4BB",              // a woman at a laptop, brown skin
        "\u0915\u094D\u200D\u0937",                          // Devanagari ka, virama, ssa
        "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",  // Persian, with a non-joiner
    };
    for (const std::string& name : showing) EXPECT_FALSE(has_invisible_character(name)) << name;
}

TEST(NameRules, ReadRobotsAndBlanksAsAUserWould) {
    for (const char* name : {"Radoza", " vizu ", "ZIZEVU", "\uFF36\uFF49\uFF5A\uFF55"}) {
        EXPECT_TRUE(is_robot_name(name)) << name;
    }
    for (const char* name : {"Vizu Fan", "Viz", "", "Radoza2"}) EXPECT_FALSE(is_robot_name(name));

    for (const char* name : {"", " ", " \u00A0\u3000\t"}) EXPECT_TRUE(is_blank(name)) << name;
    for (const char* name : {" a ", "\u200B", "\xA0"}) EXPECT_FALSE(is_blank(name)) << name;
}

}  // namespace
}  // namespace tresk
