#include "tools/assetgen/cutscenes/FailEvents.h"

#include "tools/assetgen/cutscenes/EventScripts.h"
#include "tools/assetgen/cutscenes/Stage.h"

namespace cutscenes {

namespace {

// Variants of the events of groups 0..2 by (kind, direction): what the selection draws from.
constexpr int kVariants[3][3] = {{2, 5, 1}, {5, 2, 1}, {1, 2, 1}};
// Time-outs of kind 2 take the creature's sub-kind as their variant.
constexpr int kCreatures = 4;

std::vector<FailEvent> listEvents() {
    std::vector<FailEvent> events;
    for (int kind = 0; kind <= 2; ++kind) {
        for (int type = 0; type <= 2; ++type) {
            int variants = kVariants[kind][type];
            if (type == kind && kind == 2)
                variants = kCreatures;
            for (int v = 0; v < variants; ++v)
                events.push_back({kind, type, v});
            if (kind == 0 && type == 1)
                events.push_back({0, 1, 5});  // the sequel of (3, 1, 0)
        }
    }
    for (int type = 0; type <= 2; ++type)
        events.push_back({3, type, 0});
    events.push_back({4, 2, 0});
    for (int maker = 0; maker <= 3; ++maker)
        events.push_back({5, maker, 0});
    for (int v = 0; v <= 6; ++v)
        events.push_back({6, 0, v});
    return events;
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
    static const FailEvent kHalf[] = {{4, 2, 0}, {3, 1, 0}, {0, 1, 4},
                                      {0, 1, 5}, {2, 2, 2}, {1, 0, 2}};
    if (e.group == 5 || e.group == 6)
        return 2;
    for (const FailEvent& h : kHalf)
        if (h == e)
            return 2;
    return 4;
}

bool failEventMirrored(const FailEvent& e) {
    return e == FailEvent{1, 0, 2};
}

armature::ArmatureBuilder failEventArmature(const FailEvent& e) {
    Stage s(failEventName(e), failEventScale(e), failEventMirrored(e));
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
