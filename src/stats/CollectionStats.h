#pragma once
// The structured stat kinds over observable collections: ListStat<T> holds an
// ObservableList<T>, DictStat<K,V> an ObservableDict<K,V>. Current is always the compact
// JSON text of the live collection ({"_list":[…]}, {"_keys":[…],"_values":[…]}), and that
// text is what the store saves.
//
//   construction and Reconstruct  empty text gives an empty collection; a ListStat also
//                   accepts a bare JSON array ("[1,2]"). Current becomes the normalised
//                   text. Reconstruct keeps the live collection object (and the observers
//                   of its Changed) and replaces its items; it marks nothing dirty.
//   Get<C>()        C must be exactly the collection type; returns the live collection.
//   Set<std::string>(json)  only strings are accepted. Equal to Current: false. Otherwise
//                   the text must be the object form; the live collection is cleared and
//                   refilled (its own observers hear every step), Current becomes the
//                   normalised text, and the stat becomes dirty once.
//   a change made in place on the live collection updates Current, then marks the stat
//                   dirty (raising Changed), so an observer of Changed reads the new text.
// Malformed text throws std::invalid_argument and leaves the stat exactly as it was.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/utils/ObservableDict.h"
#include "framework/utils/ObservableList.h"
#include "stats/ScalarStats.h"

namespace MorStats {
namespace Detail {

template <typename Collection>
struct CollectionForm;

template <typename T>
struct CollectionForm<TillerUtils::ObservableList<T>> {
    static std::string Wrapped(const std::string& text) {
        return text.find("_list") == std::string::npos ? "{\"_list\" : " + text + "}" : text;
    }
    static void Refill(TillerUtils::ObservableList<T>& live,
                       const TillerUtils::ObservableList<T>& parsed) {
        live.Clear();
        for (const T& item : parsed)
            live.Add(item);
    }
};

template <typename K, typename V>
struct CollectionForm<TillerUtils::ObservableDict<K, V>> {
    static std::string Wrapped(const std::string& text) { return text; }
    static void Refill(TillerUtils::ObservableDict<K, V>& live,
                       const TillerUtils::ObservableDict<K, V>& parsed) {
        live.Clear();
        for (const auto& [key, value] : parsed)
            live.Add(key, value);
    }
};

template <typename Collection>
class CollectionStat : public StringStat {
    using Form = CollectionForm<Collection>;

public:
    ~CollectionStat() override { _live.Changed.Remove(_token); }

    StatType GetStatType() const override { return typeid(Collection); }

    void Reconstruct(const std::string& value) override {
        _live = ParseStored(value);
        SetCurrentText(_live.ToJson());
    }

protected:
    explicit CollectionStat(const std::string& current)
        : StringStat(std::string()), _live(ParseStored(current)) {
        SetCurrentText(_live.ToJson());
        _token = _live.Changed.Add([this] { OnCollectionChanged(); });
    }

    void* LiveValue(StatType type) override {
        if (type != typeid(Collection))
            throw InvalidStatCastException();
        return &_live;
    }

    bool SetValue(StatType type, const void* value) override {
        if (type != typeid(std::string))
            throw InvalidStatCastException();
        const auto& text = *static_cast<const std::string*>(value);
        if (text == Current())
            return false;
        Collection parsed = Parse(text);
        _refilling = true;
        Form::Refill(_live, parsed);
        _refilling = false;
        SetCurrentText(_live.ToJson());
        return BaseStat::SetValue(type, value);
    }

private:
    static Collection ParseStored(const std::string& text) {
        return text.empty() ? Collection() : Parse(Form::Wrapped(text));
    }
    static Collection Parse(const std::string& text) {
        try {
            return Collection::FromJson(text);
        } catch (const nlohmann::json::exception& e) {
            throw std::invalid_argument(TypeShortName(typeid(Collection)) +
                                        ": malformed JSON text: " + e.what());
        }
    }

    void OnCollectionChanged() {
        if (_refilling)
            return;
        SetCurrentText(_live.ToJson());
        SetIsDirty(true);
    }

    Collection _live;
    TillerUtils::EventToken _token = 0;
    bool _refilling = false;
};

}  // namespace Detail

template <typename T>
class ListStat : public Detail::CollectionStat<TillerUtils::ObservableList<T>> {
public:
    explicit ListStat(const std::string& current)
        : Detail::CollectionStat<TillerUtils::ObservableList<T>>(current) {}
};

template <typename K, typename V>
class DictStat : public Detail::CollectionStat<TillerUtils::ObservableDict<K, V>> {
public:
    explicit DictStat(const std::string& current)
        : Detail::CollectionStat<TillerUtils::ObservableDict<K, V>>(current) {}
};

}  // namespace MorStats
