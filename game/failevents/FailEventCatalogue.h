#pragma once

// Every fail event, one row each: what the game, the asset generator and the tests know of it.
// Header-only constants, so that the asset generator, built for the build machine, needs nothing
// of the game library.
//
// An event is named by its group, type and variant ("failevent_<group>_<type>_<variant>"):
//   groups 0..2, a character of kind k (the group) sent the wrong way, type the direction of the
//     call; a time-out of kind k has type k, and a creature's time-out (2, 2, v) takes the
//     creature's sub-kind as its variant; (0, 1, 5) is the sequel of (3, 1, 0);
//   group 3, a random event of the wrong direction 0..2;
//   group 4, a creature sent through a door: (4, 2, 0);
//   group 5, the player's own character, one per character type 0..3;
//   group 6, the themed events, variants 0..6, shown whatever the direction of the wrong call.

// The scripted characters and props a cut-scene's armature plays with, run by the play scene.
enum class FailBeat : unsigned char {
    None,
    // The failing character dashes across the lane and back out.
    Dash,
    // It walks in under a rising shadow and reacts; the second one looks around first.
    WalkOn,
    WalkOnLookingAround,
    // It slides in from the right, crosses the screen, runs in from the left.
    SlideIn,
    Cross,
    RunIn,
    // A copy of the character and a man act as puppets under a shadow.
    Puppets,
    // A copy is beamed up (one of the run's versions), with its shadow and bones.
    Beamed,
    // The two-faced character's scene.
    Yanus,
    // The themed events: the character returns the way it went, the fortune cookie, the tumbling
    // physics scene, the undone fail, the floating character, the map reader, the black figures.
    Return,
    FortuneCookie,
    Physics,
    Undone,
    Floating,
    MapReader,
    BlackFigures,
};

// The music of a cut-scene: "FailEvent<group>_<type>.mp3".
struct FailTrack {
    int group, type;
};
// The music chosen by the version of the map the map reader shows (kMapVersions).
inline constexpr FailTrack kTrackOfMapVersion{-1, -1};

struct FailEventRow {
    int group, type, variant;
    // One of the variants the choice draws from for a character's kind and the call's direction;
    // the sequel and the creatures' time-outs are reached otherwise, groups 3 to 6 by the choice
    // itself.
    bool drawn;
    // The scale the armature is drawn at (and generated for), mirrored left to right or not.
    int scale;
    bool mirrored;
    FailBeat beat;
    // Seconds the hand-over waits beyond the "Run" movement.
    float extraWait;
    FailTrack music;
};

inline constexpr FailEventRow kFailEvents[] = {
    // group type variant drawn scale mirrored beat extraWait music
    {0, 0, 0, true, 4, false, FailBeat::None, 0, {2, 0}},
    {0, 0, 1, true, 4, false, FailBeat::None, 0, {0, 1}},
    {0, 1, 0, true, 4, false, FailBeat::None, 0, {0, 1}},
    {0, 1, 1, true, 4, false, FailBeat::None, 0, {0, 1}},
    {0, 1, 2, true, 4, false, FailBeat::None, 0, {0, 1}},
    {0, 1, 3, true, 4, false, FailBeat::Yanus, 0, {0, 1}},
    {0, 1, 4, true, 2, false, FailBeat::RunIn, 0, {0, 1}},
    {0, 1, 5, false, 2, false, FailBeat::WalkOnLookingAround, 0, {0, 1}},
    {0, 2, 0, true, 4, false, FailBeat::None, 0, {0, 2}},
    {1, 0, 0, true, 4, false, FailBeat::None, 0, {1, 0}},
    {1, 0, 1, true, 4, false, FailBeat::None, 0, {1, 0}},
    {1, 0, 2, true, 2, true, FailBeat::Cross, 0, {1, 0}},
    {1, 0, 3, true, 4, false, FailBeat::Yanus, 0, {1, 0}},
    {1, 0, 4, true, 4, false, FailBeat::Puppets, 0, {1, 0}},
    {1, 1, 0, true, 4, false, FailBeat::None, 0, {2, 0}},
    {1, 1, 1, true, 4, false, FailBeat::None, 0, {0, 1}},
    {1, 2, 0, true, 4, false, FailBeat::None, 0, {1, 2}},
    {2, 0, 0, true, 4, false, FailBeat::None, 0, {2, 0}},
    {2, 1, 0, true, 4, false, FailBeat::None, 0, {2, 1}},
    {2, 1, 1, true, 4, false, FailBeat::SlideIn, 0, {2, 1}},
    {2, 2, 0, true, 4, false, FailBeat::None, 0, {2, 0}},
    {2, 2, 1, false, 4, false, FailBeat::None, 0, {2, 0}},
    {2, 2, 2, false, 2, false, FailBeat::None, 0, {2, 0}},
    {2, 2, 3, false, 4, false, FailBeat::None, 0, {2, 0}},
    {3, 0, 0, false, 4, false, FailBeat::Dash, 0, {1, 0}},
    {3, 1, 0, false, 2, false, FailBeat::WalkOn, 0, {1, 0}},
    {3, 2, 0, false, 4, false, FailBeat::None, 0, {1, 0}},
    {4, 2, 0, false, 2, false, FailBeat::None, 0, {2, 1}},
    {5, 0, 0, false, 2, false, FailBeat::None, 0, {0, 1}},
    {5, 1, 0, false, 2, false, FailBeat::None, 0, {1, 0}},
    {5, 2, 0, false, 2, false, FailBeat::None, 0, {1, 0}},
    {5, 3, 0, false, 2, false, FailBeat::Beamed, 0, {1, 0}},
    {6, 0, 0, false, 2, false, FailBeat::Return, 0, {0, 1}},
    {6, 0, 1, false, 2, false, FailBeat::FortuneCookie, 0.6f, {0, 1}},
    {6, 0, 2, false, 2, false, FailBeat::Physics, 0, {1, 0}},
    {6, 0, 3, false, 2, false, FailBeat::Undone, 0, {0, 1}},
    {6, 0, 4, false, 2, false, FailBeat::Floating, 0, {1, 0}},
    {6, 0, 5, false, 2, false, FailBeat::MapReader, 0, kTrackOfMapVersion},
    {6, 0, 6, false, 2, false, FailBeat::BlackFigures, 0, {1, 0}},
};

// The versions of the map the map reader shows (its "Run_<n>" movements): how long the music
// waits and which track it plays.
struct MapVersion {
    float musicDelay;
    FailTrack music;
};
inline constexpr MapVersion kMapVersions[7] = {
    {0, {1, 0}},    {1.7f, {2, 0}}, {2.2f, {2, 1}}, {2.0f, {2, 1}},
    {1.6f, {2, 0}}, {2.0f, {1, 0}}, {2.2f, {0, 1}},
};

// The row of an event; a themed event (group 6) matches whatever its type. Null for none.
constexpr const FailEventRow* findFailEvent(int group, int type, int variant) {
    for (const FailEventRow& row : kFailEvents) {
        if (row.group == group && (group == 6 || row.type == type) && row.variant == variant)
            return &row;
    }
    return nullptr;
}

// Whether the three numbers name a fail event of the table, exactly.
constexpr bool isFailEvent(int group, int type, int variant) {
    for (const FailEventRow& row : kFailEvents) {
        if (row.group == group && row.type == type && row.variant == variant)
            return true;
    }
    return false;
}

// How many variants the choice draws from for a character's kind and the call's direction; 0
// outside groups 0..2.
constexpr int failVariantCount(int kind, int type) {
    int count = 0;
    for (const FailEventRow& row : kFailEvents) {
        if (row.drawn && row.group == kind && row.type == type)
            ++count;
    }
    return count;
}
