#pragma once

#include "online/Requests.h"

namespace tresk {

// A digest of the cards shows whether this table still agrees with the service's. When it does
// not, the service's copy takes its place.
class Parity {
  public:
    Parity(Session& session, Requests& requests) : session_(session), requests_(requests) {}

    void check_parity();
    Routine Request_Sync();

    // The digest as the field <p>.
    std::string field() const;

    // The digest is out of date until a resynchronisation has been reported.
    bool updating_parity = false;

  private:
    Routine Send_Parity();
    bool handle_sync(const Answer& answer);

    Session& session_;
    Requests& requests_;
    std::string my_parity;
};

}  // namespace tresk
