/*
 * Checks that a request to a server which keeps sending but never finishes is given up within 20
 * seconds and reported once, as not reached. The server runs on a thread of its own beside the
 * game's frames.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/services/Web.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// Answers one request a byte at a time, so that it is never silent for long and never done.
class DrippingServer {
public:
    DrippingServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        // The port is left at 0, so the system picks one, and getsockname() writes it back into
        // `address` for the url.
        if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("Cannot listen on loopback");
        url = Format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }
    ~DrippingServer() {
        // Assigning an empty jthread asks the old one to stop and joins it, so Serve() is done
        // with the listener before it closes.
        thread = {};
        close(listener);
    }

    std::string url;

private:
    static constexpr int kDripMilliseconds = 100;

    void Serve(const std::stop_token& stop) const {
        // Polls in short slices, as a blocking accept() would not notice a stop when nobody calls.
        for (pollfd caller{listener, POLLIN, 0}; poll(&caller, 1, kDripMilliseconds) <= 0;) {
            if (stop.stop_requested()) return;
        }
        const int client = accept(listener, nullptr, nullptr);
        std::string_view next = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
        // The headers go first, then a space every 100 ms: 100000 of them would take 10000
        // seconds. MSG_NOSIGNAL makes a caller's hang-up end the loop instead of raising SIGPIPE.
        while (!stop.stop_requested() && send(client, next.data(), next.size(), MSG_NOSIGNAL) > 0) {
            next = " ";
            std::this_thread::sleep_for(std::chrono::milliseconds(kDripMilliseconds));
        }
        close(client);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread;
};

TEST(SlowServer, IsGivenUpOnOnceWhileTheFramesGoOn) {
    TestGame game;
    const DrippingServer server;
    std::vector<WebResponse> answers;
    Web::Get(server.url, {Referent::Process(), [&](const WebResponse& response) { answers.push_back(response); }});
    game.Run(20);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].reached);
}

}  // namespace
}  // namespace ct
