#include "engine/host/Window.h"

#include <cassert>
#include <future>

#include <png.h>

#include "engine/base/Log.h"
#include "engine/host/Sdl.h"

namespace {

constexpr float DESKTOP_SHARE = 0.9f;
constexpr int MAX_START_HEIGHT = 1280;
constexpr Vec2i MIN_SIZE{270, 480};

using Type = InputEvent::Type;

/// The window's icon, from a PNG in memory; null if it cannot be read.
SurfacePtr DecodeIcon(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return nullptr;
    image.format = PNG_FORMAT_RGBA;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                      32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || !png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return surface;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(InputEvent{Type::BACK});
        case SDLK_BACKSPACE: return InputEvent{Type::ERASE};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent{Type::SUBMIT};
        default: return std::nullopt;
    }
}

/// SDL reports the first finger as the mouse, so touch needs no case of its own.
std::optional<InputEvent> Translate(const SDL_Event& event, const Transform& toCanvas) {
    const auto at = [&](int x, int y) { return toCanvas * Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.button.state ? Type::DOWN : Type::UP, at(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION: return InputEvent{Type::MOVE, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{Type::WHEEL, at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_KEYDOWN: return FromKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::TEXT, .text = event.text.text};
        default: return std::nullopt;
    }
}

/// Whether the window has lost what it showed: uncovered, or its renderer's targets or device reset.
bool IsLoss(const SDL_Event& event) {
    return event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
}

}  // namespace

struct Window::Handle {
    SdlPtr<SDL_Window, SDL_DestroyWindow> window;
    /// Being decoded, until the next `Poll` that finds it done.
    std::future<SurfacePtr> icon;

    Handle() {
        // Set before anything else can run beside the window's making, because SDL's hints are not safe to change
        // while another thread reads them.
        Renderer::SetHints();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Format("no display: {}", SDL_GetError()));
    }
    ~Handle() {
        icon = {};
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window& Open(const std::string& title, Vec2i size, Uint32 flags) {
        window.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
        if (!window) throw std::runtime_error(Format("cannot open a window: {}", SDL_GetError()));
        return *window;
    }
};

Window::Window(const std::string& title) : handle(std::make_unique<Handle>()) {
    // Without a display SDL would fall back on one of these and run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("no display");

    SDL_Rect desktop{0, 0, 0, MAX_START_HEIGHT};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height =
        std::clamp(FloorToInt(static_cast<float>(desktop.h) * DESKTOP_SHARE), MIN_SIZE.y, MAX_START_HEIGHT) / 16 * 16;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window& window =
        handle->Open(title, {height * 9 / 16, height}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(&window, MIN_SIZE.x, MIN_SIZE.y);
    SDL_DisableScreenSaver();
}

Window::Window(Vec2i size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    handle = std::make_unique<Handle>();
    handle->Open("", size, SDL_WINDOW_HIDDEN);
}

Window::~Window() = default;

Vec2 Window::PixelSize() const {
    Vec2i size;
    SDL_GetWindowSizeInPixels(handle->window.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

Renderer& Window::OpenRenderer() {
    assert(!renderer);
    renderer = std::make_unique<Renderer>(*handle->window);
    return *renderer;
}

void Window::SetIcon(std::string png) {
    handle->icon = std::async(std::launch::async, [png = std::move(png)] { return DecodeIcon(png); });
}

void Window::WaitForEvent(int milliseconds) {
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

std::vector<InputEvent> Window::Poll(const Transform& toCanvas) {
    std::future<SurfacePtr>& icon = handle->icon;
    if (icon.valid() && icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        if (const SurfacePtr decoded = icon.get()) SDL_SetWindowIcon(handle->window.get(), decoded.get());
    }

    // The pointer is reported in the desktop's points, of which a dense screen has fewer than pixels.
    int widthInPoints = 1;
    SDL_GetWindowSize(handle->window.get(), &widthInPoints, nullptr);
    const float density = renderer->OutputSize().x / static_cast<float>(widthInPoints);
    const Transform pointsToCanvas = toCanvas * Transform::From({}, 0, {density, density});

    std::vector<InputEvent> events;
    // All that is queued: polling stops at a mark that a wait for events may have left before the latest of them, which
    // would answer a touch a frame late.
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;) {
        if (event.type == SDL_QUIT) isCloseRequested = true;
        if (IsLoss(event)) renderer->RedrawNext();
        if (auto translated = Translate(event, pointsToCanvas)) events.push_back(std::move(*translated));
    }
    const bool isMinimizedNow = (SDL_GetWindowFlags(handle->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(isMinimized, isMinimizedNow) != isMinimizedNow) {
        events.push_back({isMinimized ? Type::PAUSE : Type::RESUME});
    }
    return events;
}

void Window::SetTextInput(bool isWanted) {
    if (isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::OpenUrl(const std::string& url) {
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!isWeb || SDL_OpenURL(url.c_str()) != 0) Log::Warn("cannot open {}", url);
}

void Window::CopyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::ShowFatalError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}
