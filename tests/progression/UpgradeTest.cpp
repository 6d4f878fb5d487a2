/*
 * Exercises buying upgrades from the player's currency, from the container that decides a purchase
 * to the rows and the popup that show it. Most tests follow one path: a container is given its
 * price tables, currency and levels are set in the shared player data, a purchase or a refresh is
 * triggered, and the data, labels, events or log are read back. The player data outlives the
 * containers and rows made inside a test, so loops over cases set the values they depend on again.
 * Later tests feed in broken saves, short tables and faulty asset files, and expect log messages
 * instead of exceptions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/ui/Selectable.h"
#include "progression/FieldBinder.h"
#include "progression/ModelUpgradeElements.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/UpgradeContainer.h"
#include "progression/UpgradeElement.h"
#include "progression/UpgradePopup.h"

namespace {

using namespace Brisa::Game;
using ProgressionTestSupport::UpgradeTest;

// Records UpgradedStat for the length of a test.
struct UpgradeRecorder {
    // The handler captures this, so a recorder must stay where it was built: a copy would leave
    // the event writing to the first one's list.
    UpgradeRecorder()
        : token(UpgradeContainer::UpgradedStat.Add([this](UpgradeType t) { seen.push_back(t); })) {}
    // UpgradedStat is static and outlives the recorder. Without the removal, the next purchase
    // would push into a destroyed vector.
    ~UpgradeRecorder() { UpgradeContainer::UpgradedStat.Remove(token); }
    // Declared before token, so the list already exists when the token's initialiser subscribes
    // the handler that fills it.
    std::vector<UpgradeType> seen;
    TillerUtils::EventToken token;
};

// A purchase needs the whole price in hand and a level below the table's last. The price 1234.9 is
// charged as 1234, so 2000 leaves 766. At level 10 of a ten-entry table the purchase is refused
// although 5000 would cover the price of 1.
TEST_F(UpgradeTest, TryUpgradeByTypePaysTheTruncatedPriceOnlyWhenAffordableAndNotMaxed) {
    struct Case {
        const char* name;
        int level;
        float price;
        int currency;
        bool bought;
        int currencyAfter;
    };
    const std::vector<Case> cases = {
        {"exact price leaves 0", 1, 250.0f, 250, true, 0},
        {"one short", 1, 250.0f, 249, false, 249},
        {"fractional price is truncated", 3, 1234.9f, 2000, true, 766},
        {"at the max level", 10, 1.0f, 5000, false, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeContainer& container = MakeContainer(c.price);
        Step();
        // Both values are set for each case because the player data still holds what the previous
        // case left behind.
        Data().SetCurrencyAmount(c.currency);
        Data().SetWeaponLevel(c.level);
        // Created after the currency and level are set, so the list holds just what
        // TryUpgradeByType raises. It goes out of scope with the case, so the next one starts with
        // an empty list.
        UpgradeRecorder recorder;
        EXPECT_EQ(container.TryUpgradeByType(UpgradeType::Weapon), c.bought);
        EXPECT_EQ(Data().CurrencyAmount(), c.currencyAfter);
        EXPECT_EQ(Data().WeaponLevel(), c.bought ? c.level + 1 : c.level);
        EXPECT_EQ(recorder.seen, c.bought ? std::vector<UpgradeType>{UpgradeType::Weapon}
                                          : std::vector<UpgradeType>{});
        // The next case makes a container of its own, so this one is destroyed and a frame stepped
        // before the loop goes round.
        Platform::Destroy(container.GetGameObject());
        Step();
    }
}

TEST_F(UpgradeTest, EachTypeRaisesItsOwnLevelPropertyAndReadsItsCoefficient) {
    UpgradeContainer& container = MakeContainer(10.0f);
    Step();
    // The four purchases cost 40 in total, so a shortage of money cannot be the reason for a
    // failed one.
    Data().SetCurrencyAmount(1000);
    ASSERT_TRUE(container.TryUpgradeByType(UpgradeType::AttackSpeed));
    ASSERT_TRUE(container.TryUpgradeByType(UpgradeType::Experience));
    ASSERT_TRUE(container.TryUpgradeByType(UpgradeType::Experience));
    ASSERT_TRUE(container.TryUpgradeByType(UpgradeType::Income));
    EXPECT_EQ(Data().AttackSpeedLevel(), 2);
    EXPECT_EQ(Data().ExperienceLevel(), 3);
    EXPECT_EQ(Data().IncomeLevel(), 2);
    // The weapon is the one type not bought, so its level shows that the other purchases did not
    // spill over.
    EXPECT_EQ(Data().WeaponLevel(), 1);
    // Table() makes the coefficient equal to the level, so 3.0 proves that the entry for level 3
    // was read, which is index 2 of the table.
    EXPECT_FLOAT_EQ(container.GetCurrentCoefOfUpgradeType(UpgradeType::Experience), 3.0f);
}

TEST_F(UpgradeTest, ATenEntryUpgradeIsBoughtNineTimesThenTheRowShowsMax) {
    MakeContainer(5.0f);
    auto& row = Create("Row").AddComponent<UpgradeElement>();
    auto& levelText = MakeText("Level");
    auto& priceText = MakeText("Price");
    auto& button = Create("Button").AddComponent<Platform::Button>();
    TestSupport::SetValue(row, "_upgradeType", static_cast<int>(UpgradeType::Income));
    TestSupport::Bind(row, "_upgradeLevelText", &levelText);
    TestSupport::Bind(row, "_upgradePrice", &priceText);
    TestSupport::Bind(row, "_upgradeButton", &button);
    // The row was added to an active object before its fields were bound. Switching it off and on
    // gives it an activation with the labels and button in place.
    row.GetGameObject().SetActive(false);
    row.GetGameObject().SetActive(true);
    Step();
    Data().SetCurrencyAmount(1000);
    // Starting at level 1, nine presses reach level 10 and the last three must change nothing. 955
    // is left at a price of 5, so it is the maximum that stops them and not the money.
    for (int i = 0; i < 12; ++i)
        button.OnClick().Invoke();
    EXPECT_EQ(Data().IncomeLevel(), 10);
    EXPECT_EQ(Data().CurrencyAmount(), 1000 - 9 * 5);
    EXPECT_EQ(levelText.text(), "Level 10");
    EXPECT_EQ(priceText.text(), "MAX");
    EXPECT_FALSE(button.Interactable());
}

// A plain row wired to fresh labels and a button.
class UpgradeRowTest : public UpgradeTest {
protected:
    // Builds a row on an inactive object, binds its fields and activates it last, so the row first
    // becomes active fully wired. The label, button and icon pointers are overwritten by each call
    // and refer to the newest row.
    template <typename Row>
    Row& MakeRow(UpgradeType type, int circles = 0) {
        auto& object = Create("Row");
        object.SetActive(false);
        auto& row = object.AddComponent<Row>();
        levelText = &MakeText("Level");
        priceText = &MakeText("Price");
        button = &Create("Button").AddComponent<Platform::Button>();
        icon = &Create("Icon").AddComponent<Platform::Image>();
        TestSupport::SetValue(row, "_upgradeType", static_cast<int>(type));
        TestSupport::Bind(row, "_upgradeLevelText", levelText);
        TestSupport::Bind(row, "_upgradePrice", priceText);
        TestSupport::Bind(row, "_upgradeButton", button);
        TestSupport::Bind(row, "_upgradeImage", icon);
        // Dots are appended to the two lists, which are not emptied here. A test that makes
        // several segmented rows must clear both lists first, or the new row is bound to the old
        // dots as well.
        for (int i = 0; i < circles; ++i) {
            filled.push_back(&Create("Filled").AddComponent<Platform::Image>());
            empty.push_back(&Create("Empty").AddComponent<Platform::Image>());
        }
        if (circles > 0)
            BindCircles(row);
        object.SetActive(true);
        return row;
    }
    // Defined further down, because it needs the complete CircleBinder type.
    void BindCircles(Platform::Component& row);
    // Counts the dots whose filled image is active, and checks on the way that exactly one image
    // of each pair is. It uses EXPECT because the ASSERT macros return without a value and do not
    // compile in a function that returns int.
    int FilledCount() const {
        int count = 0;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            EXPECT_NE(filled[i]->GetGameObject().ActiveSelf(),
                      empty[i]->GetGameObject().ActiveSelf());
            count += filled[i]->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return count;
    }
    Platform::Text* levelText = nullptr;
    Platform::Text* priceText = nullptr;
    Platform::Button* button = nullptr;
    Platform::Image* icon = nullptr;
    // Parallel to empty: the same index in both lists is the filled and the empty image of one
    // dot.
    std::vector<Platform::Image*> filled;
    std::vector<Platform::Image*> empty;
};

// Fills "_segmentedCircles" with one record per dot, the way a scene lists them.
class CircleBinder : public TestSupport::FieldBinder {
public:
    CircleBinder(const std::vector<Platform::Image*>& filled,
                 const std::vector<Platform::Image*>& empty)
        : FieldBinder("", {}, nullptr, false), _filled(filled), _empty(empty) {}
    // Ignores the row's other lists. The matching one is resized to the number of dots before its
    // records are visited, so that index i exists when its element is filled.
    void VisitList(std::string_view name, const Platform::ListSlot& slot) override {
        if (name != "_segmentedCircles")
            return;
        slot.resize(slot.field, _filled.size());
        for (std::size_t i = 0; i < _filled.size(); ++i) {
            Element element(_filled[i], _empty[i]);
            slot.visitElement(slot.field, i, element);
        }
    }

private:
    // Binds the two images of a single record. The record is reflected twice, once for each field
    // name, with a separate FieldBinder that carries that field's image.
    struct Element : TestSupport::FieldBinder {
        Element(Platform::Image* filled, Platform::Image* empty)
            : FieldBinder("", {}, nullptr, false), filled(filled), empty(empty) {}
        void VisitRecord(std::string_view, const Platform::RecordSlot& slot) override {
            TestSupport::FieldBinder f("filledCircle", {filled}, nullptr, false);
            slot.reflect(slot.field, f);
            TestSupport::FieldBinder e("emptyCircle", {empty}, nullptr, false);
            slot.reflect(slot.field, e);
        }
        Platform::Image* filled;
        Platform::Image* empty;
    };
    // References, not copies: the vectors passed in must outlive the binder. BindCircles keeps to
    // this by using a local binder on the fixture's own lists.
    const std::vector<Platform::Image*>& _filled;
    const std::vector<Platform::Image*>& _empty;
};

void UpgradeRowTest::BindCircles(Platform::Component& row) {
    CircleBinder binder(filled, empty);
    row.Reflect(binder);
}

TEST_F(UpgradeRowTest, ShowsLevelPriceAndInteractivityAndRefreshesOnAnyCurrencyChange) {
    struct Case {
        float price;
        int currency;
        const char* priceLabel;
        bool interactable;
    };
    // The order matters, as currency is not reset between cases and the new row must start out
    // unaffordable: the second case begins with 1233 against a price of 1234, the third with 1235
    // against 25000.
    const std::vector<Case> cases = {
        {1234.9f, 1233, "$1.234", false},
        {1234.9f, 1235, "$1.234", true},
        {25000.0f, 25000, "$25K", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceLabel);
        auto& container = MakeContainer(c.price);
        Step();
        auto& row = MakeRow<UpgradeElement>(UpgradeType::AttackSpeed);
        Step();
        EXPECT_EQ(levelText->text(), "Level 1");
        EXPECT_EQ(priceText->text(), c.priceLabel);
        EXPECT_FALSE(button->Interactable());  // no money yet
        Data().SetCurrencyAmount(c.currency);  // no purchase, only a currency change
        // No frame is stepped after the currency changes, so the row has to refresh during the
        // SetCurrencyAmount call itself.
        EXPECT_EQ(button->Interactable(), c.interactable);
        Platform::Destroy(row.GetGameObject());
        Platform::Destroy(container.GetGameObject());
        Step();
    }
}

TEST_F(UpgradeRowTest, SegmentedRowsShowDotsWithinTheModelAndTheNextModelsIcon) {
    LoadItemHolders();
    struct Case {
        bool weapon;
        int level;
        int filledDots;
        const char* icon;
    };
    // Dots count the levels gained within the current model, while the icon shows the model after
    // it. Car level 6 gives one dot and the third car's icon, so it lies one level into the second
    // car.
    const std::vector<Case> cases = {
        {true, 3, 3, "Icons/Weapon_2"},  // model 1 (levels 0-3) → next is 2
        {true, 4, 0, "Icons/Weapon_3"},  // a new model empties the dots
        {true, 8, 0, "Icons/Weapon_3"},  // beyond the last model the holder clamps
        {false, 1, 1, "Icons/Car_2"},   {false, 6, 1, "Icons/Car_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon ? "weapon " : "car ") + std::to_string(c.level));
        // Sixty entries keep the levels used here, 8 at the highest, well away from the table's
        // maximum.
        auto& container = MakeContainer(100.0f, 60);
        Step();
        Data().SetWeaponLevel(c.level);
        // The car row is bought with the Experience type and follows that level. Setting both
        // levels lets one loop serve weapons and cars.
        Data().SetExperienceLevel(c.level);
        // MakeRow appends five dots a time. Without clearing, the second row would be bound to ten
        // and FilledCount would include the first row's.
        filled.clear();
        empty.clear();
        SegmentedUpgradeElement* row =
            c.weapon ? static_cast<SegmentedUpgradeElement*>(
                           &MakeRow<WeaponUpgradeElement>(UpgradeType::Weapon, 5))
                     : &MakeRow<CarUpgradeElement>(UpgradeType::Experience, 5);
        Step();
        row->UpdateElement();
        EXPECT_EQ(FilledCount(), c.filledDots);
        EXPECT_EQ(icon->Sprite(), c.icon);
        Platform::Destroy(row->GetGameObject());
        Platform::Destroy(container.GetGameObject());
        Step();
    }
}

TEST_F(UpgradeRowTest, PopupKeepsTheCloseCallbackAndRefreshesEveryRow) {
    MakeContainer(10.0f);
    Step();
    auto& row = MakeRow<UpgradeElement>(UpgradeType::Weapon);
    auto& popupObject = Create("UpgradePopup");
    popupObject.SetActive(false);
    auto& popup = popupObject.AddComponent<UpgradePopup>();
    TestSupport::BindList(popup, "_upgradeElements", std::vector<UpgradeElement*>{&row});
    Step();
    Data().SetWeaponLevel(4);  // a change the row has not heard of
    bool closed = false;
    auto params = std::make_shared<TillerNavigation::PopupParams>(
        UpgradePopup::PopupContentType, TillerNavigation::NavigationType::Queue, false, true);
    params->CloseCallback = [&closed](bool) { closed = true; };
    // The row was built at the old weapon level, so the label can read "Level 4" below only if
    // opening the popup refreshes the rows in its list.
    EXPECT_TRUE(popup.OpenPopup(params));
    EXPECT_EQ(levelText->text(), "Level 4");
    // An ASSERT, so that the test ends here instead of calling an empty callback.
    ASSERT_TRUE(popup.CloseCallback);
    popup.CloseCallback(true);
    EXPECT_TRUE(closed);
}

}  // namespace

namespace {

using ProgressionTestSupport::Table;

// A save edited or broken by hand: every level outside its table is clamped when the
// container gets the tables, with one warning each, so the game starts.
TEST_F(UpgradeTest, SavedLevelsOutsideTheirTablesAreClampedWithOneWarningEach) {
    // The levels are written straight to the store, as an edited save would hold them. They cover
    // zero, a negative, a value past the table and the largest 32-bit int, where adding one would
    // overflow.
    Store().SetInt("AttackSpeedLevel", 0);
    Store().SetInt("WeaponLevel", -3);
    Store().SetInt("ExperienceLevel", 1000);
    Store().SetInt("IncomeLevel", 2147483647);
    // SetUp has already initialised the statistics. They are reset and initialised again after the
    // store is written, so that the broken values are the ones taken up.
    StatsTestSupport::ResetStatics();
    MorStats::PlayerStats::Initialize(PlayerData::Stats());
    // Cleared just before the container is made, so the count of four below covers only what
    // follows.
    log.Clear();

    UpgradeContainer& container = MakeContainer(5.0f, 10);
    for (const char* warning :
         {"the saved AttackSpeedLevel 0 is outside its table (1 to 10); 1 is used",
          "the saved WeaponLevel -3 is outside its table (1 to 10); 1 is used",
          "the saved ExperienceLevel 1000 is outside its table (1 to 10); 10 is used",
          "the saved IncomeLevel 2147483647 is outside its table (1 to 10); 10 is used"})
        EXPECT_TRUE(log.Contains(Platform::LogType::Warning, warning)) << warning;
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 4);
    EXPECT_EQ(Data().AttackSpeedLevel(), 1);
    EXPECT_EQ(Data().WeaponLevel(), 1);
    EXPECT_EQ(Data().ExperienceLevel(), 10);
    EXPECT_EQ(Data().IncomeLevel(), 10);
    EXPECT_FLOAT_EQ(container.GetCurrentCoefOfUpgradeType(UpgradeType::Experience), 10.0f);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}

// Tables set in code are not checked as assets are: a look-up that finds no entry logs
// once and reads the nearest one, or nothing.
TEST_F(UpgradeTest, LookUpsBeyondAShortTableAreLoggedOnceAndNeverThrow) {
    // Three kinds of gap: AttackSpeed has three entries, Weapon has a table without entries, and
    // Income has no table at all.
    UpgradeDictionary tables;
    tables.Add(UpgradeType::AttackSpeed, Table(3, 10.0f));
    tables.Add(UpgradeType::Weapon, {});
    auto& container = Create("UpgradeContainer").AddComponent<UpgradeContainer>();
    container.SetUpgradeDictionary(std::move(tables));
    Data().SetCurrencyAmount(1000);

    EXPECT_FLOAT_EQ(container.GetCoefOfUpgradeType(UpgradeType::AttackSpeed, 7), 3.0f);
    EXPECT_FLOAT_EQ(container.GetCoefOfUpgradeType(UpgradeType::AttackSpeed, 7), 3.0f);
    // Below the table the nearest entry is the first, with coefficient 1. Above it, level 7 falls
    // back to the third.
    EXPECT_FLOAT_EQ(container.GetCoefOfUpgradeType(UpgradeType::AttackSpeed, 0), 1.0f);
    for (UpgradeType type : {UpgradeType::Weapon, UpgradeType::Income}) {
        EXPECT_EQ(container.GetAmountOfUpgrade(type), 0);
        // A type without entries reports a price of 0, so it must also count as maxed, or the
        // upgrade could be had for nothing.
        EXPECT_TRUE(container.IsMaxed(type));
        EXPECT_FALSE(container.TryUpgradeByType(type));
        EXPECT_FLOAT_EQ(container.GetCurrentCoefOfUpgradeType(type), 0.0f);
        EXPECT_FLOAT_EQ(container.GetCurrentCoefOfUpgradeType(type), 0.0f);
    }
    EXPECT_EQ(Data().CurrencyAmount(), 1000);
    // One error each for AttackSpeed level 7, AttackSpeed level 0, Weapon and Income. The repeated
    // look-ups add none.
    EXPECT_EQ(log.Count(Platform::LogType::Error), 4);
    EXPECT_TRUE(log.Contains(Platform::LogType::Error,
                             "the AttackSpeed table has no entry for level 7 (1 to 3)"));
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "the Income table has no entries"));
}

// The tables are checked as they load, so any loader or checker of the assets reports
// what would otherwise stop the game in play.
TEST_F(UpgradeTest, BrokenProgressionAssetsFailToLoadWithTheReason) {
    StatsTestSupport::TempDir assets;
    // The root is put back by the fixture's TearDown, which restores the one saved in SetUp.
    Platform::Resources::SetRoot(assets.Path());
    // Keys and values pair up by position, so the second list belongs to key 1, the weapon. The
    // faulty tables below rely on the same pairing.
    const std::string fourTables =
        R"({"m_keys": [0, 1, 2, 3], "m_values": [{"data": [{"Price": 5, "Coef": 1}]}, )"
        R"({"data": [{"Price": 5, "Coef": 1}]}, {"data": [{"Price": 5, "Coef": 1}]}, )"
        R"({"data": [{"Price": 5, "Coef": 1}]}]})";
    struct Case {
        const char* name;
        const char* type;
        std::string fields;
        std::string error;  // "" for a good asset
    };
    // Positions in the messages count from 0, so entry 1 is the second price in the list.
    // Experience thresholds must rise strictly: the first is compared with 0 and each later one
    // with its predecessor, which is why 30 after 30 fails.
    const Case cases[] = {
        {"Good", "UpgradeTables", R"({"_upgradeDictionary": )" + fourTables + "}", ""},
        {"MissingType", "UpgradeTables",
         R"({"_upgradeDictionary": {"m_keys": [0, 1, 2], "m_values": [{"data": [{"Price": 5}]}, )"
         R"({"data": [{"Price": 5}]}, {"data": [{"Price": 5}]}]}})",
         "no table for Income (key 3)"},
        {"EmptyList", "UpgradeTables",
         R"({"_upgradeDictionary": {"m_keys": [0, 1, 2, 3], "m_values": [{"data": [{"Price": 5}]}, )"
         R"({"data": []}, {"data": [{"Price": 5}]}, {"data": [{"Price": 5}]}]}})",
         "the Weapon table is empty"},
        {"UnknownKey", "UpgradeTables",
         R"({"_upgradeDictionary": {"m_keys": [7], "m_values": [{"data": [{"Price": 5}]}]}})",
         "key 7 is not an upgrade type"},
        {"NegativePrice", "UpgradeTables",
         R"({"_upgradeDictionary": {"m_keys": [0, 1, 2, 3], "m_values": [{"data": [{"Price": 5}]}, )"
         R"({"data": [{"Price": 5}, {"Price": -5}]}, {"data": [{"Price": 5}]}, )"
         R"({"data": [{"Price": 5}]}]}})",
         "the Weapon table's entry 1 has a negative price (-5)"},
        {"GoodLevels", "ExperienceLevels",
         R"({"_levels": [{"requiredExperienceToNextLevel": 10}, )"
         R"({"requiredExperienceToNextLevel": 30}]})",
         ""},
        {"NoLevels", "ExperienceLevels", R"({"_levels": []})", "\"_levels\" holds no threshold"},
        {"ZeroThreshold", "ExperienceLevels",
         R"({"_levels": [{"requiredExperienceToNextLevel": 0}]})",
         "\"_levels[0]\": the threshold 0 is not above 0"},
        {"FallingThreshold", "ExperienceLevels",
         R"({"_levels": [{"requiredExperienceToNextLevel": 30}, )"
         R"({"requiredExperienceToNextLevel": 30}]})",
         "\"_levels[1]\": the threshold 30 is not above 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before LoadAsset reads it.
        std::ofstream(assets.Path() / (std::string(c.name) + ".json"))
            << R"({"type": ")" << c.type << R"(", "fields": )" << c.fields << "}";
        // Errors of earlier cases are dropped, so a message found below belongs to this asset.
        log.Clear();
        const bool loaded = Platform::Resources::LoadAsset(c.name) != nullptr;
        EXPECT_EQ(loaded, c.error.empty());
        if (!c.error.empty()) {
            // The full message names the file, the asset type and the reason, for example:
            // MissingType.json: asset "UpgradeTables": no table for Income (key 3).
            EXPECT_TRUE(
                log.Contains(Platform::LogType::Error,
                             std::string(c.name) + ".json: asset \"" + c.type + "\": " + c.error))
                << (log.Entries().empty() ? "" : log.Entries().back().message);
        }
    }
}

}  // namespace
