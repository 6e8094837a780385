/*
 * Reads the command line, then runs the game in a window until the player leaves or, when the
 * start is being timed, until the main menu is up. The frame loop owns the window, the audio and
 * the game, while the entry point turns an exception from any of them into a log line, a message
 * for the player and a failing exit code.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "app/Desktop.h"
#include "app/Version.h"
#include "engine/base/Log.h"
#include "engine/host/AudioDevice.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* TITLE = "Ghostgrid";

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/user the result is then
// /home/user/.local/share/ghostgrid.
fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "ghostgrid";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/ghostgrid";
}

bool ShowsMainMenu() {
    const auto& stack = UI::Instance().MenuStack();
    return !stack.empty() && stack.front()->TypeName() == "MenuMain";
}

/// The processor time of every thread so far, the dynamic loader's included.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // For example, 1 s and 250000 us give 1000 + 250 = 1250 ms.
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

void Play(const std::string& backendUrl, const fs::path& dataFolder, bool timesStart) {
    // Declared before the desktop, which keeps a reference to it, and so destroyed after it.
    Window window(TITLE);
    AudioDevice audio;
    Desktop desktop(window, backendUrl, dataFolder);
    while (!desktop.IsOver()) {
        desktop.RunFrame();
        if (timesStart && ShowsMainMenu()) {
            // Comes before the reading, so that the time it takes is in the printed figure; the
            // quit after the loop is not.
            window.GetRenderer().Finish();
            std::printf("processor_ms=%.1f\n", ProcessorMilliseconds());
            break;
        }
        // Once the first frame is shown: what the mixer loads would otherwise delay it.
        audio.BeginOpening();
        audio.Update();
    }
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
    bool timesStart = false;
    app.add_flag("--time-start", timesStart,
                 "Quit once the main menu's first frame is drawn, and print the processor time that it took");
    app.set_version_flag("--version", Format("{} {}", TITLE, APP_VERSION));
    // Returns from here by itself on --help, --version or a bad argument, before a window is
    // opened.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(backendUrl, dataFolder, timesStart);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Window::ShowFatalError(TITLE, error.what());
        return EXIT_FAILURE;
    }
}
