/*
 * Wraps game callbacks in one option type: each factory fills the callbacks of its kind and leaves
 * the others empty. Getters and setters test the callback, not the kind, so an option of another
 * kind, or one made with an empty function, reads as a default and ignores writes. No value is
 * cached here, so reading may run game code.
 */
#include "platform/debug/DebugOption.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Platform {

DebugOption::DebugOption(std::string category, std::string name, DebugOptionKind kind)
    : _category(std::move(category)), _name(std::move(name)), _kind(kind) {}

DebugOption DebugOption::Action(std::string category, std::string name,
                                std::function<void()> action) {
    DebugOption option(std::move(category), std::move(name), DebugOptionKind::Action);
    option._action = std::move(action);
    return option;
}

DebugOption DebugOption::Toggle(std::string category, std::string name, std::function<bool()> get,
                                std::function<void(bool)> set) {
    DebugOption option(std::move(category), std::move(name), DebugOptionKind::Toggle);
    option._getBool = std::move(get);
    option._setBool = std::move(set);
    return option;
}

DebugOption DebugOption::Int(std::string category, std::string name, std::function<int()> get,
                             std::function<void(int)> set, int min, int max) {
    DebugOption option(std::move(category), std::move(name), DebugOptionKind::Int);
    option._getInt = std::move(get);
    option._setInt = std::move(set);
    // Limits may come in either order: 10 and 0 are stored as 0 to 10. SetInt depends on this,
    // because std::clamp requires the lower bound not to exceed the upper.
    option._minInt = std::min(min, max);
    option._maxInt = std::max(min, max);
    return option;
}

DebugOption DebugOption::Float(std::string category, std::string name, std::function<float()> get,
                               std::function<void(float)> set, float min, float max) {
    DebugOption option(std::move(category), std::move(name), DebugOptionKind::Float);
    option._getFloat = std::move(get);
    option._setFloat = std::move(set);
    option._minFloat = std::min(min, max);
    option._maxFloat = std::max(min, max);
    return option;
}

DebugOption DebugOption::Text(std::string category, std::string name,
                              std::function<std::string()> get) {
    DebugOption option(std::move(category), std::move(name), DebugOptionKind::Text);
    option._getText = std::move(get);
    return option;
}

bool DebugOption::Invoke() {
    if (_kind == DebugOptionKind::Action) {
        // An action without a function still reports true: the result tells whether the kind can
        // be invoked, not whether anything ran.
        if (_action)
            _action();
        return true;
    }
    if (_kind == DebugOptionKind::Toggle) {
        SetBool(!GetBool());
        return true;
    }
    return false;
}

bool DebugOption::GetBool() const {
    return _getBool && _getBool();
}

void DebugOption::SetBool(bool value) {
    if (_setBool)
        _setBool(value);
}

int DebugOption::GetInt() const {
    return _getInt ? _getInt() : 0;
}

void DebugOption::SetInt(int value) {
    // With limits 0 to 10, a value of 15 reaches the game as 10. Only writes are clamped; GetInt
    // returns whatever the game holds.
    if (_setInt)
        _setInt(std::clamp(value, _minInt, _maxInt));
}

float DebugOption::GetFloat() const {
    return _getFloat ? _getFloat() : 0.0f;
}

void DebugOption::SetFloat(float value) {
    // NaN compares false with both limits, so clamping could not bring it into range.
    if (_setFloat && !std::isnan(value))
        _setFloat(std::clamp(value, _minFloat, _maxFloat));
}

std::string DebugOption::GetText() const {
    switch (_kind) {
        case DebugOptionKind::Action:
            return "";
        case DebugOptionKind::Toggle:
            return GetBool() ? "On" : "Off";
        case DebugOptionKind::Int:
            return std::to_string(GetInt());
        case DebugOptionKind::Float:
            // The default format gives the shortest text that reads back as the same float, such
            // as 0.1, where std::to_string would print 0.100000.
            return fmt::format("{}", GetFloat());
        case DebugOptionKind::Text:
            return _getText ? _getText() : "";
    }
    // Reached only if _kind holds a value outside the enumerators.
    return "";
}

}  // namespace Platform
