#pragma once
// Anything that carries a level: the car, weapon and drag-car models, whose level is their
// model number (car 1 is the first car body).

namespace Brisa::Game {

class ILevelledModel {
public:
    virtual ~ILevelledModel() = default;

    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
};

}  // namespace Brisa::Game
