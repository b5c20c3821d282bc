/*
 * Runs SdlMixerAudio against a real SDL mixer, with the dummy driver standing in for sound
 * hardware. The fixture picks the driver and writes the sound files, then open() creates an engine
 * that looks names up in the temporary folder. The tests follow sounds through play, pause, stop
 * and unload, and check what happens with bad files, no device or a second engine. The captured
 * log is checked as well, since failures show up there and as an id of 0, not as exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SdlMixerAudio.h"
#include "tests/engine/audio/WavWriter.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A real mixer on SDL's dummy driver, fed with files the test writes.
class SdlMixerAudioTest : public ::testing::Test {
  protected:
    // The driver has to be chosen before an engine is created, because SDL reads the variable when
    // its audio starts. A test that wants another driver can therefore still change it before
    // calling open(). The broken file exists but cannot be decoded, which is a different failure
    // from a missing name.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        test::writeSquareWav(dir.file("beep.wav"), 0.25f);
        dir.write("broken.mp3", "this is not a sound file at all");
    }

    // Creates an engine whose resolver maps a name to a file in dir, or to an empty string if
    // there is none. The resolver holds this fixture's pointer, so the engine must not outlive the
    // fixture; the tests keep their engines in local variables.
    Ref<SdlMixerAudio> open() {
        Ref<SdlMixerAudio> audio = SdlMixerAudio::create();
        audio->setFileResolver([this](const std::string& name) {
            std::string p = dir.file(name);
            return fs::exists(p) ? p : std::string();
        });
        return audio;
    }

    test::TempDir dir;
    // Capturing starts with the fixture, before open() runs, so messages from opening the device
    // are caught too.
    test::LogCapture log;
};

TEST_F(SdlMixerAudioTest, EffectsPlayPauseResumeAndStopById) {
    Ref<SdlMixerAudio> audio = open();
    ASSERT_TRUE(audio->hasDevice());
    // Looped, so they are still sounding whenever the test looks.
    int a = audio->playEffect("beep.wav", true);
    int b = audio->playEffect("beep.wav", true);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // Both ids come from the same file, so an id stands for one playing sound and not for the
    // file.
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));

    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(a));
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(a));

    // Stopping one of two sounds from the same file must leave the other one running.
    audio->stopEffect(a);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));
    audio->stopEffect(9999);  // unknown ids are ignored
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(b));

    // Unloading silences the sound; the next play decodes it again (looped too, as a single
    // play of a short sound may already be over when the test looks).
    int c = audio->playEffect("beep.wav", true);
    audio->unloadEffect("beep.wav");
    EXPECT_FALSE(audio->isEffectPlaying(c));
    // A positive answer needs a fresh id that is really sounding, so this fails if unloading made
    // the file unusable.
    EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect("beep.wav", true)));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SdlMixerAudioTest, PauseRightAfterOpeningHolds) {
    // The mixer's pause is a tick stamp; in SDL's first millisecond it would read as no pause.
    test::writeSquareWav(dir.file("tick.wav"), 0.001f);
    Ref<SdlMixerAudio> audio = open();
    ASSERT_TRUE(audio->hasDevice());
    // The file holds 22 frames (0.001 * 22050, cut to a whole number), so little time passes
    // between opening and pausing. Looping keeps it sounding until it is looked at.
    int id = audio->playEffect("tick.wav", true);
    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(id));
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(id));
}

TEST_F(SdlMixerAudioTest, MusicPlaysPausesResumesAndStops) {
    Ref<SdlMixerAudio> audio = open();
    ASSERT_TRUE(audio->hasDevice());
    // Silent music still counts as playing, and the volume set here has to survive the stop below.
    audio->setBackgroundMusicVolume(0.0f);
    audio->playBackgroundMusic("beep.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->backgroundMusicVolume(), 0.0f);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SdlMixerAudioTest, MissingOrUndecodableFilesAreLoggedAndSkipped) {
    Ref<SdlMixerAudio> audio = open();
    ASSERT_TRUE(audio->hasDevice());
    audio->playBackgroundMusic("beep.wav", true);

    // Real ids are greater than 0, so 0 can stand for a sound that did not start.
    EXPECT_EQ(audio->playEffect("Nothing.mp3"), 0);
    EXPECT_EQ(audio->playEffect("broken.mp3"), 0);
    audio->preloadEffect("Nothing.mp3");
    // A failed music start leaves no music playing, not the old one.
    audio->playBackgroundMusic("Nothing.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("broken.mp3", false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    // Five failed requests make five lines, in call order: two effects, one preload, two music
    // starts. A wrong count ends the test before the indexing below.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0], "Audio: sound file not found: Nothing.mp3");
    // Just the start is compared, because the rest of the line gives the reason for the failure.
    EXPECT_THAT(log.lines[1], StartsWith("Audio: cannot load sound broken.mp3: "));
    EXPECT_EQ(log.lines[2], "Audio: sound file not found: Nothing.mp3");
    EXPECT_EQ(log.lines[3], "Audio: sound file not found: Nothing.mp3");
    EXPECT_THAT(log.lines[4], StartsWith("Audio: cannot load sound broken.mp3: "));

    // The engine still works afterwards.
    EXPECT_GT(audio->playEffect("beep.wav"), 0);
}

TEST_F(SdlMixerAudioTest, WithoutADeviceItLogsOnceAndStaysSilent) {
    // Replaces the dummy driver from SetUp with a name SDL does not have, so opening the device
    // fails.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Ref<SdlMixerAudio> audio = open();
    EXPECT_FALSE(audio->hasDevice());
    audio->setEffectsVolume(0.25f);
    EXPECT_EQ(audio->playEffect("beep.wav"), 0);
    audio->playBackgroundMusic("beep.wav", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->pauseAllEffects();
    audio->resumeBackgroundMusic();
    // The volume is remembered without a device, and none of the calls above adds a second line to
    // the log.
    EXPECT_EQ(audio->effectsVolume(), 0.25f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], StartsWith("Audio: cannot open the audio device ("));
}

TEST_F(SdlMixerAudioTest, OneEngineOwnsTheDeviceAtATime) {
    Ref<SdlMixerAudio> first = open();
    ASSERT_TRUE(first->hasDevice());
    Ref<SdlMixerAudio> second = open();
    EXPECT_FALSE(second->hasDevice());
    EXPECT_THAT(log.lines, ElementsAre("Audio: the audio device is already in use; sound is off"));
    // The second, silent engine leaves the first one's device alone.
    second.reset();
    EXPECT_GT(first->playEffect("beep.wav"), 0);
    first.reset();
    // Once the first engine is gone the device is free again, so a third engine can open it.
    EXPECT_TRUE(open()->hasDevice());
}

}  // namespace
}  // namespace eng
