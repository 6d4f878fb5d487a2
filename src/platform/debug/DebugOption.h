#pragma once
// One entry of the debug options console: a button (action), an on/off toggle, an int or
// float value with a getter and a setter (kept within its limits), or a read-only text.
// Options read and write the game through the functions they were made with, so what
// the console shows is always the live value.

#include <functional>
#include <limits>
#include <string>

namespace Platform {

enum class DebugOptionKind { Action, Toggle, Int, Float, Text };

class DebugOption {
public:
    static DebugOption Action(std::string category, std::string name, std::function<void()> action);
    static DebugOption Toggle(std::string category, std::string name, std::function<bool()> get,
                              std::function<void(bool)> set);
    static DebugOption Int(std::string category, std::string name, std::function<int()> get,
                           std::function<void(int)> set, int min, int max);
    static DebugOption Float(std::string category, std::string name, std::function<float()> get,
                             std::function<void(float)> set, float min, float max);
    static DebugOption Text(std::string category, std::string name,
                            std::function<std::string()> get);

    const std::string& Category() const { return _category; }
    const std::string& name() const { return _name; }
    DebugOptionKind GetKind() const { return _kind; }

    // Runs an action, flips a toggle; false (nothing done) for the other kinds.
    bool Invoke();
    // Each reads false / 0 / 0 for an option of another kind, and each setter ignores one.
    bool GetBool() const;
    void SetBool(bool value);
    int GetInt() const;
    // Clamped to the option's limits.
    void SetInt(int value);
    float GetFloat() const;
    // Clamped to the option's limits; NaN is ignored.
    void SetFloat(float value);
    int MinInt() const { return _minInt; }
    int MaxInt() const { return _maxInt; }
    float MinFloat() const { return _minFloat; }
    float MaxFloat() const { return _maxFloat; }
    // The value as the console prints it: "On"/"Off", the number, the text; "" for an action.
    std::string GetText() const;

private:
    DebugOption(std::string category, std::string name, DebugOptionKind kind);

    std::string _category;
    std::string _name;
    DebugOptionKind _kind;
    std::function<void()> _action;
    std::function<bool()> _getBool;
    std::function<void(bool)> _setBool;
    std::function<int()> _getInt;
    std::function<void(int)> _setInt;
    std::function<float()> _getFloat;
    std::function<void(float)> _setFloat;
    std::function<std::string()> _getText;
    int _minInt = std::numeric_limits<int>::min();
    int _maxInt = std::numeric_limits<int>::max();
    float _minFloat = -std::numeric_limits<float>::infinity();
    float _maxFloat = std::numeric_limits<float>::infinity();
};

}  // namespace Platform
