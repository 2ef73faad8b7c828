/*
 * Builds the inbox screen and redraws it from the data that the rest of the class keeps. The
 * constructor creates the panel, the menu button and the message popup once, while the rows are
 * thrown away and made anew by update_list. Nodes are found again by name, so a name given here
 * must match the paths used in the other methods. The message popup shows opened_ and link_, which
 * must be set beforehand.
 */
#include "core/Common.h"
#include "core/Pictures.h"
#include "profile/Inbox.h"
#include "profile/PanelLayout.h"
#include "profile/PlayerRow.h"
#include "ui/Popup.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

struct Layout {
    PanelLayout panel;
    float height;
};

// The height shrinks as the scale grows, so the panel's size on screen changes less than either:
// 900 at scale 1, 850 x 1.1 = 935, and 800 x 1.2 = 960.
constexpr AspectLayouts<Layout> kLayouts{{
    {{1, -15, kTopLeft}, 900},
    {{1.1f, -25, kTopLeft}, 850},
    {{1.2f, -25, kTopRight}, 800},
    {{1.2f, 0, kTopRight}, 800},
}};

// A text of 59 characters is still set in the larger size, and one of 60 in the smaller.
constexpr int kShortMessage = 60;

// A free function, because InboxCanvas is a reference and has to be bound in the constructor's
// initialiser list. The background is added first, before the nodes that belong in front of it.
Node& add_inbox_canvas(Scene& scene) {
    add_background(scene);
    Node& panel = add_panel(scene.canvas(), "InboxCanvas", {});
    add_label(panel, "Title", {{}, {400, 56}}, "Messages", kTitleLook).anchor(kTop, {0, -54});
    add_list(panel, "ScrollView", {}).stretch().set_offsets({8, 20}, {-8, -104});
    // The empty state also serves as the loading notice, so it starts out visible.
    add_empty_state(panel, "NoMessages", "mail-open", "Loading...").active = true;
    return panel;
}

}  // namespace

Inbox::Inbox(Scene& scene)
    : scene_(scene),
      sounds_(scene),
      aspect_(scene),
      InboxCanvas(add_inbox_canvas(scene)),
      MenuButton(
          add_icon_button(scene.canvas(), "MenuButton", {}, "home", [this] { Click_Menu(); })),
      MessagePanel(add_popup(scene.canvas(), "MessagePanel", {475, 640})),
      friends_(scene, sounds_, {}),
      account_(scene.prefs(), scene.device().secrets) {
    add_message_panel();
}

void Inbox::add_message_panel() {
    Node& panel = MessagePanel.child("Panel");
    // The popup's own button and the close button share this action, so both ways out do the same.
    MessagePanel.button->on_click = [this] { MessagePanel.active = false; };
    add_close_button(panel, MessagePanel.button->on_click);
    add_portrait(panel, "MessageAvatar", {0, 224}, 120, theme::kPrimary);
    add_label(panel, "MessageName", {{0, 130}, {400, 50}}, "", {32, theme::kText, FontStyle::Bold});
    add_paragraph(panel, "MessageText", {{0, -20}, {410, 230}}, "");

    // Anchored to the bottom edge, so the buttons stay 20 above it when show_message_panel changes
    // the height of the panel.
    Node& buttons = panel.add("Buttons").anchor(kBottom, {0, 20});
    buttons.pivot = kBottom;
    buttons.list = VerticalList{.spacing = 12, .padding = 8};
    const auto add = [&](std::string name, std::string_view caption, std::string_view icon,
                         Action action, ButtonStyle style) {
        with_icon(add_button(buttons, std::move(name), {{}, {320, 66}}, caption, std::move(action),
                             style),
                  icon);
    };
    add(
        "LinkButton", "Open Link", "link", [this] { link_click(); }, ButtonStyle::Primary);
    add(
        "FriendButton", "Add Friend", "person-add", [this] { Add_Friend_Click(); },
        ButtonStyle::Primary);
    // The id is read when the button is pressed, so this one button serves whichever notice is
    // open.
    add(
        "DeleteButton", "Delete", "trash", [this] { delete_message(opened_.id); },
        ButtonStyle::Secondary);
}

void Inbox::show_message_panel(std::string_view text, bool offer_friend) {
    Node& panel = MessagePanel.child("Panel");
    Node& body = panel.child("MessageText");
    set_text(body, text);
    body.text->size = Common::text_length(text) < kShortMessage ? 28 : 24;
    set_text(panel.child("MessageName"), opened_.display_name);
    // First the silhouette, so that the last sender's picture does not stand in for a photo.
    Node& portrait = panel.child("MessageAvatar/Avatar");
    show_picture(portrait, avatar_picture(0));
    show_avatar(scene_, portrait, opened_.avatar_id);
    panel.child("Buttons/LinkButton").active = !link_.empty();
    panel.child("Buttons/FriendButton").active = offer_friend;
    // With both optional buttons there are three in the column, 3 x 66 plus two gaps of 12, or 222
    // before padding, and the panel grows to 780. With one or none of them 640 is enough.
    panel.set_size({panel.size().x, offer_friend && !link_.empty() ? 780.0f : 640.0f});
    MessagePanel.active = true;
}

void Inbox::update_list() {
    InboxCanvas.child("ScrollView/Content").destroy_children();
    // Needed even when there are rows, because this call also hides the loading notice.
    show_no_messages("You don't have any notifications...");
    for (const InboxClass& message : InboxList) add_row(message);
}

// Whether the text is seen depends on InboxList, so the list must be up to date before the call.
void Inbox::show_no_messages(std::string_view text) {
    set_text(InboxCanvas.child("NoMessages/Text"), text);
    InboxCanvas.child("NoMessages").active = InboxList.empty();
}

void Inbox::add_row(const InboxClass& message) {
    const bool unread = message.status == InboxClass::kUnread;
    const FontStyle style = unread ? FontStyle::Bold : FontStyle::Regular;
    // The green ring, which elsewhere means online, marks an unread notice.
    const PlayerClass sender{
        .display_name = message.display_name, .avatar_id = message.avatar_id, .is_online = unread};
    // A player row is reused for the notice: its name line becomes the sender and its detail line
    // the subject. Both are renamed below, so they have to be fetched by their old names first.
    Node& row =
        add_player_row(scene_, InboxCanvas.child("ScrollView/Content"), "InboxRow", sender, 16);
    // The id is captured by value, because the notice itself moves or goes away when InboxList
    // changes.
    row.button = Button{[this, id = message.id] { Open_Message(id); }};

    Node& from = row.child("Name");
    from.name = "FromLabel";
    from.text->style = style;
    // The right edge is drawn in by 130 to leave room for the date, which is 124 wide.
    from.set_offsets(from.offset_min(), from.offset_max() - Vec2{130, 0});
    Node& subject = row.child("Detail");
    subject.name = "SubjectLabel";
    set_text(subject, message.subject);
    add_label(row, "DateLabel", {{}, {124, 28}}, message.received_date,
              {18, theme::kMuted, style, kRight})
        .anchor(kRight, {-78, 14});
}

void Inbox::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    layout.panel.apply(InboxCanvas, MenuButton);
    InboxCanvas.set_size({475, layout.height});
}

}  // namespace tresk
