#include "core/SceneNames.h"
#include "lobby/RoomLayout.h"
#include "lobby/TableWaitingRoom.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

struct Layout {
    RoomFrame frame;
    TextSpot header;
    TextSpot waiting;
};

constexpr AspectLayouts<Layout> kLayouts{{
    {kRoomFrames[0], {245, 30}, {190, 28}},
    {kRoomFrames[1], {242, 32}, {180, 28}},
    {kRoomFrames[2], {240, 34}, {170, 30}},
    {kRoomFrames[3], {260, 36}, {190, 32}},
}};

constexpr float kRowHeight = 112;

}  // namespace

void TableWaitingRoom::build_scene() {
    Node& panel = *panel_.MainPanel;
    HeaderText = &add_label(panel, "HeaderText", {{}, {0, 46}}, "The game starts with three");
    WaitingText = &add_label(panel, "WaitingText", {{}, {0, 40}}, "Joining the table...",
                             {.color = theme::kMuted});
    Node& list =
        add_list(panel, "ScrollViewObject", {}, 12).stretch().set_offsets({8, 124}, {-8, -280});
    ScrollViewContainer = &list.child("Content");
    add_button(panel, "BackButton", {{}, {260, 70}}, "Leave Table", [this] {
        scene_.load(scenes::kSelectTable);
    }).anchor(kBottom, {0, 64});

    menu_ = &scene_.add_component<TopMenu>(
        scene_, std::vector<TopMenu::Entry>{
                    {"Main Menu", "home", [this] { leave_for(scenes::kMenu); }},
                    {"Options", "settings", [this] { leave_for(scenes::kOptions); }},
                    {"Quit", "log-out", [this] { scene_.device().shell.quit(); }},
                });
    menu_->ads_on = true;
    menu_->button().anchor(kTopRight, kMenuButtonPosition);
}

void TableWaitingRoom::display_players(const std::vector<PlayerClass>& Players) {
    ScrollViewContainer->destroy_children();
    for (const PlayerClass& player : Players) {
        Node& row =
            add_tile(*ScrollViewContainer, "PlayerRow", {{}, {0, kRowHeight}}).stretch_across(14);
        row.button = Button{[this, player] { player_panel_.show(player); }};
        Node& portrait = add_portrait(row, "Portrait", {}, 88).anchor(kLeft, {60, 0});
        show_avatar(scene_, portrait.child("Avatar"), player.avatar_id);
        add_label(row, "Display_Name", {}, player.display_name,
                  {name_font_size(player.display_name, {42, 38, 35}), theme::kText, FontStyle::Bold,
                   kLeft})
            .stretch()
            .set_offsets({120, 28}, {-112, -28});
        add_label(row, "Caption", {{}, {90, 26}}, "Rating", kCaptionLook).anchor(kRight, {-58, 18});
        add_label(row, "Rating", {{}, {90, 36}}, std::to_string(player.rating),
                  {.color = theme::kPrimary, .style = FontStyle::Bold})
            .anchor(kRight, {-58, -14});
    }
}

void TableWaitingRoom::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    panel_.MainPanel->set_size(layout.frame.panel);
    panel_.TitleText->text->size = layout.frame.title_size;
    put(*HeaderText, layout.header);
    put(*WaitingText, layout.waiting);
}

}  // namespace tresk
