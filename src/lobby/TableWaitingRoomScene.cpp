/*
 * Builds and lays out the queue's screen: a header, a status line, the scrolling list of players,
 * and the ways to leave. build_scene creates the fixed nodes and keeps pointers to those that
 * change. display_players refills the list from each new set of players, and size_objects fits
 * everything to the layout for the current aspect. Rows stretch to the list's width, so a refill
 * needs no new layout.
 */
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
    float list_scale;
    float list_margin;
};

constexpr AspectLayouts<Layout> kLayouts{{
    {kRoomFrames[0], {245, 30}, {190, 28}, 1, 12},
    {kRoomFrames[1], {242, 32}, {180, 28}, 1, 20},
    {kRoomFrames[2], {240, 34}, {170, 30}, 1.2f, 25},
    {kRoomFrames[3], {260, 36}, {190, 32}, 1.25f, 35},
}};

constexpr float kRowHeight = 104;

}  // namespace

void TableWaitingRoom::build_scene() {
    Node& panel = *room_.panel.MainPanel;
    room_.HeaderText = &add_label(panel, "HeaderText", {{}, {0, 46}}, "Looking for opponents");
    WaitingText = &add_label(panel, "WaitingText", {{}, {0, 40}}, "Joining the table...",
                             {.color = theme::kMuted});
    ScrollViewObject = &add_list(panel, "ScrollViewObject", {}, 12).stretch();
    // The content hangs from the top edge, so that scaling it in size_objects keeps the first row
    // at the top.
    ScrollViewContainer = &ScrollViewObject->child("Content").anchor(kTop, {});
    add_label(panel, "RobotHint", {{}, {430, 30}}, "If nobody comes, robots take the seats",
              kCaptionLook)
        .anchor(kBottom, {0, 130});
    add_button(panel, "BackButton", {{}, {260, 70}}, "Leave Table", [this] {
        Select_Table();
    }).anchor(kBottom, {0, 64});

    // The entries act through room_, so leaving by the menu plays the button sound before the next
    // scene is loaded.
    room_.menu = &scene_.add_component<TopMenu>(
        scene_, std::vector<TopMenu::Entry>{
                    {"Main Menu", "home", [this] { room_.leave_for(scenes::kMenu); }},
                    {"Options", "settings", [this] { room_.leave_for(scenes::kOptions); }},
                    {"Quit", "log-out", [this] { scene_.device().shell.quit(); }},
                });
    room_.menu->ads_on = true;
    room_.menu->button().anchor(kTopRight, kMenuButtonPosition);
}

// Replaces every row and asks for every picture again, which is why update_players calls it only
// for a changed list.
void TableWaitingRoom::display_players(const std::vector<PlayerClass>& Players) {
    ScrollViewContainer->destroy_children();
    for (const PlayerClass& player : Players) {
        Node& row =
            add_tile(*ScrollViewContainer, "PlayerRow", {{}, {0, kRowHeight}}).stretch_across();
        // The action keeps its own copy of the player, because the vector is a local of
        // update_players and is gone by the time of a click.
        row.button = Button{[this, player] { room_.player_panel.show(player); }};
        Node& portrait = add_portrait(row, "Portrait", {}, 80).anchor(kLeft, {54, 0});
        show_avatar(scene_, portrait.child("Avatar"), player.avatar_id);
        add_label(row, "Display_Name", {}, player.display_name,
                  {name_font_size(player.display_name, {42, 38, 35}), theme::kText, FontStyle::Bold,
                   kLeft})
            .stretch()
            .set_offsets({108, 24}, {-104, -24});
        add_label(row, "Caption", {{}, {90, 26}}, "Rating", kCaptionLook).anchor(kRight, {-58, 18});
        add_label(row, "Rating", {{}, {90, 36}}, std::to_string(player.rating),
                  {.color = theme::kPrimary, .style = FontStyle::Bold})
            .anchor(kRight, {-58, -14});
    }
}

void TableWaitingRoom::size_objects() {
    const Layout& layout = room_.aspect.choose(kLayouts);
    // The panel comes first, since the stretched list takes its size from it.
    room_.panel.MainPanel->set_size(layout.frame.panel);
    room_.panel.TitleText->text->size = layout.frame.title_size;
    put(*room_.HeaderText, layout.header);
    put(*WaitingText, layout.waiting);

    // Turns a height measured from the panel's centre into an offset from its top edge, 40 below
    // the status line. With waiting.y at 190 in a panel 800 high, 190 - 40 - 400 gives -250.
    const float list_top = layout.waiting.y - 40 - layout.frame.panel.y / 2;
    ScrollViewObject->set_offsets({layout.list_margin, 154}, {-layout.list_margin, list_top});
    // Read after the offsets are set, as they decide the list's size. The content is scaled
    // afterwards, so its width is divided by the scale first: a list 520 wide at scale 1.25 gives
    // 400, which shows as 500.
    const float row_width = (ScrollViewObject->size().x - 20) / layout.list_scale;
    ScrollViewContainer->set_scale(layout.list_scale).size_delta.x = row_width;
}

}  // namespace tresk
