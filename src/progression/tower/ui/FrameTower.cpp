/*
 * Plays a tower run on screen, while Tower keeps the total and the payments. Each stage starts the
 * next: BeginRun deals the cards, ChooseCard opens them, and WinFloor adds the reward and rides to
 * the next floor, where cards are dealt again. If the robot turns up, MeetRobot opens
 * FrameRobotPopup, and a paid hack leads to SetReplayState. A currentFloor of 0 means that no run
 * has begun, and isOpeningCard blocks leaving from the click until the outcome is known.
 */
#include "progression/tower/ui/FrameTower.h"

#include "core/UserData.h"
#include "core/services/Extensions.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "progression/tower/Tower.h"
#include "progression/tower/ui/FrameRobotPopup.h"
#include "progression/tower/ui/UITowerBuyChipsPopup.h"
#include "progression/tower/ui/UITowerPopup.h"
#include "shell/UI.h"
#include "shell/widgets/TextCounter.h"

REGISTER_NODE(FrameTower);

namespace {

constexpr float REWARD_SECONDS = 1;
/// With the robot turned over, the faces that the player missed stay in sight this long before the robot speaks.
constexpr float ROBOT_LOOK_SECONDS = 1.2f;
constexpr float EMPTY_COUNTER_ALPHA = 0.5f;

}  // namespace

void FrameTower::Awake() {
    Bind("btnLeave", [this] { OnBackPressed(); });
    Bind("btnPlayForFree", [this] { StartForFree(); });
    Bind("btnPlayForChips", [this] { StartForChips(); });
    Bind("btnFaq", [] { UI::Instance().ShowReaderFAQ("Tower"); });
    for (UITowerCard* card : cards) card->OnClick([this, card] { ChooseCard(*card); });
}

void FrameTower::Show() {
    MenuBase::Show();
    SfxPlayer::Instance().PlayMusic(SfxPlayer::MUSIC_TOWER);
    Tower::Instance().Restart();
    currentFloor = 0;
    isOpeningCard = false;
    btnPlayForChips.SetPrice(Currency::Type::CHIPS, Tower::Instance().StartPrice());
    liftAnim.Play("stop");
    jessicaAnim.Play("idle", true);
    levels.Restart();
    // Must follow Tower's Restart, so that the counters show the emptied total. They change
    // without animation here.
    RefreshCounters(false);
    HideCards();
    Update();
}

void FrameTower::Update() {
    const Tower& tower = Tower::Instance();
    // While a payment is pending both start buttons are hidden, so a start can't be bought twice.
    const bool canStart = currentFloor == 0 && !tower.IsPaymentPending();
    const bool mustPay = canStart && !tower.HasFreeStart();
    explanationText.SetActive(currentFloor == 0);
    btnPlayForFree.SetActive(canStart && !mustPay);
    btnPlayForChips.SetActive(mustPay);
    btnLeave.SetActive(currentFloor > 0);
    btnLeave.SetInteractable(!isOpeningCard);
    cardClickInfo.SetActive(std::ranges::any_of(
        cards, [](const UITowerCard* card) { return card->ActiveSelf() && card->IsInteractable(); }));
    timer.SetActive(mustPay);
    if (!mustPay) return;
    timer.SetText(Tr("Tower.freeStartTimer") + " " +
                  TimeString::GetTimeString(tower.FreeStartTime() - UserData::Time()));
}

void FrameTower::OnBackPressed() {
    if (Tower::Instance().IsPaymentPending() || isOpeningCard) return;
    // Before the first floor there is no total to lose, so no question is asked.
    if (currentFloor == 0) return UI::Instance().ShowMain();
    UI::Instance().Screen<UITowerPopup>().Ask(UITowerPopup::Kind::LEAVE);
}

void FrameTower::StartForFree() {
    // Update hides the button only when it next runs, so a press before that must not use the free
    // start or begin the run again.
    if (currentFloor > 0) return;
    Tower::Instance().TakeFreeStart();
    BeginRun();
}

void FrameTower::StartForChips() {
    Tower& tower = Tower::Instance();
    if (!UserData::Instance().HasChips(tower.StartPrice())) return UI::Instance().Screen<UITowerBuyChipsPopup>().Open();
    tower.BuyPlayForChips(Guard([this](bool isPaid) {
        // After a failed payment currentFloor is still 0, and Update brings the start buttons
        // back.
        if (isPaid) BeginRun();
    }));
}

void FrameTower::BeginRun() {
    currentFloor = 1;
    SpawnCards();
}

void FrameTower::SpawnCards() {
    Deal(Tower::Instance().GetRewards(currentFloor), nullptr);
}

// Gives each card its reward and, from a separate shuffle, a face that need not match it. The list
// needs one entry for every card that isn't skipped: a new floor passes no skipped card, a replay
// passes the robot's.
void FrameTower::Deal(const std::vector<TowerReward>& rewards, const UITowerCard* skipped) {
    std::vector<TowerReward> faces = rewards;
    Extensions::Shuffle(faces);
    // Three cards fill a layout of their own, which leaves no gap where the robot was.
    const Node& replayPlaces = Find("replayPlaces");
    int next = 0;
    for (UITowerCard* card : cards) {
        if (card == skipped) continue;
        std::optional<Vec2> place;
        // Places are counted by the cards dealt, not by their index in cards, so a replay fills
        // places 0, 1 and 2 whichever card was the robot.
        if (skipped) place = replayPlaces.Child(next).AnchoredPosition();
        card->Init(rewards[next], faces[next], place);
        ++next;
    }
    SfxPlayer::Instance().PlayCardSwitch();
}

void FrameTower::HideCards() {
    for (UITowerCard* card : cards) card->SetActive(false);
}

void FrameTower::ChooseCard(UITowerCard& chosen) {
    SfxPlayer::Instance().PlayCardClick();
    // Set before any card starts to turn, so the player can't leave between the click and its
    // result.
    isOpeningCard = true;
    chosen.BringToFront();
    chosen.StartRoutine(chosen.OpenAsChosen(Find("chosenPlace").AnchoredPosition(), [this, &chosen] {
        if (chosen.Reward().IsMonster()) {
            StartRoutine(MeetRobot(chosen));
        } else {
            isOpeningCard = false;
            StartRoutine(WinFloor(chosen.Reward()));
        }
    }));

    std::vector<UITowerCard*> others;
    for (UITowerCard* card : cards) {
        // In a replay the robot's card is still hidden, so only two others remain to be opened.
        if (card != &chosen && card->ActiveSelf()) others.push_back(card);
    }
    for (int i = 0; i < Count(others); ++i) {
        others[i]->StartRoutine(others[i]->OpenAsRemaining(RemainingPlace(i, Count(others))));
    }
}

Vec2 FrameTower::RemainingPlace(int index, int count) const {
    // The places of the layout are evenly spaced, and fewer cards stand as far apart beneath the chosen one.
    const Node& places = Find("remainingPlaces");
    if (count >= places.ChildCount()) return places.Child(index).AnchoredPosition();
    const Vec2 first = places.Child(0).AnchoredPosition();
    const float step = places.ChildCount() > 1 ? places.Child(1).AnchoredPosition().x - first.x : 0;
    const float middle = Find("chosenPlace").AnchoredPosition().x;
    // Centres the row on the chosen place. With 2 cards, a step of 200 and a middle of 0, the
    // offsets are -0.5 and 0.5 steps, which gives x = -100 and 100.
    return {middle + step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), first.y};
}

Routine FrameTower::MeetRobot(const UITowerCard& robot) {
    SfxPlayer::Instance().PlaySound("sfx/towerRobot");
    co_await Seconds(ROBOT_LOOK_SECONDS);
    // Cleared only after the wait, so leaving stays blocked while the faces are in view.
    isOpeningCard = false;
    HideCards();
    auto& popup = UI::Instance().Screen<FrameRobotPopup>();
    // Set before the popup opens. It remembers which card was the robot, so that the replay can
    // leave that one out.
    popup.onHack = Guard([this, &robot] { SetReplayState(robot); });
    popup.Open();
}

// Deals the floor's other rewards again, without the robot. They are copied out of the cards
// first, because Deal initialises those same cards anew.
void FrameTower::SetReplayState(const UITowerCard& robot) {
    std::vector<TowerReward> rewards;
    for (const UITowerCard* card : cards) {
        if (card != &robot) rewards.push_back(card->Reward());
    }
    // The player has just seen these rewards turned over, so they must change places.
    Extensions::Shuffle(rewards);
    Deal(rewards, &robot);
}

// Takes the reward by value, since the routine pauses and can outlive the caller's reference.
Routine FrameTower::WinFloor(TowerReward reward) {
    SfxPlayer::Instance().PlayLike();
    Tower::Instance().TotalReward().Append(reward);
    RefreshCounters(true);
    co_await Seconds(REWARD_SECONDS);

    HideCards();
    // After floor 100 the count becomes 101, which ends the climb with the COMPLETE question
    // instead of another ride.
    if (++currentFloor > Tower::FLOORS_COUNT) {
        UI::Instance().Screen<UITowerPopup>().Ask(UITowerPopup::Kind::COMPLETE);
    } else {
        RideToCurrentFloor();
    }
}

void FrameTower::RideToCurrentFloor() {
    const bool isTop = currentFloor == Tower::FLOORS_COUNT;
    // The top floor has clips of its own, such as "rides_100". The closing of the doors is shared
    // by all floors.
    const std::string suffix = isTop ? "_100" : "";
    SfxPlayer::Instance().PlaySound("sfx/towerClose");
    liftAnim.Play("close_doors");
    // Clips are queued, so each sound and each change of jessicaAnim comes with its own clip, and
    // levels advances during the ride.
    liftAnim.Queue("rides" + suffix, false, [this] {
        SfxPlayer::Instance().PlaySound("sfx/towerRide");
        jessicaAnim.Play("move", true);
        levels.Advance();
    });
    liftAnim.Queue("open_doors" + suffix, false, [this, isTop] {
        SfxPlayer::Instance().PlaySound(isTop ? "sfx/towerTop" : "sfx/towerOpen");
        jessicaAnim.Play("idle", true);
    });
    // The next cards are dealt from the last clip, after the doors have opened.
    liftAnim.Queue("stop" + suffix, false, {}, [this] { SpawnCards(); });
}

void FrameTower::RefreshCounters(bool animate) {
    const TowerReward& total = Tower::Instance().TotalReward();
    const auto show = [&](const std::string& id, int value) {
        Node& counter = Find(id);
        counter.Find<TextCounter>("count").SetValue(value, "x", animate);
        // A counter at zero stays in place but is dimmed to half.
        counter.SetAlpha(value > 0 ? 1 : EMPTY_COUNTER_ALPHA);
    };
    show("chipsCount", total.chips);
    show("goldCount", total.gold);
    show("fiberCount", total.fiber);
    show("ticketsCount", total.tickets);
    using enum TierData::Rarity;
    // C, B and A are the rarities that TowerReward's constructor gives out, so these counters
    // cover all keys and hero cards of a run.
    for (const auto& [name, rarity] : {std::pair{"C", C}, {"B", B}, {"A", A}}) {
        show(Format("keys{}Count", name), Extensions::GetValue(total.cKeys, rarity));
        show(Format("cards{}Count", name), total.CardsOf(rarity));
    }
}
