#pragma once
// Offsets: the spacing one queue element asks for in the column.
//
// `frontOffset` and `backOffset` are the room the element needs ahead of and behind its
// own origin along the column (local −z); two neighbours stand back-of-the-front-one +
// front-of-the-back-one apart. `sideOffset` is how far to the side of the car the column
// has to ride so that this element clears the car body.
//
// Editor fields (a record inside an element): "frontOffset", "backOffset", "sideOffset".

#include "platform/core/FieldVisitor.h"

namespace Brisa::Runner {

struct Offsets {
    float frontOffset = 0;
    float backOffset = 0;
    float sideOffset = 0;

    void Reflect(Platform::FieldVisitor& visitor) {
        Platform::Field(visitor, "frontOffset", frontOffset);
        Platform::Field(visitor, "backOffset", backOffset);
        Platform::Field(visitor, "sideOffset", sideOffset);
    }
};

}  // namespace Brisa::Runner
