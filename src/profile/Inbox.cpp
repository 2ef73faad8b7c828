/*
 * Fetches the user's notices, keeps them in InboxList and handles what the user does with them.
 * Get_Inbox passes a good answer to handle_inbox, which fills the list and has the rows drawn.
 * Opening and deleting change the list at once and tell the service without waiting for an answer.
 * opened_ and link_ describe the notice in the message panel, and the panel's buttons act on them.
 */
#include "profile/Inbox.h"

#include <algorithm>

#include "core/Account.h"
#include "core/Common.h"
#include "core/SceneNames.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

// Senders from 4 up count as people, except 10: the panel can offer to befriend sender 4, but not
// 3 or 10.
constexpr int kFirstPersonId = 4;
constexpr int kServiceUserId = 10;

InboxClass read_notice(std::string_view record) {
    const auto number = [&](std::string_view tag) { return Common::get_xml_int(record, tag); };
    const auto text = [&](std::string_view tag) { return Common::get_xml_data(record, tag); };
    // The values are matched to InboxClass by position, so their order here must follow that type.
    return {number("i"), number("t"), number("f"), number("a"), text("d"),
            text("b"),   text("m"),   text("r"),   number("s")};
}

// Any other kind of address could start a program on the user's machine.
std::string web_link_in(const InboxClass& notice) {
    std::string link = Common::get_xml_data(notice.message, "url");
    const bool web = link.starts_with("https://") || link.starts_with("http://");
    // An empty result means that there is no link to open; the text and the link button both
    // depend on it.
    return notice.message_type == InboxClass::kLink && web ? link : "";
}

std::string text_to_show(const InboxClass& notice, const std::string& link) {
    if (notice.message_type == InboxClass::kScheduledGame) {
        return "Scheduled Games are currently not supported for Tresk, please view using the "
               "Orvanta app.";
    }
    std::string text = notice.message;
    // This also protects the loop below: an empty piece would be found again at the same place for
    // ever.
    if (link.empty()) return text;
    for (const std::string_view piece : {std::string_view(link), {"<url>"}, {"</url>"}}) {
        // Searching goes on from where the piece was cut out, so repeated ones go too.
        for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
            text.erase(at, piece.size());
    }
    return text;
}

}  // namespace

void Inbox::Start() {
    if (!account_.user_id() || !account_.session_key() ||
        !scene_.device().shell.network_reachable())
        return scene_.load(scenes::kLogin);
    // The two requests run independently. The friends are needed to decide whether a sender can
    // still be added.
    scene_.start(Get_Inbox());
    friends_.load(Relation::Friend);
}

void Inbox::Update() {
    if (aspect_.changed()) size_objects();
    if (scene_.back_pressed()) scene_.load(scenes::kMenu);
}

Routine Inbox::Get_Inbox() {
    auto request = send_request(scene_, "get_inbox.php", account_.sender_fields("u"));
    const Answer answer = co_await request;
    if (answer.failed) co_return show_no_messages(kCheckConnection);
    // A status other than 0 is shown as an empty inbox, not as an error.
    if (answer.status() != 0) co_return show_no_messages("No notifications...");
    handle_inbox(answer.text);
}

void Inbox::handle_inbox(std::string_view answer) {
    for (const std::string& record : Common::split_records(answer)) {
        // Records without a positive id are dropped, since opening and deleting find a notice by
        // its id.
        if (InboxClass notice = read_notice(record); notice.id > 0)
            InboxList.push_back(std::move(notice));
    }
    update_list();
}

void Inbox::Open_Message(int id) {
    // The id must be in the list, because the result is dereferenced unchecked. Rows are rebuilt
    // from the list after it changes, so they carry ids that are in it.
    InboxClass& notice = *std::ranges::find(InboxList, id, &InboxClass::id);
    // Both members have to be set before the panel is shown, since show_message_panel reads them.
    opened_ = notice;
    link_ = web_link_in(notice);
    const bool from_person = notice.user_id >= kFirstPersonId && notice.user_id != kServiceUserId;
    show_message_panel(text_to_show(notice, link_),
                       from_person && !friends_.is(Relation::Friend, notice.user_id));
    sounds_.button();
    // A notice that was read before needs no new request and no new rows.
    if (notice.status != InboxClass::kUnread) return;
    notice.status = InboxClass::kRead;
    notify("send_read_inbox.php", id);
    update_list();
}

void Inbox::delete_message(int id) {
    notify("send_delete_inbox.php", id);
    std::erase_if(InboxList, [id](const InboxClass& notice) { return notice.id == id; });
    update_list();
    MessagePanel.active = false;
}

void Inbox::notify(std::string_view endpoint, int id) {
    const std::string text = account_.sender_fields("user_id") + Common::tagged("i", id);
    scene_.log(address_for_log(scene_.device().settings, endpoint, text));
    send_and_forget(scene_, endpoint, text);
}

void Inbox::link_click() {
    scene_.device().shell.open_url(link_);
}

void Inbox::Add_Friend_Click() {
    MessagePanel.active = false;
    // The picture comes from the message panel, so the confirmation shows the same face without
    // loading it again.
    friends_.ask(Relation::Friend,
                 {.user_id = opened_.user_id, .display_name = opened_.display_name},
                 MessagePanel.child("Panel/MessageAvatar/Avatar").image->picture);
}

void Inbox::Click_Menu() {
    sounds_.button();
    scene_.load(scenes::kMenu);
}

}  // namespace tresk
