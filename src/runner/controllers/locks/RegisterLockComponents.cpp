#include "runner/controllers/locks/RegisterLockComponents.h"

namespace Brisa::Runner {

void RegisterLockComponents() {}

}  // namespace Brisa::Runner
