#pragma once
// Physics layers: every GameObject sits on one layer (0..31, GameObject::Layer()), and
// queries take a LayerMask, one bit per layer (bit n set = layer n included).
//
// Layer names form one table for the whole program, like a project setting. Layers 0, 1,
// 2, 4 and 5 come named ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI");
// the game names the rest at start-up (SetLayerName) before data files that mention them
// are read. A component keeps a mask as a plain int editor field:
//
//     Field(visitor, "cellLayer", _cellLayer.value);

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount &&
               (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names that no layer has are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names (or, with "", unnames) a layer. An out-of-range layer is a programmer error:
    // logged, nothing changes.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only (tests that named layers call this when done).
    static void ResetLayerNames();
};

}  // namespace Platform
