#pragma once

namespace Brisa::Runner {

// Registers the component and data-asset names of this folder; safe to call twice.
void RegisterQueueComponents();

}  // namespace Brisa::Runner
