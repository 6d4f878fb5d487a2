// The press feedback of the upgrade rows and of plain buttons: a refused tap shakes and
// sounds dull and tells the currency counter, a purchase sounds, a maxed row stays quiet.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/GameController.h"
#include "helpers/RecordedSound.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Selectable.h"
#include "progression/ButtonFeedback.h"
#include "progression/FieldBinder.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/UpgradeElement.h"

namespace {

using namespace Brisa::Game;

// Sets one text field inside a record, the way a scene file would ("_click.clip").
class TextSetter : public TestSupport::FieldBinder {
public:
    // The base gets an empty path, no targets and no value, so none of its own visitors writes
    // anything; the record override below is the only one that acts.
    TextSetter(std::string_view record, std::string_view field, std::string value)
        : FieldBinder("", {}, nullptr, false), _record(record), _field(field), _value(value) {}
    void VisitRecord(std::string_view name, const Platform::RecordSlot& slot) override {
        // The text lies inside the record and is met only while the record itself is reflected,
        // hence the second visitor. Nothing notes a match, so a misspelled record or field leaves
        // the component as it was without a failure here.
        if (name == _record) {
            Inner inner(_field, _value);
            slot.reflect(slot.field, inner);
        }
    }

private:
    // Borrows both the field name and the value from the TextSetter, which is fine because it
    // lives only for the one reflect call.
    struct Inner : FieldBinder {
        Inner(std::string_view field, const std::string& value)
            : FieldBinder("", {}, nullptr, false), field(field), value(value) {}
        void Visit(std::string_view name, std::string& text) override {
            if (name == field)
                text = value;
        }
        std::string_view field;
        const std::string& value;
    };
    std::string _record, _field, _value;
};

// For example SetClip(click, "_click", "Sounds/ButtonClick") writes the "clip" text inside the
// "_click" record.
void SetClip(Platform::Component& component, std::string_view cue, const std::string& clip) {
    TextSetter setter(cue, "clip", clip);
    component.Reflect(setter);
}

class ButtonFeedbackTest : public ProgressionTestSupport::UpgradeTest {
protected:
    // The base set-up comes first because the tween system and the sound recorder are both
    // attached to its engine. The insufficient funds event is static and outlives the test, so its
    // token is kept for TearDown.
    void SetUp() override {
        UpgradeTest::SetUp();
        engine.AddSystem<Platform::TweenSystem>(engine.time());
        sounds = std::make_unique<TestSupport::RecordedSound>(engine);
        _fundsToken = GameController::InsufficientFundOccured.Add([this] { ++fundsShort; });
    }
    // The listener captures this fixture and has to leave the static event before the fixture
    // dies. The recorder was built on the engine, so it is released before the base tears down.
    void TearDown() override {
        GameController::InsufficientFundOccured.Remove(_fundsToken);
        sounds.reset();
        UpgradeTest::TearDown();
    }

    // An Income row priced at 50 whose buy button is a child of the row.
    void MakeRow() {
        MakeContainer(50.0f);
        Platform::GameObject& rowObject = Create("Row");
        // The row stays inactive until every field is bound, so nothing that runs on activation
        // meets an empty reference or the wrong upgrade type.
        rowObject.SetActive(false);
        auto& row = rowObject.AddComponent<UpgradeElement>();
        Platform::GameObject& buttonObject = Create("Buy", &rowObject.GetTransform());
        button = &buttonObject.AddComponent<Platform::Button>();
        feedback = &buttonObject.AddComponent<UpgradeButtonFeedback>();
        SetClip(*feedback, "_refusedSound", "Sounds/NotEnoughCoins");
        SetClip(*feedback, "_purchaseSound", "Sounds/Purchase");
        TestSupport::SetValue(row, "_upgradeType", static_cast<int>(UpgradeType::Income));
        TestSupport::Bind(row, "_upgradeLevelText", &MakeText("Level"));
        TestSupport::Bind(row, "_upgradePrice", &MakeText("Price"));
        // The feedback component is handed no row. The test links the two only through this
        // binding and the button's place under the row.
        TestSupport::Bind(row, "_upgradeButton", button);
        rowObject.SetActive(true);
        Step();
    }
    // A tap as the event system delivers it: down to every handler of the object, then the
    // click, the button's handler first.
    void Tap() {
        // The handlers are called directly, so a button that is not interactable gets the full
        // sequence too. The order matters: when the feedback receives the click, a purchase has
        // already changed the balance and may have disabled the button, while its press came
        // before all that.
        Platform::PointerEventData tap;
        button->OnPointerDown(tap);
        feedback->OnPointerDown(tap);
        button->OnPointerUp(tap);
        button->OnPointerClick(tap);
        feedback->OnPointerClick(tap);
    }
    std::string LastClip() const { return sounds->LastClip(); }

    std::unique_ptr<TestSupport::RecordedSound> sounds;
    Platform::Button* button = nullptr;
    UpgradeButtonFeedback* feedback = nullptr;
    int fundsShort = 0;

private:
    TillerUtils::EventToken _fundsToken = 0;
};

}  // namespace

TEST_F(ButtonFeedbackTest, ATapTheBalanceCannotPayShakesSoundsDullAndTellsTheCounter) {
    MakeRow();
    Data().SetCurrencyAmount(10);
    // 10 is less than the price of 50. Without this check a button that was still enabled would
    // turn the test into one of a purchase.
    ASSERT_FALSE(button->Interactable());
    Tap();
    EXPECT_TRUE(feedback->IsShaking()) << "shaken in the frame of the tap";
    EXPECT_EQ(LastClip(), "NotEnoughCoins");
    EXPECT_EQ(fundsShort, 1);
    EXPECT_EQ(Data().IncomeLevel(), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(feedback->IsShaking());
    EXPECT_NEAR(Platform::Mathf::Angle(button->GetTransform().LocalRotation(), {1, 0, 0, 0}), 0,
                1e-3f)
        << "upright again";
}

TEST_F(ButtonFeedbackTest, APurchaseSoundsEvenWhenItLeavesTooLittleForTheNextOne) {
    MakeRow();
    // Exactly one price: 50 - 50 leaves 0, so the button is already disabled when the feedback
    // gets its click. Judging the tap by the button's state at that moment would take the purchase
    // for a refusal.
    Data().SetCurrencyAmount(50);
    Tap();
    EXPECT_EQ(Data().IncomeLevel(), 2);
    EXPECT_FALSE(button->Interactable()) << "0 left";
    EXPECT_EQ(LastClip(), "Purchase");
    EXPECT_FALSE(feedback->IsShaking()) << "that tap bought, it was not refused";
    EXPECT_EQ(fundsShort, 0);
}

TEST_F(ButtonFeedbackTest, ATapOnAMaxedRowDoesNothing) {
    MakeRow();
    Data().SetIncomeLevel(10);
    // With nothing in the balance the tap could also pass for a refused one; being maxed has to
    // win over lacking funds.
    Data().SetCurrencyAmount(0);
    // Voices are counted because the last clip would read the same whether or not the tap started
    // a sound.
    const int voices = sounds->VoicesStarted();
    Tap();
    EXPECT_FALSE(feedback->IsShaking());
    EXPECT_EQ(sounds->VoicesStarted(), voices);
    EXPECT_EQ(fundsShort, 0);
}

TEST_F(ButtonFeedbackTest, AButtonSoundsOnlyTheClicksItActsOn) {
    Platform::GameObject& object = Create("Continue");
    auto& plain = object.AddComponent<Platform::Button>();
    auto& click = object.AddComponent<ButtonSound>();
    SetClip(click, "_click", "Sounds/ButtonClick");
    Platform::PointerEventData tap;
    // Only the sound component gets the click, so the second half of the test depends on nothing
    // but the interactable state of the button beside it.
    click.OnPointerClick(tap);
    EXPECT_EQ(LastClip(), "ButtonClick");
    plain.SetInteractable(false);
    const int voices = sounds->VoicesStarted();
    click.OnPointerClick(tap);
    EXPECT_EQ(sounds->VoicesStarted(), voices);
}
