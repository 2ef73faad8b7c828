/*
 * Checks the shared helpers that saved games and messages to the service are made with: card ids,
 * hand order, digests, base64, tagged text, typed names and avatar pictures. Most tests run a
 * table of inputs through one function, with malformed input beside the good. Hands are written as
 * a suit letter and its ranks, which cards() reads and written() gives back, while Card_List_CSV
 * shows the ids and so tells like cards apart.
 */
#include "core/Common.h"

#include <gmock/gmock.h>

#include "core/TestCards.h"

namespace tresk {
namespace {

using namespace Common;
using testing::ElementsAre;

TEST(CardIds, AreTheOnesThatSavedGamesAndTheServiceUse) {
    // A suit has 12 ids here, two for each rank from 9 up to the ace. Id 29 is 2 * 12 + 5: the
    // third suit, clubs, and the third rank, Q.
    EXPECT_EQ(written(Card_List_From_CSV("0,1,11,12,29,47", full_deck(false)).cards),
              "S:99A H:9 C:Q D:A");
    // The double deck has no nines and four cards of each rank, 20 to a suit. Id 52 is 2 * 20 +
    // 12: clubs again, and the fourth rank, T.
    EXPECT_EQ(written(Card_List_From_CSV("0,3,4,20,52,79", full_deck(true)).cards),
              "S:JJQ H:J C:T D:A");
}

TEST(CardListText, SkipsEmptyItemsAndReportsBadOnes) {
    // A bad item is left out and clears valid, but the items after it are still read. Ids end at
    // 47 here, so 48 is bad. 4294967297 is 2^32 + 1 and must not wrap round to card 1. A repeated
    // id is kept and counts as valid.
    const struct {
        const char* text;
        const char* read;
        bool valid;
    } cases[] = {
        {"", "", true},       {",12,,40,", "12,40", true}, {"7,7", "7,7", true},
        {"1,48", "1", false}, {"-1,2", "2", false},        {"3x,4294967297,5", "5", false},
    };
    for (const auto& c : cases) {
        const CardsRead read = Card_List_From_CSV(c.text, full_deck(false));
        EXPECT_EQ(Card_List_CSV(read.cards), c.read) << c.text;
        EXPECT_EQ(read.valid, c.valid) << c.text;
    }
}

TEST(HandOrder, PutsTrumpFirstAndKeepsLikeCardsInPlace) {
    const CardList hand = cards("D:J H:Q S:K C:9 H:T S:A");
    EXPECT_EQ(written(customSort(hand, false, {})), "S:AK H:TQ C:9 D:J");
    EXPECT_EQ(written(customSort(hand, false, Suit::Clubs)), "C:9 S:AK H:TQ D:J");
    // The reversed order mirrors the whole hand, so trump comes last and the ranks rise within
    // each suit.
    EXPECT_EQ(written(customSort(hand, true, Suit::Hearts)), "D:J C:9 S:KA H:QT");

    EXPECT_EQ(Card_List_CSV(customSort(cards("S:A9A"), false, {})), "0,2,1");
    // The mirror takes in like cards as well: the aces 0 and 2 stand as 0,2 in the normal order
    // and as 2,0 here.
    EXPECT_EQ(Card_List_CSV(customSort(cards("S:A9A"), true, {})), "1,2,0");
}

TEST(SuitNames, ReadBackOnlyWhenExact) {
    for (const Suit suit : kSuits) EXPECT_EQ(suit_from_name(suit_name(suit)), suit);
    EXPECT_EQ(suit_name(Suit::Clubs), "Clubs");
    // No suit is written as an empty text.
    EXPECT_EQ(suit_name({}), "");
    EXPECT_FALSE(suit_from_name("spades"));
}

TEST(Envelope, Md5MatchesRfc1321) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(Md5Sum(text), digest);
    // The digest is taken over the two texts joined, and its first eight hex digits are kept, as
    // the "message digest" row above shows.
    EXPECT_EQ(keyed_digest("message ", "digest"), "f96b697d");
}

TEST(Envelope, Base64MatchesRfc4648AndRefusesAnythingElse) {
    // The last row holds bytes above 127 and yields both + and /, the two signs in which base64
    // alphabets differ.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"é>ÿÿ", "w6k+w7/Dvw=="},
    };
    for (const auto& [text, encoded] : vectors) {
        EXPECT_EQ(base64encode(text), encoded);
        EXPECT_EQ(base64decode(encoded), text);
    }
    // In turn: missing padding, padding in the middle, nothing but padding, blanks in three
    // places, and more data after the padding.
    for (const char* bad : {"Zg", "Zg=a", "====", "    ", "Zm9v    ", "w6k w7/D", "Zg==Zg=="}) {
        EXPECT_FALSE(base64decode(bad)) << bad;
    }
}

TEST(TaggedText, ReadsNumbersOrMinusOne) {
    const std::pair<const char*, int> cases[] = {
        {"<e>0</e>", 0},
        {"<e> -12\n</e>", -12},
        {"<e>+01</e>", 1},
        {"<e>2</e><e>1</e>", 2},
        {"<error>1</error>", -1},
        {"<e></e>", -1},
        {"<e>1", -1},
        {"</e><e>1</e>", -1},
        {"<e>1.5</e>", -1},
        {"<e>+-3</e>", -1},
        {"<e>2147483647</e>", 2147483647},
        {"<e>4294967297</e>", -1},
    };
    for (const auto& [text, number] : cases) {
        // The first complete element counts, and <error> is not taken for <e>. Whatever is not a
        // whole number that fits an int gives -1, so 4294967297 does not wrap round to 1.
        EXPECT_EQ(get_xml_int(text, "e"), number) << text;
        EXPECT_EQ(get_xml_bool(text, "e"), number == 1) << text;
    }
}

TEST(TaggedText, NestsAndSplitsIntoRecords) {
    const std::string block = tagged("u", 7) + Get_Bool_Setting_XML("on", true);
    EXPECT_EQ(block, "<u>7</u><on>1</on>");
    EXPECT_EQ(get_xml_data("x" + tagged("list", block), "list"), block);
    // Besides empty records, very short ones are dropped: <i>123</i> has 10 characters and goes,
    // <i>1234</i> has 11 and stays.
    EXPECT_THAT(split_records("|<i>123</i>|<i>1234</i>||<i>12345</i>"),
                ElementsAre("<i>1234</i>", "<i>12345</i>"));
}

TEST(TypedText, IsMeasuredInCharactersAndCheckedForSeparators) {
    // Four characters in seven bytes of UTF-8.
    EXPECT_EQ(text_length("Zoë♠"), 4);

    EXPECT_TRUE(is_safe_text("pass|word"));
    EXPECT_FALSE(is_safe_text("a>b"));
    EXPECT_TRUE(is_safe_name("Zoë £ ♠"));
    // Names are held to more than other text: | is refused here though is_safe_text() lets it
    // pass, and so are control characters, including U+0085, which takes two bytes in UTF-8.
    for (const char* name : {"a<b", "a|b", "a\nb", "a\x7f", "a\u0085"}) {
        EXPECT_FALSE(is_safe_name(name)) << name;
    }
}

TEST(AvatarTexture, IsStretchedAveragedOrBlank) {
    const auto red_at = [](const Texture& tex, int x, int y) {
        return tex.rgba.at((y * kAvatarPixels + x) * 4);
    };
    // Two pixels are stretched over 300 columns, 150 each, with no blending at the border between
    // columns 149 and 150.
    const Texture enlarged = TexToTex2({2, 1, {10, 0, 0, 255, 200, 0, 0, 255}});
    EXPECT_EQ(red_at(enlarged, 149, 0), 10);
    EXPECT_EQ(red_at(enlarged, 150, 299), 200);

    // Columns of 200 and 0 take turns. Halving the width puts one of each into every pixel, so the
    // result is 100; picking single columns would give 200 or 0.
    Texture stripes{600, 1, std::vector<std::uint8_t>(600 * 4)};
    for (int x = 0; x < 600; x += 2) stripes.rgba[x * 4] = 200;
    EXPECT_EQ(red_at(TexToTex2(stripes), 299, 299), 100);

    // Three bytes are far short of the 10000 that 50 by 50 pixels need. The result is still of
    // full size, but blank.
    EXPECT_EQ(red_at(TexToTex2({50, 50, {1, 2, 3}}), 299, 299), 0);
}

}  // namespace
}  // namespace tresk
