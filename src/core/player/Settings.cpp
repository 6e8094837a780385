/*
 * Moves the preferences to and from their JSON record and passes them on to sound and text. Init
 * reads and applies them, while Save writes the whole record, even when one value has changed.
 */
#include "core/player/Settings.h"

#include "core/Net.h"
#include "core/services/Localization.h"
#include "core/services/SfxPlayer.h"
#include "engine/base/Record.h"

namespace {

/// The "settings" record.
struct SettingsSaveData {
    // A record about to be read starts from these values, not from those of Settings: both volumes
    // are 0 here. Serialize replaces them all with its own.
    Settings settings{.matchIndicator = false,
                      .soundVolume = 0,
                      .musicVolume = 0,
                      .fontSize = 0,
                      .languageId = Localization::DEFAULT_LANGUAGE};

    void Fields(Record& r) {
        r("autoBattle", settings.autoBattle)("matchIndicator", settings.matchIndicator);
        r("soundVolume", settings.soundVolume)("musicVolume", settings.musicVolume);
        r("fontSize", settings.fontSize)("readerNightMode", settings.readerNightMode);
        r("languageId", settings.languageId);
    }
};

}  // namespace

void Settings::Init(const std::string& json) {
    *this = FromJson<SettingsSaveData>(json).settings;
    // The line above replaced the whole object, so volumes and language are applied after it.
    ApplyVolumes();
    Localization::Instance().SetLocalization(languageId);
}

void Settings::ApplyVolumes() const {
    SfxPlayer::Instance().SetVolumes(soundVolume, musicVolume);
}

std::string Settings::Serialize() const {
    return ToJson(SettingsSaveData{*this});
}

void Settings::Save() const {
    Net::Instance().UpdateUserData({{"settings", Serialize()}});
}
