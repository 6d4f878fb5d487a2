#pragma once
// Dictionaries that live in editor data as two parallel arrays, m_keys and m_values.
//
//   SerializableDictionaryBase                      non-generic root (Storage, Dictionary)
//   SerializableDictionaryBaseT<K, V, Storage>      the dictionary over m_dict plus the two
//                                                   arrays; SetValue/GetValue convert
//                                                   between a value and its stored form
//   SerializableDictionary<K, V>                    values stored as they are
//   SerializableDictionary<K, V, Storage>           values wrapped in a Storage type with
//                                                   one field `data` (for values the
//                                                   editor data cannot hold directly, such
//                                                   as lists); derive the wrapper from
//                                                   SerializableDictionaryStorage<V>
//
// Concrete dictionaries derive from one of the last two:
//     class PanelBlackListDictionary
//         : public SerializableDictionary<std::string, std::vector<std::string>,
//                                         SerializableDictionaryStorage<...>> {};
//
// Serialisation: OnBeforeSerialize makes both arrays from the pairs (values through
// SetValue). OnAfterDeserialize, only when both arrays are present and of equal length,
// rebuilds m_dict from them in order (a repeated key keeps its last value) and drops both
// arrays; otherwise the dictionary stays as it was and the arrays stay too.
// Reflect(visitor) lists m_keys and m_values as editor fields between the two hooks, so
// loading, saving, cloning and reference remapping all see the pairs. The JSON form is
// {"m_keys":[…],"m_values":[…]}, with each wrapped value as {"data":…}.
//
// The full dictionary interface forwards to m_dict: Get throws std::out_of_range for an
// absent key and Add throws std::invalid_argument for a present one, as a dictionary does.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/utils/OrderedDictionary.h"
#include "platform/core/FieldVisitor.h"

namespace TillerUtils {

class SerializableDictionaryBase {
public:
    // Root of the wrappers that hold one value in the editor data.
    class Storage {
    public:
        virtual ~Storage() = default;
    };
    // The plain dictionary behind every serializable dictionary.
    template <typename TKey, typename TValue>
    using Dictionary = OrderedDictionary<TKey, TValue>;

    virtual ~SerializableDictionaryBase() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

// The wrapper of one stored value.
template <typename T>
class SerializableDictionaryStorage : public SerializableDictionaryBase::Storage {
public:
    T data{};

    void Reflect(Platform::FieldVisitor& visitor) { Platform::Field(visitor, "data", data); }
};

template <typename TKey, typename TValue, typename TValueStorage>
class SerializableDictionaryBaseT : public SerializableDictionaryBase {
public:
    using Pair = std::pair<TKey, TValue>;
    using DictionaryType = Dictionary<TKey, TValue>;
    using const_iterator = typename DictionaryType::const_iterator;

    int Count() const { return m_dict.Count(); }
    bool IsReadOnly() const { return false; }
    std::vector<TKey> Keys() const { return m_dict.Keys(); }
    std::vector<TValue> Values() const { return m_dict.Values(); }

    const TValue& operator[](const TKey& key) const {
        if (const TValue* value = m_dict.Find(key))
            return *value;
        throw std::out_of_range("SerializableDictionary: the key is not present");
    }
    void Set(TKey key, TValue value) { m_dict.Set(std::move(key), std::move(value)); }
    void Add(TKey key, TValue value) {
        if (!m_dict.TryAdd(std::move(key), std::move(value)))
            throw std::invalid_argument("SerializableDictionary: an item with the same key exists");
    }
    void Add(Pair pair) { Add(std::move(pair.first), std::move(pair.second)); }
    bool ContainsKey(const TKey& key) const { return m_dict.ContainsKey(key); }
    bool Contains(const Pair& pair) const {
        const TValue* value = m_dict.Find(pair.first);
        return value && *value == pair.second;
    }
    bool Remove(const TKey& key) { return m_dict.Remove(key); }
    bool Remove(const Pair& pair) { return Contains(pair) && m_dict.Remove(pair.first); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = m_dict.Find(key);
        if (!found)
            return false;
        value = *found;
        return true;
    }
    // Null when absent; valid until the dictionary next changes.
    const TValue* Find(const TKey& key) const { return m_dict.Find(key); }
    TValue* Find(const TKey& key) { return m_dict.Find(key); }
    void Clear() { m_dict.Clear(); }

    template <typename Array>
    void CopyTo(Array& array, int arrayIndex) const {
        if (arrayIndex < 0 ||
            static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(Count()) > array.size())
            throw std::out_of_range("SerializableDictionary::CopyTo: the array is too small");
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const Pair& pair : m_dict)
            array[at++] = pair;
    }

    const_iterator begin() const { return m_dict.begin(); }
    const_iterator end() const { return m_dict.end(); }

    // Replaces every pair by those of `dict` (any range of key/value pairs).
    template <typename Pairs>
    void CopyFrom(const Pairs& dict) {
        m_dict.Clear();
        for (const auto& [key, value] : dict)
            m_dict.Set(key, value);
    }

    void OnBeforeSerialize() override {
        m_keys = m_dict.Keys();
        m_values = StoredValues();
    }

    void OnAfterDeserialize() override {
        if (!m_keys || !m_values || m_keys->size() != m_values->size())
            return;
        m_dict.Clear();
        m_dict.Reserve(m_keys->size());
        for (std::size_t i = 0; i < m_keys->size(); ++i)
            m_dict.Set((*m_keys)[i], GetValue(*m_values, i));
        m_keys.reset();
        m_values.reset();
    }

    void Reflect(Platform::FieldVisitor& visitor) {
        OnBeforeSerialize();
        Platform::Field(visitor, "m_keys", *m_keys);
        Platform::Field(visitor, "m_values", *m_values);
        OnAfterDeserialize();
    }

    // The values in their stored form, in enumeration order.
    std::vector<TValueStorage> StoredValues() const {
        std::vector<TValueStorage> values(static_cast<std::size_t>(Count()));
        std::size_t i = 0;
        for (const Pair& pair : m_dict)
            SetValue(values, i++, pair.second);
        return values;
    }

    // The compact JSON text {"m_keys":[…],"m_values":[…]} of the current pairs.
    std::string ToJson() const {
        nlohmann::ordered_json json = *this;
        return json.dump();
    }

    // The serialised arrays; present only around serialisation (or after a failed read).
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;

protected:
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t i,
                          const TValue& value) const = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const = 0;

    DictionaryType m_dict;
};

template <typename TKey, typename TValue, typename TValueStorage = TValue>
class SerializableDictionary : public SerializableDictionaryBaseT<TKey, TValue, TValueStorage> {
    static constexpr bool kWrapped = !std::is_same_v<TValue, TValueStorage>;
    static_assert(!kWrapped ||
                      std::is_base_of_v<SerializableDictionaryBase::Storage, TValueStorage>,
                  "A wrapped value's storage derives from SerializableDictionaryStorage<TValue>");

protected:
    void SetValue(std::vector<TValueStorage>& storage, std::size_t i,
                  const TValue& value) const override {
        if constexpr (kWrapped) {
            TValueStorage wrapper;
            wrapper.data = value;
            storage[i] = std::move(wrapper);
        } else {
            storage[i] = value;
        }
    }
    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const override {
        if constexpr (kWrapped)
            return storage[i].data;
        else
            return storage[i];
    }
};

template <typename BasicJsonType, typename T>
void to_json(BasicJsonType& json, const SerializableDictionaryStorage<T>& storage) {
    json = BasicJsonType::object();
    json["data"] = storage.data;
}

template <typename BasicJsonType, typename T>
void from_json(const BasicJsonType& json, SerializableDictionaryStorage<T>& storage) {
    json.at("data").get_to(storage.data);
}

// Writes the arrays of the current pairs (what OnBeforeSerialize would make).
template <typename BasicJsonType, typename TKey, typename TValue, typename TValueStorage>
void to_json(BasicJsonType& json,
             const SerializableDictionaryBaseT<TKey, TValue, TValueStorage>& dict) {
    json = BasicJsonType::object();
    json["m_keys"] = dict.Keys();
    json["m_values"] = dict.StoredValues();
}

// Reads the arrays present in `json`, then runs OnAfterDeserialize; JSON that is not an
// object throws nlohmann's type error.
template <typename BasicJsonType, typename TKey, typename TValue, typename TValueStorage>
void from_json(const BasicJsonType& json,
               SerializableDictionaryBaseT<TKey, TValue, TValueStorage>& dict) {
    if (!json.is_object())
        (void)json.at("m_keys");
    dict.m_keys.reset();
    dict.m_values.reset();
    if (json.contains("m_keys"))
        dict.m_keys = json.at("m_keys").template get<std::vector<TKey>>();
    if (json.contains("m_values"))
        dict.m_values = json.at("m_values").template get<std::vector<TValueStorage>>();
    dict.OnAfterDeserialize();
}

}  // namespace TillerUtils
