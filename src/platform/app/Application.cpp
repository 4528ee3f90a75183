/*
 * Holds the program's quit flag, frame rate and data folder, and opens addresses in a browser.
 * `OpenUrl` starts a detached thread that runs the opener and leaves its outcome in a shared
 * atomic. `AwaitOpener` polls that by queueing itself through `Services::Later`, so the opener's
 * thread never runs the callback.
 */
#include "platform/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"

extern char** environ;

namespace ct::Application {
namespace {

bool quitting = false;
int targetFrameRate = Time::kHighestFrameRate;

}  // namespace

Vec2 ScreenSize() { return Vec2(Window::Size()); }
void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }
// Zero or less asks for the highest rate.
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate =
        framesPerSecond > 0 ? std::min(framesPerSecond, Time::kHighestFrameRate) : Time::kHighestFrameRate;
}
int TargetFrameRate() { return targetFrameRate; }

namespace {

enum class Opening { Waiting, Opened, Failed };
constexpr int kLongestWaitFrames = 10 * Time::kHighestFrameRate;  // A browser still starting by then has taken it.

/// The desktop's opener, given the address as one argument: no shell ever reads it. It may wait for the browser to
/// close, so it has a thread of its own.
void StartOpener(const std::string& url, const std::shared_ptr<std::atomic<Opening>>& state) {
    // The thread may outlive the wait, so it holds its own copy of the address and a share of the
    // state.
    std::thread([url, state] {
        char opener[] = "xdg-open";
        std::string address = url;
        char* arguments[] = {opener, address.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        const bool ran = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) == 0 &&
                         waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        *state = ran ? Opening::Opened : Opening::Failed;
    }).detach();
}

void AwaitOpener(std::string url, std::shared_ptr<std::atomic<Opening>> state, Action<> noBrowser, int framesLeft) {
    // One look per delivery: 600 frames are 10 s at 60 frames a second, but 20 s at 30. If they
    // run out while the opener still waits, neither branch applies and the callback stays silent.
    if (*state == Opening::Waiting && framesLeft > 0) {
        Services::Later([=] { AwaitOpener(url, state, noBrowser, framesLeft - 1); });
    } else if (*state == Opening::Failed) {
        Log::Warning("No browser opened {}", url);
        noBrowser();
    }
}

}  // namespace

void OpenUrl(const std::string& url, Action<> noBrowser) {
    Log::Info("Opening {}", url);
    if (!Window::IsVisible()) return Services::Later([noBrowser] { noBrowser(); });
    const auto state = std::make_shared<std::atomic<Opening>>(Opening::Waiting);
    StartOpener(url, state);
    AwaitOpener(url, state, std::move(noBrowser), kLongestWaitFrames);
}

Path& DataFolder() {
    // Made at the first call, so it does not depend on the order in which statics are initialised.
    static Path folder;
    return folder;
}

}  // namespace ct::Application
