/*
 * Builds the message texts of the stat store's exceptions; each constructor hands its finished
 * text to std::runtime_error, which keeps it for what().
 */
#include "stats/StatErrors.h"

#include <fmt/format.h>

#include "stats/StatTypes.h"

namespace MorStats {

// The key is copied into `_key`, so Key() stays usable after the caller's view is gone.
StatNotFoundException::StatNotFoundException(std::string_view statKey)
    : std::runtime_error(fmt::format("No stat is registered under the key '{}'", statKey)),
      _key(statKey) {}

InvalidStatCastException::InvalidStatCastException()
    : std::runtime_error("Specified cast is not valid.") {}

InvalidStatCastException::InvalidStatCastException(const std::string& message)
    : std::runtime_error(message) {}

CustomStatException::CustomStatException(std::type_index requestedType)
    : std::runtime_error(
          fmt::format("Given Type: {} is NOT numerical", TypeShortName(requestedType))) {}

}  // namespace MorStats
