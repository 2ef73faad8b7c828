#include "core/TextRules.h"

#include <gmock/gmock.h>

namespace tresk {
namespace {

TEST(NameRules, RefuseWhatHidesButKeepWhatScriptsAndEmojiNeed) {
    const std::string hiding[] = {
        "An\u200Bn", "\u202Ennahoj", "An\u00ADn",        "\uFEFFAnn", "A\u2028n", "A\u200Dnn",
        "A\u200Cnn", "Ann\uFE0F",    "\u200D\U0001F44D", "An\xC3",    "\u2800",   "A\u3164",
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

TEST(NameRules, ReadOurNamesAndBlanksAsAUserWould) {
    const char* ours[] = {
        "Radoza",      " vizu ",      "ZIZEVU", "\uFF36\uFF49\uFF5A\uFF55",
        "R\u0430doza", "Rad\u03BFza", "Rad0za", "Vi.zu",
        "T-r-e-s-k",   "tresk",
    };
    for (const char* name : ours) EXPECT_TRUE(is_reserved_name(name)) << name;
    for (const char* name : {"Vizu Fan", "Viz", "", "Radoza2", "Trek"}) {
        EXPECT_FALSE(is_reserved_name(name)) << name;
    }

    for (const char* name : {"", " ", " \u00A0\u3000\t"}) EXPECT_TRUE(is_blank(name)) << name;
    for (const char* name : {" a ", "\u200B", "\xA0"}) EXPECT_FALSE(is_blank(name)) << name;
}

TEST(NameRules, KeepTheNamesOfEveryScript) {
    const std::string kept[] = {
        "Zo\u00EB Ann-Lee",
        "Nguy\u1EC5n",               // Vietnamese, a letter with two accents
        "Nguye\u0302\u0303n",        // the same, decomposed
        "\u5C71\u7530 Taro",         // Han among Latin letters
        "\u0418\u0432\u0430\u043D",  // all Cyrillic
        "\u2764\uFE0F Ann",          // an emoji
        "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",  // Persian, with a non-joiner
    };
    for (const std::string& name : kept) {
        if (const auto fault = name_fault(name)) ADD_FAILURE() << name << ": " << fault->text;
    }

    EXPECT_TRUE(mixes_scripts("Ann \u0418\u0432\u0430\u043D"));
    EXPECT_TRUE(mixes_scripts("\u0391nn"));  // a Greek capital alpha
    EXPECT_TRUE(has_stacked_marks("Nguy\u1EC5\u0301n"));
    EXPECT_TRUE(has_stacked_marks("a\u0301\u0301\u0301"));
}

}  // namespace
}  // namespace tresk
