#pragma once

#include "engine/ui/Image.h"

/// Plays a baked sequence of frames, in a loop.
class Video : public Image {
public:
    void SetClip(const std::string& address);
    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

protected:
    void Configure(Attributes& attributes) override;
    void Update() override;

private:
    Asset<VideoClip> clip;
    float time = 0;
    bool isPlaying = false;
};
