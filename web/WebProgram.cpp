#include "web/WebProgram.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/TextureCache.h"
#include "engine/audio/WebAudio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "web/WebStorage.h"

namespace {

// clang-format off

// What the page shows; page.js does the showing.
EM_JS(void, pageMessage, (const char* text), { Module.quorvelPage.message(UTF8ToString(text)); });

EM_JS(void, pageAdvert, (double secondsLeft), { Module.quorvelPage.advert(secondsLeft); });

EM_JS(void, pageClosed, (), { Module.quorvelPage.closed(); });

EM_JS(void, pageTrace, (const char* lines), { Module.quorvelPage.trace(UTF8ToString(lines)); });

EM_JS(void, pageDone, (double meanMs, double longestMs, double frames), {
    Module.quorvelPage.done({meanMs : meanMs, longestMs : longestMs, frames : frames});
});

// clang-format on

}  // namespace

WebProgram::WebProgram(Options options) : o_(std::move(options)) {}

WebProgram::~WebProgram() {
    eng::Director& d = eng::Director::shared();
    d.purge();
    d.setRenderer(nullptr);
}

int WebProgram::start() {
    // The canvas keeps the design picture's size; the page scales it to the window.
    const int width = o_.windowWidth(), height = o_.windowHeight();
    emscripten_set_canvas_element_size("#canvas", width, height);
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    // The last picture stays on the canvas after the loop stops (and for screenshots).
    attrs.preserveDrawingBuffer = true;
    attrs.majorVersion = 1;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context("#canvas", &attrs);
    if (gl <= 0 || emscripten_webgl_make_context_current(gl) != EMSCRIPTEN_RESULT_SUCCESS) {
        pageMessage("This browser cannot show the game: WebGL is not available.");
        return 1;
    }

    session_ = std::make_unique<Session>(o_, trace_, [] {
        eng::Ref<eng::WebAudio> audio = eng::WebAudio::create();
        return audio ? eng::Ref<eng::Audio>(audio) : eng::Ref<eng::Audio>();
    });
    std::string error;
    if (int status = session_->setUp(error)) {
        pageMessage(("The game cannot start: " + error).c_str());
        return status;
    }
    renderer_ = std::make_unique<eng::GlesRenderer>();
    renderer_->setTarget(0, width, height);
    eng::Director::shared().setRenderer(renderer_.get());
    webstorage::flushAfterEveryWrite();
    session_->launch();
    // The first scene's pictures are read by now: uploaded before the first frame draws them.
    renderer_->prepareTextures(eng::TextureCache::shared().textures());
    showTrace();
    if (o_.frames)
        emscripten_set_timeout(&WebProgram::timerFrames, 0, this);
    else
        emscripten_request_animation_frame_loop(&WebProgram::displayFrame, this);
    return 0;
}

bool WebProgram::step() {
    if (stopped_ || !session_->running())
        return false;
    const double begin = emscripten_get_now();
    if (!session_->beginFrame())
        return false;
    session_->tick();
    showAdvert();
    // A page has no files to save pictures in.
    for (const std::string& file : session_->takeScreenshots())
        eng::log("screenshot %s could not be saved", file.c_str());
    showTrace();
    const double work = emscripten_get_now() - begin;
    workMs_ += work;
    longestMs_ = std::max(longestMs_, work);
    ++measured_;
    return session_->running();
}

void WebProgram::timerFrames(void* self) {
    auto* p = static_cast<WebProgram*>(self);
    // Frames back to back; the browser gets a turn every few milliseconds.
    const double until = emscripten_get_now() + 20;
    while (emscripten_get_now() < until) {
        if (!p->step()) {
            p->stop();
            return;
        }
    }
    emscripten_set_timeout(&WebProgram::timerFrames, 0, self);
}

int WebProgram::displayFrame(double timeMs, void* self) {
    auto* p = static_cast<WebProgram*>(self);
    if (p->stopped_)
        return EM_FALSE;
    const double frameMs = p->o_.dt * 1000;
    if (p->firstFrameMs_ < 0)
        p->firstFrameMs_ = timeMs;
    // The frames the frame clock owes by now; after a long stall (a hidden tab) it starts over
    // rather than racing to catch up.
    long due = long(std::floor((timeMs - p->firstFrameMs_) / frameMs)) + 1;
    if (due - p->displayFrames_ > 4) {
        p->firstFrameMs_ = timeMs - double(p->displayFrames_) * frameMs;
        due = p->displayFrames_ + 1;
    }
    while (p->displayFrames_ < due) {
        ++p->displayFrames_;
        if (!p->step()) {
            p->stop();
            return EM_FALSE;
        }
    }
    return EM_TRUE;
}

void WebProgram::showTrace() {
    if (trace_.tellp() <= 0)
        return;
    pageTrace(trace_.str().c_str());
    trace_.str({});
    trace_.clear();
}

void WebProgram::showAdvert() {
    DesktopHost* host = session_->host();
    pageAdvert(host && host->isAdvertShowing() ? host->advertSecondsLeft() : 0);
}

void WebProgram::stop() {
    if (stopped_)
        return;
    stopped_ = true;
    // A page cannot close itself: asked to close, the game stops and says so.
    const bool closed = session_->closeAsked();
    session_->finish();
    // The game ends as the program's does: its scene goes (traced like there), then the session
    // with its sound. The last picture stays on the canvas.
    pageAdvert(0);
    eng::Director& d = eng::Director::shared();
    d.purge();
    d.setRenderer(nullptr);
    session_.reset();
    renderer_.reset();
    if (closed)
        pageClosed();
    webstorage::flushSoon();
    finishWhenStored(this);
}

void WebProgram::finishWhenStored(void* self) {
    auto* p = static_cast<WebProgram*>(self);
    // The trace is written once the last save is stored, so a second load reads it; the timer
    // keeps a page that is only being dumped running until then.
    if (webstorage::isFlushing()) {
        emscripten_set_timeout(&WebProgram::finishWhenStored, 5, self);
        return;
    }
    const double mean = p->measured_ ? p->workMs_ / double(p->measured_) : 0;
    p->showTrace();
    pageDone(mean, p->longestMs_, double(p->measured_));
}

void WebProgram::pointer(int phase, int finger, float x, float y) {
    if (stopped_ || !session_)
        return;
    // The advertisement covers the game: only its own "skip" button acts.
    if (DesktopHost* host = session_->host(); host && host->isAdvertShowing())
        return;
    static const eng::TouchPhase phases[] = {eng::TouchPhase::Began, eng::TouchPhase::Moved,
                                             eng::TouchPhase::Ended, eng::TouchPhase::Cancelled};
    if (phase < 0 || phase > 3)
        return;
    session_->pointer(phases[phase], finger, {x, y});
}

void WebProgram::backKey() {
    if (!stopped_ && session_)
        session_->platformEvent(ScriptEvent::Verb::KeyBack);
}

void WebProgram::visibility(bool visible) {
    if (stopped_ || !session_)
        return;
    if (visible) {
        session_->platformEvent(ScriptEvent::Verb::Foreground);
    } else {
        session_->platformEvent(ScriptEvent::Verb::Background);
        webstorage::flushSoon();
    }
}

void WebProgram::skipAdvert() {
    if (stopped_ || !session_)
        return;
    if (DesktopHost* host = session_->host())
        host->skipAdvert();
}
