#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayingCard.h"
#include "platform/Picture.h"

namespace tresk {
class Random;
}

namespace tresk::Common {

// ---- Cards and card lists

struct CardsRead {
    CardList cards;     // the items that were ids of the deck, in text order
    bool valid = true;  // false when an item was left out for not being one
};

std::string Card_List_CSV(const CardList& cards);
CardsRead Card_List_From_CSV(std::string_view cards, const CardList& Deck);

// Trump first, then spades, hearts, clubs, diamonds, each from the ace down. Like cards keep
// their order, which the parity digest of an online game depends on.
CardList customSort(const CardList& hand, bool reverse, Trump trump);
CardList removeDuplicates(const CardList& hand);

// Any card of this rank and suit; `contains` asks for that very card.
bool has_card(const CardList& hand, Rank value, Suit suit);
bool contains(const CardList& cards, PlayingCard card);
CardList suit_cards(const CardList& hand, Suit suit);

// "Spades", "Hearts", "Clubs" or "Diamonds"; empty text stands for no suit, in both directions.
std::string suit_name(Trump suit);
Trump suit_from_name(std::string_view name);
std::string get_display_value(PlayingCard card);  // "Nine" to "Ace"
std::string card_name(PlayingCard card);          // "Queen of Spades"

// ---- Request envelope

constexpr int kSignatureLength = 8;

std::string base64encode(std::string_view text);
// Nothing unless the text is exactly what `base64encode` would write.
std::optional<std::string> base64decode(std::string_view text);
std::string Md5Sum(std::string_view strToEncrypt);
std::string keyed_digest(std::string_view salt, std::string_view text,
                         int length = kSignatureLength);

// ---- Tagged text. A missing or malformed field reads as empty text, -1 or false.

std::string get_xml_data(std::string_view data, std::string_view tag);
int get_xml_int(std::string_view data, std::string_view tag);
bool get_xml_bool(std::string_view data, std::string_view tag);
// The value as a view into `data`, for callers that must tell a missing field from an empty one.
std::optional<std::string_view> find_field(std::string_view data, std::string_view tag);

// Nothing is escaped: check typed text with `is_safe_text` first.
std::string tagged(std::string_view tag, std::string_view value);
std::string tagged(std::string_view tag, int value);
std::string Get_Bool_Setting_XML(std::string_view tag, bool value);

// The records of a list separated by "|", without those too short to hold a field.
std::vector<std::string> split_records(std::string_view list);

// ---- Plain text

// The non-empty pieces, as views into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
// A signed 32-bit decimal, with white space allowed around it.
std::optional<int> parse_int(std::string_view text);

// Counted in UTF-8 characters.
int text_length(std::string_view text);

// Typed text may go into a request when it cannot open or close a field.
bool is_safe_text(std::string_view text);
// A display name also travels in record lists and stored lines: no "|" or control character.
// Whether it may be empty, and how long it may be, is the caller's rule.
bool is_safe_name(std::string_view name);

std::string rand_string(Random& random, int len);

// ---- Pictures

constexpr int kAvatarPixels = 300;

// `tex` scaled to the size of an uploaded avatar; transparent when `tex` has no pixels.
Texture TexToTex2(const Texture& tex);

}  // namespace tresk::Common
