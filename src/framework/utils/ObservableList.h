#pragma once
// A list that raises Changed after every change made through it, and also whenever a model
// item it subscribed to (IObservableModel held by std::shared_ptr or pointer) raises its
// PropertyChanged. The stat store keeps its list stats in one and saves them on Changed.
//
// Change rules:
//   Add(item)       appends, raises Changed, then subscribes to the item if it is a model.
//   Remove(item)    removes the first equal item; false and no Changed when none is equal;
//                   otherwise raises Changed, unsubscribes the item, returns true.
//   RemoveAt(i)     removes and raises Changed; the item stays subscribed, so a change in
//                   it still raises this list's Changed.
//   Set(i, item)    (the indexer's set) replaces and raises Changed; subscriptions stay.
//   Clear()         unsubscribes every model item, empties the list, raises Changed once.
// An index out of range throws std::out_of_range, as std::vector::at does.
//
// Copying takes the items (subscribing to the models among them) but no observers.
// Moving takes the items with their subscriptions; a moved-into list also takes the
// observers of Changed, while assignment keeps the target's own. Neither raises Changed.
// Destruction releases the subscriptions without raising Changed: the observers of a list
// that is going away are not told about its emptying.
//
// JSON form: {"_list":[…]} through nlohmann's to_json/from_json (any nlohmann json type).
// Reading replaces the items without raising Changed (a restore, not a change); an object
// without "_list" gives an empty list; anything else throws nlohmann's error.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/utils/Event.h"
#include "framework/utils/ModelSubscriptions.h"

namespace TillerUtils {

template <typename T>
class ObservableList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using const_reference = typename std::vector<T>::const_reference;

    Event<> Changed;

    ObservableList() : _subscriptions(Changed) {}
    ObservableList(const ObservableList& newList) : _subscriptions(Changed) {
        for (const T& item : newList._list)
            AddSilently(item);
    }
    ObservableList(ObservableList&& other) noexcept
        : Changed(std::move(other.Changed)),
          _list(std::move(other._list)),
          _subscriptions(std::move(other._subscriptions), Changed) {
        other._list.clear();
    }
    ObservableList& operator=(const ObservableList& other) {
        if (this != &other) {
            ObservableList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ObservableList& operator=(ObservableList&& other) noexcept {
        if (this != &other) {
            UnsubscribeAll();
            _list = std::move(other._list);
            other._list.clear();
            _subscriptions.Adopt(std::move(other._subscriptions));
        }
        return *this;
    }
    ~ObservableList() { UnsubscribeAll(); }

    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }

    const_reference operator[](int index) const { return _list[CheckedIndex(index)]; }
    void Set(int index, T item) {
        _list[CheckedIndex(index)] = std::move(item);
        Changed.Invoke();
    }

    void Add(T item) {
        _list.push_back(std::move(item));
        Changed.Invoke();
        _subscriptions.Subscribe(Detail::HandleOf(_list.back()));
    }

    bool Remove(const T& item) {
        for (auto it = _list.begin(); it != _list.end(); ++it) {
            if (!(*it == item))
                continue;
            Detail::ModelHandle handle = Detail::HandleOf(*it);
            _list.erase(it);
            Changed.Invoke();
            _subscriptions.Unsubscribe(handle);
            return true;
        }
        return false;
    }

    void RemoveAt(int index) {
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
        Changed.Invoke();
    }

    void Clear() {
        UnsubscribeAll();
        _list.clear();
        Changed.Invoke();
    }

    bool Contains(const T& item) const {
        for (const T& present : _list) {
            if (present == item)
                return true;
        }
        return false;
    }

    // Copies the items into `array` from `arrayIndex` on; throws std::out_of_range when
    // they do not fit.
    template <typename Array>
    void CopyTo(Array& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _list.size() > array.size())
            throw std::out_of_range("ObservableList::CopyTo: the array is too small");
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const T& item : _list)
            array[at++] = item;
    }

    const_iterator begin() const { return _list.begin(); }
    const_iterator end() const { return _list.end(); }
    const std::vector<T>& Items() const { return _list; }

    // Replaces the items without raising Changed (used when reading the JSON form).
    void Restore(std::vector<T> items) {
        UnsubscribeAll();
        _list.clear();
        for (T& item : items)
            AddSilently(std::move(item));
    }

    // The compact JSON text {"_list":[…]}.
    std::string ToJson() const;
    // Parses the JSON text; throws nlohmann's error for text that is not JSON of this form.
    static ObservableList FromJson(std::string_view text);

private:
    std::size_t CheckedIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _list.size())
            throw std::out_of_range("ObservableList: index " + std::to_string(index) +
                                    " is out of range");
        return static_cast<std::size_t>(index);
    }
    void AddSilently(T item) {
        _list.push_back(std::move(item));
        _subscriptions.Subscribe(Detail::HandleOf(_list.back()));
    }
    void UnsubscribeAll() {
        for (auto it = _list.rbegin(); it != _list.rend(); ++it)
            _subscriptions.Unsubscribe(Detail::HandleOf(*it));
    }

    std::vector<T> _list;
    Detail::ModelSubscriptions _subscriptions;
};

template <typename BasicJsonType, typename T>
void to_json(BasicJsonType& json, const ObservableList<T>& list) {
    json = BasicJsonType::object();
    json["_list"] = list.Items();
}

template <typename BasicJsonType, typename T>
void from_json(const BasicJsonType& json, ObservableList<T>& list) {
    std::vector<T> items;
    if (!json.is_object() || json.contains("_list"))
        json.at("_list").get_to(items);
    list.Restore(std::move(items));
}

template <typename T>
std::string ObservableList<T>::ToJson() const {
    nlohmann::ordered_json json = *this;
    return json.dump();
}

template <typename T>
ObservableList<T> ObservableList<T>::FromJson(std::string_view text) {
    ObservableList list;
    nlohmann::ordered_json::parse(text).get_to(list);
    return list;
}

}  // namespace TillerUtils
