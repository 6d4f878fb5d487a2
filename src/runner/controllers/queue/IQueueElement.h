#pragma once
// One element of a shooting element queue, as the queue sees it: a level, the pool tag it
// is spawned by, a model that can be shown or hidden without switching the element off,
// its transform in the column and the spacing it asks for.

#include <string>

#include "platform/core/Transform.h"
#include "runner/controllers/queue/Offsets.h"

namespace Brisa::Runner {

class IQueueElement {
public:
    virtual ~IQueueElement() = default;

    virtual void SetLevel(int level) = 0;
    virtual int GetLevel() const = 0;
    virtual std::string GetElementTag() const = 0;
    virtual void SetModelActive(bool isActive) = 0;
    virtual bool GetIsModelActive() const = 0;
    virtual Platform::Transform& GetTransform() = 0;
    virtual Offsets GetOffsets() const = 0;
};

}  // namespace Brisa::Runner
