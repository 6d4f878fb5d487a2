#pragma once
// A fresh engine per test with the assembly components registered and Resources reading
// tests/fixtures/assembly, plus helpers that make model objects in code.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assembly/LeveledItemBase.h"
#include "helpers/EngineFixture.h"
#include "platform/resources/Resources.h"

namespace AssemblyTest {

class AssemblyTest : public TestSupport::EngineTest {
protected:
    AssemblyTest() : _previousRoot(Platform::Resources::Root()) {
        Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "assembly");
    }
    ~AssemblyTest() override { Platform::Resources::SetRoot(_previousRoot); }

    // A model component of kind T with the given level, on an object of its own.
    template <typename T>
    T& MakeModel(int level) {
        T& model = Create("Model_" + std::to_string(level)).template AddComponent<T>();
        model.SetLevel(level);
        return model;
    }

    int Errors() const { return log.Count(Platform::LogType::Error); }

private:
    std::filesystem::path _previousRoot;
};

}  // namespace AssemblyTest
