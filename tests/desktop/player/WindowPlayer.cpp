// A window session for the recording tests: the program in a window on SDL's off-screen video
// driver, played by SDL events that another thread sends the way a person at the window would
// (clicks, a drag, focus lost and regained, the back key, then closing the window).
//   window_player DATA_DIR ASSET_DIR RECORDING TRACE
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "desktop/Options.h"
#include "desktop/Program.h"

namespace {

// A person at the window, played by SDL events sent from another thread once the window is up.
void playAtTheWindow() {
    using namespace std::chrono_literals;
    while (!SDL_WasInit(SDL_INIT_VIDEO))
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(1500ms);
    auto send = [](SDL_Event e, std::chrono::milliseconds then) {
        SDL_PushEvent(&e);
        std::this_thread::sleep_for(then);
    };
    auto mouse = [&](Uint32 type, int x, int y, std::chrono::milliseconds then) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        send(e, then);
    };
    auto click = [&](int x, int y, std::chrono::milliseconds then) {
        mouse(SDL_MOUSEBUTTONDOWN, x, y, 0ms);
        mouse(SDL_MOUSEBUTTONUP, x, y, then);
    };
    auto window = [&](Uint8 event, std::chrono::milliseconds then) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        send(e, then);
    };
    // The title, the how-to, then decisions, a drag and a wrong call.
    click(240, 607, 600ms);
    click(240, 607, 600ms);
    click(240, 607, 800ms);
    click(75, 360, 400ms);
    click(405, 360, 400ms);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 300, 30ms);
    mouse(SDL_MOUSEMOTION, 121, 309, 30ms);
    mouse(SDL_MOUSEBUTTONUP, 140, 320, 400ms);
    click(240, 360, 400ms);
    window(SDL_WINDOWEVENT_FOCUS_LOST, 500ms);
    window(SDL_WINDOWEVENT_FOCUS_GAINED, 300ms);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    send(key, 500ms);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit, 0ms);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: window_player DATA_DIR ASSET_DIR RECORDING TRACE\n");
        return 2;
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Options o;
    o.trace = true;
    o.dataDir = argv[1];
    o.assetDirs = {argv[2]};
    o.recordFile = argv[3];
    o.window = {480, 720};
    std::ofstream out(argv[4], std::ios::binary);
    std::thread person(playAtTheWindow);
    const int status = runProgram(o, out);
    person.join();
    return status;
}
