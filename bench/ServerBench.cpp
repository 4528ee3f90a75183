#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "journeys/support/HostileCrowd.h"
#include "journeys/support/Process.h"
#include "platform/core/Format.h"
#include "platform/net/wire/Transport.h"
#include "support/TempFolder.h"

// A thousand clients in a hundred full rooms send their snapshots through a real server on loopback, for a few seconds.
// Then one address attacks a fresh server in every way it can, while a real player comes to join a room.
namespace ct {
namespace {

using wire::Kind;

constexpr int kRooms = 100;
constexpr double kTickSeconds = 0.1, kMeasuredSeconds = 5, kSetUpSeconds = 60;
constexpr std::string_view kSnapshot =
    "0|123.4567%1.234567%-345.6789|0%0.7071068%0%0.7071068|27.77778%0%0.1234567|81.2|81.4|3|0|0|0.8|0.46|0|1|0|0|4|0;0;"
    "0;0|";

std::string RoomHost(int room) { return Format("127.0.{}.{}", 1 + room / 250, 1 + room % 250); }

struct Client {
    std::unique_ptr<wire::Transport> transport;
    int number = 0;
    double nextTick = 0;
};

/// One thread's share of the rooms.
class Crowd {
public:
    Crowd(const Address& server, int firstRoom, int rooms) : clients(static_cast<size_t>(rooms) * wire::kMostPlayers) {
        const double giveUp = wire::Clock() + kSetUpSeconds;
        for (size_t i = 0; i < clients.size(); ++i) {
            // Each room plays from a machine of its own, as rooms mostly do.
            clients[i].transport =
                wire::Transport::Connect(server, RoomHost(firstRoom + static_cast<int>(i) / wire::kMostPlayers));
            // Each room has a lobby to itself, so that a random join finds it.
            while (clients[i].number == 0 && wire::Clock() < giveUp)
                Serve(clients[i], firstRoom + static_cast<int>(i) / wire::kMostPlayers, i % wire::kMostPlayers == 0, 1);
            if (clients[i].number == 0) throw std::runtime_error("A client could not join");
            for (size_t earlier = 0; earlier < i; ++earlier) Serve(clients[earlier], 0, false, 0);  // Or they time out.
        }
    }

    void Run(double from, double until) {
        for (size_t i = 0; i < clients.size(); ++i)
            clients[i].nextTick =
                wire::Clock() + kTickSeconds * static_cast<double>(i) / static_cast<double>(clients.size());
        measuredFrom = from;
        while (wire::Clock() < until) {
            for (Client& client : clients) {
                if (wire::Clock() >= client.nextTick) {
                    client.nextTick += kTickSeconds;
                    client.transport->Send(0, {Kind::Snapshot, Json::Array({client.number, wire::Clock(), kSnapshot})});
                }
                Serve(client, 0, false, 0);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    std::vector<double> delays;

private:
    void Serve(Client& client, int room, bool hosts, int waitMilliseconds) {
        const auto say = [&](Kind kind, std::initializer_list<Json> arguments) {
            client.transport->Send(0, {kind, Json::Array(arguments)});
        };
        const auto greet = [&](int) {
            say(Kind::Hello, {"bench", "1", std::to_string(room), "Client"});
            hosts ? say(Kind::CreateRoom, {wire::kMostPlayers, Json::Object(), ""}) : say(Kind::JoinRandomRoom, {});
        };
        const auto hear = [&](int, std::string_view bytes) {
            if (bytes[0] == static_cast<char>(Kind::Snapshot)) {
                const double sentAt = std::strtod(&bytes[bytes.find(',') + 1], nullptr);
                if (sentAt >= measuredFrom) delays.push_back(wire::Clock() - sentAt);
            } else if (bytes[0] == static_cast<char>(Kind::Joined)) {
                client.number = wire::Message::Decode(bytes).value()[0].Int();
                say(Kind::Instantiate, {client.number, "Cars/Hatch", Json::Object(), Json::Object(),
                                        Json::Array({std::string(4000, 'x')})});
            }
        };
        client.transport->Service({greet, hear, [](int) { throw std::runtime_error("A client was dropped"); }},
                                  waitMilliseconds);
    }

    std::vector<Client> clients;
    double measuredFrom = kInfinity;
};

/// A size in /proc/ID/status, in MB.
double StatusMb(const Process& process, std::string_view field) {
    std::ifstream file(Format("/proc/{}/status", process.Id()));
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// A field of /proc/ID/stat, counted as its manual does.
double Stat(const Process& process, int field) {
    std::ifstream file(Format("/proc/{}/stat", process.Id()));
    std::string word;
    while (field-- > 0) file >> word;
    return std::stod(word);
}

double CpuSeconds(const Process& process) {
    return (Stat(process, 14) + Stat(process, 15)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Json Measure() {
    constexpr int kThreads = 4;
    const TempFolder folder;
    Process server("crosstown-server", {"--listen", "127.0.0.1:0"}, folder / "server.log");
    const Address address = Address::Parse(server.ReadLine().value().substr(std::size("Listening on"))).value();

    std::vector<std::optional<Crowd>> crowds(kThreads);
    const auto onEveryThread = [&](const std::function<void(int)>& work) {
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int i = 0; i < kThreads; ++i) threads.emplace_back(work, i);
    };
    onEveryThread([&](int i) { crowds[i].emplace(address, i * kRooms / kThreads, kRooms / kThreads); });
    const double start = wire::Clock(), cpuBefore = CpuSeconds(server);
    onEveryThread([&](int i) { crowds[i]->Run(start + 1, start + 1 + kMeasuredSeconds); });
    const double cores = (CpuSeconds(server) - cpuBefore) / (wire::Clock() - start);

    std::vector<double> delays;
    for (const auto& crowd : crowds) delays.insert(delays.end(), crowd->delays.begin(), crowd->delays.end());
    std::ranges::sort(delays);
    return Json::Object({{"server_cpu_cores", static_cast<float>(cores)},
                         {"server_rss_mb", static_cast<float>(Stat(server, 24) *
                                                              static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20))},
                         {"relay_p99_ms", static_cast<float>(delays.at(delays.size() * 99 / 100) * 1000)},
                         {"relayed_per_s", static_cast<int>(static_cast<double>(delays.size()) / kMeasuredSeconds)}});
}

using Link = HostileCrowd::Link;

bool InRoomOrRefused(const Link& link) { return link.Last(Kind::Joined) || link.Last(Kind::Refused); }

/// Seconds from a real player's first packet until it is in the room that another real player hosts.
double JoinSeconds(const Address& server, HostileCrowd& alongside) {
    constexpr double kPatience = 30;
    HostileCrowd host(server, {"127.0.0.1"}), player(server, {"127.0.0.1"});
    if (host.Open(1, kPatience) != 1) throw std::runtime_error("The host could not connect");
    host.Greet();
    host.SayToAll(Kind::CreateRoom, Json::Array({wire::kMostPlayers, Json::Object(), ""}));
    host.AwaitAll([](const Link& link) { return link.Last(Kind::Joined); }, kPatience);
    host.Serve(), alongside.Serve();

    const double start = wire::Clock();
    player.Open(1, kPatience);
    player.Greet();
    player.SayToAll(Kind::JoinLobby);
    const auto serveAll = [&](const std::function<bool(const Link&)>& done) {
        for (const double end = wire::Clock() + kPatience; !done(player.links.at(0)) && wire::Clock() < end;)
            player.Serve(1), host.Serve(), alongside.Serve();
    };
    serveAll([](const Link& link) { return link.Last(Kind::LobbyJoined); });
    std::string room;
    for (const Json& listing : (*player.links.at(0).Last(Kind::LobbyJoined))[0]) {
        if (listing["maxPlayers"].Int() == wire::kMostPlayers && listing["playerCount"].Int() == 1)
            room = listing["name"].String();
    }
    player.SayToAll(Kind::JoinRoom, Json::Array({room, ""}));
    serveAll(InRoomOrRefused);
    if (!player.links.at(0).Last(Kind::Joined)) throw std::runtime_error("The player could not join");
    return wire::Clock() - start;
}

/// One address asks for every place, every room of the lobby and the most it may park, and keeps asking.
Json MeasureUnderAttack() {
    constexpr int kPlaces = 1200, kRooms = 500;
    constexpr size_t kCreation = wire::kLargestSpawnData - 1024;
    const TempFolder folder;
    Process server("crosstown-server", {"--listen", "127.0.0.1:0"}, folder / "server.log");
    const Address address = Address::Parse(server.ReadLine().value().substr(std::size("Listening on"))).value();
    HostileCrowd crowd(address, {"127.0.0.2"});
    const double idleJoin = JoinSeconds(address, crowd);

    const int connections = crowd.Open(kPlaces, 10);
    crowd.Greet();
    int asked = 0;
    while (asked < kRooms && crowd.Live() > 0) {
        for (Link* link : crowd.LiveLinks()) {
            if (!link->Last(Kind::Joined) && asked++ < kRooms) {
                link->heard.clear();
                crowd.Say(*link, Kind::CreateRoom, Json::Array({2, Json::Object(), ""}));
            }
        }
        crowd.AwaitAll(InRoomOrRefused, 10);
    }
    const auto rooms =
        std::ranges::count_if(crowd.links, [](const Link& link) { return !link.gone && link.Last(Kind::Joined); });
    for (Link* link : crowd.LiveLinks()) {
        if (const wire::Message* joined = link->Last(Kind::Joined))
            crowd.Say(*link, Kind::Instantiate,
                      Json::Array({(*joined)[0], "Cars/Hatch", Json::Object(), Json::Object(),
                                   Json::Array({std::string(kCreation, 'x')})}));
    }
    crowd.AwaitAll([](const Link&) { return false; }, 2);
    crowd.Open(kPlaces, 5);  // Again, for whatever the server let go.
    crowd.Greet();
    // And while the player comes, the address keeps asking for every place.
    std::jthread flood([&](const std::stop_token& stop) {
        constexpr int kRounds = 12, kAtOnce = kPlaces / kRounds;
        HostileCrowd more(address, {"127.0.0.2"});
        for (int round = 0; round < kRounds && !stop.stop_requested(); ++round) more.Open(kAtOnce, 0.3);
    });
    const double hostileJoin = JoinSeconds(address, crowd);
    flood.request_stop();
    return Json::Object({{"server_join_ms", static_cast<float>(idleJoin * 1000)},
                         {"hostile_connections", connections},
                         {"hostile_rooms", static_cast<int>(rooms)},
                         {"hostile_join_ms", static_cast<float>(hostileJoin * 1000)},
                         {"hostile_server_rss_mb", static_cast<float>(StatusMb(server, "VmRSS:"))},
                         {"hostile_server_peak_mb", static_cast<float>(StatusMb(server, "VmHWM:"))}});
}

}  // namespace
}  // namespace ct

int main() {
    rlimit files{};  // A socket for each client.
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    ct::Json figures = ct::Measure();
    const ct::Json hostile = ct::MeasureUnderAttack();
    for (const std::string& key : hostile.Keys()) figures.Set(key, hostile[key]);
    std::puts(figures.Dump().c_str());
}
