#pragma once

#include <string>
#include <utility>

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
    /// The "settings" record.
    std::string Serialize() const;
    void Save() const;
    /// Sets one preference, and saves them all.
    template <class T>
    void Change(T Settings::*preference, T value) {
        this->*preference = std::move(value);
        Save();
    }
};
