#pragma once
// StatRegistry: the dictionary from key to stat that the stat store works on. Keys keep the
// order in which they were added; the store loads, seeds and saves in that order.
//
// The registry owns its stats. Replacing a stat destroys the old object: references to it
// (and observers added to its Changed) do not survive, so callers attach after the store
// has been initialized.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "stats/BaseStat.h"

namespace MorStats {

class StatRegistry {
public:
    struct Entry {
        std::string Key;
        std::unique_ptr<BaseStat> Stat;
    };

    StatRegistry() = default;
    StatRegistry(StatRegistry&&) noexcept = default;
    StatRegistry& operator=(StatRegistry&&) noexcept = default;

    // Adds a stat under a new key; throws std::invalid_argument for a key already present.
    BaseStat& Add(std::string key, std::unique_ptr<BaseStat> stat);
    template <typename Stat, typename... Args>
    Stat& Emplace(std::string key, Args&&... args) {
        auto stat = std::make_unique<Stat>(std::forward<Args>(args)...);
        Stat& added = *stat;
        Add(std::move(key), std::move(stat));
        return added;
    }
    // Puts `stat` in the place of the one under `key`; throws StatNotFoundException.
    BaseStat& Replace(std::string_view key, std::unique_ptr<BaseStat> stat);

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    BaseStat* Find(std::string_view key);
    const BaseStat* Find(std::string_view key) const;
    // Throws StatNotFoundException for a key that is not registered.
    BaseStat& operator[](std::string_view key);

    std::size_t Count() const { return _entries.size(); }
    void Clear();

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.cbegin(); }
    auto end() const { return _entries.cend(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::size_t IndexOf(std::string_view key) const;

    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _index;
};

}  // namespace MorStats
