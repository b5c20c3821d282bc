// Group 6: the themed fail events, one per variant, each beside a script of the game that
// brings the failing character back on stage.
#include <algorithm>
#include <array>

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/cutscenes/Acting.h"
#include "tools/assetgen/cutscenes/Captions.h"
#include "tools/assetgen/cutscenes/EventScripts.h"
#include "tools/assetgen/cutscenes/Props.h"
#include "tools/assetgen/physics/FallingThings.h"

namespace cutscenes::scripts {

namespace {

using armature::Timeline;
using armature::Tint;
using armature::Transform;
namespace pal = art::pal;
using namespace acting;

// Where the scripts put the failing character: the lane 282 points up, 170 from the left.
constexpr double kLaneX = (170.0 - 320) / 4, kLaneY = 282.353 / 4;

// Sets both axes to the same scale. A negative s flips the picture in x and y together, which
// amounts to a half turn: -1 makes the left arrow of returnToSender point opposite to the right
// one, though both use the same picture.
Transform sized(double x, double y, double s) {
    Transform t = Transform::at(x, y);
    t.sx = t.sy = s;
    return t;
}

// The stamp lands at frame 27 and shakes until 39, the arrows pop in at 36, and from 50 they sway
// until the end of the 150 frames.
void returnToSender(Stage& s) {
    // The character is sent back where it came from, stamped and all.
    s.prop("stamp", Transform::at(0, 176), 80, {props::stamp(s, "RETURN TO SENDER")}, true);
    s.prop("arrow_l", sized(-56, 120, -1), 40, {props::arrow(pal::orange)}, true);
    s.prop("arrow_r", Transform::at(56, 120), 40, {props::arrow(pal::orange)}, true);
    Timeline& run = s.movement("Run", 150);
    // The stamp appears at three times its size and shrinks to full size within seven frames,
    // speeding up as it goes, so it reads as a blow towards the viewer.
    run.key("stamp", 20).display(0).scale(3).turn(-20).easing(ease::quadIn);
    run.key("stamp", 27).scale(1).turn(-8);
    jitter(run, "stamp", 27, 39, 0, 0, 1.5);
    for (const char* a : {"arrow_l", "arrow_r"}) {
        // The last argument repeats the -1 scale the left arrow was placed with; with 1 it would
        // turn round and point the same way as the right arrow.
        popIn(run, a, 36, 0, std::string(a) == "arrow_l" ? -1 : 1);
        // Each round takes 20 frames: at rest on f, 4 points outwards on f + 10. The last round
        // starts at 130 and has its outer key at 140, inside the movement.
        for (int f = 50; f < 150; f += 20) {
            run.key(a, f).posX(0).easing(ease::sineInOut);
            run.key(a, f + 10).posX(std::string(a) == "arrow_l" ? -4 : 4);
        }
    }
}

void fortuneCookie(Stage& s) {
    // The cookie cracks and its slip tells the fortune; the game picks which of the seven
    // messages "tm_bone" shows, and the copy of the failing character acts it out.
    static const std::array<const char*, 7> kFortunes = {
        "DANCE IT OFF!", "BAD LUCK...", "FREEZE!",   "KEEP CALM",
        "OOPS!",         "STEP LIVELY", "SEND HELP!"};
    s.prop("cookie", Transform::at(0, 206), 40, {props::cookie(0)});
    s.prop("half_l", Transform::at(0, 206), 41, {props::cookie(1)}, true);
    s.prop("half_r", Transform::at(0, 206), 41, {props::cookie(2)}, true);
    s.group("paper", Transform::at(0, 196));
    std::vector<Pic> messages;
    // A message's place in the table becomes its display number on "tm_bone", so reordering the
    // table changes which text a given number shows.
    for (size_t i = 0; i < kFortunes.size(); ++i)
        messages.push_back(props::fortune(s, static_cast<int>(i), kFortunes[i]));
    // The message bone keeps one key: what the game switched it to stays while "Run" plays.
    s.prop("tm_bone", {}, 45, std::move(messages), false, "paper");
    Timeline& run = s.movement("Run", 180);
    for (int f = 0; f < 40; f += 6)
        run.key("cookie", f).turn(f % 12 ? 10 : -10).posY(f % 12 ? 2 : 0);
    // The shaking loop ends on frame 36 with posY 0 and a turn of -10, so only the turn has to be
    // undone here while the cookie swells before it breaks.
    run.key("cookie", 42).turn(0).scale(1.2);
    // The whole cookie goes and both halves come on the same frame, at the same spot, so the swap
    // shows no gap. Keep the three 46s equal, along with the keys that start the halves moving.
    hideAt(run, "cookie", 46);
    showAt(run, "half_l", 46);
    showAt(run, "half_r", 46);
    run.key("half_l", 46).easing(ease::quadOut);
    run.key("half_l", 66).pos(-44, -10).turn(-60);
    run.key("half_r", 46).easing(ease::quadOut);
    run.key("half_r", 66).pos(44, -10).turn(60);
    // The slip is kept out of sight by scaling its parent "paper" to zero. Hiding "tm_bone" itself
    // would need a display key in "Run", which would override the message the game chose.
    run.key("paper", 0).scale(0);
    run.key("paper", 48).scale(0.1).easing(ease::quadOut);
    run.key("paper", 60).scale(1.15);
    run.key("paper", 66).scale(1);
    run.key("paper", 179).scale(1);
}

void fallingThings(Stage& s) {
    // The shelf of the physics scene, kicked twice from below and then gone.
    const physics::SceneBody& shelf = physics::shelfBody();
    // Position and width come from the physics scene, so the drawn shelf stays where the simulated
    // body is if that scene is changed.
    s.prop("shelf", Transform::at(shelf.x, shelf.y), 20, {props::shelf(shelf.width)});
    for (const physics::SceneBody& b : physics::sceneBodies())
        if (b.bone == "s_ledge")
            s.prop("ledge", Transform::at(b.x, b.y), 20, {props::shelf(b.width)});
    s.prop("poof", Transform::at(shelf.x, shelf.y), 40, {props::cloud(pal::white, 60, 20, 1)},
           true);
    for (int i = 0; i < 2; ++i)
        s.prop("boing" + std::to_string(i), Transform::at(shelf.x - 14 + i * 20, 150 + i * 10), 60,
               {bubble(s, "boing", "BOING!")}, true);
    addHeadline(s, "TIMBER!", pal::orange, 204);
    Timeline& run = s.movement("Run", 200);
    // The kick times are script seconds turned into frames. At each one a "BOING!" bubble pops up
    // for 30 frames and the shelf shakes for 10.
    const int kicks[] = {atScriptTime(1.2), atScriptTime(2.2)};
    for (int i = 0; i < 2; ++i) {
        std::string b = "boing" + std::to_string(i);
        popIn(run, b, kicks[i]);
        hideAt(run, b, kicks[i] + 30);
        jitter(run, "shelf", kicks[i], kicks[i] + 10, 0, 0, 1, 2);
    }
    const int gone = atScriptTime(2.4);
    hideAt(run, "shelf", gone);
    // The cloud starts two frames before the shelf is hidden, so it covers the moment of
    // disappearance. It leaves with the same 1.2 scale it came in with.
    popIn(run, "poof", gone - 2, 0, 1.2);
    popOut(run, "poof", gone + 16, 1.2);
    popIn(run, "caption", gone + 6);
}

void rewind(Stage& s) {
    // Time runs backwards and the fail never happened: the game undoes it 1.99 s in, before the
    // hand-over, which waits for the whole of this "Run".
    s.prop("sign", Transform::at(0, 150), 60, {props::rewind(s)}, true);
    s.prop("clock", Transform::at(0, 200), 50, {props::clockFace()}, true);
    s.prop("hand", {}, 51, {props::clockHand(17, pal::red)}, true, "clock");
    s.prop("flash", sized(0, 0, 4), 90, {props::screenSheet(pal::white, "flash")}, true);
    Timeline& run = s.movement("Run", 150);
    popIn(run, "sign", 10);
    // The sign blinks like a recorder's display: off for 8 frames, on for 8. The rounds start at
    // 30, 46, 62, 78 and 94, so the sign ends up visible at frame 102.
    for (int f = 30; f < 110; f += 16) {
        hideAt(run, "sign", f);
        showAt(run, "sign", f + 8);
    }
    popIn(run, "clock", 16, 0, 0.8);
    // The hand hangs on the clock but starts hidden in its own right, so it needs its own display
    // key when the clock pops in. It then makes five full turns, 5 x 360 = 1800 degrees, in the
    // negative direction.
    run.key("hand", 16).display(0).turn(0).easing(ease::quadIn);
    run.key("hand", 100).turn(-1800);
    const int undo = atScriptTime(1.99);
    // Only the first tint component changes: 0 to 255 in 12 frames, then back to 0 in 20. The
    // white sheet is thus at its strongest on the very frame of the undo and hides the jump; move
    // the flash along with that time.
    run.key("flash", undo - 12).display(0).tinted({0, 255, 255, 255}).easing(ease::quadIn);
    run.key("flash", undo).tinted({255, 255, 255, 255}).easing(ease::quadOut);
    run.key("flash", undo + 20).tinted({0, 255, 255, 255});
    hideAt(run, "flash", undo + 21);
}

void dontPush(Stage& s) {
    // A big red button that must not be pushed. It is, and gravity switches off.
    s.prop("button", Transform::at(kLaneX + 46, kLaneY - 16), 30,
           {props::bigButton(false), props::bigButton(true)});
    // The sign shares the button's x and sits 38 points above it, both measured from the failing
    // character's lane.
    s.prop("sign", Transform::at(kLaneX + 46, kLaneY + 22), 31,
           {plaque(s, "sign", "DON'T PUSH", pal::yellow)});
    s.prop("banner", Transform::at(0, 206), 80, {banner(s, "banner", "ZERO GRAVITY", pal::purple)},
           true);
    constexpr int kBubbles = 6;
    for (int i = 0; i < kBubbles; ++i)
        s.prop("float" + std::to_string(i), Transform::at(-60 + i * 24, 40), 40,
               {i % 3 == 2 ? props::roll() : props::bubbleDot()}, true);
    Timeline& run = s.movement("Run", 270);
    const int press = atScriptTime(1.8), lift = atScriptTime(2.0);
    // Display 1 is the pushed-in picture. The change is stepped, and no later key releases the
    // button.
    run.key("button", press).display(1).step();
    jitter(run, "button", press, press + 8, 0, 0, 1, 2);
    popIn(run, "banner", lift);
    for (int i = 0; i < kBubbles; ++i) {
        std::string b = "float" + std::to_string(i);
        // Each thing starts 10 frames after the one before and rises for 100 frames, leaning
        // alternately left and right. The sixth starts at lift + 50 and arrives at lift + 150, the
        // figure to check against the length of "Run" when changing the count or the delay.
        int f = lift + i * 10;
        run.key(b, f).display(0).pos(0, 0).easing(ease::sineInOut);
        run.key(b, f + 50).pos(i % 2 ? 6 : -6, 90).turn(i % 2 ? 90 : -90);
        run.key(b, f + 100).pos(0, 200).turn(0);
    }
}

// The seven versions of the map: how long the trembling lasts (the script's D, seconds from the
// event's appearance), where the nearest toilet turns out to be, and the route there.
struct MapVersion {
    double tremble;
    // Display number of the "board" prop, 0 to 2, one for each mapBoard picture.
    int terrain;
    props::Goal goal;
    const char* words;
    // The first point is where the pin stands, (-22, -12) in every version, and gets no dot. The
    // last one gets a dot with the goal 6 points above it, so a route must never be empty.
    std::vector<std::pair<double, double>> route;  // on the board, from its middle
};

const std::array<MapVersion, 7>& mapVersions() {
    using props::Goal;
    // The position in this table is the <n> of "Run_<n>" and also the display number of the
    // version's words, so entries can't be reordered without changing what the game's choice
    // shows.
    static const std::array<MapVersion, 7> versions = {{
        {2.9, 0, Goal::Toilet, "FOUND ONE!", {{-22, -12}, {-14, -12}}},
        {2.5,
         0,
         Goal::Toilet,
         "1 KM AWAY",
         {{-22, -12}, {-12, -12}, {-2, -12}, {-2, -2}, {8, -2}, {8, 8}, {18, 8}, {26, 14}}},
        {3.0,
         0,
         Goal::ToiletClosed,
         "CLOSED!",
         {{-22, -12}, {-22, -2}, {-12, 4}, {-2, 4}, {8, 10}, {18, 4}, {22, -6}}},
        {3.1,
         1,
         Goal::Island,
         "ACROSS THE SEA",
         {{-22, -12}, {-14, -6}, {-6, -2}, {2, 2}, {10, 6}, {18, 10}, {24, 12}}},
        {2.3,
         0,
         Goal::OutOfOrder,
         "OUT OF ORDER",
         {{-22, -12}, {-12, -6}, {-2, 0}, {8, 6}, {18, 10}}},
        {2.95,
         2,
         Goal::Moon,
         "ON THE MOON",
         {{-22, -12}, {-16, -4}, {-8, 2}, {0, 8}, {10, 12}, {20, 14}}},
        {2.8,
         0,
         Goal::Toilet,
         "YOU ARE LOST",
         {{-22, -12}, {-10, -12}, {0, -4}, {-6, 6}, {-18, 4}, {-24, -4}}},
    }};
    return versions;
}

void map(Stage& s) {
    // The character checks the map for the nearest toilet while trembling; the game picks one
    // of seven versions and plays "Run_<n>".
    const std::array<MapVersion, 7>& versions = mapVersions();
    s.prop("board", Transform::at(30, 176), 30,
           {props::mapBoard(0), props::mapBoard(1), props::mapBoard(2)});
    s.prop("pin", Transform::at(-22, -12), 33, {props::pin()}, false, "board");
    // The dots are shared by all versions, so the longest route decides how many are made: eight
    // points give "dot1" to "dot7". A shorter route leaves the surplus dots without keys, and they
    // stay hidden.
    size_t dots = 0;
    for (const MapVersion& v : versions)
        dots = std::max(dots, v.route.size());
    for (size_t i = 1; i < dots; ++i)
        s.prop("dot" + std::to_string(i), {}, 31, {props::routeDot()}, true, "board");
    // The reveal casts the version's Goal to int and uses it as the display number, so these
    // pictures have to be listed in the order of the enum's values.
    s.prop("goal", {}, 32,
           {props::goal(props::Goal::Toilet), props::goal(props::Goal::ToiletClosed),
            props::goal(props::Goal::Moon), props::goal(props::Goal::Island),
            props::goal(props::Goal::OutOfOrder)},
           true, "board");
    std::vector<Pic> words;
    for (size_t i = 0; i < versions.size(); ++i)
        words.push_back(
            caption(s, "map_words_" + std::to_string(i), versions[i].words, pal::yellowLight));
    s.prop("words", Transform::at(30, 140), 80, std::move(words), true);

    // Writes one version into a movement: board at once, then the dots one by one, then goal and
    // words when the trembling ends.
    auto play = [&](Timeline& run, const MapVersion& v, int index) {
        popIn(run, "board", 0, v.terrain);
        const int first = atScriptTime(0.5), last = atScriptTime(v.tremble - 0.3);
        const size_t n = v.route.size();
        for (size_t i = 1; i < n; ++i) {
            std::string dot = "dot" + std::to_string(i);
            // Spreads the dots evenly from 0.5 s to 0.3 s before the reveal, rounding down to
            // whole frames. With eight points, dot i starts (i - 1)/7 of the way along. The
            // product is unsigned, so last must not come before first; the shortest trembling, 2.3
            // s, still gives 0.5 to 2.0 s.
            int f = first + static_cast<int>((last - first) * (i - 1) / std::max<size_t>(1, n - 1));
            // The props were made without a place of their own, so each movement sets its
            // version's position on frame 0, before the dot appears.
            run.key(dot, 0).pos(v.route[i].first, v.route[i].second);
            popIn(run, dot, f);
        }
        const int reveal = atScriptTime(v.tremble);
        run.key("goal", 0).pos(v.route.back().first, v.route.back().second + 6);
        popIn(run, "goal", reveal, static_cast<int>(v.goal));
        popIn(run, "words", reveal + 4, index);
        // Pin, dots and goal hang on the board and shake with it; the words are a separate prop
        // and stay still.
        jitter(run, "board", reveal, reveal + 12, 0, 0, 1.5, 2);
    };
    for (size_t i = 0; i < versions.size(); ++i) {
        const int length = frames(versions[i].tremble + 1.0);
        // Version 0 is written twice, as "Run" and as "Run_0", so the plain name plays a complete
        // map too.
        if (i == 0)
            play(s.movement("Run", length), versions[0], 0);
        play(s.movement("Run_" + std::to_string(i), length), versions[i], static_cast<int>(i));
    }
}

void blackout(Stage& s) {
    // The lights go out while the character turns to a shadow; shapes race past in the dark.
    s.prop("dark", sized(0, 0, 4), 50, {props::screenSheet({20, 16, 40, 190}, "dark")}, true);
    // The lamp (70) and the eyes (60) are drawn in front of the dark sheet (50), so the sheet does
    // not dim them. Display 0 is the lit lamp, 1 the unlit one.
    s.prop("lamp", Transform::at(0, Stage::kTop), 70, {props::lamp(true), props::lamp(false)});
    for (int i = 0; i < 3; ++i)
        s.prop("eyes" + std::to_string(i), Transform::at(-50 + i * 46, 120 + (i % 2) * 40), 60,
               {props::glowingEyes()}, true);
    addHeadline(s, "BLACKOUT!", pal::yellowLight, 190);
    Timeline& run = s.movement("Run", 240);
    const int off = atScriptTime(0.7), on = atScriptTime(3.3);
    // The lamp flickers every 6 frames, unlit on 6, lit on 12, and so on. The steps make it switch
    // rather than blend, and the key at off leaves it dark whichever state the loop ended in.
    for (int f = 6; f < off; f += 6)
        run.key("lamp", f).display(f % 12 ? 1 : 0).step();
    run.key("lamp", off).display(1).step();
    run.key("dark", off).display(0).step();
    popIn(run, "caption", off + 4);
    popOut(run, "caption", on - 30);
    for (int i = 0; i < 3; ++i) {
        std::string e = "eyes" + std::to_string(i);
        // One round is open for 4 frames, shut for 4, open for 16, which reads as a blink, and
        // repeats every 40 frames. The pairs start 14 frames apart so they don't blink together,
        // and no round begins in the last 10 frames before the light returns.
        for (int f = off + 20 + i * 14; f < on - 10; f += 40) {
            showAt(run, e, f);
            hideAt(run, e, f + 4);
            showAt(run, e, f + 8);
            hideAt(run, e, f + 24);
        }
    }
    run.key("lamp", on).display(0).step();
    hideAt(run, "dark", on);
}

}  // namespace

// Builds the props and movements of one variant on the stage. Variants 0 to 5 have their own case;
// 6 and any value outside the range give the blackout, so an unexpected number still yields a
// playable scene.
void themedEvent(Stage& s, const FailEvent& e) {
    switch (e.variant) {
        case 0:
            returnToSender(s);
            break;
        case 1:
            fortuneCookie(s);
            break;
        case 2:
            fallingThings(s);
            break;
        case 3:
            rewind(s);
            break;
        case 4:
            dontPush(s);
            break;
        case 5:
            map(s);
            break;
        default:
            blackout(s);
            break;
    }
}

}  // namespace cutscenes::scripts
