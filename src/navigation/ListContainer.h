#pragma once
// A list of content types as editor data can hold it inside a dictionary value:
// {"List": ["UpgradePopup", "TestPopup"]}. Used for the no-duplicate lists and the
// blacklists of the popup and overlay managers.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace TillerNavigation {

class ListContainer {
public:
    std::vector<std::string> List;

    ListContainer() = default;
    explicit ListContainer(std::vector<std::string> list) : List(std::move(list)) {}

    bool Contains(const std::string& contentType) const {
        return std::find(List.begin(), List.end(), contentType) != List.end();
    }

    void Reflect(Platform::FieldVisitor& visitor) { Platform::Field(visitor, "List", List); }

    friend bool operator==(const ListContainer&, const ListContainer&) = default;
};

}  // namespace TillerNavigation
