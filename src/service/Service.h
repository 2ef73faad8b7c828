#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Random.h"
#include "service/Mail.h"
#include "service/Request.h"
#include "service/Secrets.h"
#include "service/Time.h"

namespace tresk::service {

struct ServiceOptions {
    std::string salt;
    std::string site_url;            // ends with "/"
    std::filesystem::path database;  // empty: in memory
    PasswordCost password_cost = PasswordCost::Real;
    Clock now;
    Mailer send_mail;
    MailRecall recall_mail;         // empty: a mail leaves at once
    int sign_ups_per_address = 10;  // in an hour
};

// What answering a request may have to wait for. A sign-up is a password that anybody may send.
enum class Effort { Memory, Disk, Password, SignUp, Mail };

struct Subjects;

// The whole game service, without a network: a request goes in and its answer comes out.
// Thread-safe as far as `random` is. Throws when the disk or the mail fails.
class Service {
  public:
    Service(const ServiceOptions& options, Random& random);
    ~Service();

    static Effort effort(std::string_view target);
    // Only the picture upload comes with a body.
    static FormFields form(std::string_view target);
    Answer answer(const Request& request);

    // Ends what has waited too long and stores what could not be stored before. Call it about
    // once a second. Throws a failure of the disk once every step has had its turn.
    void tick();

    // For tests and tools that look inside or set a scene. Takes no lock.
    Subjects& subjects() { return *subjects_; }

  private:
    Answer answer_unsigned(const Request& request, std::string_view endpoint);
    Answer upload(const Request& request);
    Answer answer_signed(const Request& request, std::string_view endpoint, std::string fields);

    std::string salt_;
    std::unique_ptr<Subjects> subjects_;
};

}  // namespace tresk::service
