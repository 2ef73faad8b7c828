/*
 * Holds what the program's arguments amount to, with defaults for options left out, and declares
 * the function that reads and checks them.
 */
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "service/http/Server.h"

namespace tresk::service {

struct CommandLine {
    // When this or `version` is set, the other fields hold their defaults and nothing was checked.
    bool help = false;
    bool version = false;
    std::filesystem::path data;
    std::string host = "127.0.0.1";
    int port = 8642;
    std::string certificate_file;
    std::string key_file;
    std::string site_url;
    std::string sendmail;
    unsigned connections_per_address = ServerOptions{}.connections_per_address;
    std::vector<Address> trusted_proxies;
};

// The arguments after the program's name. Throws std::invalid_argument.
CommandLine read_command_line(std::span<char*> arguments);

std::string_view usage();

}  // namespace tresk::service
