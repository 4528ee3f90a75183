#include "platform/services/Web.h"

#include <httplib.h>

#include <future>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ct::Web {
namespace {

using namespace std::chrono_literals;

/// Even from the built-in server: a scene that asks as it starts is not ready for the answer in its first frames.
constexpr int kLeastFrames = 6;
constexpr auto kPatience = 4s;
constexpr double kLongestSeconds = 12;
constexpr size_t kLargestBody = 256 * 1024;
/// A simulated clock outruns any server. Waiting once for a near one makes a seeded run repeat exactly.
constexpr auto kSimulatedGrace = 3000ms;

struct Request {
    std::shared_ptr<httplib::Client> client;
    std::future<WebResponse> response;
    Action<WebResponse> answer;
    int dueFrame;
    double deadline;
};

std::list<Request> requests;

WebResponse Fetch(const std::shared_ptr<httplib::Client>& client, const std::string& path) {
    WebResponse response;
    if (!client || !client->is_valid()) return response;
    const httplib::Result result = client->Get(
        path, [&](const char* bytes, size_t size) { return response.body.append(bytes, size).size() <= kLargestBody; });
    if (!result) return {};
    response.reached = true;
    response.status = result->status;
    response.date = result->get_header_value("Date");
    return response;
}

std::shared_ptr<httplib::Client> ClientFor(const std::string& origin) try {
    auto client = std::make_shared<httplib::Client>(origin);
    client->set_connection_timeout(kPatience);
    client->set_read_timeout(kPatience);
    return client;
} catch (const std::exception& error) {
    Log::Warning("Cannot use the address {}: {}", origin, error.what());
    return nullptr;
}

/// Cutting a connection can wait for one that is still being made, so it is not done on the main thread.
void Abandon(Request& request) {
    std::thread([client = request.client, response = std::move(request.response)] {
        if (client) client->stop();
    }).detach();
}

}  // namespace

void Get(const std::string& url, Action<WebResponse> answer) {
    const size_t pathStart = std::min(url.find('/', url.find("//") + 2), url.size());
    const auto client = ClientFor(url.substr(0, pathStart));
    const std::string path = pathStart < url.size() ? url.substr(pathStart) : "/";
    requests.push_back({client, std::async(std::launch::async, Fetch, client, path), std::move(answer),
                        Time::FrameCount() + kLeastFrames, Time::Real() + kLongestSeconds});
}

void Deliver() {
    for (auto it = requests.begin(); it != requests.end();) {
        const bool due = Time::FrameCount() >= it->dueFrame;
        const auto wait = Time::IsSimulated() && Time::FrameCount() == it->dueFrame ? kSimulatedGrace : 0ms;
        const bool ready = due && it->response.wait_for(wait) == std::future_status::ready;
        if (!ready && Time::Real() < it->deadline) {
            ++it;
            continue;
        }
        if (!ready) Abandon(*it);
        Guarded([&] { it->answer(ready ? it->response.get() : WebResponse()); });
        it = requests.erase(it);
    }
}

void Stop() {
    for (const Request& request : requests) {
        if (request.client) request.client->stop();
    }
    requests.clear();
}

}  // namespace ct::Web
