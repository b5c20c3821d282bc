/*
 * Runs the same volume checks against every audio backend the build has, through the Audio
 * interface alone. Each test opens a fresh backend from its parameter, sets volumes and reads them
 * back, comparing floats exactly. The SDL backends exist only when SDL_mixer is compiled in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#if QUORVEL_HAS_SDL_MIXER
#include "engine/audio/SdlMixerAudio.h"
#endif

namespace eng {
namespace {

struct Backend {
    std::string name;
    std::function<Ref<Audio>()> open;
};

#if QUORVEL_HAS_SDL_MIXER
Ref<Audio> openSdl(const char* driver) {
    // Must be set before create(), since SDL picks its driver from the environment when audio is
    // opened. The 1 overwrites the value left by an earlier case in the same process.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return SdlMixerAudio::create();
}
#endif

class AudioVolume : public ::testing::TestWithParam<Backend> {};

// The music fade reads the volume back every frame and steps it by 1/120; a value rounded to
// the mixer's 0..128 scale would stall or overshoot the fade.
TEST_P(AudioVolume, FadeStepsReadBackExactly) {
    Ref<Audio> audio = GetParam().open();
    const float step = 1.0f / 120.0f;
    float v = 0.0f;
    audio->setBackgroundMusicVolume(v);
    int frames = 0;
    // The frame limit ends the loop when a volume that reads back rounded never reaches 1.
    while (audio->backgroundMusicVolume() != 1.0f && frames < 1000) {
        v = std::min(audio->backgroundMusicVolume() + step, 1.0f);
        audio->setBackgroundMusicVolume(v);
        ASSERT_EQ(audio->backgroundMusicVolume(), v) << "frame " << frames;
        ++frames;
    }
    // In float, 120 steps of 1/120 land just under 1 (0.9999994); the 121st reaches it.
    EXPECT_EQ(frames, 121);
    for (int i = 1; i <= 120; ++i) {
        float e = static_cast<float>(i) * step;
        audio->setEffectsVolume(e);
        ASSERT_EQ(audio->effectsVolume(), e) << i;
    }
}

TEST_P(AudioVolume, OutOfRangeVolumesAreClamped) {
    Ref<Audio> audio = GetParam().open();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        // NaN compares false with every number, so a clamp has to treat it on purpose; here it
        // must become silence.
        float set, expect;
    } cases[] = {{-0.25f, 0.0f}, {1.5f, 1.0f}, {nan, 0.0f}, {0.3f, 0.3f}};
    for (const Case& c : cases) {
        audio->setBackgroundMusicVolume(c.set);
        audio->setEffectsVolume(c.set);
        EXPECT_EQ(audio->backgroundMusicVolume(), c.expect) << c.set;
        EXPECT_EQ(audio->effectsVolume(), c.expect) << c.set;
    }
}

std::vector<Backend> backends() {
    std::vector<Backend> list{{"recording", [] { return Ref<Audio>(RecordingAudio::create()); }}};
#if QUORVEL_HAS_SDL_MIXER
    list.push_back({"sdl", [] { return openSdl("dummy"); }});
    // No such driver exists, so volumes must be kept even when no device can be opened.
    list.push_back({"sdlWithoutDevice", [] { return openSdl("no-such-driver"); }});
#endif
    return list;
}

// The backend's name becomes part of the test name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Backends, AudioVolume, ::testing::ValuesIn(backends()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace eng
