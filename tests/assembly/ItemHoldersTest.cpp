/*
 * Loads the holders of cars, weapons and drag cars from fixture templates and checks their lookups
 * by level. Loading builds the tables and then raises a static event, after which the holders are
 * reached through the shared instance. The tests follow the data from template to live object and
 * on to a copy of that object, and one loads a template with a fault in it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AssemblyTestSupport.h"
#include "assembly/ItemHolders.h"
#include "platform/core/Scene.h"
#include "platform/resources/Instantiate.h"

using namespace Brisa::Game;
using Platform::Resources;

namespace {

// Subscribes to ItemHolders::InitializedDictionaries for its lifetime.
class InitializedListener {
public:
    // A template lets a lambda be passed straight to the event; the token that Add returns is kept
    // for the removal.
    template <typename Handler>
    explicit InitializedListener(Handler handler)
        : _token(ItemHolders::InitializedDictionaries.Add(handler)) {}
    // The event is static and outlives the test, while the handlers capture the test's locals by
    // reference. Without the removal, a later load would call a handler whose variables are gone.
    ~InitializedListener() { ItemHolders::InitializedDictionaries.Remove(_token); }

private:
    TillerUtils::EventToken _token;
};

}  // namespace

class ItemHoldersLoad : public AssemblyTest::AssemblyTest {};

TEST_F(ItemHoldersLoad, TablesAreReadyWhenTheNotificationComes) {
    std::vector<std::string> seen;
    // The listener must exist before the load, since the notification comes during it. The lookups
    // run inside the handler to show that the tables are usable at that moment, not just
    // afterwards.
    InitializedListener listener([&] {
        ItemHolders& holders = *ItemHolders::Instance();
        seen.push_back(holders.GetIsDictionariesInitialized() ? "initialized" : "not yet");
        seen.push_back(holders.CarHolder().GetIconOfLevel(2));
        seen.push_back(holders.WeaponHolder().GetIconOfLevel(9));
        seen.push_back(holders.WeaponHolder().GetWeaponOfLevel(4)->name());
        seen.push_back(holders.DragCarHolder().GetDragCarOfLevel(3)->name());
    });

    ASSERT_NE(Resources::LoadIntoScene("ItemHolders"), nullptr);

    // Levels without a model of their own fall back to a lower one: weapon 9 gives the icon of 3,
    // weapon 4 gives Weapon_2, and drag car 3 gives DragCar_1.
    EXPECT_EQ(seen, (std::vector<std::string>{"initialized", "Icons/Car_2", "Icons/Weapon_3",
                                              "Weapon_2", "DragCar_1"}));
    EXPECT_EQ(Errors(), 0) << log.Entries().front().message;
}

TEST_F(ItemHoldersLoad, ModelsKeepTheirPartsAndLevelsFromTheirTemplates) {
    Platform::GameObject* root = Resources::LoadIntoScene("ItemHolders");
    ASSERT_NE(root, nullptr);
    const ItemHolders& holders = *ItemHolders::Instance();
    ASSERT_EQ(&holders, root->GetComponent<ItemHolders>());

    Car* car = holders.CarHolder().GetCarByLevel(1);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->GetGameObject().name(), "Car_1");
    EXPECT_EQ(car->GetCarBody()->name(), "Body");
    ASSERT_EQ(car->GetTires().size(), 2u);
    EXPECT_EQ(car->GetTires()[1]->name(), "RearTire");
    ASSERT_EQ(car->GetTiresToRotate().size(), 1u);
    EXPECT_EQ(car->GetTiresToRotate()[0]->name(), "FrontTire");
    ASSERT_EQ(car->GetTireTrackSpawners().size(), 1u);
    EXPECT_NE(car->GetTireTrackSpawners()[0].Get(), nullptr);
    // Level 7 lies beyond the highest car, so the car of level 3 is returned and reports its own
    // level, not the requested one.
    EXPECT_EQ(holders.CarHolder().GetCarByLevel(7)->Level(), 3);

    // Level 0 lies below the first weapon, and the lookup still returns a model instead of null.
    Weapon* weapon = holders.WeaponHolder().GetWeaponOfLevel(0);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetShootingTransform()->name(), "Muzzle");

    DragCar* dragCar = holders.DragCarHolder().GetDragCarOfLevel(9);
    ASSERT_NE(dragCar, nullptr);
    EXPECT_EQ(dragCar->Level(), 4);
    EXPECT_EQ(dragCar->GetAcceleration(), 2);
    EXPECT_EQ(dragCar->GetTopSpeedsByGear(), (std::map<int, float>{{1, 60}, {2, 90}}));
    EXPECT_EQ(holders.DragCarHolder().GetDragCarOfLevel(1)->GetTires().size(), 1u);
}

TEST_F(ItemHoldersLoad, CopiesOfTemplatesAndOfLiveInstancesKeepTheData) {
    Platform::GameObject* holdersTemplate = Resources::LoadTemplate("ItemHolders");
    ASSERT_NE(holdersTemplate, nullptr);
    Platform::GameObject& first = Platform::Instantiate(*holdersTemplate);
    DragCar* fromFirst = first.GetComponent<ItemHolders>()->DragCarHolder().GetDragCarOfLevel(4);
    ASSERT_NE(fromFirst, nullptr);
    EXPECT_EQ(fromFirst->name(), "DragCar_4");

    // A copy of the live instance, kept asleep until the first one is gone.
    Platform::GameObject& shelf = Create("Shelf");
    // Under an inactive parent the copy stays inactive too, so two holders are not awake at once.
    // The shelf is switched on only after the first holder has been destroyed and a frame has
    // passed.
    shelf.SetActive(false);
    Platform::GameObject& second = Platform::Instantiate(first, &shelf.GetTransform());
    Platform::Destroy(first);
    Step();
    shelf.SetActive(true);

    ItemHolders* copy = second.GetComponent<ItemHolders>();
    // Once awake, the copy has taken over as the shared instance, and its lookups have to find
    // models although the object it was copied from is gone.
    ASSERT_EQ(ItemHolders::Instance(), copy);
    ASSERT_NE(copy->DragCarHolder().GetDragCarOfLevel(4), nullptr);
    EXPECT_EQ(copy->DragCarHolder().GetDragCarOfLevel(4)->name(), "DragCar_4");
    EXPECT_EQ(copy->CarHolder().GetCarByLevel(2)->name(), "Car_2");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ItemHoldersLoad, FaultyHolderIsReportedAndTheOthersStillWork) {
    int notified = 0;
    InitializedListener listener([&] { ++notified; });

    ASSERT_NE(Resources::LoadIntoScene("BrokenItemHolders"), nullptr);

    const ItemHolders& holders = *ItemHolders::Instance();
    // The fault in one holder neither suppresses the notification nor repeats it.
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(holders.GetIsDictionariesInitialized());
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "a second model has level 1"));
    // The rejected model adds no entry, so level 3 falls back to level 1 and its icon.
    EXPECT_EQ(holders.CarHolder().GetIconOfLevel(3), "Icons/Car_1") << "only level 1 was taken";
    EXPECT_EQ(holders.WeaponHolder().GetWeaponOfLevel(2)->name(), "Weapon_1");
}
