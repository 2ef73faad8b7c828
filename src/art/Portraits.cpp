/*
 * Holds the avatars and the opponents as rows of part names and colours, and draws a row as a
 * square SVG. portrait_svg() stacks the named parts from back to front and then fills the colour
 * slots of the whole stack, so one part file serves rows of different colours. Art names such as
 * 'avatar/3' follow the position of a row in its table.
 */
#include "art/Portraits.h"

#include "art/Svg.h"

namespace tresk {
namespace {

using Colour = std::string_view;

// Grounds
constexpr Colour amber = "#F5B13D";
// A row gives its ground as a bare colour, since the part that it fills is the same for every
// portrait.
constexpr Colour aqua = "#6FCFD6";
constexpr Colour butter = "#F8DC7C";
constexpr Colour coral = "#F58F7C";
constexpr Colour dusk = "#9C8BE0";
constexpr Colour lilac = "#C6B2EE";
constexpr Colour lime = "#BEDD7E";
constexpr Colour mint = "#93DDB6";
// Taken by avatar 0 alone, the silhouette without clothes, face or hair.
constexpr Colour mist = "#7F97AD";
constexpr Colour peach = "#FBBF94";
constexpr Colour rose = "#F7B0C4";
constexpr Colour sand = "#E3CFA6";
constexpr Colour sky = "#8FC3F2";

// Hair, fur and cloth
constexpr Colour auburn = "#7E2F1E";
// Hair, clothes, headwear and the heads of animals share this list: orange is both a hoodie and a
// fox. A changed value recolours every row that names it, in both tables.
constexpr Colour black = "#261F28";
constexpr Colour blond = "#E2AE45";
constexpr Colour blue = "#3672C4";
constexpr Colour brown = "#5E3A22";
constexpr Colour charcoal = "#303644";
constexpr Colour fawn = "#D9A05F";
constexpr Colour ginger = "#CF5F25";
constexpr Colour green = "#2E8B57";
constexpr Colour leaf = "#6DBB4F";
constexpr Colour leather = "#96602F";
constexpr Colour navy = "#22386B";
constexpr Colour orange = "#E97B2A";
constexpr Colour pink = "#E0608F";
constexpr Colour plum = "#7B3580";
constexpr Colour red = "#CE3445";
constexpr Colour silver = "#BFC4CE";
constexpr Colour slate = "#7C8698";
constexpr Colour teal = "#15898F";
constexpr Colour violet = "#7A4FD0";
constexpr Colour white = "#F4F2EE";
constexpr Colour yellow = "#F2BC35";

// Skin
constexpr PaintedPart pale = {"person", "#FCE0CB"};
// One head shape in several tones. A row names such a constant in place of a pair, and its colour
// goes into the skin slot. An animal gives a pair of its own, and its fur takes the same slot.
constexpr PaintedPart fair = {"person", "#F5CBA7"};
constexpr PaintedPart olive = {"person", "#E2B183"};
// Within this namespace the name hides the C library's tan().
constexpr PaintedPart tan = {"person", "#CE9562"};
constexpr PaintedPart umber = {"person", "#AC7148"};
constexpr PaintedPart deep = {"person", "#8A5636"};

// Accounts store a position in this table, so new rows go at the end.
constexpr Portrait avatars[] = {
    {mist, {"silhouette", white}},
    {sky, fair, {"tee", navy}, "smile", {"short", brown}},
    {rose, tan, {"pearls", plum}, "lips", {"long", black}},
    {butter, deep, {"hoodie", teal}, "grin", {"buzz", black}},
    {mint, pale, {"stripes", green}, "freckles", {"braids", ginger}},
    {lilac, olive, {"shirt", blue}, "smile", {"parted", black}, {}, "", "square"},
    {peach, umber, {"tee", yellow}, "lips", {"afro", brown}, {"headband", red}},
    {aqua, fair, {"polo-neck", red}, "soft", {"bob", blond}},
    {sand, fair, {"shirt", green}, "smile", {"balding", silver}, {}, "moustache", "round"},
    {coral, tan, {"tee", charcoal}, "grin", {"quiff", black}, {}, "stubble", "shades"},
    {lime, olive, {"tee", plum}, "soft", {"headscarf", teal}},
    {sky, pale, {"pearls", pink}, "soft", {"bun", silver}, {}, "", "round"},
    {butter, fair, {"dungarees", red}, "grin", {"short", ginger}, {}, "full"},
    {lilac, deep, {"polo-neck", white}, "lips", {"buns", black}},
    {mint, tan, {"hoodie", orange}, "wink", {"short", black}, {"cap", blue}},
    {rose, pale, {"tee", charcoal}, "soft", {"bob", violet}, {"headphones", white}},
    {aqua, umber, {"suit", navy}, "smile", {"buzz", black}, {}, "goatee"},
    {peach, fair, {"stripes", blue}, "laugh", {"ponytail", brown}},
    {lime, pale, {"hoodie", plum}, "grin", {"spiky", blond}},
    {sky, deep, {"shirt", orange}, "smile", {"curly", silver}, {}, "full", "square"},
    {sand, olive, {"shirt", red}, "soft", {"waves", black}, {"hoops", yellow}},
    {coral, pale, {"polo-neck", navy}, "freckles", {"long", blond}, {"beanie", teal}},
    {butter, umber, {"tee", green}, "grin", {"locks", black}},
    {lilac, fair, {"bow-tie", charcoal}, "smile", {"parted", silver}, {}, "handlebar"},
    {mint, olive, {"shirt", pink}, "soft", {"bob", black}, {}, "", "square"},
    {aqua, tan, {"kerchief", white}, "smile", {"short", brown}, {"fedora", leather}, "stubble"},
    {rose, umber, {"suit", teal}, "lips", {"bun", black}, {"hoops", white}},
    {peach, pale, {"tee", blue}, "freckles", {"curly", ginger}},
    {sky, tan, {"hoodie", red}, "laugh", {"buns", brown}, {"headband", yellow}},
    {lime, deep, {"stripes", navy}, "wink", {"afro", black}, {"headphones", orange}},
    {butter, pale, {"polo-neck", green}, "lips", {"waves", auburn}, {}, "", "shades"},
    {coral, olive, {"polo-neck", charcoal}, "smile", {"balding", brown}, {}, "full", "round"},
    {lilac, tan, {"dungarees", yellow}, "soft", {"braids", black}, {"cap", red}},
    {sand, deep, {"pearls", blue}, "soft", {"curly", white}, {"hoops", yellow}, "", "round"},
    {mint, {"fox", orange}, {"bow-tie", green}},
    {rose, {"cat", slate}, {"polo-neck", yellow}},
    {lime, {"panda", white}, {"hoodie", red}},
    {sky, {"dog", fawn}, {"kerchief", navy}},
    {lilac, {"owl", leather}, {"suit", charcoal}},
    {butter, {"frog", leaf}, {"stripes", blue}},
};

// Fields are filled by position: ground, head, clothes, face, hair, extra, beard, eyewear. One
// skipped in the middle needs an empty value to hold its place, as in the third row, where the
// round eyewear follows an empty extra and an empty beard; those left off at the end are empty by
// themselves. A row's position is its number in 'opponent/0' to 'opponent/11', so a row put in
// between gives all later numbers another face.
constexpr Portrait opponents[] = {
    // Vazu
    {butter, fair, {"dungarees", green}, "freckles", {"buns", ginger}},
    // Zuverid
    {coral, pale, {"hoodie", charcoal}, "wink", {"spiky", teal}},
    // Dudove
    {lilac, fair, {"pearls", plum}, "soft", {"curly", white}, {}, "", "round"},
    // Zuruzido
    {sand,
     pale,
     {"bow-tie", plum},
     "sly",
     {"balding", silver},
     {"top-hat", charcoal},
     "handlebar",
     "monocle"},
    // Raduzu
    {mint, deep, {"polo-neck", orange}, "lips", {"afro", black}, {"hoops", yellow}},
    // Vozavuv
    {aqua, tan, {"suit", navy}, "smile", {"short", white}, {"captains-hat", navy}, "full"},
    // Roduvo
    {peach,
     olive,
     {"kerchief", blue},
     "grin",
     {"short", brown},
     {"cowboy-hat", leather},
     "moustache"},
    // Tobias
    {sky, fair, {"shirt", navy}, "smile", {"parted", brown}, {}, "", "square"},
    // Zezar
    {lime, umber, {"suit", charcoal}, "sly", {"buzz", black}, {}, "goatee", "shades"},
    // Zerazed
    {rose, pale, {"stripes", navy}, "lips", {"bob", black}, {"beret", red}},
    // Razazar
    {dusk, fair, {"polo-neck", blue}, "laugh", {"long", silver}, {"wizard-hat", navy}, "flowing"},
    // Ruzoduru
    {amber, tan, {"pearls", teal}, "lips", {"waves", auburn}, {"flower", white}},
};

}  // namespace

// The view reaches into a static table, so references to its rows stay valid after the call, and
// the catalogue in Art.cpp relies on that. Its length decides how many avatar names there are, now
// 40.
std::span<const Portrait> avatar_portraits() {
    return avatars;
}

std::span<const Portrait> opponent_portraits() {
    return opponents;
}

std::string portrait_svg(const Portrait& portrait) {
    using svg::part;
    // The order is the stacking. Hair has two layers under one name, one behind the clothes and
    // head and one over the face; a style that lacks either file just adds nothing there. The
    // beard lies under the face, and the extra, such as a hat, goes over everything.
    const std::string layers =
        part("portrait", "ground") + part("hair-behind", portrait.hair.name) +
        part("clothes", portrait.clothes.name) + part("head", portrait.head.name) +
        part("beard", portrait.beard) + part("face", portrait.face) +
        part("hair", portrait.hair.name) + part("eyewear", portrait.eyewear) +
        part("extra", portrait.extra.name);
    // The x axis runs from -50 to 50, so x = 0 is the middle of the portrait. Any part may use any
    // of these slots. Avatar 2 gets #F7B0C4 for the ground, #CE9562 for skin, #7B3580 for clothes
    // and #261F28 for hair; its extra has neither a colour nor a part.
    return svg::document("-50 0 100 100",
                         svg::painted(layers, {{"ground", portrait.ground},
                                               {"skin", portrait.head.colour},
                                               {"clothes", portrait.clothes.colour},
                                               {"hair", portrait.hair.colour},
                                               {"extra", portrait.extra.colour}}));
}

}  // namespace tresk
