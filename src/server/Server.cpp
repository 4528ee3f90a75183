/*
 * Holds a web server and a room server on one port number, either both or neither. The constructor
 * tries to listen first; then a thread serves the rooms or, while there are none, keeps trying.
 * The destructor sets `stopping` and joins that thread.
 */
#include "server/Server.h"

#include "server/RoomServer.h"

namespace ct {
namespace {

constexpr int kWaitMilliseconds = 20;
// 25 turns of 20 ms put about half a second between tries, while `stopping` is still looked at
// every turn.
constexpr int kWaitsBetweenTries = 25;
constexpr int kFreePortTries = 8;  // A port that is free for TCP may be taken for UDP.

}  // namespace

Server::Server(Address where, Path configFile, bool logEvents)
    : address(std::move(where)), configFile(std::move(configFile)), logEvents(logEvents) {
    for (int tries = address.port == 0 ? kFreePortTries : 1; tries > 0 && !TryToListen();) --tries;
    thread = std::thread(&Server::Run, this);
}

Server::~Server() {
    stopping = true;
    thread.join();
}

bool Server::TryToListen() {
    web = WebServer::Listen(address, configFile);
    rooms = web ? RoomServer::Listen({address.host, web->Port()}, logEvents) : nullptr;
    // Gives the TCP port back, so that the next try can bind it again or, for port 0, get another.
    if (!rooms) web.reset();
    if (rooms && address.port == 0) address.port = web->Port();
    return listening = rooms != nullptr;
}

void Server::Run() {
    for (int waits = 1; !stopping; ++waits) {
        if (rooms) {
            rooms->Serve(kWaitMilliseconds);
        } else if (waits % kWaitsBetweenTries != 0 || !TryToListen()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kWaitMilliseconds));
        }
    }
    rooms.reset();
}

}  // namespace ct
