#include "desktop/Program.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "desktop/AdvertOverlay.h"
#include "desktop/Session.h"
#include "desktop/Window.h"
#include "engine/anim/TextureCache.h"
#if QUORVEL_HAS_SDL_MIXER
#include "engine/audio/SdlMixerAudio.h"
#endif
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererPicture.h"
#include "engine/render/SdlRenderer.h"
#include "game/data/Globals.h"

namespace {

// The sound device's backend. A build without SDL_mixer (the phone's CPU, where the host plays
// sound) has none and records its sounds in a window too.
Session::AudioFactory soundDevice() {
#if QUORVEL_HAS_SDL_MIXER
    return [] { return eng::Ref<eng::Audio>(eng::SdlMixerAudio::create()); };
#else
    return nullptr;
#endif
}

// One run of the program: the session, and the picture it is shown in (a window, an off-screen
// picture for screenshots, or nothing).
class Run {
  public:
    Run(const Options& options, std::ostream& out)
        : o_(options), session_(options, out, soundDevice()) {}
    ~Run();
    int execute();

  private:
    int setUpPicture(std::string& error);
    // Saves the pictures asked for this frame, once it is drawn.
    void saveScreenshots();

    const Options& o_;
    Session session_;  // declared first: it goes last, after the picture
    std::unique_ptr<Window> window_;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::Ref<eng::OffscreenTarget> offscreen_;
    SDL_Renderer* picture_ = nullptr;  // what screenshots read: window or off-screen target
};

Run::~Run() {
    eng::Director& d = eng::Director::shared();
    d.purge();
    d.setRenderer(nullptr);
    // The renderer's textures belong to the SDL renderer of the window or off-screen picture.
    renderer_.reset();
    offscreen_.reset();
    window_.reset();
}

int Run::setUpPicture(std::string& error) {
    eng::Director& d = eng::Director::shared();
    bool wantsPictures = !o_.screenshots.empty() || session_.scriptTakesScreenshots();
    if (o_.headless && !wantsPictures) {
        // Nothing will look at the picture: skip drawing altogether, armatures' quads too.
        renderer_ = std::make_unique<eng::NullRenderer>(false);
    } else if (o_.headless) {
        offscreen_ = eng::OffscreenTarget::create(o_.windowWidth(), o_.windowHeight());
        if (!offscreen_) {
            error = "cannot make the off-screen picture";
            return 1;
        }
        picture_ = offscreen_->renderer();
        renderer_ = std::make_unique<eng::SdlRenderer>(picture_);
    } else {
        window_ = std::make_unique<Window>();
        if (!window_->open("Quorvel", o_.windowWidth(), o_.windowHeight())) {
            error = "cannot open a window: " + window_->error();
            return 1;
        }
        d.setWindowSize(window_->pixelSize());
        picture_ = window_->sdlRenderer();
        renderer_ = std::make_unique<eng::SdlRenderer>(picture_);
    }
    d.setRenderer(renderer_.get());
    return 0;
}

void Run::saveScreenshots() {
    for (const std::string& file : session_.takeScreenshots()) {
        if (!picture_ || !eng::saveRendererPicture(picture_, file))
            eng::log("screenshot %s could not be saved", file.c_str());
    }
}

int Run::execute() {
    std::string error;
    int status = session_.setUp(error);
    if (status == 0)
        status = setUpPicture(error);
    if (status) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return status;
    }
    eng::Director& d = eng::Director::shared();
    session_.launch();
    // The first scene's pictures are read by now: uploaded before the first frame draws them.
    if (renderer_)
        renderer_->prepareTextures(eng::TextureCache::shared().textures());
    DesktopHost* host = session_.host();

    // The window's input becomes the events a script would hold: the mouse is finger 0.
    Window::Handlers handlers;
    handlers.mouse = [this](int phase, eng::Vec2 pixel) {
        static const eng::TouchPhase phases[] = {eng::TouchPhase::Began, eng::TouchPhase::Moved,
                                                 eng::TouchPhase::Ended};
        session_.pointer(phases[phase], 0, pixel);
    };
    handlers.backKey = [this] { session_.platformEvent(ScriptEvent::Verb::KeyBack); };
    handlers.focusLost = [this] { session_.platformEvent(ScriptEvent::Verb::Background); };
    handlers.focusGained = [this] { session_.platformEvent(ScriptEvent::Verb::Foreground); };
    handlers.quit = [this] { session_.platformEvent(ScriptEvent::Verb::Quit); };
    const auto pump = [&] {
        if (window_)
            window_->pumpEvents(handlers);
    };

    uint64_t start = window_ ? SDL_GetTicks64() : 0;
    // The window's own measure of the work per frame (events, tick, drawing, present), for the
    // demo's summary; the game itself never sees it.
    double workSeconds = 0, longestWork = 0;
    long measured = 0;
    const double counterRate = double(SDL_GetPerformanceFrequency());
    while (session_.running()) {
        const uint64_t frameStart = window_ ? SDL_GetPerformanceCounter() : 0;
        if (!session_.beginFrame(pump))
            break;
        session_.tick();
        if (host && host->isAdvertShowing())
            drawAdvertOverlay(picture_, host->advertSecondsLeft());
        saveScreenshots();
        if (session_.closeAsked())
            break;
        if (window_) {
            SDL_RenderPresent(window_->sdlRenderer());
            const double work = double(SDL_GetPerformanceCounter() - frameStart) / counterRate;
            workSeconds += work;
            longestWork = std::max(longestWork, work);
            ++measured;
            // Keep the real-time pace of the frame clock.
            uint64_t due =
                start + uint64_t(double(session_.frame()) * d.animationInterval() * 1000.0);
            uint64_t nowMs = SDL_GetTicks64();
            if (due > nowMs)
                SDL_Delay(uint32_t(due - nowMs));
        }
    }
    status = session_.finish();
    if (o_.autoplay && _gPlayLayer && measured > 0) {
        std::fprintf(stderr, "autoplay: frame work mean %.2f ms longest %.2f ms over %ld s\n",
                     workSeconds / double(measured) * 1000, longestWork * 1000,
                     long((SDL_GetTicks64() - start) / 1000));
    }
    return status;
}

}  // namespace

int runProgram(const Options& options, std::ostream& out) {
    Run run(options, out);
    return run.execute();
}
