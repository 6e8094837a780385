/*
 * Turns presses on one button into upgrade steps, without changing the hero itself. A press starts
 * a routine that waits and then repeats level-ups, a release stops it, and a short tap goes
 * through OnClick, which checks the price or asks for confirmation. Each step is raised through
 * onStep; the owner performs it and calls Refresh, so the next check sees the new level. Refresh
 * must have supplied a hero before the first press.
 */
#include "heroes/profile/ui/UIBtnProfileUpgrade.h"

#include "core/UserData.h"
#include "engine/scene/Theme.h"
#include "heroes/ui/UICard.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIBtnProfileUpgrade);

namespace {

constexpr float HOLD_STEP_SECONDS = 0.2f;

// An evolve is tested first, so it names the step even if the hero is also at its maximum level.
const char* CaptionKey(const Hero& hero) {
    if (hero.WillEvolve()) return "FrameProfile.Evolve";
    return hero.IsMaxLevel() ? "FrameProfile.RankUp" : "FrameProfile.LvUp";
}

// The order decides: a possible rank-up wins, then a level that cannot be raised disables the
// look, and only after that is an evolve told from a plain level-up. An evolve that cannot happen
// yet gets "ui/buttonOther".
const char* Background(const Hero& hero) {
    if (hero.CanUpgradeRank()) return "ui/buttonMain";
    if (!hero.CanUpgradeLevel()) return "ui/buttonDisabled";
    if (!hero.WillEvolve()) return "ui/buttonConfirm";
    return hero.CanEvolve() ? "ui/buttonEvent" : "ui/buttonOther";
}

}  // namespace

void UIBtnProfileUpgrade::Awake() {
    button.onPress.Subscribe([this] { OnPress(); });
    button.onRelease.Subscribe([this] { OnRelease(); });
    BindButton(button, [this] { OnClick(); });
}

void UIBtnProfileUpgrade::Init(bool canGoToChat) {
    mayOpenChat = canGoToChat;
    ignoreClick = false;
}

void UIBtnProfileUpgrade::Refresh(Hero& shownHero) {
    hero = &shownHero;
    const bool isReady = hero->CanUpgradeLevel() || hero->CanUpgradeRank();
    progress.SetFill(hero->LevelProgress());
    progress.SetColor(ThemeColor(isReady ? "confirm" : "blue"));
    cardIcon.SetSprite(hero->Data().miniIcon);
    cardsCount.SetText(CardsProgressText(*hero));
    rankUpParticles.SetActive(hero->CanUpgradeRank());
    RefreshButton();
}

void UIBtnProfileUpgrade::RefreshButton() {
    button.SetBackground(Background(*hero));
    blockedCaption.SetKey(hero->Rank().rarity == TierData::Rarity::S_PLUS ? "FrameProfile.Max" : CaptionKey(*hero));
    price.SetActive(!hero->IsMaxLevel());
    if (!hero->WillEvolve()) {
        priceIcon.SetSprite(CurrencyIcon(Currency::Type::GOLD));
        priceValue.SetText(hero->Stage().GetGoldPrice(hero->RealLevel()));
    } else if (hero->CanEvolve()) {
        priceIcon.SetSprite(CurrencyIcon(Currency::Type::CHIPS));
        priceValue.SetText(hero->Stage().evolveChipsCount);
    } else {
        priceIcon.SetSprite("icons/chats");
        priceValue.SetKey("FrameProfile.ChatFirst");
    }
}

void UIBtnProfileUpgrade::OnPress() {
    // A finished hold leaves the flag set, so that its own click is dropped; the next press has to
    // clear it.
    ignoreClick = false;
    // A rank-up needs the player's consent in a popup, so it never starts a repeat.
    if (!hero->CanUpgradeRank()) hold = StartRoutine(RepeatLevelUps());
}

void UIBtnProfileUpgrade::OnRelease() {
    hold.Stop();
    holdParticles.Stop();
}

Routine UIBtnProfileUpgrade::RepeatLevelUps() {
    // A tap shorter than this wait stays a click. With enough gold and cards, a hold of 0.5
    // seconds takes steps at 0.2 and 0.4, and its release adds none.
    co_await Seconds(HOLD_STEP_SECONDS);
    ignoreClick = true;
    // Tested anew before each step, because the step has just spent gold and raised the level. The
    // repeat ends in front of an evolve, which takes a tap of its own.
    while (hero->CanUpgradeLevel() && hero->HasUpgradeGold() && !hero->WillEvolve()) {
        holdParticles.Play();
        onStep();
        co_await Seconds(HOLD_STEP_SECONDS);
    }
    holdParticles.Stop();
}

void UIBtnProfileUpgrade::OnClick() {
    if (ignoreClick) return;
    if (hero->CanUpgradeRank()) {
        UI::Instance().ShowPopup(Tr("FrameProfile.RankUpInfo"), [this] { onStep(); }, {});
    } else if (hero->CanUpgradeLevel() && CheckLevelPrice()) {
        onStep();
    } else {
        return;
    }
    upgradeParticles.Play();
}

bool UIBtnProfileUpgrade::CheckLevelPrice() const {
    UI& ui = UI::Instance();
    if (!hero->WillEvolve()) {
        if (hero->HasUpgradeGold()) return true;
        ui.ShowNeedGold();
    } else if (hero->CanEvolve()) {
        if (hero->HasEvolveChips()) return true;
        ui.ShowNeedChips();
    } else if (mayOpenChat) {
        ui.ShowMessenger(hero->Data());
    }
    return false;
}
