/*
 * Keeps stats in a vector for their order and a hash map from key to vector position for look-ups.
 * Entries are never removed one by one, only all together by Clear, so a stored position stays
 * right while the vector grows.
 */
#include "stats/StatRegistry.h"

#include <stdexcept>

namespace MorStats {
namespace {
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
}

BaseStat& StatRegistry::Add(std::string key, std::unique_ptr<BaseStat> stat) {
    if (!stat)
        throw std::invalid_argument("No stat given for the key '" + key + "'");
    if (_index.contains(key))
        throw std::invalid_argument("A stat with the key '" + key + "' is already registered");
    // The map takes a copy of the key and the position the new entry is about to get; this must
    // come before the next line, which moves the key away.
    _index.emplace(key, _entries.size());
    _entries.push_back({std::move(key), std::move(stat)});
    return *_entries.back().Stat;
}

BaseStat& StatRegistry::Replace(std::string_view key, std::unique_ptr<BaseStat> stat) {
    std::size_t index = IndexOf(key);
    if (index == kMissing)
        throw StatNotFoundException(key);
    if (!stat)
        throw std::invalid_argument("No stat given for the key '" + std::string(key) + "'");
    // Only the pointer in the slot changes, so the key keeps its place in the order and `_index`
    // needs no update.
    _entries[index].Stat = std::move(stat);
    return *_entries[index].Stat;
}

BaseStat* StatRegistry::Find(std::string_view key) {
    std::size_t index = IndexOf(key);
    return index == kMissing ? nullptr : _entries[index].Stat.get();
}

const BaseStat* StatRegistry::Find(std::string_view key) const {
    std::size_t index = IndexOf(key);
    return index == kMissing ? nullptr : _entries[index].Stat.get();
}

BaseStat& StatRegistry::operator[](std::string_view key) {
    BaseStat* stat = Find(key);
    if (!stat)
        throw StatNotFoundException(key);
    return *stat;
}

void StatRegistry::Clear() {
    _entries.clear();
    _index.clear();
}

std::size_t StatRegistry::IndexOf(std::string_view key) const {
    auto found = _index.find(key);
    return found == _index.end() ? kMissing : found->second;
}

}  // namespace MorStats
