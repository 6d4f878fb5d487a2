#pragma once
// The merge-table tests' world: the runner test world (player data loaded, tweens,
// physics) reading tests/fixtures/assembly, with the 2 x 2 table of Merge/Garage under a
// camera looking straight down. A finger drags through the InputController, as the garage's
// touch surface hands it drags.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assembly/merge/MergeAnimator.h"
#include "assembly/merge/MergeController.h"
#include "assembly/merge/MergeTableGridsController.h"
#include "assembly/merge/MergeTableItemSpawner.h"
#include "assembly/merge/MergeTableSave.h"
#include "flow/input/InputController.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Screen.h"
#include "runner/RunnerTestSupport.h"

namespace MergeTest {

using Brisa::Merge::MergeTableGrid;
using Brisa::Merge::MergeTableItemBase;

class MergeTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        Brisa::Merge::MergeTableGridsController::TableChanged.Clear();
        Platform::Screen::SetSize(1080, 1920);
        Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "assembly");
        BuildGarage();
    }
    void TearDown() override {
        RunnerTest::TearDown();
        Brisa::Merge::MergeTableGridsController::TableChanged.Clear();
    }

    void BuildGarage() {
        Platform::GameObject* original = Platform::Resources::LoadTemplate("Merge/Garage");
        ASSERT_NE(original, nullptr) << (log.Entries().empty() ? "" : log.Entries().back().message);
        garage = &Platform::Instantiate(*original);
        Step();
    }
    Brisa::Merge::MergeTableGridsController& Grids() {
        return *Brisa::Merge::MergeTableGridsController::Instance();
    }
    MergeTableGrid& Cell(int index) { return *Grids().Grids()[static_cast<std::size_t>(index)]; }
    MergeTableItemBase* ItemIn(int index) {
        MergeTableItemBase* item = nullptr;
        Cell(index).TryGetTableItemConnectedToGrid(item);
        return item;
    }
    Brisa::Merge::MergeTableItemSpawner& Spawner(const char* kind) {
        return *garage->GetTransform()
                    .Find(std::string("Spawn") + kind)
                    ->GetGameObject()
                    .GetComponent<Brisa::Merge::MergeTableItemSpawner>();
    }
    // Presses the spawn button of `kind`.
    void ClickSpawn(const char* kind) {
        Spawner(kind).GetComponent<Platform::Button>()->OnClick().Invoke();
    }
    // Spawns one item of `kind` and sets it to `level` of its chain ("Gear_2").
    MergeTableItemBase* SpawnAt(const char* kind, int level) {
        MergeTableItemBase* item = Spawner(kind).SpawnItem();
        if (item && level > 1) {
            auto* asset = Platform::Resources::Load<Brisa::Merge::MergeTableItemSO>(
                std::string("Merge/") + kind + "_" + std::to_string(level));
            item->SetMergeTableItemSO(asset);
        }
        return item;
    }
    Platform::Vector3 ScreenOf(const Platform::Vector3& world) const {
        Platform::Camera* camera = garage->GetTransform()
                                       .Find("Table/Camera")
                                       ->GetGameObject()
                                       .GetComponent<Platform::Camera>();
        Platform::Vector3 screen = camera->WorldToScreenPoint(world);
        screen.z = 0;
        return screen;
    }
    Platform::Vector3 CellPoint(int index) { return Cell(index).GetTransform().Position(); }

    static Platform::PointerEventData At(const Platform::Vector3& screen) {
        Platform::PointerEventData data;
        data.position = Platform::Vector2(screen.x, screen.y);
        return data;
    }
    // A finger drags from `from` to `to` (world points) over a few frames and lets go.
    void Drag(const Platform::Vector3& from, const Platform::Vector3& to) {
        Brisa::Game::InputController& input = *Brisa::Game::InputController::Instance();
        input.ReceiveBeginDrag(At(ScreenOf(from)));
        Step();
        input.ReceiveDrag(At(ScreenOf((from + to) * 0.5f)));
        Step();
        input.ReceiveDrag(At(ScreenOf(to)));
        Step();
        input.ReceiveEndDrag(At(ScreenOf(to)));
    }
    void Drag(int fromCell, int toCell) { Drag(CellPoint(fromCell), CellPoint(toCell)); }
    // True when `item` lies in cell `index`, linked both ways, at its target.
    bool Rests(MergeTableItemBase* item, int index) {
        return item && ItemIn(index) == item && item->ConnectedGridOrNull() == &Cell(index) &&
               Platform::Mathf::Distance(item->GetTransform().Position(),
                                         Cell(index).ItemTarget().Position()) < 1e-4f;
    }
    int ItemCount() {
        return static_cast<int>(
            engine.GetScene().FindObjectsOfType<MergeTableItemBase>(true).size());
    }

    Platform::GameObject* garage = nullptr;
};

}  // namespace MergeTest
