#pragma once
// The player's tutorial progress: one record per tutorial sequence, kept by the player data
// as JSON text under the key "TutorialSaveData".
//
// JSON form (fields in declaration order, the sequence kind as its number):
//   {"Sequences":[{"Id":1,"IsCompleted":true,"ActiveStepIndex":0}]}
// Reading is lenient where the record can still be trusted: a missing field keeps its
// default and unknown fields are ignored. A field of the wrong JSON type, an Id outside
// 0..255, or text that is not a JSON object makes the text malformed (ParseTutorialSaveData
// throws std::invalid_argument).

#include <cstdint>
#include <string>
#include <vector>

namespace Brisa::Tutorial {

enum class TutorialSequenceType : std::uint8_t {
    Invalid = 0,
    MoveWithJoystickSequence = 1,
    SwerveSequence = 2,
    DragRaceSequence = 3,
};

struct TutorialSequenceData {
    TutorialSequenceType Id = TutorialSequenceType::Invalid;
    bool IsCompleted = false;
    // Index, in the sequence's step list, of the step started last; -1 when none was.
    std::int32_t ActiveStepIndex = -1;

    bool IsValid() const { return ActiveStepIndex >= 0; }
    bool operator==(const TutorialSequenceData&) const = default;
};

struct TutorialSaveData {
    // At most one record per Id is created; look-ups take the first match.
    std::vector<TutorialSequenceData> Sequences;

    bool IsValid() const { return !Sequences.empty(); }
    // False when no record has that Id.
    bool IsSequenceCompleted(TutorialSequenceType id) const;
    bool operator==(const TutorialSaveData&) const = default;
};

std::string ToJson(const TutorialSaveData& data);
// Throws std::invalid_argument, with the reason, for malformed text.
TutorialSaveData ParseTutorialSaveData(const std::string& json);

}  // namespace Brisa::Tutorial
