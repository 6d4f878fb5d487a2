#pragma once
// A dictionary that enumerates its pairs in insertion order. Replacing a value keeps the
// pair's place; removing a pair keeps the order of the others. Keys need std::hash and ==.
//
// Look-ups are by hash; Remove is linear in the number of pairs after the removed one
// (the dictionaries of the framework hold tens of pairs, not thousands).

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TillerUtils {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedDictionary {
public:
    using Pair = std::pair<K, V>;
    using const_iterator = typename std::vector<Pair>::const_iterator;

    OrderedDictionary() = default;

    int Count() const { return static_cast<int>(_pairs.size()); }
    bool Empty() const { return _pairs.empty(); }
    bool ContainsKey(const K& key) const { return _index.find(key) != _index.end(); }

    // Null when the key is absent; valid until the dictionary next changes.
    const V* Find(const K& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_pairs[found->second].second;
    }
    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_pairs[found->second].second;
    }

    // Adds the pair unless the key is present; false (and nothing changed) when it is.
    bool TryAdd(K key, V value) {
        if (ContainsKey(key))
            return false;
        _index.emplace(key, _pairs.size());
        _pairs.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Adds the pair, or replaces the value of a present key in place.
    void Set(K key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        TryAdd(std::move(key), std::move(value));
    }

    bool Remove(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end())
            return false;
        std::size_t removed = found->second;
        _index.erase(found);
        _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t i = removed; i < _pairs.size(); ++i)
            _index[_pairs[i].first] = i;
        return true;
    }

    void Clear() {
        _pairs.clear();
        _index.clear();
    }
    void Reserve(std::size_t count) {
        _pairs.reserve(count);
        _index.reserve(count);
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(_pairs.size());
        for (const Pair& pair : _pairs)
            keys.push_back(pair.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(_pairs.size());
        for (const Pair& pair : _pairs)
            values.push_back(pair.second);
        return values;
    }

    const_iterator begin() const { return _pairs.begin(); }
    const_iterator end() const { return _pairs.end(); }

    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
        return a._pairs == b._pairs;
    }

private:
    std::vector<Pair> _pairs;
    std::unordered_map<K, std::size_t, Hash> _index;
};

}  // namespace TillerUtils
