#pragma once

#include "engine/director/Application.h"

// The application's hooks: start-up runs the play scene; background and foreground stop and
// restart the frame loop and the sound.
class AppDelegate : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
