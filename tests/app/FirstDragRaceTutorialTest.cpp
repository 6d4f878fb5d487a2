// The first drag race of a player who has done the joystick tutorial, in the shipped game
// on a real window (Mesa's offscreen software renderer), played by the autoplay: the race
// freezes when the needle enters the perfect zone, the hand taps the gauge with "Click to
// Shift Up", the autoplay's tap where the hand taps shifts and gives the time back, and
// once the race is over the drag-race tutorial is stored as done.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/GameBoot.h"
#include "drag/DragTestSupport.h"
#include "drag/ShiftController.h"
#include "flow/level/LevelController.h"
#include "helpers/TempDir.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/ImageIo.h"
#include "platform/sdl/OffscreenGl.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "stats/PlayerData.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/presenters/TutorialHandBehaviour.h"
#include "tutorial/steps/ShiftUpUntilEndStep.h"

namespace {

using Brisa::Game::LevelController;
using Brisa::Tutorial::TextPosition;
using Brisa::Tutorial::TutorialController;
using Brisa::Tutorial::TutorialSequenceType;

// The hand fades in over a second of real time, which runs while the race is frozen.
constexpr int kFadeInFrames = 62;
constexpr int kLookingFrames = kFadeInFrames + 20;
// The hand sprite's skin tone; nothing else in a drag race is drawn in it.
constexpr int kSkin[3] = {255, 222, 186};

// Pixels of `image` within a few steps of the skin tone inside `rect` (screen pixels, origin
// bottom-left, as the UI measures them).
int SkinPixelsIn(const Platform::Sdl::RgbaImage& image, const Platform::Rect& rect) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        const float screenY = static_cast<float>(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            if (!rect.Contains({static_cast<float>(x), screenY}))
                continue;
            const std::uint8_t* p =
                &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            bool close = true;
            for (int c = 0; c < 3; ++c)
                close = close && std::abs(p[c] - kSkin[c]) <= 6;
            count += close ? 1 : 0;
        }
    }
    return count;
}

// A player at level 10, where the drag race opens, who has done the joystick tutorial but
// not the drag race's (the save of a player reaching the first race).
void WriteSave(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "prefs.json")
        << R"({"format":1,"entries":{"PlayerLevel":{"int":10},"TutorialSaveData":{"string":)"
        << R"("{\"Sequences\":[{\"Id\":1,\"IsCompleted\":true,\"ActiveStepIndex\":0}]}"}}})";
}

// The tutorial record in the preference file on disk.
nlohmann::json StoredTutorialRecord(const std::filesystem::path& dataDir) {
    std::ifstream file(dataDir / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(file, nullptr, false);
    if (prefs.is_discarded() || !prefs["entries"].contains("TutorialSaveData"))
        return {};
    return nlohmann::json::parse(prefs["entries"]["TutorialSaveData"]["string"].get<std::string>(),
                                 nullptr, false);
}

bool DragRaceDoneIn(const nlohmann::json& record) {
    if (!record.is_object())
        return false;
    for (const auto& sequence : record["Sequences"])
        if (sequence["Id"] == 3)
            return sequence["IsCompleted"].get<bool>();
    return false;
}

class FirstDragRaceTutorial : public ::testing::Test {
protected:
    // A game that ran before in this process may have left observers on the race's static
    // lists (a view that never woke up keeps its subscription), as a new launch would not.
    FirstDragRaceTutorial() : _previousRoot(Platform::Resources::Root()) {
        TutorialTestSupport::ResetStatics();
        DragTest::ResetDragStatics();
        _counting = Brisa::Game::ShiftController::IncreasedGear.Add([this] { ++shiftsUp; });
    }
    ~FirstDragRaceTutorial() override {
        Brisa::Game::ShiftController::IncreasedGear.Remove(_counting);
        frontEnd.reset();
        engine.Shutdown();
        Platform::Screen::ResetToDefaults();
        Platform::Resources::SetRoot(_previousRoot);
        TutorialTestSupport::ResetStatics();
        DragTest::ResetDragStatics();
    }

    bool RaceIsFrozen() const {
        LevelController* levels = LevelController::Instance();
        return levels && levels->IsLoadingDragLevel() && Platform::Time::TimeScale() == 0.0f;
    }
    int StepUntil(const std::function<bool()>& condition, int limit) {
        return TutorialTestSupport::StepUntil(engine, condition, limit);
    }

    TestSupport::TempDir dir{"brisa-first-drag-race"};
    Platform::ScopedLogCapture log;
    Platform::Engine engine;
    std::unique_ptr<Platform::Sdl::FrontEnd> frontEnd;
    int shiftsUp = 0;

private:
    std::filesystem::path _previousRoot;
    TillerUtils::EventToken _counting = 0;
};

}  // namespace

TEST_F(FirstDragRaceTutorial, FreezesWithTheHandOnTheGaugeAndIsStoredDoneAfterTheRace) {
    const std::filesystem::path data = dir.Path() / "data";
    WriteSave(data);
    TestSupport::UseOffscreenVideo();
    ASSERT_NE(Brisa::App::BootGame(engine, data, nullptr, BRISA_ASSETS_DIR), nullptr);
    frontEnd = TestSupport::OpenOffscreenFrontEnd(engine, 720, 1280);
    if (!frontEnd)
        GTEST_SKIP() << "no offscreen OpenGL on this machine";
    // A player who looks at the hand for a while before tapping: the hand has faded in.
    Brisa::App::AutoplaySettings player;
    player.reactionFrames = kLookingFrames;
    engine.AddSystem<Brisa::App::AutoplayDriver>(player);

    ASSERT_GE(StepUntil([&] { return RaceIsFrozen(); }, 60 * 60), 0)
        << "the first drag race never froze for the shift-up hand";
    engine.StepFrames(kFadeInFrames, TutorialTestSupport::kFrame);
    ASSERT_TRUE(RaceIsFrozen()) << "the race went on before the hand was answered";
    ASSERT_TRUE(TutorialController::IsTutorialActive());
    auto* hand = engine.GetScene().FindObjectOfType<Brisa::Tutorial::TutorialHandBehaviour>(true);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->TextAt(TextPosition::Top), nullptr);
    EXPECT_EQ(hand->TextAt(TextPosition::Top)->Text(),
              Brisa::Tutorial::ShiftUpUntilEndStep::HandText);

    frontEnd->Render();
    const Platform::Sdl::RgbaImage frame = frontEnd->CaptureFrame();
    ASSERT_FALSE(frame.empty());
    auto* gauge = engine.GetScene().FindObjectOfType<Brisa::Game::ShiftController>(true);
    ASSERT_NE(gauge, nullptr);
    const Platform::Rect gaugeRect =
        static_cast<Platform::RectTransform&>(gauge->GetTransform()).GetScreenRect();
    const Platform::Rect whole{0, 0, static_cast<float>(frame.width),
                               static_cast<float>(frame.height)};
    const int onGauge = SkinPixelsIn(frame, gaugeRect);
    const int elsewhere = SkinPixelsIn(frame, whole) - onGauge;
    if (onGauge <= 1500 || elsewhere >= 500) {
        const auto kept = std::filesystem::temp_directory_path() / "brisa-frozen-drag-race.png";
        Platform::Sdl::SavePng(kept, frame);
        ADD_FAILURE() << "hand pixels on the gauge " << onGauge << ", elsewhere " << elsewhere
                      << " (the frame: " << kept.string() << ")";
    }

    // The autoplay taps where the hand taps: the car shifts up and the race goes on; the
    // race freezes again at the next gears, and when it is over the record is saved done.
    const int shiftsBefore = shiftsUp;
    ASSERT_GE(StepUntil([] { return Platform::Time::TimeScale() == 1.0f; }, 120), 0)
        << "the autoplay did not answer the hand";
    EXPECT_EQ(shiftsUp, shiftsBefore + 1) << "the tap that gave the time back did not shift up";
    int freezes = 1;
    bool wasFrozen = false;
    ASSERT_GE(StepUntil(
                  [&] {
                      const bool frozen = RaceIsFrozen();
                      freezes += frozen && !wasFrozen ? 1 : 0;
                      wasFrozen = frozen;
                      LevelController* levels = LevelController::Instance();
                      return levels->CurrentLevel() && levels->CurrentLevel()->IsCompleted();
                  },
                  60 * 60),
              0)
        << "the race did not end";
    EXPECT_GE(freezes, 2) << "the hand shows at every gear of the first race";
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Brisa::Game::PlayerData::Instance().TutorialSaveData().IsSequenceCompleted(
        TutorialSequenceType::DragRaceSequence));
    engine.StepFrames(2, TutorialTestSupport::kFrame);
    EXPECT_TRUE(DragRaceDoneIn(StoredTutorialRecord(data)))
        << "the drag-race tutorial is not saved done";
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}
