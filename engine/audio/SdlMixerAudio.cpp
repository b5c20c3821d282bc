/*
 * Plays one music stream and up to 32 effects through SDL_mixer. init opens the device and creates
 * the Device object, whose presence the other methods test before touching the mixer.
 * preloadEffect takes a name through its path to a decoded chunk; playEffect starts the chunk and
 * ties the mixer's channel to a fresh id, which stopEffect and isEffectPlaying map back to a
 * channel. Device's destructor closes what init opened, and gDeviceTaken keeps a second instance
 * off the shared mixer.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;

// The mixer is process-wide state; only one engine may drive it.
bool gDeviceTaken = false;

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64, and a volume below about 0.004 rounds to silence.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

}  // namespace

struct SdlMixerAudio::Device {
    // Decoded effects by the name the game uses.
    std::unordered_map<std::string, ChunkPtr> chunks;
    // Stays set after a track that plays once has ended, so isBackgroundMusicPlaying asks the
    // mixer as well.
    MusicPtr music;
    // The id of the effect last started on each channel (0: none). A channel that finished and
    // was reused carries the new id, so an old id is never mistaken for the new sound.
    std::vector<int> channelEffect = std::vector<int>(kChannels, 0);
    int nextEffectId = 1;

    // Zero is refused because it marks unused slots. A finished effect is still found until its
    // channel is reused, so a hit does not prove that it sounds. Callers must check for -1, which
    // SDL_mixer would read as "all channels".
    int channelOf(int id) const {
        if (id <= 0)
            return -1;
        for (size_t ch = 0; ch < channelEffect.size(); ++ch) {
            if (channelEffect[ch] == id)
                return static_cast<int>(ch);
        }
        return -1;
    }

    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Members are destroyed after this body, which would be after Mix_CloseAudio, so music and
        // chunks are freed by hand while the mixer is still open.
        music.reset();
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gDeviceTaken = false;
    }
};

Ref<SdlMixerAudio> SdlMixerAudio::create() {
    return createWithInit<SdlMixerAudio>();
}

// Defined here because the unique_ptr member needs the complete Device type to delete it.
SdlMixerAudio::SdlMixerAudio() = default;
SdlMixerAudio::~SdlMixerAudio() = default;

bool SdlMixerAudio::init() {
    if (gDeviceTaken) {
        log("Audio: the audio device is already in use; sound is off");
        // Success in spite of the missing sound: device_ stays null, and that alone marks the
        // silent engine.
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: cannot open the audio device (%s); sound is off", SDL_GetError());
        return true;
    }
    // Mix_Init returns a bit mask, so the MP3 bit is tested. Failure is logged but not fatal,
    // since other formats may still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log("Audio: MP3 decoding is not available (%s)", Mix_GetError());
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        log("Audio: cannot open the audio device (%s); sound is off", Mix_GetError());
        // No Device exists yet whose destructor would undo the earlier steps, so they are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return true;
    }
    // The mixer marks a paused channel with the current tick count, so a pause within SDL's
    // first millisecond would be taken for no pause at all.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    gDeviceTaken = true;
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kChannels);
    // The apply hooks do nothing while device_ is null, and Mix_Volume(-1) reaches only allocated
    // channels, so both calls come after those steps.
    applyBackgroundMusicVolume(backgroundMusicVolume());
    applyEffectsVolume(effectsVolume());
    return true;
}

bool SdlMixerAudio::hasDevice() const {
    return device_ != nullptr;
}

void SdlMixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!device_)
        return;
    // The old music ends before the new one is looked up, so a missing or unreadable file leaves
    // silence, not the previous track.
    Mix_HaltMusic();
    device_->music.reset();
    std::string path = resolveFile(file);
    if (path.empty())
        return;
    MusicPtr music(Mix_LoadMUS(path.c_str()));
    if (!music) {
        log("Audio: cannot load sound %s: %s", file.c_str(), Mix_GetError());
        return;
    }
    // Mix_PlayMusic counts plays while Mix_PlayChannel counts repeats, so "once" is 1 here and 0
    // in playEffect.
    if (Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) {
        log("Audio: cannot play music %s: %s", file.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(backgroundMusicVolume()));
    // Stored only once playback has started; on the failing paths above, the local pointer frees
    // the music.
    device_->music = std::move(music);
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (!device_)
        return;
    Mix_HaltMusic();
    device_->music.reset();
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (device_)
        Mix_PauseMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (device_)
        Mix_ResumeMusic();
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays nonzero during a pause, hence the separate check.
    return device_ && device_->music && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlMixerAudio::preloadEffect(const std::string& file) {
    if (!device_ || device_->chunks.count(file) != 0)
        return;
    std::string path = resolveFile(file);
    if (path.empty())
        return;
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        log("Audio: cannot load sound %s: %s", file.c_str(), Mix_GetError());
        return;
    }
    device_->chunks.emplace(file, std::move(chunk));
}

void SdlMixerAudio::unloadEffect(const std::string& file) {
    // Freeing a chunk halts the channels that play it.
    if (device_)
        device_->chunks.erase(file);
}

int SdlMixerAudio::playEffect(const std::string& file, bool loop) {
    if (!device_)
        return 0;
    // Loads on first use and does nothing when the chunk is cached. A failed load leaves no entry,
    // so the next play tries and logs again.
    preloadEffect(file);
    auto it = device_->chunks.find(file);
    if (it == device_->chunks.end())
        return 0;
    // -1 asks for a free channel. When all are busy the call fails, and no running effect is cut
    // off.
    int channel = Mix_PlayChannel(-1, it->second.get(), loop ? -1 : 0);
    if (channel < 0) {
        log("Audio: no free channel for %s", file.c_str());
        return 0;
    }
    std::vector<int>& slots = device_->channelEffect;
    if (static_cast<size_t>(channel) >= slots.size())
        slots.resize(static_cast<size_t>(channel) + 1);
    int id = device_->nextEffectId++;
    if (device_->nextEffectId <= 0)
        device_->nextEffectId = 1;
    slots[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlMixerAudio::stopEffect(int id) {
    if (!device_)
        return;
    int channel = device_->channelOf(id);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    // Clearing the slot makes the id unknown at once.
    device_->channelEffect[static_cast<size_t>(channel)] = 0;
}

bool SdlMixerAudio::isEffectPlaying(int id) const {
    if (!device_)
        return false;
    int channel = device_->channelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void SdlMixerAudio::pauseAllEffects() {
    if (device_)
        Mix_Pause(-1);
}

void SdlMixerAudio::resumeAllEffects() {
    if (device_)
        Mix_Resume(-1);
}

void SdlMixerAudio::stopAllEffects() {
    // The slots keep their ids; isEffectPlaying turns false because Mix_Playing reports the
    // channels as halted.
    if (device_)
        Mix_HaltChannel(-1);
}

void SdlMixerAudio::applyBackgroundMusicVolume(float volume) {
    if (device_)
        Mix_VolumeMusic(mixerVolume(volume));
}

void SdlMixerAudio::applyEffectsVolume(float volume) {
    // A channel's volume outlasts the sound on it, so playEffect need not set it again.
    if (device_)
        Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace eng
