/*
 * Shows one scene as a skeleton or a still and swaps the music for the scene's sound while it is
 * up. Init has to come before Show, which plays the stored sound.
 */
#include "story/album/ui/FrameFullscreen.h"

#include "core/services/SfxPlayer.h"
#include "engine/assets/Content.h"

REGISTER_NODE(FrameFullscreen);

void FrameFullscreen::Init(const std::string& artAddress, std::string soundAddress) {
    sound = std::move(soundAddress);
    const bool isAnimated = Content::Instance().IsSkeleton(artAddress);
    picture.SetActive(!isAnimated);
    anim.SetActive(isAnimated);
    isAnimated ? anim.SetData(artAddress) : picture.SetSprite(artAddress);
}

void FrameFullscreen::Show() {
    PopupBase::Show();
    SfxPlayer& sfx = SfxPlayer::Instance();
    // Read before the pause, so that Hide does not start music that was silent beforehand.
    initialMusicPlaying = sfx.MusicSource().IsPlaying();
    sfx.PauseMusic();
    if (!sound.empty()) sfx.PlayScene(sound);
}

void FrameFullscreen::Hide() {
    PopupBase::Hide();
    if (initialMusicPlaying) SfxPlayer::Instance().UnpauseMusic();
}

void FrameFullscreen::OnHidden() {
    // Drops the skeleton and pauses the scene's sound, which Hide leaves alone.
    anim.SetData("");
    SfxPlayer::Instance().PauseScene();
}

bool FrameFullscreen::OnPointerClick(const PointerEvent&) {
    Close();
    return true;
}
