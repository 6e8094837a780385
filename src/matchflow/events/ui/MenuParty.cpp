/*
 * Shows the running event and leads to its rules, leaderboard, matches and prize wheel. Refresh()
 * rebuilds the whole screen when it opens or the event changes, narrower refreshes follow energy
 * and spins, and Update() keeps the timers current. A match is paid for before the search opens. A
 * spin is paid for, drawn and granted first, and only then does a routine run the lights;
 * `wheelRun` blocks the buttons and the back action until it ends.
 */
#include "matchflow/events/ui/MenuParty.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "match/GamePlay.h"
#include "matchflow/events/Trials.h"
#include "matchflow/events/ui/UIPartySpinReward.h"
#include "shell/UI.h"

REGISTER_NODE(MenuParty);

namespace {

constexpr float SECONDS_PER_SLOT = 0.3f;

}  // namespace

MenuParty::MenuParty() : spinRewards(FindAll<UIPartySpinReward>()) {}

void MenuParty::Awake() {
    BindWhileIdle("btnRules", [] { UI::Instance().ShowReaderFAQ(*Trials::Instance().Trial()); });
    BindWhileIdle("btnLeaderboard", [] { UI::Instance().ShowPartyLeaderboard(); });
    BindWhileIdle("btnPlay", [this] { OnBtnPlayClick(); });
    BindWhileIdle("btnSpin", [this] { OnBtnSpinClick(); });

    Trials::Instance().onRefresh.Subscribe(*this, [this] {
        // A closed screen can skip this, because Show() refreshes it anyway.
        if (IsOpen()) Refresh();
    });
    Trials::Instance().onEnergyChange.Subscribe(*this, [this] { RefreshBtnPlay(); });
    UserData::Instance().onCurrencyChange.Subscribe(*this, [this](Currency::Type type) {
        if (type == Currency::Type::TRIAL_SPINS) RefreshSpins();
    });
}

void MenuParty::BindWhileIdle(std::string_view buttonId, Action action) {
    // The wheel is checked at every tap rather than at binding, so one binding serves for the life
    // of the screen.
    Bind(buttonId, [this, action = std::move(action)] {
        if (!wheelRun.IsRunning()) action();
    });
}

void MenuParty::Show() {
    MenuBase::Show();
    Refresh();
}

void MenuParty::OnBackPressed() {
    if (!wheelRun.IsRunning()) Close();
}

void MenuParty::Update() {
    const Trials& trials = Trials::Instance();
    const DateTime now = UserData::Time();
    // Play ends at EndTime(), but the season may last longer; in between, the button gives way to
    // a timer that counts down to the season's end.
    const bool isPlayable = trials.EndTime() > now;
    btnPlay.SetActive(isPlayable);
    endTimer.SetActive(isPlayable);
    nextTimer.SetActive(!isPlayable);
    endTimer.SetText(Tr("Party.EndTimer", TimeString::GetTimeString(trials.TimeLeft())));
    nextTimer.SetText(Tr("Party.NextTimer", TimeString::GetTimeString(trials.SeasonEndTime() - now)));
    energyTimer.SetText(Tr("Party.EnergyTimer", TimeString::GetTimeString(trials.EnergyRefillTime() - now)));
    energy.SetText(Format("{}/{}", trials.Energy(), trials.MaxEnergy()));
}

void MenuParty::Refresh() {
    const TrialData* trial = Trials::Instance().Trial();
    Find("running").SetActive(trial);
    Find("noEvent").SetActive(!trial);
    Find<Image>("backdrop").SetSprite(trial ? trial->Art("backdrop") : "");
    // Everything below reads the trial, so without one only the "noEvent" part is shown.
    if (!trial) return;

    Find<Image>("banner").SetSprite(trial->banner);
    Find<Image>("trialIcon").SetSprite(trial->Art("icon"));
    Find<Text>("trialName").SetKey("TrialData." + trial->id + "Name");
    Find<Text>("rules").SetKey("TrialData." + trial->id);
    // The trial must list at least as many prizes as there are slots. This also has to come before
    // RefreshSpins(), which asks the slots whether they are still open.
    for (size_t i = 0; i < spinRewards.size(); ++i) spinRewards[i]->Init(trial->SpinRewards().at(i));
    Highlight(nullptr);
    RefreshSpins();
    RefreshBtnPlay();
}

void MenuParty::RefreshSpins() {
    const int spins = UserData::Instance().TrialSpins();
    // Spins alone do not enable the button: once every slot's prize is won there is nothing left
    // to draw.
    const bool hasPrizes = std::ranges::any_of(spinRewards, &UIPartySpinReward::IsOpen);
    Find<Text>("spins").SetText(spins);
    Find<Button>("btnSpin").SetInteractable(spins > 0 && hasPrizes);
}

void MenuParty::RefreshBtnPlay() {
    const Trials& trials = Trials::Instance();
    Find("btnPlayEnergy").SetActive(trials.Energy() > 0);
    // Exactly one of the two price tags shows, by the same energy test that PayForMatch() uses to
    // choose what to charge.
    Find("btnPlayChips").SetActive(trials.Energy() <= 0);
    Find<Text>("btnPlayChipsCount").SetText(Format("-{}", trials.ContinuePrice()));
}

void MenuParty::OnBtnPlayClick() {
    if (!PayForMatch()) return UI::Instance().ShowNeedChips();
    RefreshBtnPlay();
    StartGame();
}

bool MenuParty::PayForMatch() {
    Trials& trials = Trials::Instance();
    if (trials.Energy() > 0) {
        // The local amount drops at once and the request follows; nothing here waits for a reply
        // before the match starts.
        trials.SetEnergy(trials.Energy() - 1);
        Net::Instance().RequestConsumeItem(ItemIds::TRIAL_ENERGY, 1);
        return true;
    }
    UserData& user = UserData::Instance();
    // Chips are checked before anything is taken, so a refusal leaves the balance as it was.
    if (!user.HasChips(trials.ContinuePrice())) return false;
    user.SetChips(user.Chips() - trials.ContinuePrice());
    Net::Instance().RequestSubtractCurrency(Currency::Type::CHIPS, trials.ContinuePrice());
    return true;
}

void MenuParty::StartGame() {
    SfxPlayer::Instance().PlayEnterArena();
    GamePlay::Instance().SetMode(GamePlay::GameMode::PARTY);
    GamePlay::Instance().SetTrial(Trials::Instance().Trial());
    UI::Instance().ShowSearch();
}

void MenuParty::OnBtnSpinClick() {
    UserData& user = UserData::Instance();
    if (user.TrialSpins() <= 0) return;
    user.SetTrialSpins(user.TrialSpins() - 1);
    Net::Instance().RequestConsumeItem(ItemIds::TRIAL_SPIN, 1);
    // Disabled after the count has changed, since a RefreshSpins() set off by that change could
    // enable it again. RunWheel() restores it at the end.
    Find<Button>("btnSpin").SetInteractable(false);
    const SpinReward* prize = Trials::Instance().StartSpin();
    if (!prize) return;

    // The prize is given before it is shown, so that quitting during the run cannot lose it.
    wheelRun = StartRoutine(RunWheel(prize, [chest = prize->GiveReward()] {
        if (chest) UI::Instance().ShowChestOpen(*chest->data, chest->contents);
    }));
}

Routine MenuParty::RunWheel(const SpinReward* prize, Action onTaken) {
    // The slots hold pointers to the wheel's own entries, so comparing addresses finds the winner.
    // The prize must be one that a slot shows when the run begins.
    const UIPartySpinReward* wonSlot = *std::ranges::find(spinRewards, prize, &UIPartySpinReward::Reward);
    std::vector<UIPartySpinReward*> candidates = spinRewards;
    std::erase_if(candidates, std::not_fn(&UIPartySpinReward::IsOpen));
    // Each open slot lights up once, in random order: four open slots take 4 × 0.3 = 1.2 seconds.
    // The run does not end on the winner by itself, so the winning slot is lit separately
    // afterwards.
    while (!candidates.empty()) {
        Highlight(Random::Take(candidates));
        SfxPlayer::Instance().PlayLightSpinSlot();
        co_await Seconds(SECONDS_PER_SLOT);
    }

    // After a change of season the slot shows another event's prize, but the one drawn is still shown.
    Highlight(wonSlot->Reward() == prize ? wonSlot : nullptr);
    RefreshSpins();
    // Granting the prize may have closed a slot and shifted the chances, so every slot is redrawn,
    // not just the winner.
    for (UIPartySpinReward* slot : spinRewards) slot->Refresh();
    UI::Instance().ShowRewardPopup(*prize, std::move(onTaken));
}

// Null matches no slot and so turns all the lights off.
void MenuParty::Highlight(const UIPartySpinReward* litSlot) {
    for (UIPartySpinReward* slot : spinRewards) slot->SetHighlighted(slot == litSlot);
}
