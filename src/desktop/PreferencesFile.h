#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "platform/Preferences.h"

namespace tresk {

// The preferences as a JSON file that is replaced whole, so that it is never half written.
class PreferencesFile {
  public:
    using Report = std::function<void(const std::string& message_for_the_user)>;

    PreferencesFile(QString path, Report report);
    // Tries a save that failed once more.
    ~PreferencesFile();

    // A file that cannot be read is set aside, and the values start empty. What a killed save
    // left goes.
    Preferences::Values load();
    void save(const Preferences::Values& values);

  private:
    // Keeps the newest few.
    bool set_aside() const;
    void remove_unfinished_saves() const;
    bool write(const Preferences::Values& values);

    QString path_;
    Report report_;
    bool unreadable_file_in_place_ = false;
    std::optional<Preferences::Values> unsaved_;
};

}  // namespace tresk
