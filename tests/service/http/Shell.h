#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace tresk::service {

// What the command prints when it is run in `folder`.
inline std::string shell(const std::filesystem::path& folder, const std::string& command) {
    const std::string line = "cd '" + folder.string() + "' && " + command;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(line.c_str(), "r"), pclose);
    std::string text;
    for (int letter = 0; (letter = fgetc(output.get())) != EOF;) text += static_cast<char>(letter);
    return text;
}

}  // namespace tresk::service
