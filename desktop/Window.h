#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;

// The desktop window: shows the game, turns the mouse into one finger and reports keys and focus.
class Window {
  public:
    struct Handlers {
        std::function<void(int phase, eng::Vec2 pixel)> mouse;  // 0 began, 1 moved, 2 ended
        std::function<void()> backKey;
        std::function<void()> focusLost;
        std::function<void()> focusGained;
        std::function<void()> quit;
    };

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Opens the window; false with a reason in error() when SDL cannot.
    bool open(const std::string& title, int width, int height);
    const std::string& error() const { return error_; }
    // Delivers the pending events to the handlers.
    void pumpEvents(const Handlers& handlers);
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    eng::Size pixelSize() const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool mouseDown_ = false;
    std::string error_;
};
