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

// Every event the fail-event selection can produce:
//   a wrong call by kind k in direction d (d is not k's own door): groups 0..2, variants up to the
//     variant count of (k, d); a time-out of kind k: type k, the time-out variants of (k, k),
//     for kind 2 one per creature (variants 0..3); and the sequel (0, 1, 5);
//   group 3, a random event of the wrong direction 0..2;
//   group 4, a creature sent through a door: (4, 2, 0);
//   group 5, the player's own character, one per character type 0..3;
//   group 6, the themed events, type 0 and variants 0..6.
const std::vector<FailEvent>& failEvents();

// The scale the game draws the event's armature at: 2 for groups 5 and 6 and a few others,
// 4 for the rest; (1, 0, 2) is also mirrored.
double failEventScale(const FailEvent& e);
bool failEventMirrored(const FailEvent& e);

// The event's armature, with its "Run" (and "Run_<n>" where a script picks one).
armature::ArmatureBuilder failEventArmature(const FailEvent& e);

}  // namespace cutscenes
