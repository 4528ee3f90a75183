#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/core/Format.h"

namespace ct {

enum class LogKind { Info, Warning, Error, Exception };

struct LogMessage {
    LogKind kind = LogKind::Info;
    std::string text;
    std::string stack;  ///< For errors and exceptions.
};

/// The process's log. It goes to standard error, and any thread may write to it.
namespace Log {

void Write(LogKind kind, std::string text);
/// Logs a caught exception with its type, and the stack of the throw where that is known.
void Exception(const std::exception& exception);
/// Hears every message written on the calling thread, until the returned id is removed.
int AddListener(std::function<void(const LogMessage&)> listener);
void RemoveListener(int id);
/// Messages below `kind` still reach the listeners, but are not printed.
void PrintFrom(LogKind kind);
std::string_view KindName(LogKind kind);

template <class... Arguments>
void Info(std::string_view pattern, const Arguments&... arguments) {
    Write(LogKind::Info, Format(pattern, arguments...));
}
template <class... Arguments>
void Warning(std::string_view pattern, const Arguments&... arguments) {
    Write(LogKind::Warning, Format(pattern, arguments...));
}
template <class... Arguments>
void Error(std::string_view pattern, const Arguments&... arguments) {
    Write(LogKind::Error, Format(pattern, arguments...));
}

}  // namespace Log

/// An exception that remembers where it was thrown.
class TracedError : public std::exception {
public:
    explicit TracedError(std::string text);
    const char* what() const noexcept override { return text.c_str(); }
    const std::string& Stack() const { return stack; }

private:
    std::string text;
    std::string stack;
};

/// Runs a callback of the game's; what it throws is logged and the game goes on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

/// The readable form of a type's or function's linker name.
std::string Demangle(const char* name);

}  // namespace ct
