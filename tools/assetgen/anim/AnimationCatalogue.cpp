/*
 * Holds the tables that tie drawn frames to the animations that play them. sheetLayouts() lists
 * the frames of each sheet with their names, sizes and drawing functions, while animationGroups()
 * names a sheet and a frame prefix for each group and writes its animations as lists of frame
 * numbers. The two meet through file names: framesOf() joins a prefix and a number, and the result
 * has to be a frame of the group's sheet. Renumbering a frame therefore means changing both
 * tables.
 */
#include "tools/assetgen/anim/AnimationCatalogue.h"

#include <string_view>

#include "engine/base/Log.h"
#include "game/actors/GNAnimation.h"
#include "tools/assetgen/anim/EffectFrames.h"
#include "tools/assetgen/anim/RewardFrames.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace anim {

namespace {

using art::Canvas;

// framesOf() puts the same pattern together by itself, so a change here has to be made there too.
std::string frameName(const std::string& prefix, int n) {
    return prefix + "_" + std::to_string(n) + ".png";
}

SheetLayout effectSheet() {
    // The amount of opening runs from 0 to 1: frame 1 gives 0, frame 3 gives 0.5 and frame 5 gives
    // 1. Whole-number division instead of 4.0f would give 0 for the first four frames.
    SheetLayout s{"cef_0", {}};
    // The floor door: 1 closed ... 5 wide open.
    for (int i = 1; i <= 5; ++i)
        s.frames.push_back(
            {frameName("ef_pc", i), 40, 24, [i](Canvas& c) { drawFloorDoor(c, (i - 1) / 4.0f); }});
    // Push hints: left 20-25, right 30-35 (mirrored), down 40-45 (turned).
    for (int p = 0; p <= 5; ++p) {
        s.frames.push_back(
            {frameName("ef_pc", 20 + p), 24, 16, [p](Canvas& c) { drawPushHint(c, p); }});
        s.frames.push_back({frameName("ef_pc", 30 + p), 24, 16, [p](Canvas& c) {
                                // The hint goes on a canvas of its own first, since flipping needs
                                // the finished picture.
                                Canvas left(c.width(), c.height());
                                drawPushHint(left, p);
                                c.blit(left.flippedX(), 0, 0);
                            }});
        s.frames.push_back(
            {frameName("ef_pc", 40 + p), 16, 24, [p](Canvas& c) {
                 // Width and height are swapped: the 16 by 24 frame gets a 24 by 16 canvas, which
                 // an odd number of quarter turns brings to 16 by 24.
                 Canvas left(c.height(), c.width());
                 drawPushHint(left, p);
                 // Three clockwise quarter turns: pointing left becomes down.
                 c.blit(left.rotatedClockwise().rotatedClockwise().rotatedClockwise(), 0, 0);
             }});
    }
    s.frames.push_back({"ef_pc_shadow.png", 40, 40, pictures::drawDoorLight});
    // The results drawer, growing from its handle to fully out.
    static const int kWidths[] = {14, 40, 66, 92, 118, 136};
    // The bound has to match the number of widths. Only the last frame, 136 wide, passes true to
    // drawDrawer.
    for (int i = 0; i < 6; ++i)
        s.frames.push_back({frameName("ef_roll", i + 1), kWidths[i], 40,
                            [i](Canvas& c) { drawDrawer(c, i == 5); }});
    return s;
}

SheetLayout rewardSheet() {
    SheetLayout s{"def_0", {}};
    for (int i = 0; i < 4; ++i)
        s.frames.push_back(
            {frameName("dp_coin", i + 1), 16, 16, [i](Canvas& c) { drawCoinPop(c, i); }});
    // Numbering goes on from the four frames above, so both runs share one prefix: i from 0 to 5
    // gives 5 to 10, the range that "CoinTurn" plays.
    for (int i = 0; i < 6; ++i)
        s.frames.push_back(
            {frameName("dp_coin", i + 5), 16, 16, [i](Canvas& c) { drawCoinTurn(c, i); }});
    for (int i = 0; i < 4; ++i)
        s.frames.push_back(
            {frameName("dp_piggy", i + 1), 28, 28, [i](Canvas& c) { drawPiggyRise(c, i); }});
    for (int i = 0; i < 3; ++i)
        s.frames.push_back(
            {frameName("dp_piggy", i + 5), 28, 28, [i](Canvas& c) { drawPiggyBling(c, i); }});
    return s;
}

SheetLayout rankingSheet() {
    SheetLayout s{"def_1", {}};
    s.frames.push_back({frameName("dp_rank", 0), 136, 20, [](Canvas& c) { drawRankRow(c, 0, 0); }});
    // Rank and shine share one number, so rank 2 with shine 1 is 21. This works for up to ten
    // shines per rank.
    for (int rank = 1; rank <= 3; ++rank)
        for (int shine = 0; shine < 3; ++shine)
            s.frames.push_back({frameName("dp_rank", rank * 10 + shine), 136, 20,
                                [rank, shine](Canvas& c) { drawRankRow(c, rank, shine); }});
    for (int country = 0; country <= 4; ++country)
        s.frames.push_back({frameName("dp_flag", country), 56, 40,
                            [country](Canvas& c) { drawFlag(c, country); }});
    return s;
}

}  // namespace

// The sheets are built on the first call and kept until the program ends, so the reference stays
// valid.
const std::vector<SheetLayout>& sheetLayouts() {
    static const std::vector<SheetLayout> sheets = {effectSheet(), rewardSheet(), rankingSheet()};
    return sheets;
}

// The last item of each list is not a frame number, and framesOf() leaves it out. A list such as
// "20-25;20;0.04" returns to its first frame to end on it.
const std::vector<AnimationGroup>& animationGroups() {
    // Every animation ends on a frame that is a good resting picture, since the sprite keeps
    // the last frame shown.
    static const std::vector<AnimationGroup> groups = {
        {"Effect",
         "cef_0",
         "ef_pc",
         "CEF",
         {
             {"PushLeft", "20-25;20;0.04"},
             {"PushRight", "30-35;30;0.04"},
             {"PushDown", "40-45;40;0.04"},
             {"Door", "1;0.1"},
             {"DoorOpen", "1-5;0.04"},
             {"DoorClose", "5;4;3;2;1;0.04"},
             {"DoorReset", "1;0.05"},
         }},
        {"Roll",
         "cef_0",
         "ef_roll",
         "CEF",
         {
             {"RollOpen", "1-6;0.03"},
             {"RollClose", "6;5;4;3;2;1;0.03"},
         }},
        {"Coin",
         "def_0",
         "dp_coin",
         "DEF",
         {
             {"CoinInit", "1-4;0.05"},
             {"CoinTurn", "5-10;0.06"},
         }},
        {"Piggy",
         "def_0",
         "dp_piggy",
         "DEF",
         {
             {"PiggyShow", "1-4;0.06"},
             {"PiggyHide", "4;3;2;1;0.05"},
             {"PiggyBling", "5-7;5;0.08"},
         }},
        {"Rank",
         "def_1",
         "dp_rank",
         "DEF",
         {
             {"Rank0", "0;0.1"},
             {"Rank1", "10-12;10;0.1"},
             {"Rank2", "20-22;20;0.1"},
             {"Rank3", "30-32;30;0.1"},
         }},
        {"Flag",
         "def_1",
         "dp_flag",
         "DEF",
         {
             {"Flag0", "0;0.1"},
             {"Flag1", "1;0.1"},
             {"Flag2", "2;0.1"},
             {"Flag3", "3;0.1"},
             {"Flag4", "4;0.1"},
         }},
    };
    return groups;
}

std::vector<std::string> framesOf(const std::string& imageName, const std::string& value,
                                  std::vector<std::string>& complaints) {
    // The game's splitter logs where it cuts or drops part of a list; those lines are collected
    // for the caller instead of reaching standard error without the entry they belong to.
    eng::setDefaultLogSinkEnabled(false);
    int sink = eng::addLogSink([&](std::string_view line) { complaints.emplace_back(line); });
    // Ranges are not opened in this function: "1-5" has to come back from the splitter as separate
    // numbers, or it would end up inside a file name.
    std::vector<std::string> elements =
        GNAnimation::componentsSeparatedByCharactersInSet(value, ";");
    // The sink writes to complaints by reference, so it is removed before the function returns.
    eng::removeLogSink(sink);
    eng::setDefaultLogSinkEnabled(true);

    std::vector<std::string> frames;
    // Stops before the last element: "4;3;2;1;0.05" with "dp_piggy" gives "dp_piggy_4.png" down to
    // "dp_piggy_1.png". Adding 1 to i, rather than taking 1 from the unsigned size, keeps an empty
    // list from wrapping round to a huge bound.
    for (size_t i = 0; i + 1 < elements.size(); ++i)
        frames.push_back(imageName + "_" + elements[i] + ".png");
    return frames;
}

}  // namespace anim
