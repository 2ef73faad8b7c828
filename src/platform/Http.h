#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tresk {

struct FormField {
    std::string name;
    std::string value;
    std::string file_name;  // set for a file field, with the content type
    std::string content_type;
};

// A GET, or with a form a multipart POST.
struct HttpRequest {
    std::string url;          // sent byte for byte
    int timeout_seconds = 0;  // 0: only a long silence ends it
    std::vector<FormField> form;
};

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError };

    Result result = Result::Success;
    std::string body;
    std::string error;  // for the debug log; never holds the query

    bool failed() const { return result != Result::Success; }
};

class Http {
  public:
    using Done = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    // Calls `done` exactly once.
    virtual void send(const HttpRequest& request, Done done) = 0;
};

}  // namespace tresk
