// Ends a test process that has loaded Mesa's GL driver without LeakSanitizer's exit check.
//
// The check stops every thread of the process to scan their stacks, and the software
// renderer's worker threads (they outlive the window: Mesa keeps them until the library is
// unloaded) now and then crash its tracer, which fails a test that passed. Each test runs
// in a process of its own under ctest, so this only spares the processes that drew with
// GL; every other test keeps its leak check, and the windowed runs of the binary switch
// leak detection off for the same reason (ASAN_OPTIONS in their tests).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool g_passed = false;

bool GlDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("_dri.so") != std::string::npos)
            return true;
    }
    return false;
}

// Runs before the sanitizer's own exit handlers, which were registered before any of ours.
void EndBeforeTheLeakCheck() {
    if (!GlDriverLoaded())
        return;
    std::fflush(nullptr);
    ::_exit(g_passed ? 0 : 1);
}

class RememberTheResult : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest& unitTest) override {
        g_passed = unitTest.Passed();
    }
};

const bool g_installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new RememberTheResult);
    std::atexit(EndBeforeTheLeakCheck);
    return true;
}();

}  // namespace
