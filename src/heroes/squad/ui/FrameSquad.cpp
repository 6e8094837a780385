/*
 * Shows the hand and the deck as cards and swaps heroes between them. Refresh redraws the squad
 * from UserData and refills the cards list, on which selection and the level preview work. A swap
 * starts when the profile's onSelect calls StartSelect, which stores replaceHero. The next tap on
 * a card goes through OnCardClick to EndSelect if the two heroes are on different sides, and
 * CancelSelect then clears the selection whatever the outcome.
 */
#include "heroes/squad/ui/FrameSquad.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "heroes/profile/ui/FrameProfile.h"
#include "heroes/skins/ui/UISquadSkinsPage.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "shell/main/MenuMain.h"

REGISTER_NODE(FrameSquad);

namespace {

FrameProfile& Profile() {
    return UI::Instance().Screen<FrameProfile>();
}

bool IsInHand(const Hero* hero) {
    return std::ranges::count(UserData::Instance().Hand(), hero) > 0;
}

std::vector<const HeroData*> HandHeroes() {
    std::vector<const HeroData*> heroes;
    for (const Hero* hero : UserData::Instance().Hand()) heroes.push_back(&hero->Data());
    return heroes;
}

/// The owned heroes outside the hand, and then the missing ones, commonest first.
std::vector<const HeroData*> DeckHeroes() {
    const UserData& user = UserData::Instance();
    std::vector<const HeroData*> heroes;
    for (const Hero* hero : user.AvailableHeroes()) {
        if (!IsInHand(hero)) heroes.push_back(&hero->Data());
    }
    // Starts from the full list and drops the owned heroes; the stable sort keeps the game's order
    // among those of equal rarity.
    std::vector<const HeroData*> missing = GameData::Instance().heroes;
    std::erase_if(missing, [&](const HeroData* hero) { return user.FindAvailableHero(hero->Id()); });
    std::ranges::stable_sort(missing, {}, [](const HeroData* hero) { return hero->tier->rarity; });
    heroes.insert(heroes.end(), missing.begin(), missing.end());
    return heroes;
}

}  // namespace

void FrameSquad::Awake() {
    BindButtons();
    tabs.onSwitch.Subscribe([this] {
        CancelSelect();
        RefreshCurrencies();
    });
    Find<UISquadSkinsPage>("skinsPage").onChange = [this] { Refresh(); };
    bonuses.Populate<UIElementBonus>(GameData::Instance().elements, [this](auto& bar, const ElementData* element) {
        bar.Init(*element);
        bar.onUpdateDone.Subscribe([this] { RefreshStrength(); });
    });
}

void FrameSquad::BindButtons() {
    for (UIButton* button : setButtons.Children<UIButton>()) {
        // The button's place among its siblings is the index of the hand set, so the layout's
        // order must match the sets.
        BindButton(*button, [this, button] { OnBtnSetClick(button->SiblingIndex()); });
    }
    BindButton(btnMaxLevel, [this] { SetMaxLevel(!isMaxLevel); });
    BindButton(Find<Button>("btnModifiers"), [this] {
        // Bars in motion refresh the strength themselves when they finish, so the button does it
        // only when all are at rest.
        if (std::ranges::none_of(bonuses.Children<UIElementBonus>(), &UIElementBonus::IsUpdating)) RefreshStrength();
    });
    BindButton(Find<Button>("btnPopup"), [this] { popupMenu.SetActive(true); });
    BindButton(Find<Button>("btnPractice"), [] { UI::Instance().ShowTraining(); });
    for (const auto& [id, title] : {std::pair{"btnFaqColorModifiers", "Squad Power"}, {"btnFaqSquad", "Squad"}}) {
        BindButton(Find<Button>(id), [title = std::string(title)] { UI::Instance().ShowReaderFAQ(title); });
    }
}

void FrameSquad::OnEnable() {
    Profile().onSelect.Resubscribe(*this, [this](Hero& hero) { StartSelect(hero); });
    tabs.ShowPage(0);
    Refresh();
    deck.SetOffset(0);
    // Needs Refresh before it, because front() requires a filled list.
    Tutorial::Instance().Show(Tutorial::StepType::SQUAD, cards.front());
}

void FrameSquad::OnDisable() {
    popupMenu.SetActive(false);
    CancelSelect();
    isMaxLevel = false;
}

void FrameSquad::Refresh() {
    for (UIButton* button : setButtons.Children<UIButton>()) {
        button->SetActiveLook(button->SiblingIndex() == UserData::Instance().HandIdx());
    }
    RefreshBonuses();
    RefreshStrength();
    RefreshCards();
    RefreshCurrencies();
    // Comes after RefreshCards, so that the rebuilt cards are told the current mode too.
    SetMaxLevel(isMaxLevel);
}

void FrameSquad::RefreshBonuses() {
    for (UIElementBonus* bar : bonuses.Children<UIElementBonus>()) bar->Refresh();
}

void FrameSquad::RefreshStrength() {
    strengthValue.SetValue(UserData::Instance().Strength(), "", true);
}

void FrameSquad::RefreshCards() {
    // ShowCards appends, so the old pointers must go before the two holders are filled.
    cards.clear();
    ShowCards(hand, HandHeroes());
    ShowCards(deck.Content(), DeckHeroes());
    const int ownedCount = Count(UserData::Instance().AvailableHeroes());
    Find<Text>("ownedCount").SetKey("FrameSquad.OwnedCount", ownedCount, Count(GameData::Instance().heroes));
}

void FrameSquad::ShowCards(Node& holder, const std::vector<const HeroData*>& heroes) {
    holder.Populate<UICard>(heroes, [this](UICard& card, const HeroData* hero) {
        card.Init(*hero);
        card.onClick.Resubscribe(*this, [this](UICard& clicked) { OnCardClick(clicked); });
        card.onMaxLevelClick.Resubscribe(*this, [this] { Refresh(); });
        cards.push_back(&card);
    });
}

void FrameSquad::RefreshCurrencies() {
    if (!ActiveInHierarchy()) return;
    // Levels on the cards are priced in gold, draws of the skin generator in nanofiber.
    const Currency::Type second = tabs.Page() == 0 ? Currency::Type::GOLD : Currency::Type::NANOFIBER;
    UI::Instance().Screen<MenuMain>().ShowCurrencies(Currency::Type::CHIPS, second);
}

void FrameSquad::SetMaxLevel(bool value) {
    isMaxLevel = value;
    btnMaxLevel.SetActiveLook(isMaxLevel);
    for (UICard* card : cards) card->SetMaxLevel(isMaxLevel);
}

void FrameSquad::OnBtnSetClick(int idx) {
    UserData& user = UserData::Instance();
    // Compared before the set is switched; a tap on the current set saves nothing, yet still
    // cancels the selection and refreshes.
    const bool isChange = idx != user.HandIdx();
    user.SetCurrentHandSet(idx);
    if (isChange) user.SaveCommon();
    CancelSelect();
    Refresh();
}

bool FrameSquad::OnPointerClick(const PointerEvent&) {
    CancelSelect();
    return true;
}

void FrameSquad::OnCardClick(const UICard& card) {
    if (!replaceHero) return UI::Instance().ShowHeroProfile(*card.GetHeroData(), true, [this] { Refresh(); });
    if (CanSwapWith(card.GetHero())) EndSelect(*card.GetHero());
    CancelSelect();
}

// Exactly one of the two must be in the hand. Two deck heroes, two hand heroes, the selected hero
// itself and a card without an owned hero all fail.
bool FrameSquad::CanSwapWith(const Hero* hero) const {
    return replaceHero && hero && IsInHand(hero) != IsInHand(replaceHero);
}

void FrameSquad::StartSelect(Hero& hero) {
    // A profile opened elsewhere closes onto its own screen.
    if (!ActiveInHierarchy()) return;
    replaceHero = &hero;
    SetMaxLevel(false);
    (IsInHand(&hero) ? removeCard : addCard).SetActive(true);
    for (UICard* card : cards) {
        card->SetSelected(card->GetHero() == &hero);
        card->SetHighlighted(CanSwapWith(card->GetHero()));
        if (card->GetHero() == &hero && card->IsWithin(deck)) deck.BringIntoView(*card);
    }
}

// The hero who leaves the hand is passed first. With B in the hand and D in the deck, tapping B
// while D waits makes isLeaving true and passes B, D; tapping D while B waits makes it false and
// passes the same pair.
void FrameSquad::EndSelect(Hero& hero) {
    const bool isLeaving = IsInHand(&hero);
    UserData& user = UserData::Instance();
    user.ReplaceHandCard(isLeaving ? hero : *replaceHero, isLeaving ? *replaceHero : hero);
    user.SaveCommon();
    Refresh();
    SfxPlayer::Instance().PlayCardSwitch();
    // Refresh has rebuilt the cards, so the two are found again by hero. replaceHero must still be
    // set here, so CancelSelect may only run afterwards, as OnCardClick does it.
    for (UICard* card : cards) {
        if (card->GetHero() == &hero || card->GetHero() == replaceHero) card->PlayClip("pop");
    }
}

void FrameSquad::CancelSelect() {
    replaceHero = nullptr;
    addCard.SetActive(false);
    removeCard.SetActive(false);
    for (UICard* card : cards) {
        card->SetHighlighted(false);
        card->SetSelected(false);
    }
}
