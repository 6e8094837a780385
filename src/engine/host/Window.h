#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Renderer.h"
#include "engine/scene/Input.h"

/// The desktop window, and the source of real input. Creating one throws std::runtime_error when there is no display.
/// Its renderer takes most of a window's making, and is made apart, so that other work can go on meanwhile.
class Window {
public:
    /// A resizable window in the canvas's proportions, as tall as the desktop comfortably allows.
    explicit Window(const std::string& title);
    /// A window that nobody sees, for screenshots and measurements. It needs no display.
    explicit Window(Vec2i size);
    ~Window();

    /// What the renderer is expected to draw on, before there is one; its own `OutputSize` then tells.
    Vec2 PixelSize() const;
    /// On the window's thread, once and before anything else is asked of it. Throws std::runtime_error.
    Renderer& OpenRenderer();
    Renderer& GetRenderer() const { return *renderer; }
    /// From a PNG file's bytes, which are decoded on a thread of their own: the icon appears in a later `Poll`.
    void SetIcon(std::string png);

    /// What happened since the last call, with positions turned from pixels by `toCanvas`.
    std::vector<InputEvent> Poll(const Transform& toCanvas);
    /// Waits until something happens to the window, for `milliseconds` at most; what happened is left to `Poll`.
    void WaitForEvent(int milliseconds);
    bool IsCloseRequested() const { return isCloseRequested; }
    bool IsMinimized() const { return isMinimized; }
    void SetTextInput(bool isWanted);

    static void OpenUrl(const std::string& url);
    static void CopyToClipboard(const std::string& text);
    /// Tells a player who started the game without a terminal why it stopped.
    static void ShowFatalError(const std::string& title, const std::string& message);

private:
    struct Handle;

    std::unique_ptr<Handle> handle;
    std::unique_ptr<Renderer> renderer;
    bool isCloseRequested = false;
    bool isMinimized = false;
};
