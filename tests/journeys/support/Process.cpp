/*
 * Runs a child program over two pipes and trades whole lines with it. The constructor forks and
 * wires the pipes, and WriteLine and ReadLine then use them as buffered streams. Wait collects the
 * exit code once and keeps it; Signal checks it before sending anything.
 */
#include "journeys/support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ct {

Process::Process(const std::string& program, const std::vector<std::string>& arguments, const Path& logFile) {
    const std::string file = ProgramFolder().parent_path() / "bin" / program;
    std::vector<char*> argv{const_cast<char*>(file.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe");
    // Writing to a child that has ended then fails instead of killing the tests.
    std::signal(SIGPIPE, SIG_IGN);
    id = fork();
    if (id < 0) throw std::runtime_error("Cannot start " + program);
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails.
        _exit(127);
    }
    // While the parent held these ends too, ReadLine would never see the end of the child's
    // output.
    close(toChild[0]);
    close(fromChild[1]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
    std::fclose(input);
    std::fclose(output);
}

void Process::WriteLine(const std::string& line) {
    std::fprintf(input, "%s\n", line.c_str());
    std::fflush(input);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    // A last line without a newline is dropped.
    for (int letter = 0; (letter = std::fgetc(output)) != '\n'; line += static_cast<char>(letter)) {
        if (letter == EOF) return std::nullopt;
    }
    return line;
}

void Process::Signal(int signal) {
    if (!exitCode) kill(id, signal);
}

int Process::Wait() {
    if (int status = 0; !exitCode) {
        waitpid(id, &status, 0);
        // An end by SIGKILL, signal 9, reads as 137.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *exitCode;
}

}  // namespace ct
