#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Painter.h"

struct SDL_Window;

/// A sprite that a frame showed, and how many window pixels across.
struct ShownSprite {
    std::string address;
    bool isGray = false;
    float pixelsAcross = 0;
};

/// One a line: its pixels across, 1 if it is gray or else 0, and its address.
std::string WriteShownSprites(const std::vector<ShownSprite>& sprites);
/// Skips the lines that do not read as `WriteShownSprites` writes them.
std::vector<ShownSprite> ReadShownSprites(std::string_view text);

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
    /// The sprites of the last frame drawn, the largest first.
    std::vector<ShownSprite> LastFrameSprites() const;
    /// Begins to decode sprites that a coming frame is expected to show, so that it need not wait for them.
    void Preload(const std::vector<ShownSprite>& sprites);
    /// Waits until the drawing has really been done, which a measurement needs.
    void Finish() const;
    /// Writes what was last drawn; call it before `Present`.
    bool SavePng(const std::filesystem::path& file) const;

private:
    struct State;

    std::unique_ptr<State> state;
};
