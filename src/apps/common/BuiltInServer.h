#pragma once

#include "platform/scene/Resources.h"
#include "platform/services/Services.h"
#include "server/Server.h"

namespace ct {

/// Unless the settings name a server, runs one inside this process, on loopback, and points the settings at it. If
/// another game already has the port, that one's server is used. Port 0 makes a private one.
inline std::unique_ptr<Server> StartBuiltInServer(int port) {
    std::string& address = Services::Settings().server;
    if (!address.empty()) {
        if (!Address::Parse(address))
            throw std::runtime_error(Format("The server \"{}\" is not of the form HOST:PORT", address));
        return nullptr;
    }
    auto server =
        std::make_unique<Server>(Address{.port = port}, Resources::File("remote-config.json").value_or(""), false);
    address = server->Where().ToString();
    return server;
}

}  // namespace ct
