#pragma once
// Typed entries of the preference store for the stat store. The store itself knows int,
// float and string entries; bool and 64-bit entries are kept in those:
//
//   bool   an int entry holding 0 (false) or 1 (true). An int entry with any other number
//          is not a bool entry, so GetBool gives the default for it.
//   long   a string entry holding the number in decimal ("-9223372036854775808"), so all
//          64 bits survive (a float or int entry could not hold them). A string that is not
//          exactly one decimal 64-bit number is not a long entry; GetLong gives the default.
//
// Every getter gives its default when the key is missing or holds an entry of another
// type. Because of the representation above, an int entry of 0 or 1 also reads as a bool,
// and a string of decimal digits also reads as a long.

#include <cstdint>
#include <string>

namespace MorStats {

class StatPreferences {
public:
    enum class EntryKind { Int, Float, String, Bool, Long };

    static bool HasEntry(const std::string& key);
    // True when the key holds an entry that reads back as `kind` (by the representation
    // above); false when it is missing or holds something else.
    static bool HoldsEntry(const std::string& key, EntryKind kind);
    // The key's entry for messages: "the int 7", "the float 3.5", "the string \"abc\"" (a
    // long string is cut short), "nothing".
    static std::string DescribeEntry(const std::string& key);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string defaultValue = "");
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static void SetBool(const std::string& key, bool value);
    static void SetLong(const std::string& key, std::int64_t value);

    // Puts unsaved entries on disk now; false when the disk refused (logged by the store).
    static bool WriteToDisk();
    // Keeps a copy of the preference file beside it, `reason` in the log; the copy's path,
    // or "" when there is none.
    static std::string KeepCopyOfFile(const std::string& reason);
};

}  // namespace MorStats
