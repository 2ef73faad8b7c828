/*
 * Holds the text of the rules pages and turns their short card notation into rows of pictures.
 * help_pages joins two lists in reading order, card_pictures reads a page's cards, and
 * add_card_row lays the pictures out. The double deck page takes its meld scores from the meld
 * tables; the other figures are typed into the text and have to be changed by hand when the rules
 * change.
 */
#include "profile/HelpPages.h"

#include <algorithm>
#include <cctype>

#include "core/Common.h"
#include "core/MeldTable.h"
#include "ui/Card.h"

namespace tresk {
namespace {

// Adds one line per meld to a fixed introduction. The figures in that introduction fit together:
// five ranks in four suits, four times over, make 80 cards, and three hands of 25 plus a widow of
// 5 use them all.
std::string big_melds() {
    std::string text =
        "The double deck has 80 cards: no nines, and four of every other card. Each player gets "
        "25, the widow 5, and the tricks are worth 50.\n\nMelds held three or four times score:";
    const auto add = [&](const TieredMeld& meld) {
        // The points are indexed from zero, so points[2] is the score for three copies and
        // points[3] the one for four. The first name stands for the meld at both scores.
        text += "\n" + std::string(meld.names[0]) + ": " + std::to_string(meld.points[2]) + " or " +
                std::to_string(meld.points[3]);
    };
    add(kRun);
    add(kPinochle);
    for (const AroundMeld& meld : kAroundMelds) add(meld.tiers);
    return text;
}

// Title, cards and caption are views, so they must refer to text that outlives the page, as these
// literals do. The body is an owned string, which is what lets big_melds build one at run time.
std::vector<HelpPage> pages_before_the_tricks() {
    // The numbers depend on one another: six ranks in four suits, twice, make 48 cards, and three
    // hands of 15 plus a widow of 3 use them all.
    return {
        {"The Game", "AS TS KS QS JS 9S", "From high to low: the ten beats the king",
         "Three play, each for themselves, with 48 cards: two of each of these in every suit.\n\n"
         "You score in two ways: for melds, which are combinations in your hand, and for the aces, "
         "tens and kings that you win in tricks.\n\n"
         "Hands are played until someone has the points to win, usually 150."},
        {"The Deal", "?? ?? ??", "The widow",
         "Everyone is dealt 15 cards. The last three stay face down in the middle: they are the "
         "widow.\n\n"
         "Each hand then runs the same way: bidding, the widow and trump, melds, tricks, and the "
         "score.\n\n"
         "The deal moves on by one seat after every hand."},
        {"Bidding", "AH TH KH QH JH AS", "A run and two aces: worth a bid",
         "A bid is a promise: with melds and tricks together you will score at least that much. "
         "The highest bidder gets the widow and names trump.\n\n"
         "Starting after the dealer, raise or pass. A pass is final, and when two have passed the "
         "third must play.\n\n"
         "As a guide, bid your melds plus about 10, more with a long suit and aces."},
        {"Widow and Trump", "KD 9C TS", "Burying these banks two points",
         "The widow is shown to all and goes to the highest bidder, who then buries three cards. "
         "Tap them, then Discard.\n\n"
         "Buried aces, tens and kings count for the bidder, but buried cards cannot meld.\n\n"
         "The bidder then names trump: the suit that beats all others in this hand."},
        {"Melds", "KC QC QS JD", "A marriage, and a pinochle",
         "Now everyone's melds are shown and counted for them. The cards stay in the hand.\n\n"
         "A marriage is the king and queen of a suit. A run is ace to jack of trump. An around is "
         "one rank in all four suits. "
         "A pinochle is the queen of spades with the jack of diamonds.\n\nOne card can serve in "
         "melds of different kinds. Meld Scores lists them all."},
    };
}

// The 25 trick points come from aces, tens and kings, 3 ranks times 8 cards, plus one for the last
// trick. In the card rows, lower case marks the cards that the caption sets apart.
std::vector<HelpPage> pages_from_the_tricks_on() {
    return {
        {"Tricks", "AH 9H ks tc", "Hearts were led: only hearts may follow",
         "The bidder leads a card, and the others play one each. Follow suit if you can. If you "
         "cannot, you must play trump. Without either, play anything. "
         "Cards that you may not play are dimmed.\n\n"
         "The highest trump wins, or else the highest card of the suit led; of two equal cards, "
         "the first. The winner leads next."},
        {"Trick Points", "AD TD KD qd jd 9d", "Only aces, tens and kings count",
         "Every ace, ten and king in your tricks is worth one point, and the last trick one more: "
         "25 points in all.\n\n"
         "If the player to lead holds only trumps and aces, and nobody else has a trump, they take "
         "the rest of the tricks at once."},
        {"Scoring", "AS AH AC AD", "Aces around: 10 points",
         "A bidder whose melds and trick points reach the bid scores them. Otherwise the whole bid "
         "is taken off.\n\n"
         "The others score their melds and trick points. Everyone needs the minimum of trick "
         "points, usually 1, to keep anything.\n\n"
         "A bidder whose melds fall short by more than all the tricks are worth gives up, and the "
         "others keep their melds."},
        {"Double Deck", "QS QS QS JD JD JD", "A triple pinochle", big_melds()},
        {"House Rules", "KS QS", "Set them under Options",
         "Points to win ends the game. Minimum bid is the lowest opening, and Bid increment the "
         "smallest raise.\n\n"
         "Minimum trick points is what you must take to score at all.\n\n"
         "Must throw higher makes you beat the best card of the suit led if you can: always, or "
         "only when trump is led."},
        {"More House Rules", "KH QH", "A marriage in trump",
         "Marriage in trump needed: a bidder without the king and queen of trump gives up the "
         "hand.\n\n"
         "Must bid to win: only a player who bid in this hand can end the game.\n\n"
         "Winner: when several have enough points, Bidder gives the game to the bidder, High Score "
         "to the highest score."},
        {"At the Table", "AC JC kh 9d", "Dimmed cards cannot be played just now",
         "A gold ring marks whose turn it is. Tap a card to play it. The bidder's name shows the "
         "bid and trump, and fills up on the "
         "way to the bid.\n\n"
         "The game log, bottom left, has every trick and meld. Beside it, undo takes back a step "
         "against the computer; that game is saved as you play.\n\n"
         "Online a clock runs, and moves for you when your time is up."},
    };
}

}  // namespace

std::vector<HelpPage> help_pages() {
    std::vector<HelpPage> pages = pages_before_the_tricks();
    // The second list is a temporary, so its pages can be moved from and their long texts are not
    // copied.
    std::ranges::move(pages_from_the_tricks_on(), std::back_inserter(pages));
    return pages;
}

std::vector<Picture> card_pictures(std::string_view cards, const TableLook& look) {
    // The position of a letter is cast to Rank, so the order here must be that of the enum. The
    // ten stands at 4, after the king at 3, because it beats the king in this game.
    constexpr std::string_view kRanks = "9JQKTA";
    // The position of a letter is the index into kSuits, so the two must keep the same order.
    constexpr std::string_view kSuitLetters = "SHCD";
    const auto upper = [](char letter) { return static_cast<char>(std::toupper(letter)); };
    std::vector<Picture> pictures;
    for (const std::string_view word : Common::split(cards, ' ')) {
        // This has to be tested first, because a question mark is in neither table.
        if (word == "??") {
            pictures.push_back(back_picture(look.card_back));
            continue;
        }
        // For "kh" the rank is found at 3 and the suit at 1. A word needs two characters, both
        // from the tables.
        const PlayingCard card{.value = static_cast<Rank>(kRanks.find(upper(word[0]))),
                               .suit = kSuits.at(kSuitLetters.find(upper(word[1])))};
        // The suit letter alone decides whether the card is dimmed, since a nine has no lower
        // case: "9d" is dimmed and "9D" is not.
        pictures.push_back(word[1] == upper(word[1]) ? face_picture(look.card_face, card)
                                                     : dimmed_picture(look.card_face, card));
    }
    return pictures;
}

void add_card_row(Node& parent, Spot spot, const std::vector<Picture>& cards) {
    // Both sides are scaled by the same factor, so the card fills the height of the spot and keeps
    // its proportions.
    const Vec2 size = kCardSize * (spot.size.y / kCardSize.y);
    const auto gaps = static_cast<float>(cards.size() - 1);
    // Cards stand 1.08 widths apart if that fits, or closer if not. With cards 100 wide in a spot
    // of 400, three cards take a step of 108, while six take (400 - 100) / 5 = 60 and overlap. The
    // lower limit of 1 avoids a division by zero for a single card.
    const float step = std::min(size.x * 1.08f, (spot.size.x - size.x) / std::max(gaps, 1.0f));
    // Half of the row lies left of the centre: three cards with a step of 108 start at -108, and
    // the others follow at 0 and 108.
    Vec2 position = spot.position - Vec2{step * gaps / 2, 0};
    for (const Picture& card : cards) {
        add_image(parent, "Card", {position, size}, card);
        position.x += step;
    }
}

}  // namespace tresk
