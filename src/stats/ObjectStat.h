#pragma once
// ObjectStat<M>: a stat holding a model object M (an IObservableModel with a parameterless
// constructor, serialised through nlohmann's to_json/from_json for ordered_json: its public
// fields). Current is the model's JSON text, which the store saves.
//
//   construction, Reconstruct  empty text gives a default M; otherwise M is read from the
//                   text. Current keeps the text as given. Reconstruct keeps the model object
//                   (and its observers) and assigns the read value to it.
//   Get<M>()        the live model (a reference); any other type throws
//                   InvalidStatCastException.
//   Set<M>(model)   false when the model is the live one or equals it (operator==, when M
//                   has one); otherwise the live model takes its value, Current becomes its
//                   JSON and the stat becomes dirty.
//   Set<std::string>(json)  false when equal to Current; otherwise the live model is read
//                   from the text, Current becomes the text and the stat becomes dirty.
//   any other type  InvalidStatCastException "Cannot cast value of type X to type M".
//   PropertyChanged of the live model  Current becomes its JSON, then the stat becomes dirty.
// Malformed text throws std::invalid_argument and leaves the stat exactly as it was.

#include <concepts>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/utils/IObservableModel.h"
#include "stats/ScalarStats.h"

namespace MorStats {

template <typename M>
requires std::derived_from<M, TillerUtils::IObservableModel> && std::default_initializable<M>
class ObjectStat : public StringStat {
public:
    explicit ObjectStat(const std::string& current) : StringStat(current) {
        if (!current.empty())
            _objectModel = Parse(current);
        _token = _objectModel.PropertyChanged.Add([this] { OnPropertyChanged(); });
    }
    ~ObjectStat() override { _objectModel.PropertyChanged.Remove(_token); }

    M& ObjectModel() { return _objectModel; }
    StatType GetStatType() const override { return typeid(TillerUtils::IObservableModel); }

    void Reconstruct(const std::string& value) override {
        _objectModel = value.empty() ? M() : Parse(value);
        SetCurrentText(value);
    }

protected:
    void* LiveValue(StatType type) override {
        if (type != typeid(M))
            throw InvalidStatCastException();
        return &_objectModel;
    }

    bool SetValue(StatType type, const void* value) override {
        if (type == typeid(M))
            return SetModel(*static_cast<const M*>(value));
        if (type == typeid(std::string))
            return SetText(*static_cast<const std::string*>(value));
        throw InvalidStatCastException("Cannot cast value of type " + TypeShortName(type) +
                                       " to type " + TypeShortName(typeid(M)));
    }

private:
    static M Parse(const std::string& text) {
        try {
            return nlohmann::ordered_json::parse(text).template get<M>();
        } catch (const nlohmann::json::exception& e) {
            throw std::invalid_argument(TypeShortName(typeid(M)) +
                                        ": malformed JSON text: " + e.what());
        }
    }
    static std::string ToJson(const M& model) { return nlohmann::ordered_json(model).dump(); }

    bool SetModel(const M& model) {
        if (&model == &_objectModel)
            return false;
        if constexpr (std::equality_comparable<M>) {
            if (model == _objectModel)
                return false;
        }
        SetCurrentText(ToJson(model));
        _objectModel = model;
        return BaseStat::SetValue(typeid(M), &model);
    }

    bool SetText(const std::string& text) {
        if (text == Current())
            return false;
        _objectModel = Parse(text);
        SetCurrentText(text);
        return BaseStat::SetValue(typeid(std::string), &text);
    }

    void OnPropertyChanged() {
        SetCurrentText(ToJson(_objectModel));
        SetIsDirty(true);
    }

    M _objectModel;
    TillerUtils::EventToken _token = 0;
};

}  // namespace MorStats
