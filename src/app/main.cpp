#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/Version.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/host/AudioDevice.h"
#include "engine/host/Window.h"
#include "platform/OpenTransport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* TITLE = "Ghostgrid";
/// Just under a sixtieth of a second, so that a display which paces the loop itself is never made to miss a frame.
constexpr std::chrono::microseconds FRAME_TIME{16'400};

fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "ghostgrid";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/ghostgrid";
}

/// The game's own remote files where it has them; a copy installed without them asks the server.
std::string ContentHost(const std::string& backendUrl, const fs::path& content) {
    return backendUrl.empty() || fs::exists(content / "remote") ? "" : backendUrl + "/content";
}

void RunLoop(Game& game, Window& window) {
    Scene& scene = Scene::Instance();
    Renderer& renderer = window.GetRenderer();
    auto previous = std::chrono::steady_clock::now();
    while (!window.IsCloseRequested() && !Application::IsQuitting()) {
        const auto now = std::chrono::steady_clock::now();
        const Transform toCanvas = scene.CanvasToWindow().Inverse().value_or(Transform());
        for (InputEvent& event : window.Poll(toCanvas)) Input::Instance().Push(std::move(event));
        scene.SetWindowSize(renderer.OutputSize());

        game.Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        window.SetTextInput(Input::Instance().WantsText());
        if (!window.IsMinimized()) {
            renderer.Draw(game.Draw());
            renderer.Present();
        }
        std::this_thread::sleep_until(now + FRAME_TIME);
    }
}

void Play(const std::string& backendUrl, const fs::path& dataFolder) {
    Window window(TITLE);
    const auto audio = AudioDevice::Open();
    const SystemClock clock;
    const fs::path content = ContentOptions::InstalledDataFolder();
    std::random_device entropy;
    const StoreAccount account = StoreAccount::LoadOrCreate(dataFolder);
    const auto transport = OpenTransport({backendUrl, content / "backend", dataFolder, entropy()}, clock);

    Game game({
        .transport = *transport,
        .clock = clock,
        .account = account,
        .settings = PlatformSettings::FromEnvironment(),
        .presentNotification = ShowOnDesktop,
        .engine = {.application = {APP_VERSION, dataFolder, Window::OpenUrl, Window::CopyToClipboard},
                   .content = {content, dataFolder / "cache", ContentHost(backendUrl, content)},
                   .seed = entropy()},
    });
    window.SetIcon(Content::Instance().ReadBytes("boot/icon").value_or(""));
    RunLoop(game, window);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Ghostgrid: sixty-second tile duels against other players' ghosts.");
    std::string backendUrl;
    std::string dataFolder = DefaultDataFolder();
    app.add_option("--backend", backendUrl, "Play on this server and not on the embedded one")->type_name("URL");
    app.add_option("--data-dir", dataFolder, "Where the account and the progress are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.set_version_flag("--version", Format("{} {}", TITLE, APP_VERSION));
    CLI11_PARSE(app, argc, argv);

    try {
        Play(backendUrl, dataFolder);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Window::ShowFatalError(TITLE, error.what());
        return EXIT_FAILURE;
    }
}
