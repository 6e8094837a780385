#pragma once

#include <string>

/// The player's preferences.
struct Settings {
    bool autoBattle = false;
    bool matchIndicator = true;
    float soundVolume = 0.4f;
    float musicVolume = 0.15f;
    float fontSize = 0.5f;
    bool readerNightMode = false;
    std::string languageId;

    /// Takes the "settings" record, and applies its volumes and its language.
    void Init(const std::string& json);
    /// Sets every audio source to its volume.
    void ApplyVolumes() const;
    void Save() const;
};
