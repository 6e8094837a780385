#pragma once

#include <chrono>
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
    using Moment = std::chrono::steady_clock::time_point;

    /// A sprite that is not decoded by the deadline shows from a later frame on.
    void Draw(const DrawList& list, Moment artDeadline);
    /// Waits for every sprite at its finest: for a first frame and a screenshot.
    void DrawWithAllArt(const DrawList& list);
    /// Until when a frame begun at `frameStart` waits for new art: what remains of the frame is left to drawing.
    static Moment ArtDeadline(Moment frameStart);
    void Present();
    /// Waits until the drawing has really been done, which a measurement needs.
    void Finish() const;
    /// Writes what was last drawn; call it before `Present`.
    bool SavePng(const std::filesystem::path& file) const;

private:
    struct State;

    std::unique_ptr<State> state;
};
