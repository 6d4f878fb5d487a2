#pragma once
// Runs the real game binary as a child process and captures what it prints.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace TestSupport {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// `environment` is a list of NAME=value words set for the child only (through env(1)).
inline ProcessResult RunBrisa(const std::string& arguments, const std::string& environment = "") {
    ProcessResult result;
    std::string command = std::string(BRISA_BINARY) + " " + arguments + " 2>&1";
    if (!environment.empty())
        command = "env " + environment + " " + command;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, read);
    }
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace TestSupport
