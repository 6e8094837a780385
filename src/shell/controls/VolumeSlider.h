#pragma once

#include "engine/ui/Slider.h"

/// Shows and changes one of the player's volumes: `volume="sound"` or `"music"`. It does not save the settings.
class VolumeSlider : public Slider {
private:
    enum class Volume { SOUND, MUSIC };

    void Configure(Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override { SetValueWithoutNotify(Setting()); }

    float& Setting() const;

    Volume volume = Volume::SOUND;
};
