#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Painter.h"

struct SDL_Window;

/// Puts draw lists on a window.
class Renderer {
public:
    /// Throws std::runtime_error.
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    /// In pixels.
    Vec2 OutputSize() const;
    /// A sprite that is not decoded in time shows from a later frame on, unless `waitsForArt`.
    void Draw(const DrawList& list, bool waitsForArt = false);
    void Present();
    /// Waits until the drawing has really been done, which a measurement needs.
    void Finish() const;
    /// Writes what was last drawn; call it before `Present`.
    bool SavePng(const std::filesystem::path& file) const;

private:
    struct State;

    std::unique_ptr<State> state;
};
