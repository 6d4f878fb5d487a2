/*
 * Sums the null backend's per-kind counters into one request total.
 */
#include "platform/haptics/HapticsBackend.h"

#include <numeric>

namespace Platform {

int NullHapticsBackend::Total() const {
    return std::accumulate(_counts.begin(), _counts.end(), 0);
}

}  // namespace Platform
