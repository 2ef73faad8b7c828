#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/TableState.h"

namespace tresk {

struct RosterEntry {
    std::string_view name;
    Character character;
};

// The computer opponents; an entry's index is the number of its portrait.
// clang-format off
inline constexpr std::array kRoster{
    //                      risk, aggression, skill
    RosterEntry{"Vazu",     {2, 1, 1}},
    RosterEntry{"Zuverid",  {3, 3, 1}},
    RosterEntry{"Dudove",   {1, 1, 2}},
    RosterEntry{"Zuruzido", {2, 3, 3}},
    RosterEntry{"Raduzu",   {2, 2, 3}},
    RosterEntry{"Vozavuv",  {1, 2, 1}},
    RosterEntry{"Roduvo",   {3, 1, 2}},
    RosterEntry{"Tobias",   {3, 2, 3}},
    RosterEntry{"Zezar",    {2, 2, 3}},
    RosterEntry{"Zerazed",  {1, 2, 3}},
    RosterEntry{"Razazar",  {2, 1, 1}},
    RosterEntry{"Ruzoduru", {3, 1, 2}},
};
// clang-format on

constexpr std::optional<int> roster_index(std::string_view name) {
    for (int index = 0; index < std::ssize(kRoster); ++index) {
        if (kRoster[index].name == name) return index;
    }
    return std::nullopt;
}

// The robots of the online game have the user ids 1, 2 and 3.
constexpr std::array<std::string_view, 3> kRobotNames{"Radoza", "Vizu", "Zizevu"};

// The sender of the inbox's notices.
inline constexpr char kServiceName[] = "Tresk";

constexpr bool is_robot(int user_id) {
    return user_id >= 1 && user_id <= std::ssize(kRobotNames);
}

// Empty for a person.
constexpr std::string_view robot_name(int user_id) {
    return is_robot(user_id) ? kRobotNames[user_id - 1] : std::string_view();
}

}  // namespace tresk
