/*
 * Hands out floating-text objects from a pool keyed by template. Spawn and SpawnText get a placed,
 * active copy from Show, which prefers an idle one over a new one, and then play it. A copy
 * becomes reusable when its object is inactive, which DamageNumber brings about at the end of its
 * fade, so nothing is returned explicitly.
 */
#include "runner/views/DamageNumberSpawner.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/resources/Instantiate.h"

namespace Brisa::Runner {

DamageNumber* DamageNumberSpawner::Show(Platform::GameObject& effectTemplate,
                                        const Platform::Vector3& position) {
    DamageNumber* number = TakeIdleCopy(effectTemplate);
    if (!number)
        number = MakeCopy(effectTemplate);
    if (!number)
        return nullptr;
    // Placed before the caller plays it, because DamageNumber takes its starting point or follow
    // offset from the current position.
    number->GetTransform().SetPosition(position);
    number->GetGameObject().SetActive(true);
    return number;
}

DamageNumber* DamageNumberSpawner::Spawn(Platform::GameObject& effectTemplate,
                                         const Platform::Vector3& position, float amount,
                                         Platform::Transform* follow) {
    DamageNumber* number = Show(effectTemplate, position);
    if (number)
        number->Play(amount, follow);
    return number;
}

DamageNumber* DamageNumberSpawner::SpawnText(Platform::GameObject& effectTemplate,
                                             const Platform::Vector3& position,
                                             const std::string& text, const Platform::Color& color,
                                             Platform::Transform* follow) {
    // The free spot is worked out before Show activates a copy; afterwards the new copy would
    // itself count as a showing text.
    DamageNumber* number = Show(effectTemplate, AboveShowingTexts(effectTemplate, position));
    if (number)
        number->PlayText(text, follow, color);
    return number;
}

Platform::Vector3 DamageNumberSpawner::AboveShowingTexts(const Platform::GameObject& effectTemplate,
                                                         Platform::Vector3 position) const {
    const auto* label = effectTemplate.GetComponentInChildren<Platform::WorldLabel>(true);
    if (!label)
        return position;
    // A label size of 0.5 at a y scale of 2 gives a line of 0.5 × 2 × 1.15 = 1.15 units.
    const float line = label->size() * effectTemplate.GetTransform().LocalScale().y * kLineSpacing;
    // Raising the text past one copy can bring it into another already checked, so the scan
    // repeats until nothing moves it. It ends because each move strictly increases y and clears
    // the copy that caused it.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Copy& copy : _copies) {
            if (copy.source.Get() != &effectTemplate || !copy.number ||
                !copy.number->GetGameObject().ActiveSelf())
                continue;
            const Platform::Vector3 at = copy.number->GetTransform().Position();
            const float across = std::hypot(at.x - position.x, at.z - position.z);
            // With a line of 1.15 and a text now at y = 2, a new one at 2.5 overlaps and goes to
            // 3.15; one at 3.15 or higher stays.
            if (across < kSamePlace && position.y < at.y + line && at.y < position.y + line) {
                position.y = at.y + line;
                moved = true;
            }
        }
    }
    return position;
}

DamageNumber* DamageNumberSpawner::TakeIdleCopy(const Platform::GameObject& effectTemplate) {
    // Entries whose number is gone are dropped first, so the loop below can dereference
    // copy.number without a test.
    std::erase_if(_copies, [](const Copy& copy) { return !copy.number; });
    for (const Copy& copy : _copies) {
        if (copy.source.Get() == &effectTemplate && !copy.number->GetGameObject().ActiveSelf())
            return copy.number.Get();
    }
    return nullptr;
}

DamageNumber* DamageNumberSpawner::MakeCopy(Platform::GameObject& effectTemplate) {
    // Checked before instantiating, so a bad template leaves no stray object behind.
    if (!effectTemplate.GetComponent<DamageNumber>()) {
        Platform::Debug::LogError("DamageNumberSpawner: " + effectTemplate.name() +
                                  " has no DamageNumber component");
        return nullptr;
    }
    Platform::GameObject& object = Platform::Instantiate(effectTemplate, &GetTransform());
    DamageNumber* number = object.GetComponent<DamageNumber>();
    // The template's address is the pool key that later lookups compare, so equal-looking
    // templates do not share copies.
    _copies.push_back({&effectTemplate, number});
    return number;
}

}  // namespace Brisa::Runner
