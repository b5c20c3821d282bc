/*
 * Turns rows of the game's fail-event table into armatures. An event's row gives the scale and
 * mirroring that set up a Stage; one script routine, picked by group and type, then fills that
 * stage before its builder is moved out. Events passed in must have a row in the table.
 */
#include "tools/assetgen/cutscenes/FailEvents.h"

#include <cassert>

#include "game/failevents/FailEventCatalogue.h"
#include "tools/assetgen/cutscenes/EventScripts.h"
#include "tools/assetgen/cutscenes/Stage.h"

namespace cutscenes {

namespace {

std::vector<FailEvent> listEvents() {
    std::vector<FailEvent> events;
    for (const FailEventRow& row : kFailEvents)
        events.push_back({row.group, row.type, row.variant});
    return events;
}

const FailEventRow& rowOf(const FailEvent& e) {
    const FailEventRow* row = findFailEvent(e.group, e.type, e.variant);
    assert(row && "every generated event has its row");
    return *row;
}

}  // namespace

std::string failEventName(const FailEvent& e) {
    return "failevent_" + std::to_string(e.group) + "_" + std::to_string(e.type) + "_" +
           std::to_string(e.variant);
}

const std::vector<FailEvent>& failEvents() {
    static const std::vector<FailEvent> events = listEvents();
    return events;
}

double failEventScale(const FailEvent& e) {
    return rowOf(e).scale;
}

bool failEventMirrored(const FailEvent& e) {
    return rowOf(e).mirrored;
}

armature::ArmatureBuilder failEventArmature(const FailEvent& e) {
    Stage s(failEventName(e), failEventScale(e), failEventMirrored(e));
    // The order of the tests matters: (2, 2) meets both of the first two conditions and must reach
    // timeOut, while (0, 2) and (1, 2) go on to downTheHatch and (2, 0) ends in wrongDoor.
    if (e.group <= 2 && e.type == e.group)
        scripts::timeOut(s, e);
    else if (e.group <= 2 && e.type == 2)
        scripts::downTheHatch(s, e);
    else if (e.group <= 2)
        scripts::wrongDoor(s, e);
    else if (e.group <= 4)
        scripts::queueEvent(s, e);
    else if (e.group == 5)
        scripts::playerEvent(s, e);
    else
        scripts::themedEvent(s, e);
    return s.take();
}

}  // namespace cutscenes
