/*
 * Runs the whole game without a visible window, reading one command per line from standard input
 * and writing one JSON answer per line to standard output. The flags fix the clock, the random
 * seed, the screen size and the folders before the engine starts. The answer to the command that
 * quits is held back until the game has been torn down, so whoever reads it can rely on the save
 * being complete.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "apps/common/BuiltInServer.h"
#include "pilot/Pilot.h"
#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "support/TempFolder.h"

namespace {

using namespace ct;

struct Flags {
    std::string dataDir;
    std::string cloudDir;
    std::string size = "1280x720";
    uint64_t seed = 1;
    std::string date;
    bool realtime = false;
    std::string server;
};

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kLargestSide = 8192;
    glm::ivec2 size;
    char rest = 0;
    // The trailing %c catches leftovers: "1280x720" fills two values, "1280x720p" fills three and
    // is refused. Five digits at most keep the numbers from overflowing.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > kLargestSide) {
        throw std::runtime_error("--size takes a size such as 1280x720");
    }
    return size;
}

int64_t ParseDate(const std::string& text) {
    std::tm date{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &date);
    // The end is null when the text does not match, and points at what is left over when it is too
    // long.
    if (!end || *end) throw std::runtime_error("--date takes a date such as 2027-03-14T12:00:00Z");
    // timegm takes the fields as UTC, so the machine's time zone does not matter.
    return int64_t{timegm(&date)} * 1000;
}

void Fly(const Flags& flags) {
    // Answers get the real standard output to themselves; whatever a library prints there goes to the log's stream.
    FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    // This must follow the dup above, or the answers would go to the log's stream as well.
    dup2(STDERR_FILENO, STDOUT_FILENO);

    const int64_t date = flags.date.empty() ? Time::UtcMilliseconds() : ParseDate(flags.date);
    flags.realtime ? Time::SetDate(date) : Time::Simulate(date);
    Random::Shared().Seed(flags.seed);
    Window::UseOffscreen(ParseSize(flags.size));

    // Declared outside the block below, so the folder outlasts the pilot and what it saves on the
    // way out.
    const TempFolder throwaway;  // Without --data-dir, the player's own save is never touched.
    const Path dataDir = flags.dataDir.empty() ? throwaway.path : Path(flags.dataDir);

    Json lastAnswer;
    {
        // Leaving this block ends the server first and then the pilot with its engine, in reverse
        // order of their making.
        Pilot pilot(dataDir, flags.realtime);
        if (!flags.cloudDir.empty()) Services::Settings().cloudDir = flags.cloudDir;
        Services::Settings().server = flags.server;
        const std::unique_ptr<Server> server = StartBuiltInServer(0);
        Scenes::Load(0);
        Scenes::LoadPending();
        for (std::string command; std::getline(std::cin, command);) {
            Json answer = pilot.Run(command);
            // Quitting shows only after the command has run. If the input simply ends, there is no
            // held answer and no closing line.
            if (Application::IsQuitting()) {
                lastAnswer = std::move(answer);
                break;
            }
            std::fprintf(answers, "%s\n", answer.Dump().c_str());
            std::fflush(answers);
        }
    }
    if (!lastAnswer.IsNull()) {  // Only now has the game saved all that it saves on quitting.
        lastAnswer.Set("quit", true);
        std::fprintf(answers, "%s\n", lastAnswer.Dump().c_str());
    }
    std::fclose(answers);
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App parser("The whole game without a window, played by commands on standard input.");
    parser.add_option("--data-dir", flags.dataDir, "Where the save lives (default: a folder that is thrown away)");
    parser.add_option("--cloud-dir", flags.cloudDir, "Where the cloud save lives");
    parser.add_option("--size", flags.size, "The screen, in pixels");
    parser.add_option("--seed", flags.seed, "Seeds the shared random generator");
    parser.add_option("--date", flags.date, "The date at the start, as 2027-03-14T12:00:00Z");
    parser.add_flag("--realtime", flags.realtime, "Run on the real clock");
    parser.add_option("--server", flags.server, "HOST:PORT of a server (default: a private one)");
    try {
        parser.parse(argc, argv);
        Fly(flags);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too, and must be caught before the general
        // case, which would report it as a failure.
        return parser.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crosstown-pilot: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
