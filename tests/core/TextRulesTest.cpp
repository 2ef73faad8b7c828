#include "core/TextRules.h"

#include <gmock/gmock.h>

namespace tresk {
namespace {

TEST(NameRules, RefuseWhatHidesButKeepWhatScriptsAndEmojiNeed) {
    const std::string hiding[] = {
        "An\u200Bn", "\u202Ennahoj", "An\u00ADn",        "\uFEFFAnn",    "A\u2028n", "A\u200Dnn",
        "A\u200Cnn", "Ann\uFE0F",    "\u200D\U0001F44D", "An\xC3",       "\u2800",   "A\u3164",
        "An\u0378",  "An\uFFFE",     "An\uE000",         "A\U0001D159n",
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
        "Radoza",
        " vizu ",
        "ZIZEVU",
        "\uFF36\uFF49\uFF5A\uFF55",
        "R\u0430doza",
        "Rad\u03BFza",
        "Rad0za",
        "Vi.zu",
        "T-r-e-s-k",
        "tresk",
        "\u1D1B\u0280\u1D07s\u1D0B",  // small capitals
        "Vi\u0290u",                  // an IPA letter
        "Tresk\u02D9",                // a spacing accent
        "Tresk^",
        "Tresk\u00BB",  // punctuation that the skeleton reads as a symbol
        "Tr\u00E9sk",
        "V\u00ECzu",
        "\u0422\u0433\u0435\u0455\u043A",  // all Cyrillic
        "\u0442\u0433\u0435\u0455\u043A",
        "Tres\u0138",  // kra
        "Tresk\u2122",
        "Tresk\u00AE",
        "Tresk\u2120",  // the service mark
        "Tresk\U0001F916",
        "Tresk\U0001F916\u200D\U0001F916",
        "Tr\u212Esk",  // the estimated sign, a symbol that shows a letter
    };
    for (const char* name : ours) EXPECT_TRUE(is_reserved_name(name)) << name;
    for (const char* name : {"Vizu Fan", "Viz", "", "Radoza2", "Trek", "7resk", "Tr3sk", "Radoza1",
                             "\u0420\u0430\u0434\u043E\u0437\u0430", "Tresk 2"}) {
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
        "\u1000\u103B\u1031\u102C\u103A",                    // Burmese: a letter and 4 marks
        "\u0F66\u0F92\u0FB2\u0F7C\u0F63\u0F0B\u0F58",        // Tibetan, subjoined letters
        "\u0CB6\u0CCB\u0CAD\u0CBE",                          // Kannada, 3 marks decomposed
        "\u092A\u094D\u0930\u093F\u092F\u0902\u0915\u093E",  // Devanagari
        "\u0E2A\u0E21\u0E0A\u0E32\u0E22",                    // Thai
        "\u039D\u03AF\u03BA\u03BF\u03C2",                    // Greek
        "\U0001F600 Ann \u2605",                             // pictographs
        "\u2606\u2713\u00B0 \u24D0nn",                       // everyday signs, a circled a
        "\U0001F1E9\U0001F1EA Ann",                          // a flag
    };
    for (const std::string& name : kept) {
        if (const auto fault = name_fault(name)) ADD_FAILURE() << name << ": " << fault->text;
    }

    EXPECT_TRUE(mixes_scripts("Ann \u0418\u0432\u0430\u043D"));
    EXPECT_TRUE(mixes_scripts("\u0391nn"));  // a Greek capital alpha
    EXPECT_TRUE(has_stacked_marks("Nguy\u1EC5\u0301n"));
    EXPECT_TRUE(has_stacked_marks("a\u0301\u0301\u0301"));
    EXPECT_TRUE(has_stacked_marks("a\u0903\u0903\u0903"));       // spacing marks
    EXPECT_TRUE(has_stacked_marks("a\u20DD\u20DD\u20DD"));       // enclosing marks
    EXPECT_TRUE(has_stacked_marks("\u0915\u0903\u0903\u0903"));  // one repeated on its own letter
}

TEST(NameRules, CheckAndKeepANameWithoutTheWhiteSpaceAroundItAndOneSpaceBetweenWords) {
    EXPECT_EQ(kept_name("\u00A0\u3000 Ann Lee\t\u2007"), "Ann Lee");
    EXPECT_EQ(kept_name("\t\n Ann\r\n"), "Ann");
    EXPECT_EQ(kept_name("  Ann   Lee "), "Ann Lee");
    EXPECT_EQ(kept_name("Ann\u00A0\u3000 Lee\u2007Zo\u00EB"), "Ann Lee Zo\u00EB");
    EXPECT_EQ(kept_name("Ann\tLee"), "Ann\tLee");
    EXPECT_EQ(kept_name(" \u00A0 "), "");
    EXPECT_EQ(name_fault("Ann\u2028 Lee")->header, "INVALID NAME");
    EXPECT_EQ(name_fault("Twelve     chars"), std::nullopt);
    EXPECT_EQ(name_fault("\u00A0Twelve chars\u00A0"), std::nullopt);
    EXPECT_EQ(name_fault("\u00A0Tresk\u00A0")->header, "NAME TAKEN");
}

}  // namespace
}  // namespace tresk
