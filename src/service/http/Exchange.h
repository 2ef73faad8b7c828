#pragma once

#include <microhttpd.h>

#include <optional>
#include <string_view>
#include <vector>

#include "service/Request.h"
#include "service/http/Address.h"
#include "service/http/Gate.h"

namespace tresk::service {

// One request on one connection, from its first line to its answer.
class Exchange {
  public:
    Exchange(MHD_Connection* connection, const char* target, bool over_tls);
    ~Exchange();

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // True only the first time: libmicrohttpd calls once for the headers alone.
    bool take_headers();
    Heading heading(const char* method, const char* version) const;
    // Every value of a header, in the order sent.
    std::vector<std::string_view> values(const char* header) const;

    // The fields that the body may hold. Without them it may hold nothing.
    void expect_form(FormFields fields) { fields_ = fields; }
    // False when the body has grown too long to go on with.
    bool take_body(std::string_view piece);
    // False when the field is unknown or has grown too long.
    bool take_field(std::string_view name, std::string_view piece);
    // Sets `answer` when the form is broken.
    void end_body();
    MHD_Result send_answer();
    MHD_Result refuse(const Refusal& refusal);

    Request request;
    Address sender;  // whom the limits per sender count it for
    std::optional<Answer> answer;

  private:
    MHD_Connection* connection_;
    const char* raw_target_;  // in libmicrohttpd's buffer, which it cuts at a NUL
    const bool over_tls_;
    const char* allow_ = nullptr;
    FormFields fields_;
    MHD_PostProcessor* form_reader_ = nullptr;
    bool has_headers_ = false;
    std::size_t body_size_ = 0;
    bool form_is_whole_ = true;
};

}  // namespace tresk::service
