/*
 * Checks the shared cache that turns armature files into armature, animation and texture data and
 * loads the sprite sheets they list. The tests follow a file through adding, removing and adding
 * again, and watch the data pointers, the sprite frames and the log to tell whether it was read
 * again. An AssetPrefetch object marks a load: while it lives, a file's first reading is kept, and
 * afterwards the disk counts again. Armatures already made must outlast the removal of their file.
 * The file counts checked here need the cache empty when a test begins.
 */
#include "engine/armature/ArmatureDataCache.h"

#include <gtest/gtest.h>

#include "ArmatureFiles.h"
#include "ArmatureFixture.h"
#include "engine/anim/SpriteFrameCache.h"
#include "engine/armature/AssetPrefetch.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::Armature;
using eng::ArmatureDataCache;
using eng::Ref;
using eng::SpriteFrameCache;

namespace {

// Gives the tests one armature file, chain.ExportJson, and the sheet it lists, with three frames.
// Both are written to disk and not added, so each test decides when the cache first sees them.
class ArmatureDataCacheTest : public ArmatureFixture {
  protected:
    // The base set-up runs first, before the files are written through its helpers.
    void SetUp() override {
        ArmatureFixture::SetUp();
        writeSheet("chain0", {{"arm.png", 8, 4}, {"arm_alt.png", 8, 4}, {"hand.png", 6, 6}});
        writeFile("chain.ExportJson", kChainExportJson);
    }
    static ArmatureDataCache& cache() { return ArmatureDataCache::shared(); }
    // Frames live in a cache of their own, so this shows whether a sheet was loaded or dropped
    // along with its armature file.
    static bool hasFrame(const std::string& name) {
        return SpriteFrameCache::shared().spriteFrameByName(name) != nullptr;
    }
};

TEST_F(ArmatureDataCacheTest, AddingAFileAddsItsDataAndSheetsOnce) {
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    EXPECT_TRUE(logLines().empty());
    eng::ArmatureData* data = cache().armatureData("Chain");
    ASSERT_TRUE(data);
    ASSERT_TRUE(cache().animationData("Chain"));
    // Texture data goes by the name without its extension, while the sprite frame of the same
    // picture keeps it: "arm" here, "arm.png" there.
    ASSERT_TRUE(cache().textureData("arm"));
    EXPECT_FLOAT_EQ(cache().textureData("arm")->pivotY, 0.5f);
    EXPECT_FALSE(cache().textureData("arm.png"));
    EXPECT_TRUE(hasFrame("arm.png"));
    EXPECT_TRUE(hasFrame("hand.png"));

    // The same file again, however it is spelled: nothing is read again.
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    ASSERT_TRUE(cache().addArmatureFileInfo(path("chain.ExportJson")));
    ASSERT_TRUE(cache().addArmatureFileInfo("./chain.ExportJson"));
    // The same pointer shows that the data was not replaced, and a count of 1 that the three
    // spellings lead to one entry.
    EXPECT_EQ(cache().armatureData("Chain"), data);
    EXPECT_EQ(cache().fileCount(), 1u);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ArmatureDataCacheTest, AFileAddedAgainUnchangedIsNotParsedAgain) {
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    // Holding a reference keeps this object alive through the removal, so no new object can take
    // its address and an equal pointer really means the same data.
    const Ref<eng::ArmatureData> first = cache().armatureData("Chain");
    cache().removeArmatureFileInfo("chain.ExportJson");
    EXPECT_FALSE(hasFrame("arm.png"));
    // Unchanged on disk: the data read before, its sheets loaded again.
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    EXPECT_EQ(cache().armatureData("Chain"), first.get());
    EXPECT_TRUE(hasFrame("arm.png"));
    cache().removeArmatureFileInfo("chain.ExportJson");

    // Changed on disk: read again.
    std::string renamed = kChainExportJson;
    // Both quoted names are 7 characters long, so the file keeps its size and a comparison of
    // sizes alone would miss the change.
    renamed.replace(renamed.find("\"Chain\""), 7, "\"Other\"");
    writeFile("chain.ExportJson", renamed);
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    EXPECT_FALSE(cache().armatureData("Chain"));
    EXPECT_TRUE(cache().armatureData("Other"));
    cache().removeArmatureFileInfo("chain.ExportJson");

    // A text with problems is read again each time, so its lines are logged each time.
    writeFile("odd.ExportJson", R"({"armature_data": [{"name": "Odd", "version": "new"}]})");
    // The version is a string where a number belongs, yet the file is still added. Clearing the
    // log first makes the second round prove its own line.
    for (int i = 0; i < 2; ++i) {
        clearLog();
        ASSERT_TRUE(cache().addArmatureFileInfo("odd.ExportJson"));
        EXPECT_TRUE(logged("armature_data[0].version: expected a number, found string"));
        cache().removeArmatureFileInfo("odd.ExportJson");
    }
    // Removing everything forgets what was read.
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    // The old data is held across removeAll so that data read anew must sit at another address.
    const Ref<eng::ArmatureData> other = cache().armatureData("Other");
    cache().removeAll();
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    ASSERT_TRUE(cache().armatureData("Other"));
    EXPECT_NE(cache().armatureData("Other"), other.get());
}

TEST_F(ArmatureDataCacheTest, WithinALoadAFileIsReadOnce) {
    std::string renamed = kChainExportJson;
    renamed.replace(renamed.find("\"Chain\""), 7, "\"Other\"");
    writeFile("odd.ExportJson", R"({"armature_data": [{"name": "Odd", "version": "new"}]})");
    {
        // The load lasts until the end of this block. Outside a load, adding a changed file again
        // reads the new text, as the test above shows.
        eng::AssetPrefetch load;
        ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
        const Ref<eng::ArmatureData> first = cache().armatureData("Chain");
        cache().removeArmatureFileInfo("chain.ExportJson");
        // Removed as ever: its names and frames are gone until it is added again.
        EXPECT_FALSE(cache().armatureData("Chain"));
        EXPECT_FALSE(hasFrame("arm.png"));
        // A change on disk during the load is not read: the file's first reading is added.
        writeFile("chain.ExportJson", renamed);
        // The sheet on disk loses arm.png as well, so finding that frame after the next add shows
        // that the sheet, too, came from its first reading.
        writeSheet("chain0", {{"hand.png", 6, 6}});
        ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
        EXPECT_EQ(cache().armatureData("Chain"), first.get());
        EXPECT_FALSE(cache().armatureData("Other"));
        EXPECT_TRUE(hasFrame("arm.png"));
        // The file must be removed before the next load, or adding it there would find it loaded
        // and read nothing.
        cache().removeArmatureFileInfo("chain.ExportJson");
        // A text with problems still logs them each time it is added.
        for (int i = 0; i < 2; ++i) {
            clearLog();
            ASSERT_TRUE(cache().addArmatureFileInfo("odd.ExportJson"));
            EXPECT_TRUE(logged("armature_data[0].version: expected a number, found string"));
            cache().removeArmatureFileInfo("odd.ExportJson");
        }
    }
    // The next load reads what is on disk now.
    eng::AssetPrefetch load;
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    EXPECT_FALSE(cache().armatureData("Chain"));
    EXPECT_TRUE(cache().armatureData("Other"));
    EXPECT_FALSE(hasFrame("arm.png"));
    EXPECT_TRUE(hasFrame("hand.png"));
}

TEST_F(ArmatureDataCacheTest, RemovingAFileLeavesMadeArmaturesWhole) {
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    // The armature is made while the cache still has its data and from then on relies on its own
    // references.
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    cache().removeArmatureFileInfo("chain.ExportJson");
    EXPECT_FALSE(cache().isFileLoaded("chain.ExportJson"));
    EXPECT_FALSE(cache().armatureData("Chain"));
    EXPECT_FALSE(cache().animationData("Chain"));
    EXPECT_FALSE(cache().textureData("arm"));
    EXPECT_FALSE(hasFrame("arm.png"));

    // The armature made before keeps its bones, movements, frames and pivots.
    EXPECT_TRUE(a->getAnimation()->play("swap"));
    // Five sixtieths of a second into the movement the arm has changed to display index 1, so the
    // removed file's movement data and frames are both in use here.
    a->update(5 / 60.0f);
    eng::test::RecordingRenderer r = eng::test::drawNode(*a);
    // This has to stop the test on failure, since the next line reads the first batch without
    // checking that there is one.
    ASSERT_EQ(r.quadCount(), 1);  // the hand has no track in "swap": only the arm shows
    EXPECT_TRUE(r.batches[0].texture);
    EXPECT_EQ(a->getBone("arm")->displayIndex(), 1);

    clearLog();
    // A new armature is looked up by name in the cache, so it fails even though the one made
    // earlier still lives.
    EXPECT_FALSE(Armature::create("Chain"));
    EXPECT_TRUE(logged("Armature: no armature named Chain"));
    // And the file can be added again.
    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    EXPECT_TRUE(Armature::create("Chain"));
}

TEST_F(ArmatureDataCacheTest, ASheetListedByTwoFilesStaysUntilBothAreRemoved) {
    // A second armature in a subfolder using the same sheet one folder up.
    std::string other = kChainExportJson;
    // Changes the first match it finds, so the same call made twice renames two entries. If the
    // text is not found, find gives npos and replace throws, which ends the test rather than
    // leaving the copy unchanged.
    auto replace = [&](const std::string& from, const std::string& to) {
        other.replace(other.find(from), from.size(), to);
    };
    replace(R"("name": "Chain",)", R"("name": "Other",)");
    replace(R"("name": "Chain",)", R"("name": "Other",)");
    replace(R"(["chain0.plist"])", R"(["../chain0.plist"])");
    // In a raw string both backslashes stay, and JSON reads them as one: the path is
    // ..\chain0.png. A backslash must therefore work as a folder separator.
    replace(R"(["chain0.png"])", R"(["..\\chain0.png"])");
    writeFile("more/other.ExportJson", other);

    ASSERT_TRUE(cache().addArmatureFileInfo("chain.ExportJson"));
    ASSERT_TRUE(cache().addArmatureFileInfo("more/other.ExportJson"));
    // The second file defines the same texture names: the first definitions stand.
    EXPECT_TRUE(logged("more/other.ExportJson defines the texture arm again"));
    EXPECT_FALSE(logged("already defined"));  // the sheet itself was not loaded twice
    ASSERT_TRUE(cache().armatureData("Other"));
    // Kept for its address alone. The file that owns the data is removed next, so the pointer must
    // not be read through after that.
    eng::TextureData* first = cache().textureData("arm");

    cache().removeArmatureFileInfo("chain.ExportJson");
    // The frame stays because the second file still lists the sheet; it goes when that file is
    // removed too.
    EXPECT_TRUE(hasFrame("arm.png"));
    EXPECT_TRUE(Armature::create("Other"));
    // The second file's texture data now answers for the name.
    ASSERT_TRUE(cache().textureData("arm"));
    EXPECT_NE(cache().textureData("arm"), first);
    cache().removeArmatureFileInfo("more/other.ExportJson");
    EXPECT_FALSE(hasFrame("arm.png"));
    EXPECT_EQ(cache().fileCount(), 0u);
}

TEST_F(ArmatureDataCacheTest, MissingAndUnreadableFilesAddNothing) {
    EXPECT_FALSE(cache().addArmatureFileInfo("missing.ExportJson"));
    EXPECT_TRUE(logged("ArmatureDataCache: missing.ExportJson not found"));
    writeFile("broken.ExportJson", "<xml/>");
    EXPECT_FALSE(cache().addArmatureFileInfo("broken.ExportJson"));
    EXPECT_TRUE(logged("ExportJson broken.ExportJson: not JSON"));
    // Neither the missing file nor the one that is not JSON leaves an entry behind.
    EXPECT_EQ(cache().fileCount(), 0u);
    // A file whose sheet is missing still adds its armature; its displays show nothing.
    writeFile("nosheet.ExportJson", R"({"armature_data": [{"name": "N", "version": 1.6,
        "bone_data": [{"name": "b", "display_data": [{"name": "gone.png"}]}]}],
        "config_file_path": ["gone.plist"]})");
    clearLog();
    // A missing sheet is logged but does not fail the add, unlike a missing armature file.
    EXPECT_TRUE(cache().addArmatureFileInfo("nosheet.ExportJson"));
    EXPECT_TRUE(
        logged("ArmatureDataCache: nosheet.ExportJson: its sheet gone.plist is not "
               "loaded"));
    Ref<Armature> a = Armature::create("N");
    ASSERT_TRUE(a);
    EXPECT_TRUE(logged("Armature N: bone b: no sprite frame gone.png"));
    EXPECT_TRUE(logged("Armature: N has no animation data; it has no movements"));
    // The bone's one display has no frame, so the armature exists and can be drawn, but gives no
    // quads.
    EXPECT_EQ(eng::test::drawNode(*a).quadCount(), 0);
    EXPECT_FALSE(a->getAnimation()->play("anything"));
    EXPECT_TRUE(logged("ArmatureAnimation: N has no movement anything"));
}

TEST_F(ArmatureDataCacheTest, AFileReadAheadAddsWhatAPlainAddGivesAndLogsWhenAdded) {
    writeFile("odd.ExportJson", R"({"armature_data": [{"name": "Odd", "version": 1.6,
        "bone_data": [{"name": "b", "display_data": [{"name": "arm.png", "displayType": 7}]}]}],
        "config_file_path": ["chain0.plist"]})");
    writeFile("nosheet.ExportJson", R"({"armature_data": [{"name": "N", "version": 1.6,
        "bone_data": [{"name": "b", "display_data": [{"name": "gone.png"}]}]}],
        "config_file_path": ["gone.plist"]})");
    struct Case {
        const char *file, *armature;
    };
    // One file that loads with its sheet, one with an odd display type and one whose sheet is
    // missing, so that the log is compared for files with problems as well.
    for (const Case& c : {Case{"chain.ExportJson", "Chain"}, Case{"odd.ExportJson", "Odd"},
                          Case{"nosheet.ExportJson", "N"}}) {
        // What adding the file gives: its log, its armature's bones and the frames loaded.
        auto add = [&](bool ahead) {
            // Both runs must start from the same empty state. With the file still loaded from the
            // run before, the second add would do nothing and the comparison would prove little.
            cache().removeAll();
            clearCaches();
            clearLog();
            std::vector<std::string> seen;
            {
                // The object exists in both runs, so the call to armatureFile is the one thing
                // that differs between them.
                eng::AssetPrefetch prefetch;
                if (ahead) {
                    prefetch.armatureFile(c.file);
                    // Reading ahead stays silent; the problems are logged by the add, which is why
                    // both logs can match.
                    EXPECT_TRUE(logLines().empty()) << c.file;
                }
                seen.push_back(cache().addArmatureFileInfo(c.file) ? "added" : "refused");
            }
            // The bones and frames are looked up after the load has ended, so they must not depend
            // on the object that read them ahead. An armature that was not added gives no bone
            // lines.
            if (eng::ArmatureData* data = cache().armatureData(c.armature)) {
                for (const eng::BoneData& bone : data->bones())
                    seen.push_back("bone " + bone.name);
            }
            for (const char* frame : {"arm.png", "arm_alt.png", "hand.png", "gone.png"})
                seen.push_back(std::string(frame) + (hasFrame(frame) ? " loaded" : " absent"));
            // The log goes in last and in order, so a line that is missing, extra or moved makes
            // the two results differ.
            seen.insert(seen.end(), logLines().begin(), logLines().end());
            return seen;
        };
        const std::vector<std::string> plain = add(false);
        EXPECT_EQ(add(true), plain) << c.file;
    }
}

}  // namespace
