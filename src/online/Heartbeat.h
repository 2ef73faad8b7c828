#pragma once

#include "online/Requests.h"

namespace tresk {

// Tells the service that this device is still there, and ends the game when the service has
// removed the user or has fallen silent.
class Heartbeat {
  public:
    Heartbeat(Session& session, Requests& requests) : session_(session), requests_(requests) {}

    Routine Second_Pulse();

    Routine Count_Down_Giveup();
    void wind_giveup_clock() { give_up_time = kGiveUpSeconds; }
    void stop_giveup_clock() { give_up_time = -1; }

  private:
    static constexpr int kGiveUpSeconds = 125;
    static constexpr double kPulseSeconds = 6;

    Routine Send_Second_Pulse();
    void handle_second_pulse(const Answer& answer);
    std::string describe_standstill() const;
    void give_up(const std::string& notes, std::string_view message);
    void Send_Game_Dump(const std::string& notes);

    Session& session_;
    Requests& requests_;
    int give_up_time = kGiveUpSeconds;
    double second_pulse_interval = kPulseSeconds;
    int second_pulse_errors = 0;
};

}  // namespace tresk
