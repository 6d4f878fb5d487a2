#pragma once
// A model object that announces changes to its own fields through PropertyChanged.
// A model raises PropertyChanged.Invoke() after it changed; observable collections and the
// stat store subscribe to it.
//
// The observer list follows Event's rules: a copy of a model starts without observers and
// assigning a model keeps the target's observers, so a plain record can derive from this
// and still be copied and assigned freely. Observable collections hold models by
// reference (std::shared_ptr or a pointer), never by value.

#include <memory>
#include <type_traits>

#include "framework/utils/Event.h"

namespace TillerUtils {

class IObservableModel {
public:
    virtual ~IObservableModel() = default;

    Event<> PropertyChanged;

protected:
    IObservableModel() = default;
    IObservableModel(const IObservableModel&) = default;
    IObservableModel(IObservableModel&&) = default;
    IObservableModel& operator=(const IObservableModel&) = default;
    IObservableModel& operator=(IObservableModel&&) = default;
};

namespace Detail {

template <typename T>
struct PointeeOf {
    using Type = void;
};
template <typename U>
struct PointeeOf<U*> {
    using Type = U;
};
template <typename U>
struct PointeeOf<std::shared_ptr<U>> {
    using Type = U;
};

// The model behind a collection item, or null when the item is not one: items held by
// pointer or std::shared_ptr whose type is a model, or a polymorphic type that may be one.
template <typename T>
IObservableModel* AsModel(const T& item) {
    using Pointee = std::remove_cv_t<typename PointeeOf<T>::Type>;
    static_assert(!std::is_base_of_v<IObservableModel, T>,
                  "Hold models in observable collections by std::shared_ptr or pointer; a "
                  "model copied into the collection would not be the one that changes.");
    if constexpr (std::is_void_v<Pointee>) {
        return nullptr;
    } else {
        Pointee* raw = nullptr;
        if constexpr (std::is_pointer_v<T>)
            raw = const_cast<Pointee*>(item);  // subscribing is not a change of the model
        else
            raw = const_cast<Pointee*>(item.get());
        if (!raw)
            return nullptr;
        if constexpr (std::is_base_of_v<IObservableModel, Pointee>) {
            return raw;
        } else if constexpr (std::is_polymorphic_v<Pointee>) {
            return dynamic_cast<IObservableModel*>(raw);
        } else {
            return nullptr;
        }
    }
}

}  // namespace Detail

}  // namespace TillerUtils
