#pragma once

#include "engine/director/Application.h"

// The application's hooks: start-up runs the play scene; background and foreground stop and
// restart the frame loop and the sound. Going to the background and ending write what the game
// saved and has not written yet, since the process may be ended without another frame.
class AppDelegate : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
};
