/*
 * Holds many transports to one server and leaves it to the caller what each says and when. Open
 * adds links, Greet exchanges hello and welcome on them, and Say and SayToAll send. What arrives
 * comes in through Serve, which the waits call in a loop and which marks links as connected or
 * gone and fills their heard lists. Links that are gone stay in the vector but are passed over
 * when sending, waiting and serving.
 */
#include "journeys/support/HostileCrowd.h"

#include <sys/resource.h>

#include <thread>

#include "platform/core/Build.h"

namespace ct {
namespace {

using wire::Kind;

constexpr int kPollMilliseconds = 2;

}  // namespace

// The pointer leads into heard, so it holds only until the next Serve, which may add a message and
// move the others.
const wire::Message* HostileCrowd::Link::Last(Kind kind) const {
    const auto found = std::ranges::find(heard.rbegin(), heard.rend(), kind, &wire::Message::kind);
    return found == heard.rend() ? nullptr : &*found;
}

HostileCrowd::HostileCrowd(Address server, std::vector<std::string> fromHosts)
    : server(std::move(server)), fromHosts(std::move(fromHosts)) {
    // A process may raise its soft limit up to the hard one without privileges. The static does it
    // once, however many crowds there are.
    static const bool raised = [] {  // A socket for each connection: more than a process may open by default.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        return setrlimit(RLIMIT_NOFILE, &files) == 0;
    }();
    (void)raised;
}

int HostileCrowd::Open(int count, double seconds) {
    const size_t first = links.size();
    for (int i = 0; i < count; ++i) {
        // Counts all links, so a later Open goes on in turn: with 3 hosts and 4 links, the next
        // one takes index 1. There must be at least one host.
        const std::string& from = fromHosts[links.size() % fromHosts.size()];
        // This may move the older links, so pointers from LiveLinks do not outlast an Open.
        Link& link = links.emplace_back();
        link.transport = wire::Transport::Connect(server, from);
        if (!link.transport) throw std::runtime_error("Cannot send from " + from);
    }
    const auto answered = [&] {
        return std::all_of(links.begin() + static_cast<ptrdiff_t>(first), links.end(),
                           [](const Link& link) { return link.connected || link.gone; });
    };
    const double giveUp = wire::Clock() + seconds;
    while (!answered() && wire::Clock() < giveUp) Serve(kPollMilliseconds);
    int taken = 0;
    for (size_t i = first; i < links.size(); ++i) {
        links[i].gone |= !links[i].connected;  // The server let it wait: it will never be answered.
        // A link that was taken and then dropped within the wait still counts.
        taken += links[i].connected;
    }
    return taken;
}

void HostileCrowd::Greet(double seconds) {
    int name = 0;
    for (Link* link : LiveLinks()) {
        // Links welcomed earlier are left out, so Greet can follow each Open. The names start at
        // Crowd1 again in each call.
        if (link->serverKey.empty())
            Say(*link, Kind::Hello, Json::Array({"crosstown", kGameVersion, "eu", "Crowd" + std::to_string(++name)}));
    }
    if (!AwaitAll([](const Link& link) { return !link.serverKey.empty(); }, seconds))
        throw std::runtime_error("The server welcomed not every connection");
}

void HostileCrowd::Say(Link& link, Kind kind, Json arguments) {
    if (!link.gone) link.transport->Send(0, {kind, std::move(arguments)});
}

void HostileCrowd::SayToAll(Kind kind, const Json& arguments) {
    for (Link* link : LiveLinks()) Say(*link, kind, arguments);
}

bool HostileCrowd::AwaitAll(const std::function<bool(const Link&)>& done, double seconds) {
    const double giveUp = wire::Clock() + seconds;
    const auto all = [&] {
        // A link that is gone counts as done, or one dropped connection would hold up the wait
        // until its deadline.
        return std::ranges::all_of(links, [&](const Link& link) { return link.gone || done(link); });
    };
    while (!all()) {
        if (wire::Clock() > giveUp) return false;
        Serve(kPollMilliseconds);
    }
    return true;
}

void HostileCrowd::Serve(int waitMilliseconds) {
    for (size_t i = 0; i < links.size(); ++i) {
        Link& link = links[i];
        if (link.gone) continue;
        link.transport->Service({.connected = [&](int) { link.connected = true; },
                                 .received =
                                     [&](int, std::string_view bytes) {
                                         std::optional<wire::Message> message = wire::Message::Decode(bytes);
                                         // Bytes that do not decode leave no trace in heard.
                                         if (!message) return;
                                         if (message->kind == Kind::Welcome)
                                             link.serverKey = (*message)[0].String(),
                                             link.salt = (*message)[1].String();
                                         link.heard.push_back(std::move(*message));
                                     },
                                 .disconnected = [&](int) { link.gone = true; }},
                                i == 0 ? waitMilliseconds : 0);
    }
}

int HostileCrowd::Live() const {
    return static_cast<int>(std::ranges::count_if(links, [](const Link& link) { return !link.gone; }));
}

std::vector<HostileCrowd::Link*> HostileCrowd::LiveLinks() {
    std::vector<Link*> live;
    for (Link& link : links) {
        if (!link.gone) live.push_back(&link);
    }
    return live;
}

}  // namespace ct
