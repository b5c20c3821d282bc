/*
 * Drives a RecordingAudio, which writes sound requests down as text, and checks both things it
 * offers: the event list and the state it can be asked about. A request becomes one event string
 * that goes to the observer and, unless keeping is switched off, into events(). Effect ids come
 * back from playEffect and are used later to stop or query that sound. A LogCapture collects the
 * messages for names the file resolver cannot place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "tests/engine/support/LogCapture.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Thirteen requests go in and eleven events come out, because the two volume calls mixed in among
// them leave no entry.
TEST(RecordingAudio, RecordsEverySoundRequestButNoVolumeChange) {
    Ref<RecordingAudio> audio = RecordingAudio::create();
    std::vector<std::string> printed;
    audio->setObserver([&](const std::string& e) { printed.push_back("7 sound " + e); });

    audio->playBackgroundMusic("Main.mp3", true);
    audio->setBackgroundMusicVolume(0.0f);
    int door = audio->playEffect("EffectDoorOpen.mp3");
    int alarm = audio->playEffect("EffectAlarm.mp3", true);
    audio->setEffectsVolume(0.5f);
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
    // The event names the id and not the file: alarm is the second effect started, so this reads
    // "effect stop 2".
    audio->stopEffect(alarm);
    audio->stopAllEffects();
    audio->playBackgroundMusic("Fail.mp3", false);
    audio->stopBackgroundMusic();

    EXPECT_THAT(audio->events(),
                ElementsAre("music Main.mp3 loop", "effect EffectDoorOpen.mp3",
                            "effect EffectAlarm.mp3 loop", "music pause", "effects pause",
                            "music resume", "effects resume", "effect stop 2", "effects stop",
                            "music Fail.mp3 once", "music stop"));
    // A mismatch must end the test here, since front() on an empty vector is undefined.
    ASSERT_EQ(printed.size(), audio->events().size());
    EXPECT_EQ(printed.front(), "7 sound music Main.mp3 loop");
    EXPECT_EQ(door, 1);
    EXPECT_EQ(alarm, 2);

    audio->clearEvents();
    EXPECT_THAT(audio->events(), IsEmpty());
}

TEST(RecordingAudio, KeepsMusicAndEffectStateForAssertions) {
    Ref<RecordingAudio> audio = RecordingAudio::create();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("Main.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->backgroundMusicFile(), "Main.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    audio->pauseBackgroundMusic();
    // Paused music counts as not playing, yet it stays the current music and can be resumed.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    int a = audio->playEffect("Button.mp3");
    int b = audio->playEffect("EffectJump.mp3", true);
    EXPECT_THAT(audio->activeEffects(), ElementsAre(a, b));
    audio->pauseAllEffects();
    EXPECT_TRUE(audio->areEffectsPaused());
    EXPECT_FALSE(audio->isEffectPlaying(a));
    // An effect started while the others are paused is heard, as with a real mixer.
    int c = audio->playEffect("Button.mp3");
    EXPECT_TRUE(audio->isEffectPlaying(c));
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(a));

    audio->stopEffect(b);
    EXPECT_FALSE(audio->isEffectPlaying(b));
    // A stopped id has lost its file name, while c, started from another file, keeps its own.
    EXPECT_EQ(audio->effectFile(b), "");
    EXPECT_EQ(audio->effectFile(c), "Button.mp3");
    // Effects a and c both play Button.mp3 and b has already stopped, so unloading this one file
    // has to end both voices for the list to become empty.
    audio->unloadEffect("Button.mp3");
    EXPECT_THAT(audio->activeEffects(), IsEmpty());

    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->backgroundMusicFile(), "");
    // Pausing with no music records the request but leaves nothing paused.
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
}

// A long run plays effects that never stop and traces every event: neither may pile up.
TEST(RecordingAudio, ALongRunKeepsAtMostItsVoicesAndNoEventsWhenOnlyTraced) {
    Ref<RecordingAudio> audio = RecordingAudio::create();
    size_t traced = 0;
    audio->setObserver([&](const std::string&) { ++traced; });
    // From here an event still reaches the observer but is not stored, so the list stays empty
    // however long the run is.
    audio->setKeepsEvents(false);

    const int alarm = audio->playEffect("EffectAlarm.mp3", true);
    int last = 0;
    for (int i = 0; i < 1000; ++i)
        last = audio->playEffect("EffectDoorOpen.mp3");

    // One looped alarm and 1000 one-shots make 1001 events; a one-shot that loses its voice to a
    // newer one adds none.
    EXPECT_EQ(traced, 1001u);
    EXPECT_THAT(audio->events(), IsEmpty());
    std::vector<int> active = audio->activeEffects();
    ASSERT_EQ(active.size(), RecordingAudio::kVoices);
    // The loop keeps its voice; the newest one-shots hold the others.
    EXPECT_EQ(active.front(), alarm);
    EXPECT_EQ(active.back(), last);
    // The alarm holds one voice, which leaves kVoices - 1 for the newest one-shots. Were kVoices 8
    // and last 1001, ids 995 to 1001 would still play: 1001 - 8 + 2 = 995 is the oldest survivor
    // and 994 the newest one dropped.
    EXPECT_TRUE(audio->isEffectPlaying(last - int(RecordingAudio::kVoices) + 2));
    EXPECT_FALSE(audio->isEffectPlaying(last - int(RecordingAudio::kVoices) + 1));
}

TEST(RecordingAudio, NamesTheResolverDoesNotKnowAreLoggedAndStillRecorded) {
    Ref<RecordingAudio> audio = RecordingAudio::create();
    // An empty result is how the resolver says that it does not know a name.
    audio->setFileResolver(
        [](const std::string& name) { return name == "Button.mp3" ? "snd/Button.mp3" : ""; });
    test::LogCapture log;
    audio->preloadEffect("Button.mp3");
    audio->preloadEffect("Gone.mp3");
    audio->playEffect("Gone.mp3");
    audio->playBackgroundMusic("Lost.mp3", true);

    EXPECT_TRUE(audio->isPreloaded("Button.mp3"));
    EXPECT_FALSE(audio->isPreloaded("Gone.mp3"));
    // Gone.mp3 appears twice, once for the preload and once for the play: a missing name is logged
    // at every request, not just the first.
    EXPECT_THAT(log.lines, ElementsAre("Audio: sound file not found: Gone.mp3",
                                       "Audio: sound file not found: Gone.mp3",
                                       "Audio: sound file not found: Lost.mp3"));
    // Recorded under the game's names, never the resolved paths.
    EXPECT_THAT(audio->events(), ElementsAre("effect Gone.mp3", "music Lost.mp3 loop"));
}

}  // namespace
}  // namespace eng
