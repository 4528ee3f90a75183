/*
 * Runs the server as a process of its own until a stop signal comes. main parses the address and
 * the configuration path; Serve blocks the signals, starts the server, prints where it listens and
 * sleeps. On a signal Serve returns, which destroys the server and leads to a normal exit.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/core/Build.h"
#include "platform/core/Log.h"
#include "server/Server.h"

namespace {

using namespace ct;

Path DefaultConfigFile() {
    // Both candidates start at the program's folder, so they do not depend on the working
    // directory.
    const Path built = ProgramFolder() / "../assets/source/remote-config.json";
    return std::filesystem::exists(built) ? built : ProgramFolder() / "../share/crosstown/source/remote-config.json";
}

void Serve(const std::string& listen, const Path& configFile) {
    const std::optional<Address> address = Address::Parse(listen);
    if (!address) throw std::runtime_error("--listen takes ADDRESS:PORT");
    sigset_t stops;
    sigemptyset(&stops);
    // Left unblocked, these signals would by default end the process at once, without running the
    // server's destructor. Blocked, they stay pending for sigwait.
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);  // Before any thread starts, so that they all inherit it.

    const Server server(*address, configFile, true);
    if (!server.IsListening()) throw std::runtime_error(Format("Cannot listen on {}", listen));
    std::printf("Listening on %s\n", server.Where().ToString().c_str());
    // Output to a pipe or a file is buffered, so without this a waiting script would not see the
    // line while the server runs.
    std::fflush(stdout);
    int stop = 0;
    sigwait(&stops, &stop);
    Log::Info("Stopping");
}

}  // namespace

int main(int argc, char** argv) {
    std::string listen = Address().ToString();
    std::string configFile = DefaultConfigFile();
    CLI::App flags("Crosstown's server: rooms, the time and the remote configuration.");
    flags.set_version_flag("--version", std::string(kGameVersion));
    flags.add_option("--listen", listen, "ADDRESS:PORT, for both UDP and TCP; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    flags.add_option("--config", configFile, "The remote configuration, a JSON file")->check(CLI::ExistingFile);
    try {
        flags.parse(argc, argv);
        Serve(listen, configFile);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crosstown-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
