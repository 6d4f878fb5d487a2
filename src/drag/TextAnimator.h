#pragma once
// TextAnimator: pops a label up and away again.
//
// ShowAndClose(): the label's scale becomes 0.1 and it is shown; its scale grows to 1 in
// popTime (out-quad), stays for showTime of real time, shrinks to 0.1 in closeTime
// (out-quad), and the label is hidden. The two scale tweens follow game time, so a frozen
// game freezes them. A new ShowAndClose while one runs starts over from the pop: the
// label's running tweens are killed first. A label that is gone makes it do nothing.

#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class TextAnimator {
public:
    TextAnimator() = default;
    TextAnimator(Platform::Ref<Platform::Text> textToAnimate, float popTime, float showTime,
                 float closeTime);

    void ShowAndClose();

private:
    Platform::Ref<Platform::Text> _textToAnimate;
    float _popTime = 0.0f;
    float _showTime = 0.0f;
    float _closeTime = 0.0f;
};

}  // namespace Brisa::Game
