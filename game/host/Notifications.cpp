/*
 * Receives the host's notifications and passes most of them to the play scene registered at that
 * moment. Without a registered scene those are dropped, so a scene must register first to hear of
 * them. A few do not need a scene: they set a global flag or write a log line.
 */
#include "game/host/Notifications.h"

#include "engine/base/Log.h"
#include "game/data/Globals.h"
#include "game/host/PlaySceneNotifications.h"

namespace {

// Not owned: whoever registers a scene must register null or another scene before it is destroyed,
// or the next notification uses a dangling pointer.
PlaySceneNotifications* registered = nullptr;

}  // namespace

void registerPlayScene(PlaySceneNotifications* scene) {
    registered = scene;
}

PlaySceneNotifications* registeredPlayScene() {
    return registered;
}

// Only ever sets the flag; no notification here clears it.
void ADEnable() {
    eng::log("AAAAA : CAN0-1");
    _gIsAD = true;
}

void ADWatchFinish() {
    eng::log("ADWatchFinish");
    if (PlaySceneNotifications* play = registered)
        play->advertWatched();
}

void ADWatchFailed() {
    if (PlaySceneNotifications* play = registered)
        play->advertFailed();
}

void PauseNative() {
    if (PlaySceneNotifications* play = registered)
        play->pauseNative();
}

void ResumeNative() {
    if (PlaySceneNotifications* play = registered)
        play->resumeNative();
}

void BackKeyPushed() {
    if (PlaySceneNotifications* play = registered)
        play->popScene();
}

void EveryPlaySupport() {
    eng::log("EveryPlaySupport");
}

void EveryPlayRecordSupport() {
    eng::log("EveryPlayRecordSupport");
}

void SetADHeight(int) {
    eng::log("SetADHeight");
}

void TakeSnapShot() {}

void CloudLoadFinished(int result) {
    eng::log("CloudLoadFinished : %d", result);
}

void CloudSaveFinished(int result) {
    eng::log("CloudSaveFinished : %d", result);
}

void ADPopupFinish() {
    eng::log("AD Popup WatchFinish");
    if (PlaySceneNotifications* play = registered)
        play->DP_GoPost();
}

void SetDPAvail(int avail) {
    // Only exactly 1 counts as available; 0, 2 or -1 all clear the flag.
    _gIsDonPushAvail = avail == 1;
}

void SetDPLogin(const std::string& nick, const std::string& email, const std::string& money) {
    // The scene takes the email before the nick, the reverse of the order received. Both are
    // strings, so the compiler would not notice a mix-up.
    if (PlaySceneNotifications* play = registered)
        play->DP_login(true, email, nick, money);
}

void SetDPError(int code) {
    PlaySceneNotifications* play = registered;
    if (!play) {
        eng::log("DonPush Error - nil");
        return;
    }
    play->DP_ErrorHandling(code);
}

// The scene is looked up anew for the second step. If the first call unregistered it, the reset is
// skipped; if another scene was registered meanwhile, that one gets the reset. Only a reset value
// of exactly 1 asks for it.
void SetDPScoreResult(int must, int optional, int resetTime, const std::string& myBest,
                      const std::string& myRank, const std::string& worldBest, int reset) {
    if (PlaySceneNotifications* play = registered)
        play->DP_ScoreResult(must, optional, resetTime, myBest, myRank, worldBest);
    // The result may have ended the play scene.
    if (PlaySceneNotifications* play = registered; reset == 1 && play)
        play->DP_scoreResetAction();
}

void SetDPGiveBonus(int nextRequired, int amount, const std::string& money) {
    if (PlaySceneNotifications* play = registered)
        play->DP_GoPostResult(nextRequired, amount, money);
}

void SetDPRanking(const std::string& rank, const std::string& score, const std::string& countryCode,
                  const std::string& nick, int first, int last) {
    // The flags arrive as ints, and any value other than 1 counts as false.
    if (PlaySceneNotifications* play = registered)
        play->DP_receiveRanking(rank, score, countryCode, nick, first == 1, last == 1);
}
