#pragma once
// A fresh engine per test, stepped by hand at 1/60 s unless a test says otherwise.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Step(int frames = 1, float dt = kFrame) { engine.StepFrames(frames, dt); }
    Platform::GameObject& Create(const std::string& name = "Object",
                                 Platform::Transform* parent = nullptr) {
        return engine.GetScene().CreateObject(name, parent);
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Declared before the engine so that hooks run at engine teardown can still write.
    std::vector<std::string> journal;
    Platform::ScopedLogCapture log;
    Platform::Engine engine;
};

// Records every lifecycle hook as "<name>.<Hook>" into a shared journal.
class SpyBehaviour : public Platform::Behaviour {
public:
    SpyBehaviour(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Record(paused ? "Pause(true)" : "Pause(false)");
    }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* hook) { _journal.push_back(_name + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _name;
};

}  // namespace TestSupport
