#include "runner/controllers/endgame/RegisterEndZoneComponents.h"

namespace Brisa::Runner {

void RegisterEndZoneComponents() {}

}  // namespace Brisa::Runner
