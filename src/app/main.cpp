#include <CLI/CLI.hpp>

#include "app/Desktop.h"
#include "app/Version.h"
#include "engine/base/Log.h"
#include "engine/host/AudioDevice.h"
#include "engine/host/Window.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* TITLE = "Ghostgrid";

fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "ghostgrid";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/ghostgrid";
}

void Play(const std::string& backendUrl, const fs::path& dataFolder) {
    Window window(TITLE);
    const auto audio = AudioDevice::Open();
    Desktop desktop(window, backendUrl, dataFolder);
    while (!desktop.IsOver()) desktop.RunFrame();
    desktop.Quit();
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
