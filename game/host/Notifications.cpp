#include "game/host/Notifications.h"

#include "engine/base/Log.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"

void ADEnable() {
    eng::log("AAAAA : CAN0-1");
    _gIsAD = true;
}

void ADWatchFinish() {
    eng::log("ADWatchFinish");
    if (_gPlayLayer)
        _gPlayLayer->advertWatched();
}

void ADWatchFailed() {
    if (_gPlayLayer)
        _gPlayLayer->advertFailed();
}

void PauseNative() {
    if (_gPlayLayer)
        _gPlayLayer->pauseNative();
}

void ResumeNative() {
    if (_gPlayLayer)
        _gPlayLayer->resumeNative();
}

void BackKeyPushed() {
    if (_gPlayLayer)
        _gPlayLayer->popScene();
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
    if (_gPlayLayer)
        _gPlayLayer->DP_GoPost();
}

void SetDPAvail(int avail) {
    _gIsDonPushAvail = avail == 1;
}

void SetDPLogin(const std::string& nick, const std::string& email, const std::string& money) {
    if (_gPlayLayer)
        _gPlayLayer->DP_login(true, email, nick, money);
}

void SetDPError(int code) {
    if (!_gPlayLayer) {
        eng::log("DonPush Error - nil");
        return;
    }
    _gPlayLayer->DP_ErrorHandling(code);
}

void SetDPScoreResult(int must, int optional, int resetTime, const std::string& myBest,
                      const std::string& myRank, const std::string& worldBest, int reset) {
    if (!_gPlayLayer)
        return;
    _gPlayLayer->DP_ScoreResult(must, optional, resetTime, myBest, myRank, worldBest);
    if (reset == 1 && _gPlayLayer)
        _gPlayLayer->DP_scoreResetAction();
}

void SetDPGiveBonus(int nextRequired, int amount, const std::string& money) {
    if (_gPlayLayer)
        _gPlayLayer->DP_GoPostResult(nextRequired, amount, money);
}

void SetDPRanking(const std::string& rank, const std::string& score, const std::string& countryCode,
                  const std::string& nick, int first, int last) {
    if (_gPlayLayer)
        _gPlayLayer->DP_receiveRanking(rank, score, countryCode, nick, first == 1, last == 1);
}
