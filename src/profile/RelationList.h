#pragma once

#include "profile/PlayerPanel.h"

namespace tresk {

// The friends tab or the blocked tab of the profile.
class RelationList {
  public:
    RelationList(Scene& scene, Node& page, Relation relation, PlayerPanel& player_panel);

    // Asks the service.
    void load();
    // On the screen only: the confirmation has sent the request.
    void add(const PlayerClass& player);
    bool contains(int user_id) const;
    // Why nobody more can be added.
    std::optional<std::string_view> limit_message() const;

  private:
    struct Wording;
    static const Wording& wording_of(Relation relation);

    Routine Get_List();
    void update_rows();
    void show_empty(std::string_view text);
    void remove_click(Node& row, const PlayerClass& player);
    void confirm_remove();

    Scene& scene_;
    Relation relation_;
    const Wording& wording_;
    PlayerPanel& player_panel_;
    Node& rows_;
    Node& empty_;
    Node& confirmation_;
    std::vector<PlayerClass> players_;
};

}  // namespace tresk
