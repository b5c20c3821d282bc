/*
 * Connects the application's life cycle to the director, the audio and the save store. Launching
 * hands control to the play scene, and the later hooks act on whatever state that scene and the
 * store have reached by then. Either may be absent, so both are tested before use.
 */
#include "game/app/AppDelegate.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::shared();
    director.setAnimationInterval(1.0 / 60);
    director.setDesignResolution({640, 960}, eng::ResolutionPolicy::ExactFit);
    director.runWithScene(PlayLayer::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director& director = eng::Director::shared();
    director.stopAnimation();
    director.audio().pauseBackgroundMusic();
    director.audio().pauseAllEffects();
    eng::log(">>> STOP ANIMATION");
    // Reads the static pointer, because sharedUserInfo would create the store merely to find
    // nothing to write.
    if (GNUserInfo::userInfo)
        GNUserInfo::userInfo->writePending();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director& director = eng::Director::shared();
    director.startAnimation();
    // A paused scene keeps its music paused until the player resumes it.
    if (!_gPlayLayer || !_gPlayLayer->isPaused)
        director.audio().resumeBackgroundMusic();
    director.audio().resumeAllEffects();
    eng::log(">>> START ANIMATION");
}

void AppDelegate::applicationWillTerminate() {
    if (GNUserInfo::userInfo)
        GNUserInfo::userInfo->writePending();
}
