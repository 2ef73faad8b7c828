#pragma once

#include <QDir>

#include "desktop/DesktopShell.h"
#include "desktop/FileGallery.h"
#include "desktop/HttpClient.h"
#include "desktop/Keychain.h"
#include "desktop/Logging.h"
#include "desktop/PreferencesFile.h"
#include "desktop/Speaker.h"

namespace tresk {

// The desktop's parts, wired together for the player whose folder is `profile`.
struct DesktopDevice {
    DesktopDevice(const Settings& settings, const QDir& profile, DebugLog& log);

    Overlay overlay;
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

    Device interfaces;
};

}  // namespace tresk
