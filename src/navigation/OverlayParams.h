/*
 * Carries the options of one overlay from Register or Open to the view, which keeps them until its
 * next opening and reads them again when it closes. Holders share one object, so a change by one
 * is seen by the others.
 */
#pragma once
// The parameters of one overlay opening. Only AnimationEnabled changes behaviour (the
// overlay scales in and out); IgnoreCloseButton and ShowBackgroundImage are carried for
// the game.

#include <memory>
#include <string>

#include "navigation/ContentParams.h"
#include "navigation/NavigationType.h"

namespace TillerNavigation {

class OverlayParams : public ContentParams {
public:
    // The member hides the enum of the same name inside the class, so the type is written with its
    // namespace.
    TillerNavigation::NavigationType NavigationType = TillerNavigation::NavigationType::Stack;
    bool IgnoreCloseButton = false;
    bool ShowBackgroundImage = true;
    bool AnimationEnabled = true;

    explicit OverlayParams(std::string contentType, bool ignoreCloseButton = false,
                           bool showBackgroundImage = true, bool animationEnabled = true,
                           TillerNavigation::NavigationType navigationType = NavigationType::Stack)
        : ContentParams(std::move(contentType)),
          NavigationType(navigationType),
          IgnoreCloseButton(ignoreCloseButton),
          ShowBackgroundImage(showBackgroundImage),
          AnimationEnabled(animationEnabled) {}

    // Register logs this text before it may turn a Queue entry into a Stack entry, so the log
    // shows the order that was asked for.
    std::string ToString() const override {
        auto flag = [](bool value) { return value ? "true" : "false"; };
        return "OverlayParams(ContentType: " + ContentType +
               ", NavigationType: " + std::string(TillerNavigation::ToString(NavigationType)) +
               ", IgnoreCloseButton: " + flag(IgnoreCloseButton) +
               ", ShowBackgroundImage: " + flag(ShowBackgroundImage) +
               ", AnimationEnabled: " + flag(AnimationEnabled) + ")";
    }
};

using OverlayParamsPtr = std::shared_ptr<OverlayParams>;

}  // namespace TillerNavigation
