/*
 * Owns an SDL window with its renderer and translates SDL's event queue into the caller's
 * handlers. A successful open must come before drawing, and pumpEvents is then called regularly to
 * drain the queue. The handlers run synchronously inside that call, in the order the events were
 * queued. One flag, mouseDown_, carries the press state from one call to the next.
 */
#include "desktop/Window.h"

#include <SDL.h>

Window::~Window() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    // Either pointer being set means open left the video subsystem initialised. When open failed
    // earlier it has already balanced its own init, so nothing is released twice.
    if (window_ || renderer_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_SHOWN);
    if (!window_) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software rendering where no accelerated renderer can be created; error() then
    // reports the second attempt's reason if both fail.
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        // The window stays open here, and the destructor releases it together with the video
        // subsystem.
        return false;
    }
    return true;
}

// Gives 0 by 0 while there is no window, so check before dividing by it.
eng::Size Window::pixelSize() const {
    int w = 0, h = 0;
    // Mouse events come in window coordinates, so touches are converted against this size.
    if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::pumpEvents(const Handlers& h) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (h.quit)
                    h.quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    // Set even without a mouse handler, so the press state stays right. A left
                    // press at (10, 20), a drag and a release give phases 0, 1 and 2; motion with
                    // no press gives none.
                    mouseDown_ = true;
                    if (h.mouse)
                        h.mouse(0, {float(e.button.x), float(e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_ && h.mouse)
                    h.mouse(1, {float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    if (h.mouse)
                        h.mouse(2, {float(e.button.x), float(e.button.y)});
                }
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, so holding Escape goes back once.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                     e.key.keysym.sym == SDLK_AC_BACK) &&
                    !e.key.repeat && h.backKey)
                    h.backKey();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && h.focusLost)
                    h.focusLost();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && h.focusGained)
                    h.focusGained();
                break;
            default:
                break;
        }
    }
}
