#pragma once

#include <memory>
#include <thread>

#include "platform/core/Address.h"
#include "platform/core/Files.h"

namespace httplib {
class Server;
}

namespace ct {

/// Answers GET /time with the date header, and GET /config with the remote configuration file as it is now.
class WebServer {
public:
    /// Port 0 takes a free one. Null when the address cannot be had.
    static std::unique_ptr<WebServer> Listen(const Address& address, Path configFile);
    WebServer();
    ~WebServer();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    int port = 0;
};

}  // namespace ct
