#pragma once

namespace tresk {

// A draft paints what is quickest to paint, and is repainted exactly once things stand still: for
// every step of a card's flight or of a window's resizing, a picture at hand in a similar size is
// stretched rather than rendered anew.
enum class Quality { Draft, Exact };

}  // namespace tresk
