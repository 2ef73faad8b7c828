/*
 * Photographs the profile first without an account and then with one that has friends and records.
 * `add_company` fills the service with other players before the profile is opened again, since its
 * lists are made from them. `shoot_friends` then works through the friends, the blocked players
 * and the search on that same screen.
 */
#include "core/Common.h"
#include "harness/LocalService.h"
#include "screenshots/Areas.h"

namespace tresk {
namespace {

using Common::tagged;

std::vector<TestUser> add_company(LocalService& service, const TestUser& user) {
    std::vector<TestUser> company;
    int avatar_id = 0;
    for (const char* name : {"Ann Lee", "Barnaby", "Marianne", "WWWWWWWWWWWW", "Dan", "Johanna",
                             "Stanley", "Evan", "Nancy"}) {
        // The reference is good only within this round, because the next `emplace_back` may move
        // the vector's elements.
        const TestUser& other = company.emplace_back(service.sign_up(name));
        // The number grows before it is used, so the nine players get the avatars 4, 8, 12 and so
        // on up to 36.
        service.call("update_avatar.php",
                     kVersionField + other.user_id() + tagged("avatar_id", avatar_id += 4));
        service.record_win(other.id, user.id);
        // Dan has a win on record but gets no friend request. The later search for "an" matches
        // his name too, so it can find someone who was never asked.
        if (other.name == "Dan") continue;
        service.call("send_add_friend.php", user.user_id() + tagged("friend_id", other.id));
    }
    return company;
}

void shoot_friends(Camera& camera, World& world, HeadlessApp& app) {
    app.tap("FriendsToggle");
    camera.shoot(app, "profile-friends");
    app.tap("Ann Lee");
    camera.shoot(app, "profile-player");
    app.tap("CloseButton");
    app.tap("RemoveButton");
    camera.shoot(app, "profile-remove");
    // Cancelling keeps the friend, so this picture changes nothing for those that follow.
    app.tap("CancelButton");
    app.tap("BlockedToggle");
    camera.shoot(app, "profile-blocked");
    app.type("SearchText", "an");
    app.tap("SearchButton");
    world.run_for(1);
    camera.shoot(app, "profile-search");
    app.tap("BlockButton");
    camera.shoot(app, "profile-block");
}

}  // namespace

void profile_shots(Camera& camera) {
    World world;
    LocalService service(world);
    HeadlessApp app(world);
    app.launch(scenes::kProfile);
    camera.shoot(app, "profile-offline");
    app.tap("AvatarObject");
    app.tap("NextButton");
    camera.shoot(app, "profile-avatar");

    const TestUser user = service.log_in(app, "Rosalind");
    const std::vector<TestUser> company = add_company(service, user);
    world.run_for(3600);
    // After the hour has passed, Marianne, at index 2, is the only one of the company to send a
    // request, so her last one is an hour newer than the others'.
    service.call("get_user_info.php", tagged("v", 11) + company.at(2).u());
    app.launch(scenes::kProfile);
    world.run_for(1);
    camera.shoot(app, "profile-account");
    app.tap("DeleteButton");
    camera.shoot(app, "profile-delete");
    app.tap("CancelButton");
    shoot_friends(camera, world, app);
}

}  // namespace tresk
