/*
 * Ties a slider to one volume setting: each change is written and applied at once, and the
 * settings are saved on release.
 */
#include "shell/controls/VolumeSlider.h"

#include "core/UserData.h"

REGISTER_NODE(VolumeSlider);

void VolumeSlider::Configure(Attributes& attributes) {
    Slider::Configure(attributes);
    attributes("volume", volume, {"sound", "music"});
}

void VolumeSlider::Awake() {
    onValueChange.Subscribe([this](float level) {
        Setting() = level;
        UserData::Instance().settings.ApplyVolumes();
    });
    onRelease.Subscribe([](float) { UserData::Instance().settings.Save(); });
}

// Returns a reference, so that `Awake` can write through it and `OnEnable` can read it.
float& VolumeSlider::Setting() const {
    Settings& settings = UserData::Instance().settings;
    return volume == Volume::SOUND ? settings.soundVolume : settings.musicVolume;
}
