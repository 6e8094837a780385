/*
 * Shows a player's look from one of two sources: a recorded match through `Init`, or the live
 * `Personalization` and `HeroPass` through `InitOwn`. Both end in the same setters. An `own` icon
 * refreshes itself whenever it is enabled and on each change event.
 */
#include "shell/identity/UIPlayerIcon.h"

#include "core/GameData.h"
#include "core/services/SfxPlayer.h"
#include "heroes/personalization/Personalization.h"
#include "match/record/GameLog.h"
#include "seasonpass/HeroPass.h"
#include "shell/UI.h"

REGISTER_NODE(UIPlayerIcon);

void UIPlayerIcon::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("own", isOwn);
    attributes("isClickable", isClickable);
}

void UIPlayerIcon::Awake() {
    // Without `isClickable` the icon takes no input, so the handler below stays idle.
    SetInputEnabled(isClickable);
    OnClick([] {
        SfxPlayer::Instance().PlayClick();
        UI::Instance().ToggleBagMenu();
    });
}

void UIPlayerIcon::OnEnable() {
    if (!isOwn) return;
    // `Resubscribe`, because this runs at every enabling and not just once.
    Personalization::Instance().onStateChanged.Resubscribe(*this, [this] { InitOwn(); });
    HeroPass::Instance().onPremiumChanged.Resubscribe(*this, [this](bool isPremium) { SetPremiumFrame(isPremium); });
    // Draws the current state, since the events tell only of later changes.
    InitOwn();
}

void UIPlayerIcon::Init(const GameLog& log) {
    SetPremiumFrame(log.isPremiumHeroPass);
    SetAvatar(log.avatar);
    SetFrame(log.frame);
    SetFlag(log.flag);
}

void UIPlayerIcon::InitOwn() {
    const Personalization& look = Personalization::Instance();
    SetPremiumFrame(HeroPass::Instance().IsPremium());
    SetAvatar(look.Avatar());
    SetFrame(look.Frame());
    SetFlag(look.Flag());
}

void UIPlayerIcon::SetAvatar(const std::string& avatarId) {
    const auto* data = GameData::Instance().FindAvatar(avatarId.empty() ? Personalization::DEFAULT_AVATAR : avatarId);
    if (data) avatar.SetSprite(data->avatar);
}

void UIPlayerIcon::SetFrame(const std::string& frameId) {
    const auto* data = GameData::Instance().FindAvatarFrame(frameId.empty() ? Personalization::DEFAULT_FRAME : frameId);
    if (data) frame.SetSprite(data->frame);
}

void UIPlayerIcon::SetFlag(const std::string& flagId) {
    // The default flag is shown as no flag at all.
    flag.SetActive(!flagId.empty() && flagId != Personalization::DEFAULT_FLAG);
    if (!flag.ActiveSelf()) return;
    if (const FlagData* data = GameData::Instance().FindFlag(flagId)) flag.SetSprite(data->flag);
}
