#pragma once

namespace eng {

// Draws one frame of the scene graph. Backends: SDL2, null (tests), off-screen.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

// Draws nothing; counts frames so tests can see the director drew.
class NullRenderer : public Renderer {
  public:
    void beginFrame() override {}
    void endFrame() override { ++frames_; }
    unsigned frames() const { return frames_; }

  private:
    unsigned frames_ = 0;
};

}  // namespace eng
