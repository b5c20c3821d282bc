/*
 * Checks what readExportJson makes of ExportJson text: two full samples, a lenient one, a table of
 * damaged texts and a pack of generated files. The tests look at the returned content and mostly
 * at the captured log too, since a problem has to show in both. damagedFiles() serves two tests:
 * one checks the log, the values put in place of bad ones and the use of the data through the
 * armature cache, the other compares two ways of reading. The log collects lines until it is
 * cleared, so clear it before a reading whose own lines matter.
 */
#include "engine/armature/ExportJsonReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>

#include "ArmatureFiles.h"
#include "ArmatureFixture.h"
#include "ExportJsonCompare.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::ArmatureData;
using eng::DisplayType;
using eng::ExportJsonContent;
using eng::FrameData;
using eng::MovementData;
using eng::readExportJson;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Adds the comparison of two reading ways to the armature fixture, whose captured log supplies the
// lines to compare.
class ExportJsonReaderTest : public ArmatureFixture {
  protected:
    // Reads the text the best way and the checked way: the same content and the same log lines.
    void expectBothWaysAlike(const std::string& text, const std::string& file) {
        clearLog();
        ExportJsonContent best = readExportJson(text, file);
        // The lines are copied before the log is cleared again; the second reading would otherwise
        // be compared with itself.
        std::vector<std::string> bestLines = logLines();
        clearLog();
        // Both readings get the same file name, because the name appears in the log lines and
        // would make them differ.
        ExportJsonContent checked = readExportJson(text, file, eng::ExportJsonWay::Checked);
        EXPECT_EQ(bestLines, logLines());
        EXPECT_EQ(exportjsontest::difference(best, checked), "");
    }
};

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that cannot
// be opened gives an empty string.
std::string wholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pins the reading of the newer layout field by field, and expects it to raise no log line.
TEST_F(ExportJsonReaderTest, ReadsTheEditorsLayout) {
    ExportJsonContent c = readExportJson(kChainExportJson, "chain.ExportJson");
    EXPECT_TRUE(logLines().empty());
    ASSERT_TRUE(c.readable);
    ASSERT_EQ(c.armatures.size(), 1u);
    const ArmatureData& a = *c.armatures[0];
    EXPECT_EQ(a.name, "Chain");
    EXPECT_DOUBLE_EQ(a.dataVersion, 1.6);
    ASSERT_EQ(a.bones().size(), 3u);
    // File order is kept; the update order puts parents first.
    EXPECT_EQ(a.bones()[0].name, "hand");
    // Parents are indexes into the file's bone list, not into the update order: bone 0 hangs on
    // bone 2, which hangs on bone 1. Updating 1, 2, 0 therefore has each parent's pose ready
    // before its child needs it.
    EXPECT_EQ(a.bones()[0].parent, 2);
    EXPECT_EQ(a.bones()[2].parent, 1);
    EXPECT_EQ(a.updateOrder(), (std::vector<int>{1, 2, 0}));
    const eng::BoneData& arm = *a.bone("arm");
    EXPECT_EQ(arm.setup, (eng::BoneValues{20, 10, 1, 1, 0.5f, -0.5f}));
    EXPECT_EQ(arm.z, 1);
    ASSERT_EQ(arm.displays.size(), 2u);
    EXPECT_EQ(arm.displays[1].name, "arm_alt.png");
    // The frame name keeps the extension, while the texture name drops it to match texture entries
    // such as "hand" below.
    EXPECT_EQ(arm.displays[1].frameName(), "arm_alt.png");
    EXPECT_EQ(arm.displays[1].textureName(), "arm_alt");
    EXPECT_EQ(arm.displays[0].type, DisplayType::Sprite);
    EXPECT_EQ(arm.displays[0].skin.x, 1.0f);
    // The value -1 means that no display is shown.
    EXPECT_EQ(a.bone("root")->setupDisplay, -1);

    ASSERT_EQ(c.animations.size(), 1u);
    const std::vector<MovementData>& movements = c.animations[0]->movements;
    ASSERT_EQ(movements.size(), 3u);
    const MovementData& wave = movements[0];
    EXPECT_EQ(wave.name, "wave");
    // The timeline has 11 frames, numbered 0 to 10, so the last key at frame 10 below is its final
    // frame.
    EXPECT_EQ(wave.duration, 11);
    EXPECT_EQ(wave.durationTween, 10);
    EXPECT_FALSE(wave.loop);
    EXPECT_FLOAT_EQ(wave.scale, 1);
    const eng::MovementBoneData* armTrack = wave.track("arm");
    ASSERT_TRUE(armTrack);
    ASSERT_EQ(armTrack->frames.size(), 2u);
    EXPECT_EQ(armTrack->frames[0].tweenEasing, 4);
    EXPECT_EQ(armTrack->frames[1].frameIndex, 10);
    EXPECT_EQ(armTrack->frames[1].values, (eng::BoneValues{4, 0, 1.5f, 1, 0.4f, -0.4f}));
    EXPECT_EQ(movements[1].track("arm")->frames[2].event, "c");
    EXPECT_EQ(movements[1].track("arm")->frames[2].displayIndex, -1);

    ASSERT_EQ(c.textures.size(), 3u);
    const eng::TextureData& hand = *c.textures[2];
    EXPECT_EQ(hand.name, "hand");
    EXPECT_FLOAT_EQ(hand.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(hand.pivotY, 0);
    // Contour points are relative to the pivot: at (0.5, 0) it is the middle of the lower edge, so
    // a 6 x 6 hand spans x -3 to 3 and y 0 to 6.
    ASSERT_EQ(hand.contours.size(), 1u);
    // The editor's point order is reversed; here that runs counter-clockwise.
    EXPECT_EQ(hand.contours[0].vertices,
              (std::vector<eng::Vec2>{{3, 0}, {3, 6}, {-3, 6}, {-3, 0}}));
    // A positive area confirms the counter-clockwise order. The cross products of the edges are
    // 18, 36, 18 and 0, and half their sum of 72 is 36.
    EXPECT_FLOAT_EQ(hand.contours[0].signedArea(), 36);

    ASSERT_EQ(c.sheets.size(), 1u);
    EXPECT_EQ(c.sheets[0].plist, "chain0.plist");
    EXPECT_EQ(c.sheets[0].image, "chain0.png");
}

// Covers the older layout, where keys carry lengths instead of frame numbers and their values are
// absolute instead of being added to the setup pose.
TEST_F(ExportJsonReaderTest, ReadsTheOldestLayoutWithLengthsAndWrappedAngles) {
    ExportJsonContent c = readExportJson(kLegacyExportJson, "legacy.ExportJson");
    EXPECT_TRUE(logLines().empty());
    ASSERT_EQ(c.armatures.size(), 1u);
    EXPECT_TRUE(c.armatures[0]->keysAreAbsolute());
    // Content scale 0.5 on positions only.
    EXPECT_EQ(c.armatures[0]->bone("root")->setup, (eng::BoneValues{20, 10, 1, 2, 0.2f, 0}));
    const std::vector<FrameData>& keys = c.animations[0]->movements[0].track("limb")->frames;
    ASSERT_EQ(keys.size(), 3u);
    // Lengths 5 and 5: keys at 0 and 5, and a copy of the last at 10 without its event.
    EXPECT_EQ(keys[0].frameIndex, 0);
    EXPECT_EQ(keys[1].frameIndex, 5);
    EXPECT_EQ(keys[2].frameIndex, 10);
    EXPECT_EQ(keys[0].event, "up");
    // The copied key drops the event, as a copy that kept it could fire the same event a second
    // time.
    EXPECT_EQ(keys[2].event, "");
    // The stored 8 times the content scale 0.5.
    EXPECT_FLOAT_EQ(keys[0].values.x, 4);
    // The stored angles 3 and -3 are 6 radians apart, more than half a turn, so the earlier key
    // moves by 2 pi and the tween covers only about 0.283. The second angle has the opposite signs
    // and moves the other way.
    EXPECT_NEAR(keys[0].values.skewX, 3 - 2 * kPi, 1e-6f);
    EXPECT_NEAR(keys[0].values.skewY, -3 + 2 * kPi, 1e-6f);
    EXPECT_FLOAT_EQ(keys[1].values.skewX, -3);
    EXPECT_EQ(c.sheets[0].plist, "legacy0.plist");
    EXPECT_EQ(c.sheets[0].image, "");
}

// Starts with a UTF-8 byte order mark, which the reader has to skip. The keys are listed out of
// frame order, numbers come as 1.1e1, 4.0 and 2.9, flags as 0, and a colour once as an object and
// once inside an array.
const std::string kLenientExportJson =
    "\xEF\xBB\xBF"
    R"({"armature_data": [{"name": "A", "version": 1.1, "bone_data": [{"name": "b"}]}],
            "animation_data": [{"name": "A", "mov_data": [
              {"name": "m", "dr": 1.1e1, "lp": 0, "mov_bone_data": [{"name": "b", "frame_data": [
                {"fi": 4.0, "z": 2.9, "tweenFrame": 0, "twEP": [0, 0, 0.1, 0.5, 0.9, 0.5, 1, 1],
                 "color": {"r": 128, "a": 300}},
                {"fi": 2, "color": [{"g": 0}]}]}]},
              {"name": "n"}]}],
            "texture_data": [{"name": "t"}],
            "config_file_path": ["sub\\sheet.plist"], "config_png_path": "sub\\sheet.png"})";

// Unusual but usable forms must be read without a log line, and absent members must get their
// defaults.
TEST_F(ExportJsonReaderTest, AcceptsEveryFormOfNumberAndFlagAndFillsWhatIsMissing) {
    ExportJsonContent c = readExportJson(kLenientExportJson, "lenient.ExportJson");
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    ASSERT_EQ(c.armatures.size(), 1u);
    // A bone with nothing but a name stands on the default values and shows display 0.
    EXPECT_EQ(c.armatures[0]->bones()[0].setup, eng::BoneValues());
    EXPECT_EQ(c.armatures[0]->bones()[0].setupDisplay, 0);
    const MovementData& m = c.animations[0]->movements[0];
    // The text 1.1e1 is the whole number 11.
    EXPECT_EQ(m.duration, 11);
    EXPECT_FALSE(m.loop);
    const std::vector<FrameData>& keys = m.track("b")->frames;
    ASSERT_EQ(keys.size(), 2u);
    // Sorted by frame.
    EXPECT_EQ(keys[0].frameIndex, 2);
    // Only g is given, as 0; the absent channels stay at 255.
    EXPECT_EQ(keys[0].color, (eng::Color4{255, 0, 255, 255}));
    EXPECT_EQ(keys[1].frameIndex, 4);
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(keys[1].z, 2);
    EXPECT_FALSE(keys[1].tween);
    // A key that does not mention tweenFrame tweens; only the explicit 0 of the other key turns it
    // off.
    EXPECT_TRUE(keys[0].tween);
    EXPECT_EQ(keys[1].easingParams.size(), 8u);
    // The alpha of 300 is held at 255 instead of wrapping round to 44 in a byte.
    EXPECT_EQ(keys[1].color, (eng::Color4{128, 255, 255, 255}));
    EXPECT_EQ(keys[0].blendSrc, 1);
    EXPECT_EQ(keys[0].blendDst, 771);
    EXPECT_EQ(keys[0].values, eng::BoneValues());
    // A movement with nothing but a name: a still pose that would loop, at speed 1.
    const MovementData& n = c.animations[0]->movements[1];
    EXPECT_EQ(n.duration, 0);
    EXPECT_TRUE(n.loop);
    EXPECT_FLOAT_EQ(n.scale, 1);
    // A texture entry without a pivot pivots at its bottom-left corner.
    EXPECT_FLOAT_EQ(c.textures[0]->pivotX, 0);
    EXPECT_FLOAT_EQ(c.textures[0]->pivotY, 0);
    // Backslashes in paths become forward slashes.
    EXPECT_EQ(c.sheets[0].plist, "sub/sheet.plist");
    EXPECT_EQ(c.sheets[0].image, "sub/sheet.png");

    // Before data version 1.1 colours are not read.
    ExportJsonContent old = readExportJson(
        R"({"armature_data": [{"name": "A", "version": 1.0, "bone_data": [{"name": "b"}]}],
            "animation_data": [{"name": "A", "mov_data": [{"name": "m", "dr": 2,
              "mov_bone_data": [{"name": "b", "frame_data": [{"color": {"r": 1}}]}]}]}]})",
        "old.ExportJson");
    // The lenient text above has version 1.1 and kept its colours, so the limit itself counts as
    // new enough. Here the key must have no colour at all, not a default one.
    EXPECT_FALSE(old.animations[0]->movements[0].tracks[0].frames[0].color.has_value());
}

// One damaged text and what is expected of it: `what` labels failures, logPart must turn up in the
// log, and check inspects the content. The checks index straight into the lists, so they rely on
// the reader keeping the entries they name.
struct BadFile {
    const char* what;
    std::string text;
    const char* logPart;
    std::function<void(const ExportJsonContent&)> check;
};

// A file with armature "A" of bones given as JSON text, and movement "m" of tracks.
std::string fileWith(const std::string& bones, const std::string& tracks = "",
                     const std::string& rest = "") {
    // `rest` goes in after the animation list and before the closing brace, so it has to begin
    // with a comma, as the result of contour() does. Empty `tracks` leaves a movement that moves
    // no bone.
    return R"({"armature_data": [{"name": "A", "version": 1.6, "bone_data": [)" + bones +
           R"(]}], "animation_data": [{"name": "A", "mov_data": [{"name": "m", "dr": 5,
           "mov_bone_data": [)" +
           tracks + "]}]}]" + rest + "}";
}

// Has a single display, so 0 is its one valid display index.
const std::string kSpriteBone =
    R"({"name": "b", "display_data": [{"name": "dot.png", "displayType": 0}]})";

// Builds a contour with the given number of points, all at y 1: contour(2) holds (0, 1) and (1,
// 1). The text starts with a comma to fit the `rest` of fileWith.
std::string contour(int points) {
    std::string v;
    // The comma goes before every point but the first, so the list has no trailing comma, which
    // JSON forbids.
    for (int i = 0; i < points; ++i)
        v += std::string(i ? "," : "") + "{\"x\": " + std::to_string(i) + ", \"y\": 1}";
    return R"(, "texture_data": [{"name": "dot", "contour_data": [{"vertex": [)" + v + "]}]}]";
}

// Covers three degrees of damage: texts rejected as a whole, single values replaced by a neutral
// one, and list entries that are dropped. A new case has to use the armature name "A" if its data
// is to be played as well, because the test below looks that name up.
std::vector<BadFile> damagedFiles() {
    auto noArmature = [](const ExportJsonContent& c) { EXPECT_TRUE(c.armatures.empty()); };
    return {
        {"not JSON", R"({"armature_data": [)", "not JSON", noArmature},
        {"NaN is not JSON", R"({"content_scale": NaN})", "not JSON", noArmature},
        {"a number too big for a double", R"({"content_scale": 1e400})", "not JSON", noArmature},
        {"not an object", "[1, 2]", "expected a JSON object, found array", noArmature},
        {"a lone escaped low surrogate", R"({"armature_data": [{"name": "\uDC00"}]})", "not JSON",
         noArmature},
        {"an integer beyond 64 bits", fileWith(R"({"name": "b", "x": 184467440737095516160})"),
         "bone_data[0].x: number 1.84467e+20 is out of range",
         [](const ExportJsonContent& c) { EXPECT_EQ(c.armatures[0]->bones()[0].setup.x, 0); }},
        {"a key given twice: the last one counts", fileWith(R"({"name": "b", "x": 1, "x": "two"})"),
         "bone_data[0].x: expected a number, found string",
         [](const ExportJsonContent& c) { EXPECT_EQ(c.armatures[0]->bones()[0].setup.x, 0); }},
        {"arrays nested 100,000 deep",
         R"({"armature_data": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "armature_data[0]: expected an armature object", noArmature},
        {"a huge coordinate", fileWith(R"({"name": "b", "x": 1e300, "y": 3})"),
         "armature_data[0].bone_data[0].x: number 1e+300 is out of range",
         [](const ExportJsonContent& c) {
             // The number is valid JSON and fits a double, but is far beyond a float. Only x falls
             // back to 0; y of the same bone is kept.
             EXPECT_EQ(c.armatures[0]->bones()[0].setup.x, 0);
             EXPECT_EQ(c.armatures[0]->bones()[0].setup.y, 3);
         }},
        {"a bone scaled past any picture", fileWith(R"({"name": "b", "cX": 2, "cY": 1e5})"),
         "armature_data[0].bone_data[0].cY: bone b: 100000 is beyond 64; using 1",
         [](const ExportJsonContent& c) {
             // A bad scale is replaced by 1 and not by 0, which would make the bone vanish, and
             // the good scale on the other axis survives.
             EXPECT_EQ(c.armatures[0]->bones()[0].setup.scaleX, 2);
             EXPECT_EQ(c.armatures[0]->bones()[0].setup.scaleY, 1);
         }},
        {"a key moving its bone past any picture",
         fileWith(R"({"name": "b"})",
                  R"({"name": "b", "frame_data": [{"fi": 0, "x": -70000, "cX": -64}]})"),
         "bone b: -70000 is beyond 61440; using 0",
         [](const ExportJsonContent& c) {
             const FrameData& k = c.animations[0]->movements[0].tracks[0].frames[0];
             // The limit applies to the magnitude, so -70000 is refused just as 70000 would be.
             EXPECT_EQ(k.values.x, 0);
             EXPECT_EQ(k.values.scaleX, -64);  // at the limit: kept
         }},
        {"a skin scaled past any picture",
         fileWith(R"({"name": "b", "display_data": [{"name": "dot.png", "displayType": 0,
                      "skin_data": [{"cX": 1e6}]}]})"),
         "skin_data[0].cX: bone b: 1e+06 is beyond 64; using 1",
         [](const ExportJsonContent& c) {
             EXPECT_EQ(c.armatures[0]->bones()[0].displays[0].skin.scaleX, 1);
         }},
        {"bone list of the wrong type", R"({"armature_data": [{"name": "A", "bone_data": {}}]})",
         "armature_data[0].bone_data: expected an array, found object",
         [](const ExportJsonContent& c) { EXPECT_TRUE(c.armatures[0]->bones().empty()); }},
        {"values of the wrong types",
         fileWith(R"({"name": "b", "x": "ten", "parent": 7, "z": true})",
                  R"({"name": "b", "frame_data": 5})"),
         "bone_data[0].x: expected a number, found string",
         [](const ExportJsonContent& c) {
             // Only the message for x is looked for, but the other wrong types need a fallback
             // too: a parent that is a number makes the bone a root, and a frame list that is a
             // number leaves the track in place without keys.
             EXPECT_EQ(c.armatures[0]->bones()[0].setup.x, 0);
             EXPECT_EQ(c.armatures[0]->bones()[0].parent, -1);
             EXPECT_TRUE(c.animations[0]->movements[0].tracks[0].frames.empty());
         }},
        {"a bone without displays asked for display 2",
         fileWith(R"({"name": "b"})", R"({"name": "b", "frame_data": [{"dI": 0}, {"dI": 2}]})"),
         "show displays their bone does not have",
         [](const ExportJsonContent& c) {
             const auto& keys = c.animations[0]->movements[0].tracks[0].frames;
             EXPECT_EQ(keys[0].displayIndex, 0);  // display 0 of no displays: nothing, quietly
             EXPECT_EQ(keys[1].displayIndex, -1);
         }},
        {"a display index past the end",
         fileWith(kSpriteBone, R"({"name": "b", "frame_data": [{"dI": 3}]})"),
         "(first: movement \"m\", bone \"b\", display 3 of 1)",
         [](const ExportJsonContent& c) {
             // With one display the valid index is 0, so 3 becomes -1 and the key shows nothing.
             EXPECT_EQ(c.animations[0]->movements[0].tracks[0].frames[0].displayIndex, -1);
         }},
        {"a track of a bone the armature lacks",
         fileWith(kSpriteBone, R"({"name": "ghost", "frame_data": [{"fi": 0}]})"),
         "moves a bone \"ghost\" the armature does not have",
         [](const ExportJsonContent& c) {
             // The whole track goes, as there is no bone its keys could be applied to.
             EXPECT_TRUE(c.animations[0]->movements[0].tracks.empty());
         }},
        {"a contour of 2 points", fileWith(kSpriteBone, "", contour(2)),
         "a contour of 2 points is dropped",
         [](const ExportJsonContent& c) { EXPECT_TRUE(c.textures[0]->contours.empty()); }},
        {"a contour of 12 points", fileWith(kSpriteBone, "", contour(12)),
         "a contour of 12 points is dropped",
         [](const ExportJsonContent& c) { EXPECT_TRUE(c.textures[0]->contours.empty()); }},
        {"a contour with a point that is not one",
         fileWith(kSpriteBone, "",
                  R"(, "texture_data": [{"name": "dot", "contour_data": [{"vertex":
                     [{"x": 0, "y": 0}, {"x": 1}, {"x": 1, "y": 1}]}]}])"),
         "a contour with a bad point is dropped",
         [](const ExportJsonContent& c) { EXPECT_TRUE(c.textures[0]->contours.empty()); }},
        {"a missing parent", fileWith(R"({"name": "b", "parent": "nobody"})"),
         "names a missing parent \"nobody\"; it is a root",
         [](const ExportJsonContent& c) { EXPECT_EQ(c.armatures[0]->bones()[0].parent, -1); }},
        {"bones in a cycle",
         fileWith(R"({"name": "b", "parent": "c"}, {"name": "c", "parent": "b"})"),
         "is its own ancestor", noArmature},
        {"an unknown display type",
         fileWith(R"({"name": "b", "display_data": [{"name": "x", "displayType": 7}]})"),
         "unknown display type 7",
         [](const ExportJsonContent& c) {
             // The entry stays in the list as an empty display, so the indexes of displays after
             // it would not shift.
             EXPECT_EQ(c.armatures[0]->bones()[0].displays[0].type, DisplayType::Empty);
         }},
        {"a negative length",
         R"({"animation_data": [{"name": "A", "mov_data": [{"name": "m", "dr": -4}]}]})",
         "frame count -4 is out of range",
         [](const ExportJsonContent& c) { EXPECT_EQ(c.animations[0]->movements[0].duration, 0); }},
        {"many problems",
         fileWith(std::string(R"({"name": "b", "x": "1", "y": "1", "z": "1",)") +
                  R"("cX": "1", "cY": "1", "kX": "1", "kY": "1", "dI": "1"},)" +
                  R"({"name": "c", "x": "1", "y": "1", "z": "1", "cX": "1",)" +
                  R"("cY": "1", "kX": "1", "kY": "1", "dI": "1"})"),
         "4 more problems",
         [](const ExportJsonContent& c) { EXPECT_EQ(c.armatures[0]->bones().size(), 2u); }},
    };
}

// Runs each damaged text twice, first through the reader alone and then from disk through the
// cache, to show that the repaired data can also be animated and drawn.
TEST_F(ExportJsonReaderTest, DamagedFilesAreReportedAndGiveWhatCanBeUsed) {
    writeSheet("dot0", {{"dot.png", 2, 2}});
    int n = 0;
    for (const BadFile& bad : damagedFiles()) {
        SCOPED_TRACE(bad.what);
        clearLog();
        // The number gives each case its own file name, which the log is then expected to mention.
        std::string file = "bad" + std::to_string(n++) + ".ExportJson";
        {
            ExportJsonContent c = readExportJson(bad.text, file);
            EXPECT_TRUE(logged(bad.logPart)) << (logLines().empty() ? "" : logLines().front());
            EXPECT_TRUE(logged(file));
            bad.check(c);
        }
        // What was read is usable: armatures are made, played and drawn.
        writeFile(file, bad.text);
        // The result is ignored on purpose: some of these files give nothing usable, and the
        // lookup below decides whether there is an armature to play.
        eng::ArmatureDataCache::shared().addArmatureFileInfo(file);
        if (eng::ArmatureData* data = eng::ArmatureDataCache::shared().armatureData("A")) {
            eng::Ref<eng::Armature> a = eng::Armature::create(data->name);
            ASSERT_TRUE(a);
            for (const std::string& m : a->getAnimation()->movementNames()) {
                a->getAnimation()->play(m);
                // Eight steps of a sixtieth of a second outlast the 5 frames that fileWith gives
                // its movement, so the end of a pass is reached as well.
                for (int i = 0; i < 8; ++i)
                    a->update(1 / 60.0f);
            }
            eng::test::drawNode(*a);
        }
        // The cases share the armature name "A". Without the removal, a case that yields no
        // armature would find the one of an earlier file.
        eng::ArmatureDataCache::shared().removeArmatureFileInfo(file);
    }
}

// Compares the two ways on whole generated files, where the quick way must manage without falling
// back on the other.
TEST_F(ExportJsonReaderTest, TheQuickWayReadsThePackAsTheCheckedWayDoes) {
    const char* pack = std::getenv("QUORVEL_ASSETS");  // set by CTest: the generated pack
    // Checks for null before reading the first character, so an unset variable fails the test
    // instead of crashing it.
    ASSERT_TRUE(pack && *pack);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
        if (entry.path().extension() != ".ExportJson")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        const std::string text = wholeFile(entry.path());
        // Clean: the quick way alone reads it.
        ExportJsonContent quick = readExportJson(text, "pack", eng::ExportJsonWay::QuickOnly);
        // QuickOnly has no second way to fall back on, so a file it cannot handle shows up here
        // and not as a silent slower reading.
        EXPECT_TRUE(quick.readable && quick.quiet);
        ExportJsonContent checked = readExportJson(text, "pack", eng::ExportJsonWay::Checked);
        EXPECT_EQ(exportjsontest::difference(quick, checked), "");
        // The log is not cleared between files, so a line from one file also fails the files after
        // it.
        EXPECT_TRUE(logLines().empty());
    }
    // Guards against passing without having compared anything, for example when the variable
    // points to a folder with few or no matching files.
    EXPECT_GT(files, 10);
}

// Asks only that both ways agree, in content and in log lines, whatever the result is. Texts can
// therefore be added without working out what they should give.
TEST_F(ExportJsonReaderTest, DamagedAndUnusualTextsGiveTheSameContentAndLinesEitherWay) {
    std::vector<std::string> texts = {kChainExportJson, kLegacyExportJson, kLenientExportJson};
    for (const BadFile& bad : damagedFiles())
        texts.push_back(bad.text);
    // Each member ends in a comma and a space, so the text can go directly in front of further
    // members: "k0": 0, "k1": 1 and so on up to "k39".
    std::string manyMembers;
    for (int i = 0; i < 40; ++i)
        manyMembers += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    const std::string unusual[] = {
        // Nulls stand for missing values; unknown members are passed over.
        fileWith(R"({"name": "b", "x": null, "y": 2, "extra": {"deep": [1, {"x": "no"}]}})",
                 R"({"name": "b", "frame_data": [{"fi": null, "evt": null, "twEP": []}]})"),
        // A key spelled with an escape, and one given twice with null last.
        fileWith(R"({"n\u0061me": "b", "x": 1, "x": null})"),
        // More members than an object keeps at hand, with the wanted ones last.
        fileWith("{" + manyMembers + R"("name": "b", "y": 4, "name": "c"})"),
        // Keys asked for out of the file's order, a key repeated in a key, a colour in an array.
        fileWith(kSpriteBone, R"({"frame_data": [{"bd_dst": 1, "z": 3, "fi": 2, "z": 4,
                                  "color": [{"a": 10}], "tweenFrame": 2.5}], "name": "b"})"),
        // A particle display: a note, not a problem.
        fileWith(R"({"name": "b", "display_data": [{"name": "p", "displayType": 2}]})"),
        // Values of every type where numbers, flags and lists belong.
        fileWith(R"({"name": "b", "z": [], "dI": {}, "display_data": "no"})",
                 R"({"name": "b", "dl": true, "frame_data": [{"tweenFrame": "yes",
                    "twEP": [1, "x"], "color": 5, "evt": 7}]})"),
        R"({"content_scale": -2, "config_file_path": 3, "config_png_path": [1]})",
        "[]",
        "",
    };
    texts.insert(texts.end(), std::begin(unusual), std::end(unusual));
    for (size_t i = 0; i < texts.size(); ++i) {
        // The label is cut to 200 characters because one of the damaged texts holds 200,000
        // brackets. The empty text is fine too, as substr accepts a start equal to the length.
        SCOPED_TRACE(texts[i].substr(0, 200));
        expectBothWaysAlike(texts[i], "text" + std::to_string(i) + ".ExportJson");
    }
}

}  // namespace
