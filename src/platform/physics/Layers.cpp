/*
 * Keeps one name per layer for the whole program and turns names into layer numbers and bit masks.
 * Each public function works on the table behind Names(), and GetMask goes through NameToLayer, so
 * a renamed layer changes later masks but not masks already stored.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Log.h"

namespace Platform {
namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    // Built on the first call, so a call from another file's static initialiser still finds the
    // built-in names.
    static NameTable names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty())
        return -1;
    // The lowest layer wins when two share a name.
    const NameTable& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[layer] == name)
            return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned bits = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // With the built-in names, "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0)
            bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("Layer " + std::to_string(layer) +
                        " is out of range: layers are numbered 0 to 31.");
        return;
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

}  // namespace Platform
