/*
 * Plays music and effects through the browser's Web Audio API. The class methods turn a sound name
 * into a path and call small JavaScript functions that share one state object, which init creates
 * and the others rely on. Each sound is an object with flags: load reads and decodes its file
 * once, and start builds a source node as soon as the buffer is there. Pausing drops that node and
 * remembers the offset, and resuming builds a new one from that point.
 */
#include "engine/audio/WebAudio.h"

#include <emscripten.h>

namespace eng {
namespace {

// clang-format off

// The browser side keeps its state in Module.quorvelAudio: the context, the decoded buffers by
// path, the music and the effects by id.
EM_JS(int, webAudioStart, (), {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx)
        return 0;
    var a = {
        ctx : new Ctx(),
        buffers : {},
        effects : {},
        music : null,
        musicVolume : 1,
        effectsVolume : 1,
        effectsPaused : false
    };
    a.master = a.ctx.destination;
    a.load = function(path) {
        if (a.buffers[path])
            return a.buffers[path];
        var entry = {buffer : null, failed : false};
        // The entry is stored before decoding ends, so later requests for the path share it. A
        // failed entry stays as well, and the file is not tried again until it is unloaded.
        a.buffers[path] = entry;
        try {
            var bytes = FS.readFile(path);
            // decodeAudioData detaches the buffer it is given, so it gets a copy, cut to the
            // file's own bytes.
            a.ctx.decodeAudioData(
                bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
                function(buffer) {
                    // The buffer has to be set before the waiting functions run, because they read
                    // it from the entry.
                    entry.buffer = buffer;
                    (entry.waiting || []).forEach(function(f) { f(); });
                    entry.waiting = null;
                },
                function() {
                    entry.failed = true;
                    console.log("Audio: cannot decode " + path);
                });
        } catch (e) {
            entry.failed = true;
        }
        return entry;
    };
    // Starts `sound` ({path, loop, volume, offset}) once its buffer is decoded.
    a.start = function(sound) {
        var entry = a.load(sound.path);
        var go = function() {
            // Decoding may end long after the request, so a sound stopped or paused meanwhile
            // stays silent here; resume calls start again.
            if (sound.stopped || sound.paused)
                return;
            // A source node can be started only once, so each start and each resume needs a new
            // one.
            var source = a.ctx.createBufferSource();
            source.buffer = entry.buffer;
            source.loop = sound.loop;
            var gain = a.ctx.createGain();
            // volume is a function, so the level is read at this moment and a change made during
            // decoding or a pause counts.
            gain.gain.value = sound.volume();
            source.connect(gain);
            gain.connect(a.master);
            source.onended = function() {
                // halt clears sound.source before it stops the node, so only a source that ran to
                // its own end marks the sound as ended.
                if (sound.source == source && !source.loop) {
                    sound.ended = true;
                    sound.source = null;
                }
            };
            sound.source = source;
            sound.gain = gain;
            // This is when the sound would have begun without pauses: resumed at clock 10 with
            // offset 2.5 it is 7.5, and a pause at 12 then stores 4.5.
            sound.startedAt = a.ctx.currentTime - (sound.offset || 0);
            // The offset of a looping sound can exceed its length: 4.5 seconds into a 2 second
            // buffer starts at 0.5.
            source.start(0, (sound.offset || 0) % entry.buffer.duration);
        };
        if (entry.buffer)
            go();
        else if (!entry.failed)
            (entry.waiting = entry.waiting || []).push(go);
    };
    a.halt = function(sound) {
        if (sound && sound.source) {
            var s = sound.source;
            sound.source = null;
            try {
                s.stop();
            } catch (e) {
            }
        }
    };
    a.pause = function(sound) {
        if (!sound || sound.paused || sound.stopped)
            return;
        sound.paused = true;
        // Without a source nothing has sounded since the last start, so an earlier offset is kept.
        if (sound.source && sound.source.buffer)
            sound.offset = a.ctx.currentTime - sound.startedAt;
        a.halt(sound);
    };
    a.resume = function(sound) {
        if (!sound || !sound.paused || sound.stopped)
            return;
        sound.paused = false;
        if (!sound.ended)
            a.start(sound);
    };
    // Browsers let a page sound only after a gesture.
    var unlock = function() {
        // The listeners stay registered, so a context that is suspended again later resumes at the
        // next gesture.
        if (a.ctx.state != "running")
            a.ctx.resume();
    };
    [ "pointerdown", "touchend", "keydown" ].forEach(
        function(name) { document.addEventListener(name, unlock, true); });
    Module.quorvelAudio = a;
    return 1;
});

EM_JS(void, webAudioPlayMusic, (const char* path, int loop), {
    var a = Module.quorvelAudio;
    if (a.music) {
        // The flag also holds back a start still waiting for its buffer, which halt cannot reach
        // because there is no source yet.
        a.music.stopped = true;
        a.halt(a.music);
    }
    a.music = {path : UTF8ToString(path), loop : !!loop, volume : function(){return a.musicVolume; }
};
a.start(a.music);
});

EM_JS(void, webAudioMusic, (int what), {
    var a = Module.quorvelAudio;
    if (!a.music)
        return;
    if (what == 0) {
        a.music.stopped = true;
        a.halt(a.music);
        a.music = null;
    } else if (what == 1) {
        a.pause(a.music);
    } else {
        a.resume(a.music);
    }
});

EM_JS(int, webAudioMusicPlaying, (), {
    var m = Module.quorvelAudio.music;
    return m && !m.stopped && !m.paused && !m.ended ? 1 : 0;
});

// While effects are paused a new one is only registered as paused, and resuming all effects starts
// it from its beginning.
EM_JS(void, webAudioPlayEffect, (int id, const char* path, int loop), {
    var a = Module.quorvelAudio;
    var sound = {path : UTF8ToString(path),
                 loop : !!loop,
                 paused : a.effectsPaused,
                 volume : function(){return a.effectsVolume; }
}
;
a.effects[id] = sound;
if (!sound.paused)
    a.start(sound);
});

EM_JS(void, webAudioPreload, (const char* path), { Module.quorvelAudio.load(UTF8ToString(path)); });

// A sound already playing keeps its buffer through its source node; the next start of this path
// reads and decodes the file again.
EM_JS(void, webAudioUnload, (const char* path),
      { delete Module.quorvelAudio.buffers[UTF8ToString(path)]; });

EM_JS(void, webAudioStopEffect, (int id), {
    var a = Module.quorvelAudio;
    var sound = a.effects[id];
    if (sound) {
        sound.stopped = true;
        a.halt(sound);
        delete a.effects[id];
    }
});

EM_JS(int, webAudioEffectPlaying, (int id), {
    var s = Module.quorvelAudio.effects[id];
    return s && !s.stopped && !s.paused && !s.ended ? 1 : 0;
});

// 0 stop, 1 pause, 2 resume every effect.
EM_JS(void, webAudioEffects, (int what), {
    var a = Module.quorvelAudio;
    a.effectsPaused = what == 1 ? true : what == 2 ? false : a.effectsPaused;
    Object.keys(a.effects).forEach(function(id) {
        // Object.keys returned a separate list, so entries can be deleted during the loop.
        var s = a.effects[id];
        if (what == 0) {
            s.stopped = true;
            a.halt(s);
            delete a.effects[id];
        } else if (what == 1) {
            a.pause(s);
        } else {
            a.resume(s);
        }
    });
    // Finished effects are forgotten.
    Object.keys(a.effects).forEach(function(id) {
        if (a.effects[id].ended)
            delete a.effects[id];
    });
});

EM_JS(void, webAudioVolume, (int music, float volume), {
    var a = Module.quorvelAudio;
    if (music) {
        a.musicVolume = volume;
        // Music without a gain node has not started yet and picks up the stored volume when it
        // does.
        if (a.music && a.music.gain)
            a.music.gain.gain.value = volume;
    } else {
        a.effectsVolume = volume;
        Object.keys(a.effects).forEach(function(id) {
            if (a.effects[id].gain)
                a.effects[id].gain.gain.value = volume;
        });
    }
});

// clang-format on

}  // namespace

Ref<WebAudio> WebAudio::create() {
    return createWithInit<WebAudio>();
}

WebAudio::~WebAudio() {
    // The browser state lives in Module, not in this object, so its sounds would play on if they
    // were not stopped here.
    webAudioEffects(0);
    webAudioMusic(0);
}

bool WebAudio::init() {
    return webAudioStart() != 0;
}

std::string WebAudio::pathOf(const std::string& file) const {
    return hasFileResolver() ? resolveFile(file) : file;
}

void WebAudio::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = pathOf(file);
    // A name that resolves to nothing still ends the current music, just as a new piece would have
    // replaced it.
    if (path.empty()) {
        webAudioMusic(0);
        return;
    }
    webAudioPlayMusic(path.c_str(), loop);
}

void WebAudio::stopBackgroundMusic() {
    webAudioMusic(0);
}

void WebAudio::pauseBackgroundMusic() {
    webAudioMusic(1);
}

void WebAudio::resumeBackgroundMusic() {
    webAudioMusic(2);
}

bool WebAudio::isBackgroundMusicPlaying() const {
    return webAudioMusicPlaying() != 0;
}

void WebAudio::preloadEffect(const std::string& file) {
    std::string path = pathOf(file);
    if (!path.empty())
        webAudioPreload(path.c_str());
}

void WebAudio::unloadEffect(const std::string& file) {
    std::string path = pathOf(file);
    if (!path.empty())
        webAudioUnload(path.c_str());
}

int WebAudio::playEffect(const std::string& file, bool loop) {
    std::string path = pathOf(file);
    // Returning before the counter moves means that a sound without a path uses up no id.
    if (path.empty())
        return 0;
    const int id = nextEffectId_++;
    webAudioPlayEffect(id, path.c_str(), loop);
    return id;
}

void WebAudio::stopEffect(int id) {
    webAudioStopEffect(id);
}

bool WebAudio::isEffectPlaying(int id) const {
    return webAudioEffectPlaying(id) != 0;
}

void WebAudio::pauseAllEffects() {
    webAudioEffects(1);
}

void WebAudio::resumeAllEffects() {
    webAudioEffects(2);
}

void WebAudio::stopAllEffects() {
    webAudioEffects(0);
}

void WebAudio::applyBackgroundMusicVolume(float volume) {
    webAudioVolume(1, volume);
}

void WebAudio::applyEffectsVolume(float volume) {
    webAudioVolume(0, volume);
}

}  // namespace eng
