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

    /// Draws the frame whole, unless it would draw just what the window shows: the same draw list, filled with the
    /// same art, on a window of the same size that has lost nothing since it was presented. Such a frame is neither
    /// drawn nor presented, as on a screen that nobody touches once its motions rest. A sprite that is not decoded by
    /// the deadline shows from a later frame on.
    void Draw(const DrawList& list, Moment artDeadline);
    /// Draws the frame whole in any case, waiting for every sprite at its finest: for a first frame and a screenshot.
    void DrawWithAllArt(const DrawList& list);
    /// Until when a frame begun at `frameStart` waits for new art: what remains of the frame is left to drawing.
    static Moment ArtDeadline(Moment frameStart);
    /// Shows what the last `Draw` drew; nothing if it drew nothing, or if that was already presented.
    void Present();
    /// The window has lost what it showed, as when it is uncovered or its renderer reset: the next frame is drawn and
    /// presented, changed or not.
    void RedrawNext();
    /// How many frames in a row, up to the last, have drawn nothing, since nothing changed.
    int UnchangedFrames() const { return unchangedFrames; }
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

    void Draw(const DrawList& list, Moment artDeadline, bool isAlways);

    std::unique_ptr<State> state;
    int unchangedFrames = 0;
};
