/*
 * Checks how a slider limits its value, when it notifies, and how pointer input sets the value and
 * the fill. The fixture records each notification in a list, so a test can compare both the final
 * value and the notices on the way to it. Values set from code and from the pointer end up in the
 * same list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"

using namespace Platform;
using TestSupport::ExpectRectNear;

// A 400x40 slider at (100, 100) with a fill stretched over it.
class UiSlider : public TestSupport::UiTest {
protected:
    UiSlider() {
        Canvas& canvas = MakeCanvas("Canvas");
        Image& background = MakeImage("Slider", canvas, {100, 100, 400, 40});
        slider = &background.GetGameObject().AddComponent<Slider>();
        fill = &static_cast<RectTransform&>(
            Ui::CreateObject("Fill", &background.GetTransform()).GetTransform());
        // Stretched with no size delta, the fill covers exactly the area its anchors span.
        fill->SetAnchors({0, 0}, {1, 1});
        fill->SetSizeDelta({0, 0});
        slider->SetFillRect(fill);
        slider->OnValueChanged().AddListener([this](float value) { changes.push_back(value); });
    }
    Slider* slider;
    RectTransform* fill;
    std::vector<float> changes;
};

TEST_F(UiSlider, ValueIsClampedToTheRange) {
    struct Case {
        float min, max;
        bool wholeNumbers;
        float set, expected, normalized;
    };
    // The normalized value is the position within the range after clamping and rounding: 14.6
    // becomes 15, and (15 - 10) / (20 - 10) is 0.5.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f},
        {0, 1, false, 1.5f, 1, 1},
        {0, 1, false, -2, 0, 0},
        {10, 20, false, 5, 10, 0},
        {10, 20, true, 14.6f, 15, 0.5f},
        {10, 20, false, 12.5f, 12.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        slider->SetWholeNumbers(c.wholeNumbers);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        // Set last, because the value is limited by the range and rounding in force at that
        // moment. The slider is shared by the cases.
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized);
    }
}

TEST_F(UiSlider, NotifiesOnlyWhenTheValueChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(7);  // clamped to 1
    slider->SetValue(3);  // still 1
    slider->SetValueWithoutNotify(0.2f);
    slider->SetMaxValue(0.1f);  // the value is pushed down to the new maximum
    // Repeats are judged after clamping, so 3 following 7 is no change. The silent 0.2 leaves no
    // entry, but the lower maximum then changes the value to 0.1 and does notify.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.1f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

TEST_F(UiSlider, PressAndDragSetTheValueAndTheFillFollows) {
    events.PointerDown(0, {200, 120});
    Step();
    // The press alone sets the value: x 200 is 100 into a width of 400. The fill takes the same
    // quarter.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    ExpectRectNear(fill->GetCanvasRect(), {100, 100, 100, 40});

    events.PointerMove(0, {206.25f, 121});  // under the drag threshold: sliders drag at once
    Step();
    // 106.25 / 400.
    EXPECT_FLOAT_EQ(slider->value(), 0.265625f);
    // Far beyond the right end at 500, so the value stops at 1. The release at the same point adds
    // no further notice.
    events.PointerMove(0, {900, 130});
    events.PointerUp(0, {900, 130});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.265625f, 1.0f}));

    slider->SetDirection(Slider::Direction::RightToLeft);
    Tap({200, 120});
    // Measured from the right end now: 1 - 0.25. The fill covers the 300 units right of the
    // pointer.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ExpectRectNear(fill->GetCanvasRect(), {200, 100, 300, 40});

    slider->SetInteractable(false);
    // This tap would give 0.125 if the slider still took input.
    Tap({450, 120});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}
