#pragma once
// A dictionary that raises Changed after every change made through it, and whenever a
// model value it subscribed to raises its PropertyChanged (models held by std::shared_ptr
// or pointer, as in ObservableList). Pairs enumerate in insertion order.
//
// Change rules:
//   Add(key, value) adds and raises Changed, then subscribes to a model value; a present
//                   key throws std::invalid_argument and changes nothing.
//   Set(key, value) (the indexer's set) adds or replaces and raises Changed; subscriptions
//                   do not change.
//   Remove(key)     removes, raises Changed, unsubscribes a model value, returns true;
//                   false and no Changed for an absent key. Remove(pair) removes only when
//                   the key holds an equal value.
//   Clear()         unsubscribes every model value, empties, raises Changed once.
// The indexer's get (operator[]) of an absent key throws std::out_of_range.
// Copies, moves and destruction behave as for ObservableList.
//
// Serialised form: {"_keys":[…],"_values":[…]}. OnBeforeSerialize fills the two arrays
// from the pairs in enumeration order; OnAfterDeserialize, when both arrays are present,
// rebuilds the dictionary from them (a missing value becomes V{}, a repeated key keeps its
// last value) and then drops both arrays in every case. Rebuilding does not raise Changed
// (a restore, not a change) but subscribes to model values like Add. to_json and from_json
// go through these hooks; from_json throws nlohmann's error for JSON that is not an object.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/utils/Event.h"
#include "framework/utils/ModelSubscriptions.h"
#include "framework/utils/OrderedDictionary.h"

namespace TillerUtils {

template <typename K, typename V>
class ObservableDict {
public:
    using Pair = std::pair<K, V>;
    using Dictionary = OrderedDictionary<K, V>;
    using const_iterator = typename Dictionary::const_iterator;

    Event<> Changed;

    ObservableDict() : _subscriptions(Changed) {}
    ObservableDict(const ObservableDict& other) : _subscriptions(Changed) {
        for (const Pair& pair : other._dict)
            AddSilently(pair.first, pair.second);
    }
    ObservableDict(ObservableDict&& other) noexcept
        : Changed(std::move(other.Changed)),
          _dict(std::move(other._dict)),
          _subscriptions(std::move(other._subscriptions), Changed) {
        other._dict.Clear();
    }
    ObservableDict& operator=(const ObservableDict& other) {
        if (this != &other) {
            ObservableDict copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ObservableDict& operator=(ObservableDict&& other) noexcept {
        if (this != &other) {
            UnsubscribeAll();
            _dict = std::move(other._dict);
            other._dict.Clear();
            _subscriptions.Adopt(std::move(other._subscriptions));
        }
        return *this;
    }
    ~ObservableDict() { UnsubscribeAll(); }

    std::vector<K> Keys() const { return _dict.Keys(); }
    std::vector<V> Values() const { return _dict.Values(); }
    int Count() const { return _dict.Count(); }
    bool IsReadOnly() const { return false; }

    const V& operator[](const K& key) const {
        if (const V* value = _dict.Find(key))
            return *value;
        throw std::out_of_range("ObservableDict: the key is not present");
    }
    void Set(K key, V value) {
        _dict.Set(std::move(key), std::move(value));
        Changed.Invoke();
    }

    void Add(K key, V value) {
        if (_dict.ContainsKey(key))
            throw std::invalid_argument("ObservableDict: an item with the same key exists");
        AddSilently(std::move(key), std::move(value));
        Changed.Invoke();
    }
    void Add(Pair pair) { Add(std::move(pair.first), std::move(pair.second)); }

    bool ContainsKey(const K& key) const { return _dict.ContainsKey(key); }
    bool Contains(const Pair& pair) const {
        const V* value = _dict.Find(pair.first);
        return value && *value == pair.second;
    }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = _dict.Find(key);
        if (!found)
            return false;
        value = *found;
        return true;
    }
    const V* Find(const K& key) const { return _dict.Find(key); }

    bool Remove(const K& key) {
        const V* value = _dict.Find(key);
        if (!value)
            return false;
        Detail::ModelHandle handle = Detail::HandleOf(*value);
        _dict.Remove(key);
        Changed.Invoke();
        _subscriptions.Unsubscribe(handle);
        return true;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

    void Clear() {
        UnsubscribeAll();
        _dict.Clear();
        Changed.Invoke();
    }

    // Copies the pairs into `array` from `arrayIndex` on; throws std::out_of_range when
    // they do not fit.
    template <typename Array>
    void CopyTo(Array& array, int arrayIndex) const {
        if (arrayIndex < 0 ||
            static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(Count()) > array.size())
            throw std::out_of_range("ObservableDict::CopyTo: the array is too small");
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const Pair& pair : _dict)
            array[at++] = pair;
    }

    const_iterator begin() const { return _dict.begin(); }
    const_iterator end() const { return _dict.end(); }

    void OnBeforeSerialize() {
        _keys = _dict.Keys();
        _values = _dict.Values();
    }
    void OnAfterDeserialize();

    // The arrays of the serialised form; present only around serialisation.
    const std::optional<std::vector<K>>& SerializedKeys() const { return _keys; }
    const std::optional<std::vector<V>>& SerializedValues() const { return _values; }
    void SetSerializedArrays(std::optional<std::vector<K>> keys,
                             std::optional<std::vector<V>> values) {
        _keys = std::move(keys);
        _values = std::move(values);
    }

    // The compact JSON text {"_keys":[…],"_values":[…]}.
    std::string ToJson() const;
    // Parses the JSON text; throws nlohmann's error for text that is not a JSON object.
    static ObservableDict FromJson(std::string_view text);

private:
    void AddSilently(K key, V value) {
        Detail::ModelHandle handle = Detail::HandleOf(value);
        _dict.TryAdd(std::move(key), std::move(value));
        _subscriptions.Subscribe(handle);
    }
    void UnsubscribeAll() {
        for (const Pair& pair : _dict)
            _subscriptions.Unsubscribe(Detail::HandleOf(pair.second));
    }

    Dictionary _dict;
    std::optional<std::vector<K>> _keys;
    std::optional<std::vector<V>> _values;
    Detail::ModelSubscriptions _subscriptions;
};

template <typename K, typename V>
void ObservableDict<K, V>::OnAfterDeserialize() {
    if (_keys && _values) {
        UnsubscribeAll();
        _dict.Clear();
        _dict.Reserve(_keys->size());
        for (std::size_t i = 0; i < _keys->size(); ++i) {
            V value = i < _values->size() ? (*_values)[i] : V{};
            if (V* present = _dict.Find((*_keys)[i])) {
                _subscriptions.Unsubscribe(Detail::HandleOf(*present));
                _dict.Remove((*_keys)[i]);
            }
            AddSilently((*_keys)[i], std::move(value));
        }
    }
    _keys.reset();
    _values.reset();
}

template <typename BasicJsonType, typename K, typename V>
void to_json(BasicJsonType& json, const ObservableDict<K, V>& dict) {
    json = BasicJsonType::object();
    json["_keys"] = dict.Keys();
    json["_values"] = dict.Values();
}

template <typename BasicJsonType, typename K, typename V>
void from_json(const BasicJsonType& json, ObservableDict<K, V>& dict) {
    if (!json.is_object())
        (void)json.at("_keys");  // throws nlohmann's type error naming the JSON kind
    std::optional<std::vector<K>> keys;
    std::optional<std::vector<V>> values;
    if (json.contains("_keys"))
        keys = json.at("_keys").template get<std::vector<K>>();
    if (json.contains("_values"))
        values = json.at("_values").template get<std::vector<V>>();
    dict.SetSerializedArrays(std::move(keys), std::move(values));
    dict.OnAfterDeserialize();
}

template <typename K, typename V>
std::string ObservableDict<K, V>::ToJson() const {
    nlohmann::ordered_json json = *this;
    return json.dump();
}

template <typename K, typename V>
ObservableDict<K, V> ObservableDict<K, V>::FromJson(std::string_view text) {
    ObservableDict dict;
    nlohmann::ordered_json::parse(text).get_to(dict);
    return dict;
}

}  // namespace TillerUtils
