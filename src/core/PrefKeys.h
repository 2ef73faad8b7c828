#pragma once

#include <string_view>

// Every key of the preference store. Users' devices hold these spellings: never change one.
namespace tresk::pref {

// House rules and play settings
constexpr std::string_view kDoubleDeck = "doubleDeck";
constexpr std::string_view kSoundOn = "soundOn";
constexpr std::string_view kCardSpeed = "card_speed";
constexpr std::string_view kUndoOn = "undoOn";
constexpr std::string_view kBidToWinOn = "BidToWinOn";
constexpr std::string_view kMinTrickPoints = "minTrickPoints";
constexpr std::string_view kMinBid = "minBid";
constexpr std::string_view kBidIncrement = "bidIncrement";
constexpr std::string_view kPointsToWin = "PointsToWin";
constexpr std::string_view kMustThrowHigher = "MustThrowHigher";
constexpr std::string_view kWhichWinner = "WhichWinner";
constexpr std::string_view kTrumpMarriage = "TrumpMarriage";

// Table look
constexpr std::string_view kBackground = "BGID";
constexpr std::string_view kCardBack = "CBID";
constexpr std::string_view kCardFace = "CFID";

// Account and navigation
constexpr std::string_view kUserId = "User_ID";
constexpr std::string_view kPlayerName = "player_name";
constexpr std::string_view kAvatarIndex = "avatar_index";
constexpr std::string_view kDeviceId = "Device_ID";
constexpr std::string_view kLastScene = "last_scene";
constexpr std::string_view kPromptPlayerName = "prompt_player_name";
constexpr std::string_view kFriendsTab = "FT";

// Offline game, records and prompts
constexpr std::string_view kCurrentGame = "current_game";
constexpr std::string_view kDamagedGame = "damaged_game";
constexpr std::string_view kGameStats = "game_stats";
constexpr std::string_view kWinCount = "WinCount";
constexpr std::string_view kRatingAsked = "RatingAsked";
constexpr std::string_view kWaitAskOnline = "Wait_Ask_Online";
constexpr std::string_view kPlayedOnlineGame = "Played_Online_Game";

// From the lobby to the online table
constexpr std::string_view kGameId = "game_id";
constexpr std::string_view kMyPosition = "my_position";
constexpr std::string_view kPollingInterval = "polling_interval";
constexpr std::string_view kPlayers = "Players";
constexpr std::string_view kGameCode = "game_code";
constexpr std::string_view kPublicTableId = "TB_ID";
// A game code that found no game, which the menu offers again for correcting.
constexpr std::string_view kRefusedCode = "refused_code";

// The value of `kGameCode` at a public table.
constexpr std::string_view kPublicGameCode = "00000";

}  // namespace tresk::pref
