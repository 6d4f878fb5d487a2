#include "runner/controllers/queue/RegisterQueueComponents.h"

namespace Brisa::Runner {

void RegisterQueueComponents() {}

}  // namespace Brisa::Runner
