#pragma once
// Runs the real game binary as a child process whose standard output is read line by line
// while it runs, so a test can act (kill it, say) at a chosen line. Standard error goes to
// a file that a failing test can show.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

class ChildProcess {
public:
    // Starts BRISA_BINARY with `arguments` (one word each); stderr goes to `errorFile`.
    ChildProcess(const std::vector<std::string>& arguments, std::filesystem::path errorFile)
        : _errorFile(std::move(errorFile)) {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            return;
        std::fflush(nullptr);
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            int error = ::open(_errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (error >= 0)
                ::dup2(error, STDERR_FILENO);
            std::vector<char*> argv;
            std::string binary = BRISA_BINARY;
            argv.push_back(binary.data());
            std::vector<std::string> words = arguments;
            for (std::string& word : words)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        _out = pipeFds[0];
    }
    ~ChildProcess() {
        Kill();
        if (_out >= 0)
            ::close(_out);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return _pid > 0 && _out >= 0; }

    // The next whole line of standard output, waiting at most `timeout`; nullopt when the
    // time is up or the output ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (std::size_t end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (_ended || left.count() <= 0 || !WaitForOutput(static_cast<int>(left.count())))
                return std::nullopt;
        }
    }

    // Reads and keeps output for `duration`, then returns; false when the output ended.
    bool Run(std::chrono::milliseconds duration) {
        const auto deadline = std::chrono::steady_clock::now() + duration;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (_ended || left.count() <= 0)
                return !_ended;
            WaitForOutput(static_cast<int>(left.count()));
        }
    }

    // Whole lines received so far that were not read with ReadLine.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        while (std::optional<std::string> line = ReadLine(std::chrono::milliseconds(0)))
            lines.push_back(*line);
        return lines;
    }

    // After the child is gone: every whole line it still wrote (a line cut short by the
    // end is dropped).
    std::vector<std::string> DrainLines() {
        while (!_ended && WaitForOutput(5000)) {
        }
        return TakeLines();
    }

    // SIGKILL and reap; true when the child was still running (it died of the signal).
    bool Kill() {
        if (_pid <= 0)
            return false;
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::string ErrorOutput() const {
        std::ifstream in(_errorFile);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // Appends what arrives within `timeoutMs`; false when nothing did.
    bool WaitForOutput(int timeoutMs) {
        pollfd poller{_out, POLLIN, 0};
        if (::poll(&poller, 1, timeoutMs) <= 0)
            return false;
        char chunk[4096];
        ssize_t count = ::read(_out, chunk, sizeof chunk);
        if (count <= 0) {
            _ended = true;
            return false;
        }
        _buffer.append(chunk, static_cast<std::size_t>(count));
        return true;
    }

    std::filesystem::path _errorFile;
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
    bool _ended = false;
};

}  // namespace TestSupport
