#pragma once

#include <QDir>
#include <QLockFile>

namespace tresk {

// The folder of one player, held for as long as this lives: two windows on it would overwrite
// each other's saved games.
class ProfileFolder {
  public:
    // An empty path means the user's own. Throws std::runtime_error with one line for the user.
    explicit ProfileFolder(const QString& path);

    const QDir& dir() const { return dir_; }

  private:
    QDir dir_;
    QLockFile lock_;
};

}  // namespace tresk
