#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/armature/ArmatureBuilder.h"

namespace cutscenes {

// A fail event, named by its group, type and variant: "failevent_<group>_<type>_<variant>".
struct FailEvent {
    int group, type, variant;
    bool operator==(const FailEvent&) const = default;
};

std::string failEventName(const FailEvent& e);

// Every event of the fail-event table (game/failevents/FailEventCatalogue.h), in its order.
const std::vector<FailEvent>& failEvents();

// The scale the game draws the event's armature at, and whether it is mirrored, from its row.
double failEventScale(const FailEvent& e);
bool failEventMirrored(const FailEvent& e);

// The event's armature, with its "Run" (and "Run_<n>" where a script picks one).
armature::ArmatureBuilder failEventArmature(const FailEvent& e);

}  // namespace cutscenes
