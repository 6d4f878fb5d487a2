#pragma once
// The parameters of one opening of a view: which view (its content type) and the caller's
// callbacks. Records travel by shared pointer, so the manager, the view and the caller all
// see the same record (the popup manager writes SortingOrder and NavigationType into it).
// Views and games derive richer records from it (PanelParams, PopupParams, OverlayParams,
// the game's panel and popup records).

#include <functional>
#include <memory>
#include <string>

namespace TillerNavigation {

class ContentParams {
public:
    using CloseAction = std::function<void(bool success)>;
    using OpenAction = std::function<void()>;

    // Which view.
    std::string ContentType;
    // Called when the view has closed, with its success flag.
    CloseAction CloseCallback;
    // Called when the view has finished opening.
    OpenAction OpenCallback;

    ContentParams() = default;
    explicit ContentParams(std::string contentType) : ContentType(std::move(contentType)) {}
    virtual ~ContentParams() = default;

    // The text form used in Debug lines: "ContentParams(ContentType: X)"; derived records
    // add their own fields.
    virtual std::string ToString() const {
        return "ContentParams(ContentType: " + ContentType + ")";
    }

protected:
    ContentParams(const ContentParams&) = default;
    ContentParams& operator=(const ContentParams&) = default;
};

using ContentParamsPtr = std::shared_ptr<ContentParams>;

}  // namespace TillerNavigation
