#pragma once
// QueueElementBase: the base of the small shooting elements that ride in a queue behind
// the player car. It sits on the root of a pooled element object whose visible parts hang
// under one `_model` child, so the queue can hide an element (its spare) without
// switching the element itself off.
//
// The queue sets the element's level and range; everything else is editor data.
//   GetElementTag()    `_poolTag`, the pool tag copies of this element are taken by;
//   SetModelActive(b)  switches `_model`'s object on or off; GetIsModelActive() reads
//                      whether it is active in the scene (false while the element is off);
//   GetTransform()     the element's own transform (its place in the column);
//   GetDamage()        always 5; GetBulletTag() `_bulletTag`; Set/GetRange `_range`.
//
// Leaving service: when the element is switched off (sent back to the pool) its own
// pending calls end, so a copy handed out again never finishes the previous owner's work.
//
// Configuration error, one error line on the first frame: no `_model` (the element then
// never shows or hides anything).
//
// Editor fields: "_poolTag", "_bulletTag", "_model" (a child), "_offsets"
// ({"frontOffset", "backOffset", "sideOffset"}).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "runner/controllers/IAttackingElement.h"
#include "runner/controllers/queue/IQueueElement.h"

namespace Brisa::Runner {

class QueueElementBase : public Platform::Behaviour,
                         public IQueueElement,
                         public IAttackingElement {
public:
    static constexpr float Damage = 5.0f;

    void SetLevel(int level) override { _level = level; }
    int GetLevel() const override { return _level; }
    std::string GetElementTag() const override { return _poolTag; }
    void SetModelActive(bool isActive) override;
    bool GetIsModelActive() const override;
    using Platform::Behaviour::GetTransform;
    Platform::Transform& GetTransform() override { return Platform::Behaviour::GetTransform(); }
    Offsets GetOffsets() const override { return _offsets; }
    // Editor data; settable for tools and tests.
    void SetOffsets(const Offsets& offsets) { _offsets = offsets; }

    float GetDamage() const override { return Damage; }
    void SetRange(float range) override { _range = range; }
    float GetRange() const override { return _range; }
    std::string GetBulletTag() const override { return _bulletTag; }

    void Start() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    std::string _poolTag;
    std::string _bulletTag;
    Platform::Ref<Platform::Transform> _model;
    Offsets _offsets;
    int _level = 0;
    float _range = 0;
};

}  // namespace Brisa::Runner
