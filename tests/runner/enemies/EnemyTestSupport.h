#pragma once
// The enemy tests' world: the runner test world with the model holders and the pool of
// the fixture scene, and enemies made from the templates under tests/fixtures/runner/enemies.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"

namespace EnemyTest {

class EnemyTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        LoadRunnerScene();
    }
    // A live copy of the fixture template enemies/<name>, at the template's own pose.
    Platform::GameObject& Spawn(const std::string& name) {
        return Platform::Instantiate(Template(name));
    }
    Platform::GameObject& SpawnAt(const std::string& name, const Platform::Vector3& position) {
        return Platform::Instantiate(Template(name), position, Platform::Quaternion(1, 0, 0, 0));
    }
    template <typename T>
    T& SpawnComponent(const std::string& name) {
        return *Spawn(name).GetComponent<T>();
    }
    // The first descendant at `path` below `root`.
    static Platform::GameObject& Child(const Platform::GameObject& root, const char* path) {
        Platform::Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }

private:
    Platform::GameObject& Template(const std::string& name) {
        Platform::GameObject* original = Platform::Resources::LoadTemplate("enemies/" + name);
        if (!original)
            throw std::runtime_error("no fixture template enemies/" + name);
        return *original;
    }
};

}  // namespace EnemyTest
