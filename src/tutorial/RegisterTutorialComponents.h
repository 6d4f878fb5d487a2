#pragma once

namespace Brisa::Tutorial {

// Registers the tutorial components under their type names (safe to call more than once).
// The older kit's controller is registered as "TutorialController".
void RegisterTutorialComponents();

}  // namespace Brisa::Tutorial
