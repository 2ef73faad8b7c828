/*
 * Builds the catalog that ties a scene's name constant to what sets that scene up. Most entries
 * wrap a behaviour class in controlled_by, so the scene is driven by that class's Start and
 * Update, while the meld bench brings its own build function. Code elsewhere, such as the waiting
 * rooms, asks for a scene by the same constants, so a screen that is to be loaded by name needs
 * its entry here.
 */
#include "game/Scenes.h"

#include "core/SceneNames.h"
#include "lobby/CustomTable.h"
#include "lobby/FriendsWaitingRoom.h"
#include "lobby/LoginScript.h"
#include "lobby/Menu.h"
#include "lobby/SelectTable.h"
#include "lobby/TableWaitingRoom.h"
#include "offline/Opponents.h"
#include "offline/maingame.h"
#include "online/OnlineGame.h"
#include "profile/Avatar.h"
#include "profile/Inbox.h"
#include "profile/Profile.h"
#include "profile/Stats.h"
#include "profile/howtoplay.h"
#include "profile/options.h"
#include "ui/MeldSQCScene.h"

namespace tresk {

SceneCatalog all_scenes() {
    SceneCatalog catalog;
    catalog.emplace(scenes::kMenu, controlled_by<Menu>());
    catalog.emplace(scenes::kOpponents, controlled_by<Opponents>());
    catalog.emplace(scenes::kTable, controlled_by<maingame>());
    catalog.emplace(scenes::kProfile, controlled_by<Profile>());
    catalog.emplace(scenes::kAvatar, controlled_by<Avatar>());
    catalog.emplace(scenes::kOptions, controlled_by<options>());
    catalog.emplace(scenes::kLogin, controlled_by<LoginScript>());
    catalog.emplace(scenes::kSelectTable, controlled_by<SelectTable>());
    catalog.emplace(scenes::kTableWaitingRoom, controlled_by<TableWaitingRoom>());
    catalog.emplace(scenes::kPregameWaitingRoom, controlled_by<FriendsWaitingRoom>());
    catalog.emplace(scenes::kCustomTable, controlled_by<CustomTable>());
    catalog.emplace(scenes::kStats, controlled_by<Stats>());
    catalog.emplace(scenes::kInbox, controlled_by<Inbox>());
    catalog.emplace(scenes::kHowToPlay, controlled_by<howtoplay>());
    // Passed as a function, without calling it: this scene is put together by build_meld_bench and
    // names no behaviour class here.
    catalog.emplace(scenes::kMeldBench, build_meld_bench);
    catalog.emplace(scenes::kOnlineGame, controlled_by<OnlineGame>());
    return catalog;
}

}  // namespace tresk
