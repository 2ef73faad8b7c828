#pragma once

#include <functional>
#include <string>

#include "lobby/LobbyPanel.h"
#include "ui/ServiceClient.h"

namespace tresk {

// How both waiting rooms poll the service: one request at a time, each answer read when it comes.
class CheckInLoop {
  public:
    struct Pace {
        double period;
        // What the room hands on as the table's polling interval, until and after a slow answer.
        float polling_interval;
        float slow_polling_interval;
    };
    using Handler = std::function<void(const Answer&)>;

    CheckInLoop(Scene& scene, LobbyPanel& panel, Pace pace)
        : polling_interval(pace.polling_interval), scene_(scene), panel_(panel), pace_(pace) {}

    Routine Check_In(std::string endpoint, std::string text, Handler on_answer);

    bool waiting_for_players = false;  // clearing it ends the loop
    float polling_interval;

  private:
    Routine Timer();

    Scene& scene_;
    LobbyPanel& panel_;
    Pace pace_;
    bool not_responded = false;
    int response_time = 0;
};

}  // namespace tresk
