/*
 * Serves the time and the configuration file over HTTP from a small pool of threads. Listen sets
 * up the handlers, binds the port, starts a thread that accepts connections and returns once it
 * runs. The destructor stops the library's server and then joins that thread.
 */
#include "server/WebServer.h"

#include <httplib.h>

#include <iomanip>

#include "platform/core/Time.h"

namespace ct {
namespace {

constexpr int kThreads = 4;
constexpr int kPatienceSeconds = 2;

std::string HttpDate() {
    const time_t seconds = Time::UtcMilliseconds() / 1000;
    std::tm parts{};
    std::ostringstream text;
    // Day and month names must be the English ones of HTTP, whatever the program's global locale.
    text.imbue(std::locale::classic());
    text << std::put_time(gmtime_r(&seconds, &parts), "%a, %d %b %Y %H:%M:%S GMT");
    return text.str();
}

}  // namespace

WebServer::WebServer() : http(std::make_unique<httplib::Server>()) {}

std::unique_ptr<WebServer> WebServer::Listen(const Address& address, Path configFile) {
    auto server = std::make_unique<WebServer>();
    httplib::Server& http = *server->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One request a connection, so that an idle client does not hold one of the four threads.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(kPatienceSeconds);
    http.set_read_timeout(kPatienceSeconds);
    http.set_payload_max_length(0);
    http.set_socket_options([](int socket) {  // The library's default would let two servers share the port.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http.set_post_routing_handler(
        [](const httplib::Request&, httplib::Response& response) { response.set_header("Date", HttpDate()); });
    http.Get("/time", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(HttpDate(), "text/plain");
    });
    // Reads the file anew for each request, so an edit shows without a restart; a file that can't
    // be read gives an empty object.
    http.Get("/config", [file = std::move(configFile)](const httplib::Request&, httplib::Response& response) {
        response.set_content(ReadFile(file).value_or("{}"), "application/json");
    });

    server->port = address.port == 0                               ? http.bind_to_any_port(address.host)
                   : http.bind_to_port(address.host, address.port) ? address.port
                                                                   : -1;
    if (server->port < 0) return nullptr;
    // `http` stays valid for the thread, since the destructor joins it before the library's server
    // is freed.
    server->thread = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();  // A stop before this would be missed.
    return server;
}

WebServer::~WebServer() {
    http->stop();
    if (thread.joinable()) thread.join();
}

}  // namespace ct
