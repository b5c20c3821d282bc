#pragma once

// The pieces of the ExportJson reader, shared by its source files.

#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/JsonFields.h"
#include "engine/armature/MovementData.h"
#include "engine/armature/TextureData.h"

namespace eng::exportjson {

struct ReadContext {
    LoadReport& report;
    double contentScale = 1;  // multiplies positions of bones, skins and keys
    bool particlesNoted = false;
};

// Every reading below is done the same way on the parsed tree (Value = Json) and straight on the
// parser's document (Value = DomValue).

// The largest transform a bone, skin or key may give: 64 times the size of a picture, and
// offsets of 64 times the 960-point design height. Art needs a few times at most.
constexpr float kMaxBoneScale = 64;
constexpr float kMaxBoneOffset = 64 * 960;

// x, y (times the content scale), cX, cY, kX, kY of a bone, skin or key of the bone named;
// offsets and scales beyond the limits above are reported and given their defaults.
template <class Value>
BoneValues readValues(const Fields<Value>& fields, double positionScale,
                      const std::string& boneName);

// Null when the entry is unusable (not an object, bones in a cycle).
template <class Value>
Ref<ArmatureData> readArmature(const Value& entry, const JsonPath& at, ReadContext& cx);
// Read with the data version of the armature it belongs to.
template <class Value>
Ref<AnimationData> readAnimation(const Value& entry, const JsonPath& at, double dataVersion,
                                 ReadContext& cx);
template <class Value>
Ref<TextureData> readTexture(const Value& entry, const JsonPath& at, ReadContext& cx);

// Drops tracks of bones the armature lacks and hides keys that show displays their bone lacks.
void checkAgainstArmature(AnimationData& animation, const ArmatureData& armature,
                          LoadReport& report);

}  // namespace eng::exportjson
