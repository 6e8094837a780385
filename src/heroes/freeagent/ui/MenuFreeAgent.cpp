/*
 * Shows the series as a row of cards and lets the player turn the one that is due. A click on the
 * button or on a card still face down ends in the same handler, which counts the card first and
 * animates it afterwards. The screen keeps its own number of turned cards and compares it with the
 * service on each update, so that a broken series deals the cards anew. Both the end of a flip and
 * the closing of the screen try to grant the hero.
 */
#include "heroes/freeagent/ui/MenuFreeAgent.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "engine/anim/Particles.h"
#include "engine/ui/Button.h"
#include "heroes/freeagent/FreeAgent.h"
#include "shell/UI.h"

REGISTER_NODE(MenuFreeAgent);

namespace {

constexpr float HALF_FLIP_SECONDS = 0.2f;
constexpr float PAUSE_SECONDS = 0.1f;

}  // namespace

void MenuFreeAgent::Awake() {
    Bind("btnTurn", [this] { OnBtnTurnClick(); });
    // The cards are turned in their order, so any card still face down turns the day's card.
    for (Button* card : cards.Children<Button>()) {
        card->OnClick([this, card] {
            if (IsOnTop() && card->Find("back").ActiveSelf()) OnBtnTurnClick();
        });
    }
}

void MenuFreeAgent::Init(Action onClosed) {
    onClose = std::move(onClosed);
    const FreeAgent& agent = FreeAgent::Instance();
    const HeroData& hero = agent.GetHero();
    for (Node* card : cards.Children()) card->Find<UICardFace>("front").ShowHero(hero, *hero.tier);
    DealCards();
    RefreshTurn();
}

void MenuFreeAgent::Update() {
    // The series can break while the screen is open.
    if (FreeAgent::Instance().Count() < turnedCount) DealCards();
    RefreshTurn();
}

void MenuFreeAgent::DealCards() {
    turnedCount = FreeAgent::Instance().Count();
    for (int i = 0; i < FreeAgent::CARDS_COUNT; ++i) {
        Node& card = cards.Child(i);
        // A reset can come in the middle of a flip, which would leave the card narrowed and still
        // moving.
        card.StopTweens();
        card.SetScale(1);
        ShowSide(card, i < turnedCount);
        ShowDay(i, i < turnedCount);
    }
}

void MenuFreeAgent::ShowSide(Node& card, bool isFaceUp) {
    card.Find("front").SetActive(isFaceUp);
    card.Find("back").SetActive(!isFaceUp);
}

void MenuFreeAgent::Hide() {
    // The screen may be closed while the last card is still turning.
    FreeAgent::Instance().GrantHeroIfDue();
    PopupBase::Hide();
}

void MenuFreeAgent::RefreshTurn() {
    const FreeAgent& agent = FreeAgent::Instance();
    btnTurn.SetActive(agent.CanPickup());
    // After the fourth card there is no next turn to count down to, so the timer goes.
    timer.SetActive(!agent.CanPickup() && agent.Count() < FreeAgent::CARDS_COUNT);
    timer.SetText(Tr("FreeAgent.NextTurn", TimeString::GetTimeString(agent.NextPickupTime() - UserData::Time())));
}

void MenuFreeAgent::ShowDay(int idx, bool isTurned) {
    days.Child(idx).Find("done").SetActive(isTurned);
    days.Child(idx).Find<Text>("caption").SetKey("FreeAgent.Day", idx + 1);
}

void MenuFreeAgent::OnBtnTurnClick() {
    FreeAgent& agent = FreeAgent::Instance();
    const int idx = agent.Count();
    // Clicks on cards arrive here even while the button is hidden, so the time is checked again.
    // The bound on the index keeps a full series from reaching for a fifth card.
    if (!agent.CanPickup() || idx >= FreeAgent::CARDS_COUNT) return;
    agent.Pickup();
    // Without this step a series reset from 1 to 0 would go unnoticed, since the update looks for
    // a count below this number.
    turnedCount = agent.Count();
    ShowDay(idx, true);
    StartRoutine(Flip(cards.Child(idx)));
}

Routine MenuFreeAgent::Flip(Node& card) {
    SfxPlayer::Instance().PlaySound("sfx/cardReveal");
    // One chain, which runs on whatever becomes of this routine: the card always comes round face up.
    card.Tween()
        .ScaleTo({0, 1}, HALF_FLIP_SECONDS, Ease::IN_QUAD)
        .Then([this, &card] {
            // At this point the card has no width, so the swap of its sides is not seen.
            ShowSide(card, true);
            Particles& sparks = Find<Particles>("sparks");
            sparks.SetCanvasPosition(card.CanvasRect().Center());
            sparks.Play();
        })
        .ScaleTo({1, 1}, HALF_FLIP_SECONDS, Ease::OUT_QUAD);
    co_await Seconds(HALF_FLIP_SECONDS + PAUSE_SECONDS);

    FreeAgent& agent = FreeAgent::Instance();
    // The call returns false for the first three cards, and also when closing the screen has
    // already granted the hero, so the new hero is announced only by the call that granted it.
    if (agent.GrantHeroIfDue()) UI::Instance().ShowNewHero(agent.GetHero(), [this] { Close(); });
}
