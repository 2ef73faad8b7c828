/*
 * Holds the desktop's implementations as members in one struct and offers them through
 * `interfaces`, so the game uses them as it would the headless parts.
 */
#pragma once

#include <QDir>

#include "platform/qt/DesktopShell.h"
#include "platform/qt/FileGallery.h"
#include "platform/qt/HttpClient.h"
#include "platform/qt/Keychain.h"
#include "platform/qt/Logging.h"
#include "platform/qt/PreferencesFile.h"
#include "platform/qt/Speaker.h"

namespace tresk {

// The desktop's parts, wired together for the player whose folder is `profile`.
struct DesktopDevice {
    DesktopDevice(const Settings& settings, const QDir& profile, DebugLog& log);

    Overlay overlay;
    // Stands before `prefs`, so it is built earlier and destroyed later.
    PreferencesFile prefs_file;
    Preferences prefs;
    Keychain secrets;
    HttpClient http;
    SeededRandom random;
    Speaker audio;
    DesktopShell shell;
    HouseAdverts adverts;
    LoggedAnalytics analytics;
    FileGallery gallery;

    // Last, so it is built after the parts and destroyed before them.
    Device interfaces;
};

}  // namespace tresk
