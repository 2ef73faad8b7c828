// Each line of the input falsifies one answer of the service during a real game with two robots.
// Its first byte picks the endpoint, its second how long the game goes on before; the rest stands
// before the true answer, and so overrides any of its fields.

#include <array>

#include "core/Common.h"
#include "sim/Party.h"

namespace tresk {
namespace {

constexpr std::size_t kMostLines = 8;

constexpr std::array kEndpoints{
    "get_game.php",        "m_check_in.php",       "second_pulse.php",      "request_sync.php",
    "check_ready_bid.php", "check_ready_hand.php", "check_ready_trick.php", "check_trick_start.php",
    "get_bot_turn.php",    "send_bid.php",         "send_pass.php",         "send_discard.php",
    "send_trump.php",      "send_melds.php",       "send_trick.php",        "send_hand_finish.php",
};

void fuzz(std::string_view input) {
    Party party({"Ann"});
    bool seated = false;
    const auto play = [&](double seconds) {
        if (!std::exchange(seated, true)) party.sit_down();
        party.play_until([&] { return party[0].game().game_over(); }, seconds);
    };
    auto lines = Common::split(input, '\n');
    lines.resize(std::min(lines.size(), kMostLines));
    for (const std::string_view line : lines) {
        if (line.size() < 2) continue;
        if (const int quarters = static_cast<unsigned char>(line[1]) % 128; quarters > 0)
            play(quarters / 4.0);
        const auto falsify = [text = std::string(line.substr(2))](const std::string& answer) {
            return text + answer;
        };
        party[0].doom(kEndpoints.at(static_cast<unsigned char>(line[0]) % kEndpoints.size()),
                      {.rewrite = falsify});
    }
    play(20);
}

}  // namespace
}  // namespace tresk

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tresk::fuzz({data, size});
    return 0;
}
