/*
 * Makes a new folder of its own under the system's temporary directory and deletes it with all its
 * contents when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tresk {

class TemporaryFolder {
  public:
    TemporaryFolder() {
        // `mkdtemp` replaces the six X's in place, so `name` holds the real path only afterwards.
        std::string name = std::filesystem::temp_directory_path() / "tresk-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path = name;
    }
    ~TemporaryFolder() {
        // With an error code a failed removal is not thrown, which would end the program from a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace tresk
