#pragma once

namespace eng {

// The hooks a program gives the engine: start once, then background and foreground as the
// platform sends the application away and back, and the end of the program.
class Application {
  public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationWillTerminate() {}
};

}  // namespace eng
