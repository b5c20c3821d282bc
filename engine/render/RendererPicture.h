#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace eng {

// The pixels an SDL renderer shows (its whole output, RGBA, rows from the top).
struct RendererPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    explicit operator bool() const { return !rgba.empty(); }
};

// Reads back what the renderer has drawn so far. Read a window's renderer after the frame is
// drawn and before it is presented. Empty with a log line when SDL cannot.
RendererPixels readRendererPixels(SDL_Renderer* renderer);

// Saves the renderer's current picture as a PNG file: the off-screen target's renderer when
// headless, the window's when windowed. False with a log line on failure.
bool saveRendererPicture(SDL_Renderer* renderer, const std::string& path);

}  // namespace eng
