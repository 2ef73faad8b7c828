#pragma once

#include <map>
#include <string>

namespace tresk::service {

struct Request {
    std::string target;  // the path and query as they were sent: "/apps/login.php?p=...&k=..."
    std::map<std::string, std::string> form;  // the fields of a POST
    std::string peer;                         // the sender's address, for the rate limits
};

struct Answer {
    int status = 200;
    std::string content_type = "text/plain; charset=utf-8";
    std::string body;
};

}  // namespace tresk::service
