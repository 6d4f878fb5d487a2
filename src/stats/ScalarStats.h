#pragma once
// The scalar stat kinds: BoolStat, IntStat, FloatStat, LongStat, DateStat and StringStat.
//
// Constructors store their arguments as given: they never clamp and never mark the stat
// dirty. Set clamps the bounded kinds into [Min, Max] and counts as a change only when the
// stored value really differs:
//   IntStat, FloatStat  v < Min gives Min, else v > Max gives Max
//   LongStat, DateStat  min(max(v, Min), Max)
//   FloatStat           values closer than the smallest positive float count as equal; a
//                       NaN, or a non-finite value left after clamping, is refused (logged,
//                       false returned, value kept) because the preference store cannot
//                       save it
//   StringStat          ordinal comparison

#include <cstdint>
#include <string>
#include <utility>

#include "stats/BaseStat.h"

namespace MorStats {

class BoolStat : public BaseStat {
public:
    explicit BoolStat(bool current) : _current(current) {}
    bool Current() const { return _current; }
    StatType GetStatType() const override { return typeid(bool); }

protected:
    void CopyValue(StatType type, void* out) const override;
    bool SetValue(StatType type, const void* value) override;

private:
    bool _current;
};

// Shared storage of the kinds with bounds.
template <typename T>
class BoundedStat : public BaseStat {
public:
    T Min() const { return _min; }
    T Max() const { return _max; }
    T Current() const { return _current; }
    StatType GetStatType() const override { return typeid(T); }

protected:
    BoundedStat(T min, T max, T current) : _min(min), _max(max), _current(current) {}

    void CopyValue(StatType type, void* out) const override {
        ValidateType(type);
        *static_cast<T*>(out) = _current;
    }
    // Stores a clamped value that differs from the current one and marks the stat dirty.
    bool Store(T value) {
        _current = value;
        return BaseStat::SetValue(typeid(T), &value);
    }

private:
    T _min;
    T _max;
    T _current;
};

class IntStat : public BoundedStat<std::int32_t> {
public:
    IntStat(std::int32_t min, std::int32_t max, std::int32_t current)
        : BoundedStat(min, max, current) {}
    IntStat(std::int32_t min, std::int32_t max) : BoundedStat(min, max, min) {}

protected:
    bool SetValue(StatType type, const void* value) override;
};

class FloatStat : public BoundedStat<float> {
public:
    FloatStat(float min, float max, float current) : BoundedStat(min, max, current) {}
    FloatStat(float min, float max) : BoundedStat(min, max, min) {}

protected:
    bool SetValue(StatType type, const void* value) override;
};

class LongStat : public BoundedStat<std::int64_t> {
public:
    LongStat(std::int64_t min, std::int64_t max, std::int64_t current)
        : BoundedStat(min, max, current) {}
    LongStat(std::int64_t min, std::int64_t max) : BoundedStat(min, max, min) {}

protected:
    bool SetValue(StatType type, const void* value) override;
};

// Min, Max and Current are tick counts; the bounds are always the smallest and the largest
// representable date. Get<DateTime>() builds the date from the Current ticks.
class DateStat : public BaseStat {
public:
    DateStat() : DateStat(DateTime::MinValue().Ticks) {}
    explicit DateStat(std::int64_t currentTicks) : _current(currentTicks) {}

    std::int64_t Min() const { return DateTime::MinValue().Ticks; }
    std::int64_t Max() const { return DateTime::MaxValue().Ticks; }
    std::int64_t Current() const { return _current; }
    StatType GetStatType() const override { return typeid(DateTime); }

protected:
    void CopyValue(StatType type, void* out) const override;
    bool SetValue(StatType type, const void* value) override;

private:
    std::int64_t _current;
};

// Also the base of the structured kinds, whose Current is the JSON text of their live
// collection or model.
class StringStat : public BaseStat {
public:
    explicit StringStat(std::string current) : _current(std::move(current)) {}

    const std::string& Current() const { return _current; }
    StatType GetStatType() const override { return typeid(std::string); }
    // Rebuilds the live collection or model from stored text; a plain string ignores it.
    virtual void Reconstruct(const std::string& /*value*/) {}

protected:
    void CopyValue(StatType type, void* out) const override;
    bool SetValue(StatType type, const void* value) override;
    void SetCurrentText(std::string text) { _current = std::move(text); }

private:
    std::string _current;
};

}  // namespace MorStats
