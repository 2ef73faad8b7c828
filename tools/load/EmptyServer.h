#pragma once

#include "service/http/Listener.h"

struct MHD_Daemon;

namespace tresk {

// The yardstick: libmicrohttpd on one thread, giving every request the same short answer.
class EmptyServer {
  public:
    EmptyServer();
    ~EmptyServer();

    int port() const { return listener_.port(); }

  private:
    service::Listener listener_{"127.0.0.1", 0};
    MHD_Daemon* daemon_;
};

}  // namespace tresk
