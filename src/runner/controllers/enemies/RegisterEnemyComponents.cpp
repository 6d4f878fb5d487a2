#include "runner/controllers/enemies/RegisterEnemyComponents.h"

namespace Brisa::Runner {

void RegisterEnemyComponents() {}

}  // namespace Brisa::Runner
