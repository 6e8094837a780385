#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "shell/PopupBase.h"

/// A scene over the whole screen, with its sound in place of the music. Any tap closes it.
class FrameFullscreen : public PopupBase {
public:
    /// `artAddress` names a skeleton or a still picture. An empty `soundAddress` is silence.
    void Init(const std::string& artAddress, std::string soundAddress);
    void Show() override;
    void Hide() override;
    bool OnPointerClick(const PointerEvent& event) override;

private:
    void OnHidden() override;

    Image& picture = Find<Image>("picture");
    Skeleton& anim = Find<Skeleton>("anim");
    std::string sound;
    bool initialMusicPlaying = false;
};
