#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Painter.h"

struct SDL_Renderer;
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

/// Sprites that a coming frame is expected to show, decoded before there is a renderer to show them: begun while a
/// window makes its renderer, which `Renderer::Preload` hands them to, with the threads that decode them.
class SpritePreload {
public:
    explicit SpritePreload(const std::vector<ShownSprite>& sprites);
    SpritePreload(SpritePreload&&) noexcept;
    SpritePreload& operator=(SpritePreload&&) noexcept;
    ~SpritePreload();

private:
    friend class Textures;
    struct State;

    std::unique_ptr<State> state;
};

/// Puts draw lists on a window.
class Renderer {
public:
    /// Throws std::runtime_error.
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    /// SDL's settings that a renderer is made with, which must be given before SDL starts.
    static void SetHints();

    /// In pixels.
    Vec2 OutputSize() const;
    using Moment = std::chrono::steady_clock::time_point;

    /// A sprite that is not decoded by the deadline shows from a later frame on.
    void Draw(const DrawList& list, Moment artDeadline);
    /// Waits for every sprite at its finest: for a first frame and a screenshot.
    void DrawWithAllArt(const DrawList& list);
    /// Until when a frame begun at `frameStart` waits for new art: what remains of the frame is left to drawing.
    static Moment ArtDeadline(Moment frameStart);
    /// Shows what was drawn; while frames are kept, only if it differs from what the window shows.
    void Present();
    /// While on, frames are drawn into a copy of the last one that the renderer keeps, and only where the draw list
    /// differs from the last one's, and that copy is presented whole: the same picture for a fraction of the pixels,
    /// worth it while little moves, as on a screen that nobody touches.
    void KeepFrames(bool keep);
    /// The window has lost what it showed, as when it is uncovered: the next `Present` shows the frame again.
    void ShowAgain();
    /// How many frames in a row, up to the last, have been kept and drawn in part.
    int FramesDrawnInPart() const { return framesInPart; }
    /// The sprites of the last frame drawn, the largest first.
    std::vector<ShownSprite> LastFrameSprites() const;
    /// Whether the sprite is on the graphics card, so that a frame that shows it draws it at once.
    bool HasArt(const Sprite& sprite) const;
    /// Takes over sprites that a coming frame is expected to show, so that it need not wait for them.
    void Preload(SpritePreload preload);
    /// Waits until the drawing has really been done, which a measurement needs.
    void Finish() const;
    /// Writes what was last drawn; call it before `Present`.
    bool SavePng(const std::filesystem::path& file) const;
    /// Presents the window's back buffer in place of SDL, which does so by default; after it, the back buffer may
    /// hold anything, as a real one may.
    using Swap = std::function<void(SDL_Renderer&)>;
    void SetSwap(Swap swap);

private:
    struct State;

    std::unique_ptr<State> state;
    bool isKeepingFrames = false;
    int framesInPart = 0;
};
