#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Singleton.h"

/// What the game can ask of the desktop around it.
class Application : public Singleton<Application> {
public:
    struct Options {
        std::string version;
        /// Where the game may write; empty in a run that keeps nothing.
        std::filesystem::path dataFolder;
        /// Either may be empty, as in a run without a desktop.
        std::function<void(const std::string&)> openUrl;
        std::function<void(const std::string&)> copyText;
    };

    explicit Application(Options options) : options(std::move(options)) {}

    static const std::string& Version() { return Instance().options.version; }
    static const std::filesystem::path& DataFolder() { return Instance().options.dataFolder; }
    static void OpenUrl(const std::string& url) {
        if (const auto& open = Instance().options.openUrl) open(url);
    }
    static void CopyToClipboard(const std::string& text) {
        if (const auto& copy = Instance().options.copyText) copy(text);
    }

    /// Ends the game after this frame.
    static void Quit() { Instance().isQuitting = true; }
    static bool IsQuitting() { return Instance().isQuitting; }

private:
    Options options;
    bool isQuitting = false;
};
