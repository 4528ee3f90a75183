#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace ct {

/// One of the project's programs, running, with its standard input and output as lines. It is killed with this object,
/// and with the test that started it.
class Process {
public:
    /// `program` is a name in the build's bin folder. Its standard error goes to `logFile`.
    Process(const std::string& program, const std::vector<std::string>& arguments, const Path& logFile);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    /// Nothing once its output has ended.
    std::optional<std::string> ReadLine();
    void Signal(int signal);
    /// The exit code, or 128 and the signal that ended it.
    int Wait();
    pid_t Id() const { return id; }

private:
    pid_t id = 0;
    std::optional<int> exitCode;
    FILE* input = nullptr;
    FILE* output = nullptr;
};

}  // namespace ct
