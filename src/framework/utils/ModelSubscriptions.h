#pragma once
// How an observable collection listens to the models it holds: each subscription adds one
// observer to the model's PropertyChanged that raises the collection's Changed.
//
// A model subscribed twice (added twice) raises the collection twice; Unsubscribe removes
// the latest subscription of that model. Observers left in models outlive nothing: they
// reach the collection through a shared anchor that dies with it (or follows it when it is
// moved), so a model that outlives its former collection raises into the void. Models held
// by std::shared_ptr are also watched weakly: their records are dropped once they die, and
// the observers of those still alive are removed when the collection goes.

#include <memory>
#include <utility>
#include <vector>

#include "framework/utils/IObservableModel.h"

namespace TillerUtils::Detail {

struct ModelHandle {
    IObservableModel* model = nullptr;
    std::weak_ptr<const void> lifetime;  // empty for models held by plain pointer
    bool watched = false;                // lifetime is meaningful
};

template <typename T>
ModelHandle HandleOf(const T& item) {
    ModelHandle handle{AsModel(item), {}, false};
    if constexpr (!std::is_pointer_v<T> && !std::is_void_v<typename PointeeOf<T>::Type>) {
        if (handle.model) {
            handle.lifetime = std::shared_ptr<const void>(item, item.get());
            handle.watched = true;
        }
    }
    return handle;
}

class ModelSubscriptions {
public:
    explicit ModelSubscriptions(Event<>& changed)
        : _anchor(std::make_shared<Anchor>(Anchor{&changed})) {}
    // Takes over the subscriptions of `other`, which now raise `changed`.
    ModelSubscriptions(ModelSubscriptions&& other, Event<>& changed)
        : _anchor(std::move(other._anchor)), _records(std::move(other._records)) {
        Event<>* previous = _anchor->changed;
        _anchor->changed = &changed;
        other._anchor = std::make_shared<Anchor>(Anchor{previous});
        other._records.clear();
    }
    ModelSubscriptions(const ModelSubscriptions&) = delete;
    ModelSubscriptions& operator=(const ModelSubscriptions&) = delete;
    ~ModelSubscriptions() { ReleaseWatched(); }

    void Subscribe(const ModelHandle& handle) {
        if (!handle.model)
            return;
        std::erase_if(_records, [](const Record& record) {
            return record.handle.watched && record.handle.lifetime.expired();
        });
        std::weak_ptr<Anchor> anchor = _anchor;
        EventToken token = handle.model->PropertyChanged.Add([anchor] {
            if (auto alive = anchor.lock())
                alive->changed->Invoke();
        });
        _records.push_back({handle, token});
    }

    void Unsubscribe(const ModelHandle& handle) {
        if (!handle.model)
            return;
        for (auto it = _records.rbegin(); it != _records.rend(); ++it) {
            if (it->handle.model != handle.model)
                continue;
            if (!it->handle.watched || !it->handle.lifetime.expired())
                handle.model->PropertyChanged.Remove(it->token);
            _records.erase(std::next(it).base());
            return;
        }
    }

    // Takes over the subscriptions of `other` after dropping this one's own records (the
    // observers they left behind go quiet with this anchor).
    void Adopt(ModelSubscriptions&& other) {
        ReleaseWatched();
        Event<>* changed = _anchor->changed;
        Event<>* otherChanged = other._anchor->changed;
        _anchor = std::move(other._anchor);
        _anchor->changed = changed;
        _records = std::move(other._records);
        other._anchor = std::make_shared<Anchor>(Anchor{otherChanged});
        other._records.clear();
    }

    int Count() const { return static_cast<int>(_records.size()); }

private:
    // Removes the observers left in models that are known to be alive; those in models
    // held by plain pointer stay behind, quiet once the anchor is gone.
    void ReleaseWatched() {
        for (const Record& record : _records) {
            if (!record.handle.watched)
                continue;
            if (auto alive = record.handle.lifetime.lock())
                record.handle.model->PropertyChanged.Remove(record.token);
        }
        _records.clear();
    }

    struct Anchor {
        Event<>* changed;
    };
    struct Record {
        ModelHandle handle;
        EventToken token;
    };

    std::shared_ptr<Anchor> _anchor;
    std::vector<Record> _records;
};

}  // namespace TillerUtils::Detail
