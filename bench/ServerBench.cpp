#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "journeys/support/Process.h"
#include "platform/core/Format.h"
#include "platform/net/wire/Transport.h"
#include "support/TempFolder.h"

// A thousand clients in a hundred full rooms send their snapshots through a real server on loopback, for a few seconds.
namespace ct {
namespace {

using wire::Kind;

constexpr int kRooms = 100;
constexpr double kTickSeconds = 0.1, kMeasuredSeconds = 5, kSetUpSeconds = 60;
constexpr std::string_view kSnapshot =
    "0|123.4567%1.234567%-345.6789|0%0.7071068%0%0.7071068|27.77778%0%0.1234567|81.2|81.4|3|0|0|0.8|0.46|0|1|0|0|4|0;0;"
    "0;0|";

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
            clients[i].transport = wire::Transport::Connect(server);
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

}  // namespace
}  // namespace ct

int main() {
    rlimit files{};  // A socket for each client.
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    std::puts(ct::Measure().Dump().c_str());
}
