#pragma once
// The parameters of one popup opening. NavigationType says where a registration joins the
// wait list (the manager may turn it into Stack); ForceShow lets the entry skip the
// panel's blacklist; SortingOrder is written by the manager when the popup opens. The
// showBackgroundImage argument is accepted for callers and not kept.
//
// Two records are equal when they are of the same class and have the same content type;
// the hash is that of the content type.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "navigation/ContentParams.h"
#include "navigation/NavigationType.h"

namespace TillerNavigation {

class PopupParams : public ContentParams {
public:
    TillerNavigation::NavigationType NavigationType = TillerNavigation::NavigationType::Queue;
    bool ForceShow = false;
    int SortingOrder = 0;

    explicit PopupParams(std::string contentType,
                         TillerNavigation::NavigationType navigationType = NavigationType::Queue,
                         bool forceShow = false, bool showBackgroundImage = true)
        : ContentParams(std::move(contentType)),
          NavigationType(navigationType),
          ForceShow(forceShow) {
        (void)showBackgroundImage;
    }

    std::string ToString() const override {
        return "PopupParams(ContentType: " + ContentType +
               ", NavigationType: " + std::string(TillerNavigation::ToString(NavigationType)) +
               ", ForceShow: " + (ForceShow ? "true" : "false") +
               ", SortingOrder: " + std::to_string(SortingOrder) + ")";
    }

    friend bool operator==(const PopupParams& a, const PopupParams& b) {
        return typeid(a) == typeid(b) && a.ContentType == b.ContentType;
    }
};

using PopupParamsPtr = std::shared_ptr<PopupParams>;

}  // namespace TillerNavigation

template <>
struct std::hash<TillerNavigation::PopupParams> {
    std::size_t operator()(const TillerNavigation::PopupParams& params) const {
        return std::hash<std::string>()(params.ContentType);
    }
};
