#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "game/host/NotificationDispatcher.h"
#include "game/host/RecordingHost.h"

// The one harness game tests run on: a headless director with a 640 x 960 window, the generated
// asset pack, a temporary writable directory, seeded random numbers, the recording host and
// audio, and a captured log. A fresh harness starts with no save file and a new user store.
class GameHarness {
  public:
    GameHarness();
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Runs the application's start hook and the first frame, which enters the play scene.
    void startApp();
    void step(int frames = 1, float dt = 1.0f / 60);
    void stepSeconds(float seconds, float dt = 1.0f / 60);
    // A touch at a design point: began, one frame, ended.
    void tap(eng::Vec2 designPoint);
    NotifyResult notify(std::string_view name, std::vector<std::optional<std::string>> args = {});

    bool logged(std::string_view line) const;
    int countLogged(std::string_view line) const;
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    // The save file of the current test.
    std::string savePath() const;
    const std::string& dataDir() const { return dataDir_; }
    static std::string assetDir();
    // Drops the shared user store so the next play scene loads the save file anew.
    static void forgetUserStore();

    RecordingHost host;
    eng::Ref<eng::RecordingAudio> audio;
    eng::NullRenderer renderer;

  private:
    std::string dataDir_;
    std::vector<std::string> log_;
    int logSink_ = 0;
    std::optional<ScopedHost> hostScope_;
};
