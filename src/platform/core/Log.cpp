/*
 * Turns log calls and caught exceptions into messages, with a call stack for errors and above, and
 * passes them all through Publish. That prints a message if its kind is high enough and then calls
 * the listeners of the current thread. The printing threshold is shared by the whole process,
 * whereas the listeners and the flag against re-entry belong to one thread.
 */
#include "platform/core/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <map>

namespace ct {
namespace {

using Listeners = std::map<int, std::function<void(const LogMessage&)>>;

std::atomic<LogKind> lowestPrinted = LogKind::Info;
thread_local Listeners* listeners = nullptr;  // A pointer, so that logging stays safe while the process ends.
thread_local bool notifying = false;

spdlog::logger& Output() {
    // Never deleted, so the logger still works while static objects are being destroyed.
    static spdlog::logger* const logger = [] {
        auto* made = new spdlog::logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        return made;
    }();
    return *logger;
}

std::string CurrentStack() {
    constexpr int kDepth = 14;
    constexpr size_t kLongestName = 140;
    void* frames[kDepth];
    const int count = backtrace(frames, kDepth);
    std::string stack;
    // Frame 0 is this function itself. Frames for which dladdr finds no symbol name are left out.
    for (int i = 1; i < count; ++i) {
        Dl_info symbol{};
        if (dladdr(frames[i], &symbol) && symbol.dli_sname)
            stack += "  at " + Demangle(symbol.dli_sname).substr(0, kLongestName) + "\n";
    }
    return stack;
}

void Publish(const LogMessage& message) {
    if (message.kind >= lowestPrinted) {
        // Indexed by LogKind, so the order must follow that enumeration.
        constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                         spdlog::level::critical};
        const std::string line =
            message.kind == LogKind::Exception ? message.text + "\n" + message.stack : message.text;
        Output().log(kLevels[static_cast<int>(message.kind)], spdlog::string_view_t(line));
    }
    if (!listeners || notifying) return;  // A listener that logs must not hear itself.
    notifying = true;
    // Loops over a copy, so a listener may add or remove listeners meanwhile; one removed in this
    // round may still hear the message. If a listener throws, the exception is logged while the
    // flag is set, so it is printed but reaches no listener.
    for (const auto& entry : Listeners(*listeners)) Guarded([&] { entry.second(message); });
    notifying = false;
}

}  // namespace

void Log::Write(LogKind kind, std::string text) {
    Publish({kind, std::move(text), kind >= LogKind::Error ? CurrentStack() : std::string()});
}

void Log::Exception(const std::exception& exception) {
    const auto* traced = dynamic_cast<const TracedError*>(&exception);
    // The exception is taken by reference, so typeid names the class that was thrown and not the
    // base. Without a TracedError, the stack is that of the logging call.
    Publish({LogKind::Exception, Demangle(typeid(exception).name()) + ": " + exception.what(),
             traced ? traced->Stack() : CurrentStack()});
}

int Log::AddListener(std::function<void(const LogMessage&)> listener) {
    // Ids are unique across threads, but a listener can only be removed on the thread that added
    // it.
    static std::atomic<int> lastId = 0;
    if (!listeners) listeners = new Listeners;
    return listeners->emplace(++lastId, std::move(listener)).first->first;
}

void Log::RemoveListener(int id) {
    if (listeners) listeners->erase(id);
}

void Log::PrintFrom(LogKind kind) { lowestPrinted = kind; }

std::string_view Log::KindName(LogKind kind) {
    constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
    return kNames[static_cast<int>(kind)];
}

TracedError::TracedError(std::string text) : text(std::move(text)), stack(CurrentStack()) {}

std::string Demangle(const char* name) {
    // The result is allocated with malloc and must be freed. It is null for a name that is not
    // mangled, such as "main", which is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                               &std::free);
    return readable ? readable.get() : name;
}

}  // namespace ct
