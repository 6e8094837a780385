/*
 * Runs a dossier card that folds between a portrait and the hero's details. SetSelected decides
 * the state, and SetOpenness turns a share from 0 to 1 into height, transparency and the loading
 * of the rig. Taps are only reported through onClick; the owner of the cards decides which one
 * opens.
 */
#include "story/dossier/ui/UIDossierAgentItem.h"

#include "core/definitions/ElementData.h"
#include "core/player/Hero.h"
#include "core/services/SfxPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UIDossierAgentItem);

namespace {

/// What comes before the first `splitter` and what comes after it. Without one, all of the text comes before.
std::pair<std::string, std::string> Cut(const std::string& text, const std::string& splitter) {
    const size_t at = text.find(splitter);
    if (at == std::string::npos) return {text, ""};
    // "a|b|c" cut at "|" gives "a" and "b|c", so a second cut can divide the rest.
    return {text.substr(0, at), text.substr(at + splitter.size())};
}

}  // namespace

void UIDossierAgentItem::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("closedHeight", closedHeight);
    attributes("openedHeight", openedHeight);
    attributes("selectingDuration", selectingDuration);
}

void UIDossierAgentItem::Awake() {
    BindButton(Find<Button>("fullscreenHeroBtn"), [this] { UI::Instance().ShowHeroFullscreen(hero->Data()); });
    BindButton(Find<Button>("readerBtn"), [this] { UI::Instance().ShowReaderHero(hero->Data()); });
}

void UIDossierAgentItem::Init(Hero& shownHero) {
    hero = &shownHero;
    InitTexts();
    Find("outline").SetColor(hero->Element()->dossierOutlineColor);
    Find("glow").SetColor(hero->Element()->dossierOutlineColor);
    Find<Image>("element").SetSprite(hero->Element()->icon);
    Find<Image>("portrait").SetSprite(hero->Data().dossierIcon);
    // The rig shows only on an open card, and reading every hero's at once would stall the opening of the dossier.
    heroAnim.SetData(Asset<SkeletonData>());
    newHero.SetActive(hero->HasDossierWarning());
    // Must be cleared before SetSelected, or a card blocked on the last visit would stay open.
    isBlocked = false;
    SetSelected(false, false);
}

void UIDossierAgentItem::InitTexts() {
    const std::string key = "HeroData." + hero->Id();
    // One translated text holds three parts: the profile, the description and, after the second
    // splitter, a part that is dropped here.
    const auto [profile, rest] = Cut(Tr(key + "_Dossier"), Tr("FrameProfile.ProfileSplitter"));
    Find<Text>("heroName").SetKey(key);
    Find<Text>("heroInfo").SetText(profile);
    Find<Text>("heroDescription").SetText(Cut(rest, Tr("FrameProfile.AbilitiesSplitter")).first);
}

void UIDossierAgentItem::OnDisable() {
    // The card can be disabled while the menu is still open, and then the rig is kept; it is let
    // go once the menu is closed.
    if (!Ancestor<MenuBase>()->IsOpen()) heroAnim.SetData("");
}

void UIDossierAgentItem::SetSelected(bool isSelected, bool animate) {
    if (isBlocked) return;
    // Selecting a card that is already open gives false here, so it closes.
    const bool opens = isSelected && state == DossierState::Close;
    state = opens ? DossierState::Open : DossierState::Close;
    if (opens) {
        // Opening the card is what marks the dossier as read.
        hero->SetHasDossierWarning(false);
        newHero.SetActive(false);
    }

    // A running fold must stop, or two tweens would both set the openness.
    StopTweens();
    details.SetInputEnabled(opens);
    const float goal = opens ? 1.0f : 0.0f;
    if (!animate) return SetOpenness(goal);
    // Starts from the present openness, so a card tapped at 0.4 folds back from there without a
    // jump.
    Tween().Value(openness, goal, selectingDuration, [this](float share) { SetOpenness(share); });
}

void UIDossierAgentItem::SetOpenness(float share) {
    openness = share;
    // With heights of 100 and 500, a share of 0.25 gives 200.
    SetHeight(Lerp(closedHeight, openedHeight, share));
    portrait.SetAlpha(1 - share);
    details.SetAlpha(share);
    heroAnim.SetAlpha(share);
    heroAnim.SetActive(share > 0);
    // The rig is read at the first step above zero and then kept, so folding and opening again
    // does not reload it.
    if (share > 0 && !heroAnim.Data()) heroAnim.SetData(hero->ProfileAnim());
}

bool UIDossierAgentItem::OnPointerClick(const PointerEvent&) {
    // A blocked card returns true as well, but does not report the tap or play the sound.
    if (isBlocked) return true;
    onClick();
    SfxPlayer::Instance().PlayCardClick();
    return true;
}
