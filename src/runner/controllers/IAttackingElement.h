#pragma once
// Something that knows its bullet: the damage it deals, how far it flies and the pool tag
// of the bullet object.

#include <string>

namespace Brisa::Runner {

class IAttackingElement {
public:
    virtual ~IAttackingElement() = default;

    virtual float GetDamage() const = 0;
    virtual void SetRange(float range) = 0;
    virtual float GetRange() const = 0;
    virtual std::string GetBulletTag() const = 0;
};

}  // namespace Brisa::Runner
