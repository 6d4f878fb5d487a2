#pragma once
// The parameters of one panel opening. Game panels derive their own records from it (the
// game over panel's reward, …) and override CreateShallowCopy to copy their fields too.

#include <memory>
#include <string>

#include "navigation/ContentParams.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace TillerNavigation {

class PanelParams : public ContentParams {
public:
    // Carried for the game's transitions; the framework does not use it.
    Platform::Ref<Platform::Image> TransitionImage;

    explicit PanelParams(std::string contentType) : ContentParams(std::move(contentType)) {}

    // A member-wise copy (callbacks included).
    virtual std::shared_ptr<PanelParams> CreateShallowCopy() const {
        return std::shared_ptr<PanelParams>(new PanelParams(*this));
    }

    std::string ToString() const override {
        return "PanelParams(ContentType: " + ContentType + ")";
    }

protected:
    PanelParams(const PanelParams&) = default;
};

using PanelParamsPtr = std::shared_ptr<PanelParams>;

}  // namespace TillerNavigation
