#pragma once
// Runs the real game binary as a child process and captures what it prints.

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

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

// The lines of an autoplay run's output that report a finished level.
inline std::vector<std::string> LevelLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        if (line.rfind("level ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

}  // namespace TestSupport
