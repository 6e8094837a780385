#include "app/Desktop.h"

#include <future>
#include <random>
#include <thread>

#include "app/Version.h"
#include "core/Net.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/host/Fonts.h"
#include "engine/host/Window.h"
#include "match/GamePlay.h"
#include "platform/OpenTransport.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Just under a sixtieth of a second, so that a display which paces the loop itself is never made to miss a frame.
constexpr auto FRAME_TIME = 16'400us;
/// Once nothing has touched the window for this long, outside a match, and this many frames in a row have drawn
/// nothing, since nothing changed, frames come half as often, until the next touch or the next change.
constexpr auto UNTOUCHED_TIME = 3s;
constexpr int QUIET_FRAMES = 30;
/// Untouched for this long, outside a match, the motions that only liven a screen up slow down, and rest from the
/// next on, so that nothing is drawn but what the game itself changes. The first touch wakes them at full pace.
constexpr auto SLOWING_TIME = 4s;
constexpr auto RESTING_TIME = 6s;
/// A login that is over within this time needs no loading screen.
constexpr auto UNSEEN_LOGIN_TIME = 200ms;
/// The sprites of the last start's first frame, which a returning player's next start most likely shows too.
constexpr std::string_view FIRST_SPRITES = "first-sprites";

/// The game's own remote files where it has them; a copy installed without them asks the server.
std::string ContentHost(const std::string& backendUrl, const fs::path& content) {
    return backendUrl.empty() || fs::exists(content / "remote") ? "" : backendUrl + "/content";
}

}  // namespace

Desktop::Desktop(Window& window, const std::string& backendUrl, const fs::path& dataFolder)
    : window(window),
      firstSpritesFile(dataFolder / FIRST_SPRITES),
      transport(OpenTransport(
          {backendUrl, ContentOptions::InstalledDataFolder() / "backend", dataFolder, std::random_device()()}, clock)) {
    // The game needs the window first in its first frame. The future hands the game over to this thread, and waits
    // for it on the way out should the renderer throw.
    std::future<void> starting = std::async(
        std::launch::async,
        [this, &backendUrl, &dataFolder, pixels = window.PixelSize()] { Start(backendUrl, dataFolder, pixels); });
    window.OpenRenderer();
    starting.get();
    if (preload) window.GetRenderer().Preload(*std::exchange(preload, std::nullopt));
}

void Desktop::Start(const std::string& backendUrl, const fs::path& dataFolder, Vec2 windowPixels) {
    game.emplace(Game::Environment{
        .transport = *transport,
        .clock = clock,
        .steadyClock = clock,
        .account = StoreAccount::LoadOrCreate(dataFolder),
        .settings = PlatformSettings::FromEnvironment(),
        .presentNotification = ShowOnDesktop,
        .engine = {.application = {APP_VERSION, dataFolder, Window::OpenUrl, Window::CopyToClipboard},
                   .content = {ContentOptions::InstalledDataFolder(), dataFolder / "cache",
                               ContentHost(backendUrl, ContentOptions::InstalledDataFolder())},
                   .seed = std::random_device()()},
    });
    Scene::Instance().SetWindowSize(windowPixels);
    if (!fs::exists(dataFolder / "cache")) return;
    // Decoded during the login, the first frame's art is there when it is drawn.
    preload.emplace(ReadShownSprites(ReadFile(firstSpritesFile).value_or("")));
    LogInUnseen();
    // Lays out the first frame's text and makes its glyphs, which its draw list would otherwise do.
    game->Draw();
}

/// Each step of the login waits for a frame, so a returning player's is run without the pauses between frames.
void Desktop::LogInUnseen() {
    const auto limit = SteadyClock::now() + UNSEEN_LOGIN_TIME;
    while (!Net::Instance().IsLoggedIn() && SteadyClock::now() < limit) {
        StepGame();
        if (!game->GetPlatform().backend.IsIdle()) transport->Wait(5ms);
    }
    // The content check takes a frame of its own.
    StepGame();
}

void Desktop::Quit() {
    // A run that ends at its first frame keeps its glyphs too.
    if (!isFirstFrame && !hasSecondFrame) Fonts::Instance().KeepCache();
    game->Quit();
}

bool Desktop::IsOver() const {
    return window.IsCloseRequested() || Application::IsQuitting();
}

void Desktop::Step() {
    Scene& scene = Scene::Instance();
    const Transform toCanvas = scene.CanvasToWindow().Inverse().value_or(Transform());
    for (InputEvent& event : window.Poll(toCanvas)) {
        Input::Instance().Push(std::move(event));
        lastTouch = SteadyClock::now();
    }
    const std::chrono::duration<float> untouched = SteadyClock::now() - lastTouch - SLOWING_TIME;
    const bool isQuiet = untouched.count() > 0 && !GamePlay::Instance().IsRunning();
    Clock::SetAmbientScale(isQuiet ? std::max(1 - untouched / (RESTING_TIME - SLOWING_TIME), 0.0f) : 1);
    scene.SetWindowSize(window.GetRenderer().OutputSize());
    StepGame();
    window.SetTextInput(Input::Instance().WantsText());
}

void Desktop::StepGame() {
    const auto previous = std::exchange(frameStart, SteadyClock::now());
    game->Step(std::chrono::duration<double>(frameStart - previous).count());
}

void Desktop::RunFrame() {
    // What the first frame does not need: the icon, decoded beside the frames that follow, and the first frame's
    // glyphs kept for the next start, before this frame adds any.
    if (!isFirstFrame && !std::exchange(hasSecondFrame, true)) {
        window.SetIcon(Content::Instance().ReadBytes("boot/icon").value_or(""));
        Fonts::Instance().KeepCache();
    }
    Step();
    Renderer& renderer = window.GetRenderer();
    const bool isUntouched = frameStart - lastTouch >= UNTOUCHED_TIME && !GamePlay::Instance().IsRunning();
    if (!window.IsMinimized()) {
        const bool isFirst = std::exchange(isFirstFrame, false);
        if (isFirst)
            renderer.DrawWithAllArt(game->Draw());
        else
            renderer.Draw(game->Draw(), Renderer::ArtDeadline(frameStart));
        renderer.Present();
        if (isFirst) WriteFileAtomically(firstSpritesFile, WriteShownSprites(renderer.LastFrameSprites()));
    }
    if (!isUntouched || renderer.UnchangedFrames() < QUIET_FRAMES) {
        std::this_thread::sleep_until(frameStart + FRAME_TIME);
        return;
    }
    // A touch ends the wait at once, and is answered in the frame that follows.
    const auto rest = frameStart + 2 * FRAME_TIME - SteadyClock::now();
    window.WaitForEvent(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(rest).count()));
}
