/*
 * Runs the game headlessly for a test by pointing the engine's shared director, file lookup,
 * random numbers and log at objects the harness owns. The director, the game's globals and the
 * user store are process-wide, so the constructor resets what an earlier test may have left and
 * the destructor detaches everything again. Between the two, a test calls startApp, then drives
 * frames through step and tap, while log lines gather in log_ for counting.
 */
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "game/app/AppDelegate.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"

namespace fs = std::filesystem;

std::string GameHarness::assetDir() {
    // The build passes the generated pack through the environment; a test binary started by
    // hand falls back to the pack the build made.
    const char* dir = std::getenv("QUORVEL_ASSETS");
    // An empty variable counts as unset, so it also falls back to the default pack.
    return dir && *dir ? dir : QUORVEL_DEFAULT_ASSETS;
}

void GameHarness::forgetUserStore() {
    if (GNUserInfo::userInfo) {
        GNUserInfo::userInfo->release();
        GNUserInfo::userInfo = nullptr;
    }
}

GameHarness::GameHarness() : audio(eng::RecordingAudio::create()) {
    std::string pattern = (fs::temp_directory_path() / "quorvel-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable copy ending in a null. If it
    // fails, dataDir_ stays empty and the destructor removes nothing.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (char* made = mkdtemp(buffer.data()))
        dataDir_ = made;

    eng::setDefaultLogSinkEnabled(false);
    // The sink captures this, so the destructor has to remove it before log_ is gone.
    logSink_ = eng::addLogSink([this](std::string_view line) { log_.emplace_back(line); });
    eng::seedRandom32(1);
    eng::clearRandom32Script();

    eng::Files& files = eng::Files::shared();
    files.setSearchPaths({assetDir()});
    files.setWritablePath(dataDir_);
    forgetUserStore();

    eng::Director& d = eng::Director::shared();
    d.purge();
    d.setWindowSize({640, 960});
    d.setLanguage(eng::Language::English);
    d.setRenderer(&renderer);
    audio->setFileResolver(
        [](const std::string& name) { return eng::Files::shared().fullPathFor(name); });
    // The director gets a bare pointer; the harness's own reference keeps the audio alive until
    // the destructor has cleared it.
    d.setAudio(audio.get());
    hostScope_.emplace(&host);

    _gIsAD = false;
    _gIsRestart = false;
    _gDPPlayTime = 0;
    // The reward service starts unavailable and logged out, with nothing received.
    _gIsDonPushAvail = _gIsDonPush = _gIsDPRankUsable = false;
    _gIsDPScoreChanged = _gIsDPVersionGet = false;
    _gDPNick.clear(), _gDPEmail.clear(), _gDPMoney.clear();
    _gDPMyBest.clear(), _gDPMyRank.clear(), _gDPWorldBest.clear();
    _gDPResetTime = _gDPOptional = _gDPMust = 0;
    if (GNGameInfo::_gameInfo) {
        GNGameInfo::_gameInfo->rankReceiving.clear();
        GNGameInfo::_gameInfo->rankShown.clear();
    }
}

GameHarness::~GameHarness() {
    eng::Director& d = eng::Director::shared();
    // Purging comes first, while the renderer, audio and host are still in place for anything the
    // teardown calls.
    d.purge();
    d.setRenderer(nullptr);
    d.setAudio(nullptr);
    hostScope_.reset();
    forgetUserStore();
    eng::removeLogSink(logSink_);
    eng::setDefaultLogSinkEnabled(true);
    eng::clearRandom32Script();
    // With an error code, remove_all reports a failed deletion instead of throwing, which would
    // end the program from inside a destructor.
    std::error_code ignored;
    if (!dataDir_.empty())
        fs::remove_all(dataDir_, ignored);
}

void GameHarness::startApp() {
    AppDelegate app;
    app.applicationDidFinishLaunching();
    // A frame of zero length enters the scene without moving its clock.
    step(1, 0);
}

void GameHarness::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        eng::Director::shared().tick(dt);
}

void GameHarness::stepSeconds(float seconds, float dt) {
    // Adding a half rounds to the nearest frame, where a bare cast would cut 17.99 down to 17. At
    // 60 frames a second, 1.7 seconds gives 102 frames.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    step(frames, dt);
}

void GameHarness::tap(eng::Vec2 p) {
    eng::Director& d = eng::Director::shared();
    eng::Vec2 pixel = d.convertToWindow(p);
    d.handleTouches(eng::TouchPhase::Began, {{1, pixel}});
    step();
    // The same touch id 1 ties the end to its beginning. No frame follows, so whatever the release
    // sets going needs a further step.
    d.handleTouches(eng::TouchPhase::Ended, {{1, pixel}});
}

NotifyResult GameHarness::notify(std::string_view name,
                                 std::vector<std::optional<std::string>> args) {
    return deliverNotification(name, args);
}

bool GameHarness::logged(std::string_view line) const {
    return countLogged(line) > 0;
}

int GameHarness::countLogged(std::string_view line) const {
    // Only whole lines count; a line that merely contains the text does not.
    return static_cast<int>(std::count(log_.begin(), log_.end(), line));
}

std::string GameHarness::savePath() const {
    return dataDir_ + "/GameData.plist";
}
