// The armatures of the generated pack, checked on their files: every armature the game loads by
// name is there with its sheet and the movements and bones the game plays; cut-scenes last long
// enough for what the game does during them; the physics scene's bodies can be built.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SheetStrings.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/data/Plist.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/data/MovementNameTables.h"
#include "game/failevents/FailEventCatalogue.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/tools/assetpack/ArmatureFiles.h"

namespace fs = std::filesystem;

namespace {

struct EventId {
    int group, type, variant;
    std::string name() const {
        return "failevent_" + std::to_string(group) + "_" + std::to_string(type) + "_" +
               std::to_string(variant);
    }
};

// Every event of the fail-event table: all the selection can end on.
std::vector<EventId> eventsTheGameCanChoose() {
    std::vector<EventId> events;
    for (const FailEventRow& row : kFailEvents)
        events.push_back({row.group, row.type, row.variant});
    return events;
}

std::vector<std::string> queueCharacters() {
    std::vector<std::string> names = {"char_0_0", "char_1_0"};
    for (int i = 0; i <= 16; ++i)
        names.push_back("char_2_" + std::to_string(i));
    return names;
}

std::vector<std::string> playerCharacters() {
    return {"player_0", "player_1", "player_2", "player_3"};
}

std::vector<std::string> armaturesTheGameLoads() {
    std::vector<std::string> names = queueCharacters();
    for (const std::string& p : playerCharacters())
        names.push_back(p);
    for (const char* n : {"adam_0_0", "eve_0_0", "Freezer", "quorvel_sel", "fes_6_0_2"})
        names.push_back(n);
    for (const EventId& e : eventsTheGameCanChoose())
        names.push_back(e.name());
    return names;
}

ArmatureFile load(const std::string& name) {
    std::string error;
    std::optional<ArmatureFile> f = readArmatureFile(GameHarness::assetDir(), name, error);
    if (!f) {
        ADD_FAILURE() << name << ": " << error;
        return {};
    }
    return *f;
}

// The frames a sheet of the pack defines, with their untrimmed sizes.
std::map<std::string, eng::Size> sheetFrames(const std::string& plist) {
    std::map<std::string, eng::Size> frames;
    eng::PlistReadResult read = eng::readPlistFile(GameHarness::assetDir() + "/" + plist);
    if (!read) {
        ADD_FAILURE() << plist << ": " << read.error;
        return frames;
    }
    if (const eng::ValueDict* dict = read.value->get("frames").getIfDict())
        for (const auto& entry : *dict)
            frames[entry.key] =
                eng::parseSizeString(entry.value.getString("sourceSize")).value_or(eng::Size{});
    return frames;
}

// The time the game waits after starting a cut-scene's movement before handing over.
double handOverWait(const ArmatureFile::Movement& m) {
    double frames = std::max(m.frames, 20);
    return (m.speed > 0 ? frames / 60 / m.speed : frames / 60) + 0.67;
}

TEST(ArmaturePack, EveryArmatureTheGameLoadsIsAWholeFileWithItsSheet) {
    for (const std::string& name : armaturesTheGameLoads()) {
        SCOPED_TRACE(name);
        ArmatureFile f = load(name);
        EXPECT_EQ(f.armatureName, name);
        EXPECT_EQ(f.animationName, name);
        EXPECT_DOUBLE_EQ(f.version, 1.6);
        ASSERT_EQ(f.sheets, std::vector<std::string>{name + "0.plist"});
        ASSERT_EQ(f.sheetPictures, std::vector<std::string>{name + "0.png"});
        EXPECT_TRUE(fs::exists(fs::path(GameHarness::assetDir()) / f.sheetPictures[0]));
        const std::map<std::string, eng::Size> frames = sheetFrames(f.sheets[0]);

        std::set<std::string> boneNames;
        for (const ArmatureFile::Bone& b : f.bones) {
            EXPECT_TRUE(boneNames.insert(b.name).second) << b.name << " twice";
            for (const std::string& display : b.displays) {
                auto frame = frames.find(display);
                ASSERT_NE(frame, frames.end()) << b.name << " shows " << display;
                const ArmatureFile::Texture* t = f.texture(display.substr(0, display.size() - 4));
                ASSERT_NE(t, nullptr) << display;
                EXPECT_EQ(t->width, frame->second.width) << display;
                EXPECT_EQ(t->height, frame->second.height) << display;
            }
        }
        for (const ArmatureFile::Bone& b : f.bones)
            EXPECT_TRUE(b.parent.empty() || boneNames.count(b.parent)) << b.name;

        ASSERT_FALSE(f.movements.empty());
        for (const ArmatureFile::Movement& m : f.movements) {
            SCOPED_TRACE(m.name);
            EXPECT_GE(m.frames, 1);
            // A bone without a track is hidden while the movement plays.
            for (const ArmatureFile::Bone& b : f.bones)
                EXPECT_NE(m.track(b.name), nullptr) << b.name;
            for (const ArmatureFile::Track& t : m.tracks) {
                const ArmatureFile::Bone* bone = f.bone(t.bone);
                ASSERT_NE(bone, nullptr) << t.bone;
                ASSERT_FALSE(t.keys.empty()) << t.bone;
                int last = -1;
                for (const ArmatureFile::Key& k : t.keys) {
                    EXPECT_GT(k.frame, last) << t.bone;
                    EXPECT_LT(k.frame, m.frames) << t.bone;
                    EXPECT_GE(k.display, -1) << t.bone;
                    EXPECT_LT(k.display, static_cast<int>(bone->displays.size())) << t.bone;
                    last = k.frame;
                }
            }
        }
    }
}

TEST(ArmaturePack, NoFrameNameIsInTwoSheets) {
    // Frames share one cache and the first sheet to define a name keeps it: a second picture
    // under the same name would never be shown.
    std::map<std::string, std::string> owner;
    for (const auto& entry : fs::directory_iterator(GameHarness::assetDir())) {
        if (entry.path().extension() != ".plist")
            continue;
        const std::string sheet = entry.path().filename().string();
        for (const auto& [frame, size] : sheetFrames(sheet)) {
            auto [it, fresh] = owner.emplace(frame, sheet);
            EXPECT_TRUE(fresh) << frame << " is in " << it->second << " and " << sheet;
        }
    }
    EXPECT_GT(owner.size(), 1000u);
}

TEST(ArmaturePack, CharactersPlayTheirRolesAndShareThePoseArmaturesBones) {
    const ArmatureFile freezer = load("Freezer");
    std::vector<std::string> poses = {"Step_Reset"};
    for (int n = 0; n <= 5; ++n)
        for (int phase = 0; phase <= 1; ++phase)
            poses.push_back("Step" + std::to_string(n) + "_" + std::to_string(phase));
    for (int n = 0; n <= 13; ++n)
        poses.push_back("Freeze_" + std::to_string(n));
    for (int n = 0; n <= 11; ++n)
        poses.push_back("CS_" + std::to_string(n));
    for (const std::string& pose : poses)
        EXPECT_NE(freezer.movement(pose), nullptr) << pose;

    auto check = [&](const std::string& name, const char(*moves)[kMoveNameLength]) {
        SCOPED_TRACE(name);
        const ArmatureFile f = load(name);
        for (int n = 0; n < kHeroMoveCount; ++n)
            EXPECT_NE(f.movement(moves[n]), nullptr) << moves[n];
        // A copied pose reaches the bones of the same name and switches them to the freezer
        // bone's display number, which must mean the same look on the character.
        ASSERT_EQ(f.bones.size(), freezer.bones.size());
        for (const ArmatureFile::Bone& fb : freezer.bones) {
            const ArmatureFile::Bone* b = f.bone(fb.name);
            ASSERT_NE(b, nullptr) << fb.name;
            EXPECT_EQ(b->displays.size(), fb.displays.size()) << fb.name;
        }
        // The failing movement plays once and hands over to its loop.
        ASSERT_NE(f.movement("Fail"), nullptr);
        EXPECT_FALSE(f.movement("Fail")->loop);
        ASSERT_NE(f.movement("Fail_Loop"), nullptr);
        EXPECT_TRUE(f.movement("Fail_Loop")->loop);
    };
    for (const std::string& c : queueCharacters())
        check(c, __hatName);
    for (const std::string& p : playerCharacters())
        check(p, __matName);
}

TEST(ArmaturePack, SignsReactAndComeToRest) {
    for (const char* name : {"adam_0_0", "eve_0_0"}) {
        SCOPED_TRACE(name);
        const ArmatureFile f = load(name);
        for (int r = 0; r < kSignMoveCount; ++r) {
            const ArmatureFile::Movement* m = f.movement(__satName[r]);
            ASSERT_NE(m, nullptr) << __satName[r];
            EXPECT_EQ(m->loop, r == 0) << m->name;
            if (r == 0)
                continue;
            // A reaction played once stays on its last frame until the next one: it must end
            // back in the resting pose.
            for (const ArmatureFile::Track& t : m->tracks) {
                const ArmatureFile::Key& k = t.keys.back();
                if (k.display < 0)
                    continue;
                EXPECT_EQ(k.x, 0) << m->name << " " << t.bone;
                EXPECT_EQ(k.y, 0) << m->name << " " << t.bone;
                EXPECT_EQ(k.skewX, 0) << m->name << " " << t.bone;
                EXPECT_EQ(k.scaleX, 1) << m->name << " " << t.bone;
                EXPECT_EQ(k.scaleY, 1) << m->name << " " << t.bone;
            }
        }
    }
}

// The game draws a cut-scene at its row's scale; the armature's root bone makes one pixel of the
// stage four design points at exactly that scale, so the stage fills the screen.
TEST(ArmaturePack, EveryFailEventIsMadeForTheScaleTheGameDrawsItAt) {
    for (const FailEventRow& row : kFailEvents) {
        const EventId e{row.group, row.type, row.variant};
        SCOPED_TRACE(e.name());
        const ArmatureFile f = load(e.name());
        const ArmatureFile::Bone* stage = f.bone("stage");
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->parent, "");
        EXPECT_DOUBLE_EQ(stage->scaleX * row.scale, 4);
        EXPECT_DOUBLE_EQ(stage->scaleY * row.scale, 4);
    }
}

TEST(ArmaturePack, CutScenesLastUntilTheHandOver) {
    // The game waits for the movement before offering a continue; the undo of (6, 0, 3) comes
    // 1.99 s in, so every wait must pass 1.79 s, and a script's choice of "Run_<n>" must exist.
    struct Runs {
        int group, type, variant, count;
    };
    const Runs picked[] = {{5, 3, 0, 3}, {6, 0, 5, 7}};
    for (const EventId& e : eventsTheGameCanChoose()) {
        SCOPED_TRACE(e.name());
        const ArmatureFile f = load(e.name());
        std::vector<std::string> runs = {"Run"};
        for (const Runs& p : picked)
            if (p.group == e.group && p.type == e.type && p.variant == e.variant)
                for (int n = 0; n < p.count; ++n)
                    runs.push_back("Run_" + std::to_string(n));
        for (const std::string& run : runs) {
            const ArmatureFile::Movement* m = f.movement(run);
            ASSERT_NE(m, nullptr) << run;
            EXPECT_FALSE(m->loop) << run;
            EXPECT_GT(handOverWait(*m), 1.79) << run;
        }
    }
    // The pictures carry no testers' tag with the event's numbers in a corner.
    for (const EventId& e : eventsTheGameCanChoose())
        EXPECT_EQ(load(e.name()).bone("tag"), nullptr) << e.name();
    // The fortune cookie's message is a display of "tm_bone" the game switches to; the movement
    // must not switch it back once it runs.
    const ArmatureFile cookie = load("failevent_6_0_1");
    const ArmatureFile::Bone* message = cookie.bone("tm_bone");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->displays.size(), 7u);
    const ArmatureFile::Track* track = cookie.movement("Run")->track("tm_bone");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->keys.size(), 1u);
}

// Twice the signed area of a polygon; positive when it runs counter-clockwise with y up.
double signedArea2(const std::vector<ArmatureFile::Vertex>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

bool convexCounterClockwise(const std::vector<ArmatureFile::Vertex>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const auto& c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0)
            return false;
    }
    return signedArea2(p) > 0;
}

// Whether two convex polygons overlap (separating axes of both).
bool overlap(const std::vector<ArmatureFile::Vertex>& p,
             const std::vector<ArmatureFile::Vertex>& q) {
    for (const auto* poly : {&p, &q}) {
        for (size_t i = 0; i < poly->size(); ++i) {
            const auto& a = (*poly)[i];
            const auto& b = (*poly)[(i + 1) % poly->size()];
            double nx = b.y - a.y, ny = a.x - b.x;
            auto range = [&](const std::vector<ArmatureFile::Vertex>& s) {
                double lo = 1e9, hi = -1e9;
                for (const auto& v : s) {
                    lo = std::min(lo, v.x * nx + v.y * ny);
                    hi = std::max(hi, v.x * nx + v.y * ny);
                }
                return std::pair{lo, hi};
            };
            auto [p0, p1] = range(p);
            auto [q0, q1] = range(q);
            if (p1 <= q0 || q1 <= p0)
                return false;
        }
    }
    return true;
}

TEST(ArmaturePack, PhysicsSceneBodiesCanBeBuiltAndStartApart) {
    const ArmatureFile f = load("fes_6_0_2");
    int staticBottoms = 0, dynamicBottoms = 0;
    // Each body's contours where the physics actor puts them, in design points: the body at
    // twice the bone's place shifted 320 right, vertices at twice the bone's scale.
    std::vector<std::pair<std::string, std::vector<ArmatureFile::Vertex>>> placed;
    for (const ArmatureFile::Bone& b : f.bones) {
        if (b.name.empty() || (b.name[0] != 'd' && b.name[0] != 's'))
            continue;
        SCOPED_TRACE(b.name);
        EXPECT_LE(b.name.size(), 19u);
        staticBottoms += b.name[0] == 's' && b.name.size() > 2 && b.name[2] == 'r';
        dynamicBottoms += b.name[0] == 'd' && b.name.size() > 2 && b.name[2] == 'b';
        ASSERT_FALSE(b.displays.empty());
        EXPECT_LE(b.displays[0].size(), 49u);
        const ArmatureFile::Texture* t =
            f.texture(b.displays[0].substr(0, b.displays[0].size() - 4));
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(t->contours.empty());
        const double x = (b.x + 160) * 2, y = b.y * 2;
        for (const auto& contour : t->contours) {
            EXPECT_GE(contour.size(), 3u);
            EXPECT_LE(contour.size(), 8u);
            EXPECT_TRUE(convexCounterClockwise(contour));
            std::vector<ArmatureFile::Vertex> world;
            for (const ArmatureFile::Vertex& v : contour) {
                // Inside the picture, measured from its pivot.
                EXPECT_GE(v.x, -t->pivotX * t->width - 1e-9);
                EXPECT_LE(v.x, (1 - t->pivotX) * t->width + 1e-9);
                EXPECT_GE(v.y, -t->pivotY * t->height - 1e-9);
                EXPECT_LE(v.y, (1 - t->pivotY) * t->height + 1e-9);
                world.push_back({x + v.x * b.scaleX * 2, y + v.y * b.scaleY * 2});
                // Within the walls: 30 to 610 across, above the floor at 225, below 920.
                EXPECT_GT(world.back().x, 30);
                EXPECT_LT(world.back().x, 610);
                EXPECT_GT(world.back().y, 225);
                EXPECT_LT(world.back().y, 920);
            }
            placed.push_back({b.name, world});
        }
    }
    EXPECT_EQ(staticBottoms, 1);
    EXPECT_EQ(dynamicBottoms, 1);
    // Bodies that start inside one another are thrown apart on the first step.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].first != placed[j].first) {
                EXPECT_FALSE(overlap(placed[i].second, placed[j].second))
                    << placed[i].first << " and " << placed[j].first;
            }
}

// The whole pack through the engine: every armature loads from its file and sheet, is made,
// plays each of its movements and draws, without one complaint in the log.
TEST(ArmaturePack, EveryArmatureLoadsAndPlaysEachMovementInTheEngine) {
    GameHarness h;
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene);
    h.step();
    LogCapture log;
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    for (const std::string& name : armaturesTheGameLoads()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(cache.addArmatureFileInfo(name + ".ExportJson"));
        eng::Ref<eng::Armature> armature = eng::Armature::create(name);
        cache.removeArmatureFileInfo(name + ".ExportJson");
        ASSERT_TRUE(armature);
        scene->addChild(armature);
        for (const std::string& movement : armature->getAnimation()->movementNames()) {
            EXPECT_TRUE(armature->getAnimation()->play(movement)) << movement;
            h.step(3, 0.25f);
        }
        EXPECT_GT(armature->displayBounds().size.width, 0);
        armature->removeFromParent();
        EXPECT_EQ(log.lines(), std::vector<std::string>{});
        log.clear();
    }
    eng::Director::shared().purge();
}

}  // namespace
