#include "app/launch/ProfileFolder.h"

#include <QStandardPaths>
#include <stdexcept>

namespace tresk {
namespace {

QString default_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tresk";
}

}  // namespace

ProfileFolder::ProfileFolder(const QString& path)
    : dir_(QDir(path.isEmpty() ? default_path() : path).absolutePath()),
      lock_(dir_.filePath("lock")) {
    const std::string name = dir_.path().toStdString();
    if (!dir_.mkpath(".")) throw std::runtime_error("Cannot create the folder " + name);
    lock_.setStaleLockTime(0);  // stale only when its process has gone
    // A full or read-only disk is no reason not to play; the first failed save will say so.
    if (!lock_.tryLock() && lock_.error() == QLockFile::LockFailedError) {
        throw std::runtime_error("Tresk is already running with the profile " + name +
                                 ". For another player, use --profile DIR.");
    }
}

}  // namespace tresk
