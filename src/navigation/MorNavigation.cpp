// The type is header-only; it registers itself from this object file, which the build
// links whole.
#include "navigation/MorNavigation.h"
