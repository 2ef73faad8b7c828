/*
 * Builds the desktop's parts for one profile folder and hands them on together in `interfaces`.
 */
#include "desktop/DesktopDevice.h"

#include <QRandomGenerator>

namespace tresk {

// Members are built in their declared order, so `overlay` exists before loading the preferences
// can report through it, and `prefs_file` before `prefs` reads from it.
DesktopDevice::DesktopDevice(const Settings& settings, const QDir& profile, DebugLog& log)
    : prefs_file(profile.filePath("preferences.json"),
                 [this, &log](const std::string& message) {
                     log.write(message);
                     overlay.show_notice(message);
                 }),
      prefs(prefs_file.load(), [this](const auto& values) { prefs_file.save(values); }),
      secrets("Session key of " + profile.canonicalPath(), log),
      random(QRandomGenerator::system()->generate64()),
      shell(settings, overlay, log),
      adverts(overlay),
      analytics(log),
      interfaces{settings, prefs, secrets, http,      random, log,
                 audio,    shell, adverts, analytics, gallery} {}

}  // namespace tresk
