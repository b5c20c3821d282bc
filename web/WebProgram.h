#pragma once

#include <memory>
#include <sstream>

#include "desktop/Options.h"
#include "desktop/Session.h"
#include "engine/render/GlesRenderer.h"

// The game in the page: a session of the desktop's program shown on the page's WebGL canvas,
// fed by the browser's pointer, key, history and visibility events, with the frame loop the
// browser owns. A run with a frame count (the page's test mode) plays its frames back to back on
// timers, as fast as it can, then writes the trace into the page; otherwise frames follow the
// display at the pace of the frame clock. Trace lines go into the page as they are written.
class WebProgram {
  public:
    explicit WebProgram(Options options);
    ~WebProgram();
    // Sets up and starts the loop; 0, or the exit status with the reason shown on the page.
    int start();

    // The page's events; positions in canvas pixels.
    void pointer(int phase, int finger, float x, float y);
    void backKey();
    void visibility(bool visible);
    void skipAdvert();

  private:
    static void timerFrames(void* self);
    static int displayFrame(double timeMs, void* self);
    // One frame of the game; false when the run ended.
    bool step();
    // The trace lines written since the last call go into the page.
    void showTrace();
    void showAdvert();
    // The run ended: the game stops, what it saved is kept, and the page says so.
    void stop();
    static void finishWhenStored(void* self);

    Options o_;
    std::ostringstream trace_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<eng::GlesRenderer> renderer_;
    bool stopped_ = false;
    double firstFrameMs_ = -1;
    long displayFrames_ = 0;
    // Work per frame (script, game, drawing), for the page's figure.
    double workMs_ = 0, longestMs_ = 0;
    long measured_ = 0;
};
