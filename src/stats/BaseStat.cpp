/*
 * Base behaviour shared by the stat kinds: typed reads throw unless a kind overrides them.
 */
#include "stats/BaseStat.h"

namespace MorStats {

void BaseStat::SetIsDirty(bool isDirty) {
    // Stored before Changed is raised, so observers calling IsDirty() see true.
    _isDirty = isDirty;
    if (isDirty)
        Changed.Invoke();
}

void BaseStat::ValidateType(StatType type) const {
    if (type != GetStatType())
        throw InvalidStatCastException();
}

void BaseStat::CopyValue(StatType, void*) const {
    throw InvalidStatCastException();
}

void* BaseStat::LiveValue(StatType) {
    throw InvalidStatCastException();
}

bool BaseStat::SetValue(StatType, const void*) {
    SetIsDirty(true);
    return true;
}

}  // namespace MorStats
