#pragma once

#include <microhttpd.h>

#include <optional>
#include <string_view>

#include "service/Request.h"
#include "service/http/Gate.h"

namespace tresk::service {

// One request on one connection, from its first line to its answer.
class Exchange {
  public:
    // `policy` is the Content-Security-Policy of the pages, and outlives the exchange.
    Exchange(MHD_Connection* connection, const char* target, const std::string& policy);
    ~Exchange();

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // True only the first time: libmicrohttpd calls once for the headers alone.
    bool take_headers();
    // False when the body has grown too long to go on with.
    bool take_body(std::string_view piece);
    // Sets `answer` when the form is broken.
    void end_body();
    MHD_Result send_answer();
    MHD_Result refuse(const Refusal& refusal);

    Request request;
    std::optional<Answer> answer;

  private:
    MHD_Connection* connection_;
    const std::string& policy_;
    const char* allow_ = nullptr;
    MHD_PostProcessor* form_reader_ = nullptr;
    bool has_headers_ = false;
    std::size_t body_size_ = 0;
    bool form_is_whole_ = true;
};

}  // namespace tresk::service
