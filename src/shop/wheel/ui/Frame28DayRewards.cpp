/*
 * Runs the wheel's screen between IDLE and RUNNING. StartPlay buys a spin or uses the one that is
 * ready; Spin has drawn and granted the prize before the animation begins, so what follows only
 * displays it. From there each animation or popup leads to the next through its callback: Walk,
 * ShowPrize, ShowChest, FinishSpin and back to ShowIdle. Update refreshes the button and the
 * prices from the service and ticks while the strip turns.
 */
#include "shop/wheel/ui/Frame28DayRewards.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "engine/base/Math.h"
#include "shell/UI.h"
#include "shop/wheel/ui/UI28DayRewardsSlot.h"

REGISTER_NODE(Frame28DayRewards);

namespace {

// Eleven pockets share the circle at about 32.7 degrees each, so pocket 0 sits at 0 and pocket 10
// at about 327.
constexpr float POCKET_DEGREES = 360.0f / Reward28Days::STRIP_LENGTH;

}  // namespace

void Frame28DayRewards::Awake() {
    Bind("btnStart", [this] { StartPlay(); });
    Bind("btnFaq", [this] {
        if (state == State::IDLE) UI::Instance().ShowReaderFAQ("28 days Rewards");
    });
    // A spin that is paid after the player has left waits for the next visit.
    Reward28Days::Instance().onSpinBuy.Subscribe(*this, [this] {
        if (IsOnTop()) StartPlay();
    });
}

void Frame28DayRewards::Show() {
    PopupBase::Show();
    Load(backgroundAnimation, "wheel/stand");
    Load(skyAnimation, "wheel/sky");
    Load(dogAnimation, "wheel/dog");
    ShowIdle();
}

// The callback holds the skeleton by reference and may run after this call has returned, so pass a
// member and not a local.
void Frame28DayRewards::Load(Skeleton& skeleton, const std::string& address) {
    assets.Add<SkeletonData>(address, [&skeleton](const Asset<SkeletonData>& rig) { skeleton.SetData(rig); });
}

void Frame28DayRewards::OnBackPressed() {
    // Leaving is blocked during a spin, so that the prize and its chest are still shown.
    if (state == State::IDLE) Close();
}

void Frame28DayRewards::Update() {
    const Reward28Days& wheel = Reward28Days::Instance();
    btnStart.SetActive(state == State::IDLE && !wheel.IsOver());
    // A spin moves on through the callbacks of the animations, so the button waits for their rigs.
    btnStart.SetInteractable(assets.IsLoaded());
    Find("cheer").SetActive(state == State::RUNNING);
    ShowPrice();
    if (state == State::RUNNING) TickPastPockets();
}

void Frame28DayRewards::ShowPrice() {
    const Reward28Days& wheel = Reward28Days::Instance();
    // A spin that is ready, free or already paid, hides the price, and so does an empty pool.
    const bool isPaid = !wheel.IsSpinAvailable() && !wheel.IsOver();
    Find("timerObject").SetActive(isPaid);
    Find("chips").SetActive(isPaid);
    Find("benefit").SetActive(isPaid && state == State::IDLE && wheel.GetCurrentPrice() < wheel.MaxPrice());
    Find<Text>("timer").SetText(TimeString::GetTimeStringShort(wheel.PurgeTime() - UserData::Time()));
    Find<Text>("price").SetText(wheel.MaxPrice());
    Find<Text>("priceBenefit").SetText(wheel.GetCurrentPrice());
}

void Frame28DayRewards::ShowIdle() {
    const Reward28Days& wheel = Reward28Days::Instance();
    state = State::IDLE;
    backgroundAnimation.Play("open popup");
    backgroundAnimation.Queue("idle", true);
    skyAnimation.Play("before_start", true);
    dogAnimation.Play("before_start", true);

    int prize = 0;
    for (auto* slot : Find("rewardSlots").Populate<UI28DayRewardsSlot>(wheel.PrizesCount())) slot->Init(++prize);

    std::vector<WheelReward> samples;
    // Five prizes fill the eleven pockets as 1 to 5, 1 to 5 and 1 again. The check on the count
    // also keeps the modulo from dividing by zero.
    for (int pocket = 0; pocket < Reward28Days::STRIP_LENGTH && wheel.PrizesCount() > 0; ++pocket) {
        samples.push_back(wheel.GetRewardByIndex(pocket % wheel.PrizesCount() + 1));
    }
    FillStrip(samples);
    strip.SampleClip("MoveRewards");
}

void Frame28DayRewards::FillStrip(const std::vector<WheelReward>& rewards) {
    strip.Populate<UI28DayRewardsItem>(rewards, [](UI28DayRewardsItem& pocket, const WheelReward& reward) {
        pocket.Init(reward);
        pocket.SetRotation(POCKET_DEGREES * static_cast<float>(pocket.SiblingIndex()));
    });
}

void Frame28DayRewards::StartPlay() {
    Reward28Days& wheel = Reward28Days::Instance();
    if (state != State::IDLE || wheel.IsOver()) return;
    // The spin does not start on this call: onSpinBuy calls StartPlay again once the payment is
    // through, and by then a spin is available.
    if (!wheel.IsSpinAvailable()) return wheel.BuySpin();

    state = State::RUNNING;
    outcome = wheel.Spin();
    FillStrip(outcome.strip);
    SfxPlayer::Instance().PlaySound("sfx/bark");
    backgroundAnimation.Play("start running", false, [this] { Walk(); });
    backgroundAnimation.Queue("idle without dog", true);
}

void Frame28DayRewards::Walk() {
    skyAnimation.Play("animation");
    skyAnimation.Queue("after_run", true);
    // The dog's animation ends the run, not the strip's clip, so a longer clip would still be
    // turning when the prize appears.
    dogAnimation.Play("animation", false, [this] { ShowPrize(); });
    dogAnimation.Queue("after_run", true);
    strip.PlayClip("MoveRewards");
}

void Frame28DayRewards::TickPastPockets() {
    // Rounding puts the tick halfway between two pockets: 16 degrees still count as 0, 17 as 1.
    // Several pockets passed within one update give a single tick.
    const int passed = RoundToInt(strip.Rotation() / POCKET_DEGREES);
    if (std::exchange(pocketsPassed, passed) != passed) SfxPlayer::Instance().PlaySound("sfx/wheelTick");
}

void Frame28DayRewards::ShowPrize() {
    UI::Instance().ShowRewardPopup(outcome.Prize(), [this] { ShowChest(); });
}

void Frame28DayRewards::ShowChest() {
    // Contents are set only for a prize with a chest, so the chest pointer below is not null.
    if (!outcome.chestContents) return FinishSpin();
    UI::Instance().ShowChestOpen(*outcome.Prize().chest, *outcome.chestContents, [this] { FinishSpin(); });
}

void Frame28DayRewards::FinishSpin() {
    ShowIdle();
    // The last spin empties the pool before its animation starts, so closing waits until here,
    // when the prize has been shown.
    if (Reward28Days::Instance().IsOver()) Close();
}
