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
