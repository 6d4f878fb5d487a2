#pragma once
// The car-piece tests' world: the runner test world reading tests/fixtures/assembly, with a
// pool of "Junk", an experience controller with thresholds 100, 250, 450 and the conveyor
// belt controller, as the game scene holds them. Pieces come from the fixture templates
// under Pieces/.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assembly/pieces/CarPiece.h"
#include "assembly/pieces/ConveyorBeltController.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "progression/LevelExperienceController.h"
#include "runner/RunnerTestSupport.h"

namespace PiecesTest {

class PiecesTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        Brisa::Game::CarPiece::ExperienceRewarded.Clear();
        Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "assembly");
        Platform::GameObject* parts = Platform::Resources::LoadTemplateFromText("Parts", R"({
          "name": "Parts", "children": [
            {"name": "ObjectPool", "components": [{"type": "ObjectPool", "fields": {"pools": [
              {"tag": "Junk", "template": {"template": "Pieces/Junk"}, "size": 4}]}}]},
            {"name": "Experience", "components": [{"type": "LevelExperienceController",
              "fields": {"_levels": [{"level": 1, "requiredExperienceToNextLevel": 100},
                                     {"level": 2, "requiredExperienceToNextLevel": 250},
                                     {"level": 3, "requiredExperienceToNextLevel": 450}]}}]},
            {"name": "Belt", "components": [{"type": "ConveyorBeltController"}]}]})");
        ASSERT_NE(parts, nullptr);
        Platform::Instantiate(*parts);
        rewards.clear();
        Brisa::Game::CarPiece::ExperienceRewarded.Add([this](float xp) { rewards.push_back(xp); });
    }
    void TearDown() override {
        Brisa::Game::CarPiece::ExperienceRewarded.Clear();
        RunnerTest::TearDown();
    }

    // A live piece from Pieces/<name> at `position`, after its first frame.
    Brisa::Game::CarPiece& PlacePiece(const Platform::Vector3& position = {0, 0, 20},
                                      const char* name = "Piece") {
        Platform::GameObject* original =
            Platform::Resources::LoadTemplate(std::string("Pieces/") + name);
        EXPECT_NE(original, nullptr);
        auto& piece = *Platform::Instantiate(*original, position, Platform::Quaternion(1, 0, 0, 0))
                           .GetComponent<Brisa::Game::CarPiece>();
        Step();
        return piece;
    }
    static float Experience() {
        return Brisa::Game::LevelExperienceController::Instance()->GetExperience();
    }
    static int CarLevel() { return Brisa::Game::LevelExperienceController::Instance()->GetLevel(); }
    static int LiveJunk(const Brisa::Game::CarPiece& piece) {
        int count = 0;
        for (const auto& junk : piece.GetBrokenJunkParts())
            count += junk ? 1 : 0;
        return count;
    }

    // Every ExperienceRewarded amount, in order.
    std::vector<float> rewards;
};

}  // namespace PiecesTest
