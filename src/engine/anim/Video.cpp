/*
 * Shows a clip's frames by adding up time in Update and setting the matching sprite.
 */
#include "engine/anim/Video.h"

#include "engine/assets/Content.h"
#include "engine/base/Clock.h"

void Video::Configure(Attributes& attributes) {
    Image::Configure(attributes);
    if (std::string address; attributes.Address("video", address)) SetClip(address);
    attributes("autoplay", isPlaying);
}

void Video::SetClip(const std::string& address) {
    clip = Content::Instance().Load<VideoClip>(address);
    time = 0;
    SetSprite(clip && !clip->frames.empty() ? clip->frames.front() : "");
}

void Video::Update() {
    if (!isPlaying || !clip || clip->frames.empty()) return;
    time += Clock::Delta();
    // The remainder makes the loop: 2.6 seconds at 12 frames a second is frame 31, which in a clip
    // of 30 shows frame 1.
    SetSprite(clip->frames[FloorToInt(time * clip->framesPerSecond) % Count(clip->frames)]);
}
