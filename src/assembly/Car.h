#pragma once
// A runner car model. Editor fields, besides the level: "_carBody" (the body that tilts
// while steering), "_tiresToRotate" (spun while driving), "_tires", "_tireTrackSpawners"
// (tire-track trails). The lists start empty; the accessors return the fields as they are.

#include <vector>

#include "assembly/LeveledItemBase.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class Car : public LeveledItemBase {
public:
    using TransformList = std::vector<Platform::Ref<Platform::Transform>>;

    const Platform::Ref<Platform::Transform>& GetCarBody() const { return _carBody; }
    const TransformList& GetTiresToRotate() const { return _tiresToRotate; }
    const TransformList& GetTires() const { return _tires; }
    const std::vector<Platform::Ref<Platform::TrailRenderer>>& GetTireTrackSpawners() const {
        return _tireTrackSpawners;
    }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Transform> _carBody;
    TransformList _tiresToRotate;
    TransformList _tires;
    std::vector<Platform::Ref<Platform::TrailRenderer>> _tireTrackSpawners;
};

inline const Platform::ComponentType<Car> kCarComponentType{"Car"};

}  // namespace Brisa::Game
