#pragma once

#include <atomic>

#include "server/WebServer.h"

namespace ct {

class RoomServer;

/// Rooms, time and remote configuration on one port number, on threads of its own.
class Server {
public:
    /// Starts to listen. While the address is taken it keeps trying, so that when the game that ran the machine's
    /// server quits, another takes over. Port 0 takes a free one.
    Server(Address where, Path configFile, bool logEvents);
    ~Server();

    bool IsListening() const { return listening; }
    const Address& Where() const { return address; }

private:
    bool TryToListen();
    void Run();

    Address address;
    Path configFile;
    bool logEvents;
    std::unique_ptr<WebServer> web;
    std::unique_ptr<RoomServer> rooms;
    std::atomic<bool> listening = false;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace ct
