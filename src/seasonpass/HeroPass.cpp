/*
 * Runs a monthly track of reward steps, with tasks that earn hero points and a premium side opened
 * by a ticket. The points sit in UserData, `state` holds the tasks, timers and collected steps,
 * and `data` holds the steps on offer. InitTitleData has to come before Init, which adapts those
 * steps to the skins the player owns; after that, Update renews what has expired. A ticket goes
 * through Activate to OnTicketSpent, which pays the finished tasks, then the open steps, and then
 * shows the chests.
 */
#include "seasonpass/HeroPass.h"

#include <algorithm>
#include <functional>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "engine/base/Math.h"
#include "heroes/chests/Chest.h"
#include "match/GamePlay.h"
#include "match/players/Player.h"
#include "progression/tower/Tower.h"
#include "shell/UI.h"

namespace {

constexpr int DAYS_IN_WEEK = 7;
constexpr int OWNED_SKIN_CHIPS = 300;
/// Early records of version 2 marked these two steps as taken without paying them.
constexpr int UNPAID_STEP = 59;
constexpr int UNPAID_PREMIUM_STEP = 3;

// Erases the first match and leaves the list as it is when there is none.
void RemoveOnce(std::vector<int>& list, int value) {
    if (const auto entry = std::ranges::find(list, value); entry != list.end()) list.erase(entry);
}

void SortByProgress(HeroPassTasks& tasks) {
    // Puts the highest progress first; tasks with equal progress keep their order.
    std::ranges::stable_sort(tasks, std::greater(), &HeroPassTask::Progress);
}

bool IsOwned(const SkinData* skin) {
    // No skin at all, or a skin of a hero the player lacks, counts as not owned.
    const Hero* hero = skin ? UserData::Instance().FindHero(skin->hero->Id()) : nullptr;
    return hero && hero->HasSkin(skin);
}

}  // namespace

void HeroPass::TitleData::Skin::Fields(Record& r) {
    r("heroId", heroId)("skinId", skinId);
}

void HeroPass::TitleData::Skins::Fields(Record& r) {
    r("start", start)("end", end)("skin", skin)("premiumSkin", premiumSkin);
}

void HeroPass::TitleData::Fields(Record& r) {
    r("dayReward", dayReward)("weekReward", weekReward)("monthReward", monthReward);
    r("stepHeroPoints", stepHeroPoints)("lastStepHeroPoints", lastStepHeroPoints);
    r("lastReward", lastReward)("lastRewardPremium", lastRewardPremium)("steps", steps)("skins", skins);
    // The track divides by `stepHeroPoints`, so a 0 must not pass unnoticed.
    if (stepHeroPoints <= 0 || lastStepHeroPoints <= 0) r.Fail("a step must take hero points");
    // Collected steps are stored by this number, so the order of the steps in the data is part of
    // what a saved record means.
    for (int idx = 0; idx < Count(steps); ++idx) steps[idx].idx = idx;
}

HeroPass::HeroPass() : tasksData(ReadDefinition<std::vector<Task::Data>>("passTasks")) {}

// The season.

void HeroPass::InitTitleData(const std::string& json) {
    data = FromJson<TitleData>(json);
    // Keeps the skins that ReplaceOwnedSkins overwrites in `data.steps`, so that they can be put
    // back.
    authoredSteps = data.steps;
}

void HeroPass::Init(const std::string& json) {
    HeroPassSaveData stored = json.empty() ? HeroPassSaveData() : FromJson<HeroPassSaveData>(json);
    // Puts the current flag into the new state and holds the stored one back for SetPremium, which
    // can then tell whether the value really changes and onPremiumChanged is due.
    const bool isPremium = std::exchange(stored.isPremium, IsPremium());
    state = std::move(stored);
    SetPremium(isPremium);
    UpgradeRecord();
    ReplaceOwnedSkins();
    isInitialized = true;
}

void HeroPass::UpgradeRecord() {
    if (state.version < HeroPassSaveData::VERSION) {
        // Nothing of an older season carries over, so there is nothing to correct later either.
        state.isV2FixApplied = true;
        // The flag above is set first because RestartSeason saves.
        RestartSeason();
    } else if (state.version == HeroPassSaveData::VERSION && !state.isV2FixApplied) {
        RemoveOnce(state.collectedSteps, UNPAID_STEP);
        RemoveOnce(state.premiumCollectedSteps, UNPAID_PREMIUM_STEP);
        state.isV2FixApplied = true;
        Save();
    }
}

void HeroPass::Save() const {
    Net::Instance().UpdateUserData({{"heroPass", HeroPassSaveData::Serialize()}});
}

void HeroPass::Update() {
    const DateTime now = isInitialized ? UserData::Time() : DateTime();
    if (now <= std::min({state.monthTime, state.weekTime, state.dayTime})) return;

    // A restart also moves the week and day timers past `now`, so the two checks below then fail
    // and the tasks are not drawn twice.
    if (state.monthTime < now) RestartSeason();
    if (state.weekTime < now) ResetWeekTasks();
    if (state.dayTime < now) ResetDayTasks();
    ResetTimers();
    onTasksChanged();
    Save();
}

void HeroPass::ResetTimers() {
    const DateTime now = UserData::Time();
    const DateTime first(now.Year(), now.Month(), 1);
    // Weeks are counted from the 1st, not from a weekday. On the 10th this is 9 / 7 + 1 = 2, so
    // the week ends as the 15th begins. On the 30th it is 5, which would reach into the next
    // month, so the end of the month cuts that week short.
    const int weeksBegun = (now.Day() - 1) / DAYS_IN_WEEK + 1;
    state.monthTime = first.AddMonths(1);
    state.weekTime = std::min(first.AddDays(weeksBegun * DAYS_IN_WEEK), state.monthTime);
    state.dayTime = now.Date().AddDays(1);
}

void HeroPass::RestartSeason() {
    ResetTimers();
    ResetDayTasks();
    ResetWeekTasks();
    state.monthTasks.clear();
    SetPremium(false);
    UpdateSeason();
    state.collectedSteps.clear();
    state.premiumCollectedSteps.clear();
    state.collectedLastRewards.clear();
    ReplaceOwnedSkins();
    Save();

    // The request needs the old amount, so it has to come before the local points are set to 0.
    Net::Instance().RequestConsumeItem(ItemIds::HERO_POINT, UserData::Instance().HeroPoints());
    UserData::Instance().SetHeroPoints(0);
    Tower::Instance().SetHeroPassTicketGranted(false);
    onRestart();
}

// December gives 12 % 12 / 3 + 1 = 1, March 2, June 3 and September 4.
void HeroPass::UpdateSeason() {
    // Three months each, from December.
    state.season = UserData::Time().Month() % 12 / 3 + 1;
}

const SkinData* HeroPass::GetSkin(bool isPremium) const {
    const DateTime now = UserData::Time();
    for (const TitleData::Skins& season : data.skins) {
        // The end is exclusive, so seasons may meet at the same moment without overlapping. The
        // first season that matches decides, even if its hero or skin is not found and the result
        // is null.
        if (now < season.start || now >= season.end) continue;
        const TitleData::Skin& skin = isPremium ? season.premiumSkin : season.skin;
        const HeroData* hero = GameData::Instance().FindHero(skin.heroId);
        return hero ? hero->FindSkin(skin.skinId) : nullptr;
    }
    return nullptr;
}

void HeroPass::ReplaceOwnedSkins() {
    // Starts from the authored steps each time, so a skin swapped for chips earlier returns if it
    // is no longer owned. The copy relies on both lists having the same length, as InitTitleData
    // leaves them.
    std::ranges::copy(authoredSteps, data.steps.begin());
    for (Step& step : data.steps) {
        for (Step::SeasonRewards* rewards : {&step.rewards, &step.premiumRewards}) {
            for (std::optional<Reward>& reward : *rewards) {
                if (reward && IsOwned(reward->GetSkin())) reward = Reward{"CH", OWNED_SKIN_CHIPS};
            }
        }
    }
}

// The track.

int HeroPass::CurrentStepIdx() const {
    return UserData::Instance().HeroPoints() / data.stepHeroPoints + 1;
}

bool HeroPass::IsLastStep() const {
    return CurrentStepIdx() >= Count(data.steps);
}

int HeroPass::StepPoints() const {
    return IsLastStep() ? data.lastStepHeroPoints : data.stepHeroPoints;
}

int HeroPass::CurrentStepPoints() const {
    const int points = UserData::Instance().HeroPoints();
    if (!IsLastStep()) return points % data.stepHeroPoints;
    return points - Count(data.steps) * data.stepHeroPoints -
           Count(state.collectedLastRewards) * data.lastStepHeroPoints;
}

bool HeroPass::IsLastRewardFull() const {
    return IsLastStep() && CurrentStepPoints() >= StepPoints();
}

bool HeroPass::HasReward() const {
    return std::ranges::any_of(data.steps, &Step::HasReward) || IsLastRewardFull();
}

std::vector<int>& HeroPass::Collected(bool isPremium) {
    return isPremium ? state.premiumCollectedSteps : state.collectedSteps;
}

void HeroPass::CollectStepReward(const Step& step, bool isPremium) {
    if (!step.IsReady() || step.IsCollected(isPremium)) return;
    // Marked before the grant, because the callback in GrantStepReward takes the mark away again;
    // the other way round, a callback that ran at once would find nothing to remove.
    Collected(isPremium).push_back(step.Idx());
    GrantStepReward(step, isPremium);
    Save();
    onRewardCollected();
}

void HeroPass::GrantStepReward(const Step& step, bool isPremium) {
    // The callback keeps the step's number rather than the step, since the mark is all it has to
    // undo.
    step.Reward(isPremium).Collect(Guard([this, idx = step.Idx(), isPremium] {
        RemoveOnce(Collected(isPremium), idx);
        Save();
        onRewardCollected();
    }));
}

void HeroPass::CollectLastReward() {
    if (!IsPremium() || !IsLastRewardFull()) return;
    data.lastRewardPremium.Collect();
    // Each entry takes one `lastStepHeroPoints` off CurrentStepPoints. Surplus points therefore
    // stay and count towards the next last reward.
    state.collectedLastRewards.push_back(data.lastRewardPremium);
    Save();
    onRewardCollected();
}

// The tasks.

HeroPassTasks HeroPass::AllTasks() const {
    // The list is a copy but the tasks are shared: callers may change the stored lists while they
    // walk through it, and what they do to a task reaches the state.
    HeroPassTasks all = state.dayTasks;
    all.insert(all.end(), state.weekTasks.begin(), state.weekTasks.end());
    all.insert(all.end(), state.monthTasks.begin(), state.monthTasks.end());
    return all;
}

bool HeroPass::HasTaskReward() const {
    return std::ranges::any_of(AllTasks(), &Task::CanCollectReward);
}

void HeroPass::AddTask(HeroPassTasks& list, Task::Kind kind) {
    list.push_back(std::make_shared<Task>(Task::Draw(kind, tasksData)));
}

void HeroPass::ResetDayTasks() {
    state.dayTasks.clear();
    AddTask(state.dayTasks, Task::Kind::DAILY);
}

void HeroPass::ResetWeekTasks() {
    state.weekTasks.clear();
    AddTask(state.weekTasks, Task::Kind::WEEKLY);
}

void HeroPass::CheckTasks() {
    if (!IsPremium()) return;
    // This also holds for an empty list, so a list whose last task was taken is filled again. One
    // call adds at most one task to each list.
    if (std::ranges::all_of(state.dayTasks, &Task::isPremium)) AddTask(state.dayTasks, Task::Kind::DAILY);
    if (std::ranges::all_of(state.weekTasks, &Task::isPremium)) AddTask(state.weekTasks, Task::Kind::WEEKLY);
}

HeroPassTasks HeroPass::UpdateTasks(bool isVictory) {
    // Past the end of the month the match does not count, as Update is about to replace these
    // tasks.
    if (state.monthTime < UserData::Time()) return {};
    for (HeroPassTasks* list : {&state.dayTasks, &state.weekTasks, &state.monthTasks}) {
        for (const auto& task : *list) task->CountMatch(GamePlay::Instance().Player1().Stats(), isVictory);
        SortByProgress(*list);
    }
    Save();

    HeroPassTasks advanced = AllTasks();
    // Leaves the tasks that this match moved forward, for the caller to show.
    std::erase_if(advanced, [](const auto& task) { return task->prevCount >= task->count; });
    SortByProgress(advanced);
    return advanced;
}

int HeroPass::TakeTask(const Task& task) {
    // A task that is no longer listed pays 0, so taking the same one twice pays once.
    if (!task.CanCollectReward() || !task.IsIn(AllTasks())) return 0;
    // Read before RemoveTask, which may drop the last owner of the task and leave the reference
    // dangling.
    const int points = task.Reward();
    UserData::Instance().Grant(Currency::Type::HERO_POINTS, points);
    RemoveTask(task);
    Save();
    return points;
}

void HeroPass::RemoveTask(const Task& task) {
    for (HeroPassTasks* list : {&state.dayTasks, &state.weekTasks, &state.monthTasks}) {
        std::erase_if(*list, [address = &task](const auto& listed) { return listed.get() == address; });
    }
    CheckTasks();
    onTasksChanged();
}

void HeroPass::ClearTasks() {
    int points = 0;
    // Walks through a copy, because RemoveTask edits the lists and may draw new tasks, which are
    // not visited here. The points are granted in one sum after the loop, and saving is left to
    // the caller.
    for (const auto& task : AllTasks()) {
        if (!task->CanCollectReward()) continue;
        points += task->Reward();
        RemoveTask(*task);
    }
    UserData::Instance().Grant(Currency::Type::HERO_POINTS, points);
}

// Premium.

void HeroPass::SetPremium(bool value) {
    // Listeners hear of a change only, not of the same value set again.
    if (std::exchange(state.isPremium, value) != value) onPremiumChanged(value);
}

int HeroPass::PremiumPoints() const {
    int points = UserData::Instance().HeroPoints();
    // Without premium, finished tasks are counted as if already paid, because buying it pays them
    // before the steps.
    if (IsPremium()) return points;
    for (const auto& task : AllTasks()) {
        if (task->IsDone()) points += task->Reward();
    }
    return points;
}

int HeroPass::PremiumStepIdx() const {
    // This is the number of filled steps: at 100 points a step, 250 points give 2, and
    // PremiumRewardsBelow then lists steps 0 and 1.
    return PremiumPoints() / data.stepHeroPoints;
}

std::vector<HeroPassReward> HeroPass::GetPotentialPremiumRewards() const {
    return PremiumRewardsBelow(PremiumStepIdx());
}

std::vector<HeroPassReward> HeroPass::PremiumRewardsBelow(int stepIdx) const {
    AggregatedRewards rewards;
    for (const Step& step : data.steps) {
        if (step.Idx() < stepIdx) rewards.Add(step.PremiumReward());
    }
    return rewards.ToList();
}

void HeroPass::Activate() {
    // The local ticket count falls only after the answer, so the pending flag is what stops a
    // second press from spending another ticket.
    if (isActivationPending || IsPremium() || UserData::Instance().HeroPassTickets() <= 0) return;
    isActivationPending = true;
    const auto onAnswer = [this](bool isSpent) {
        // Cleared whatever the answer, so that a refused request can be repeated.
        isActivationPending = false;
        if (isSpent) OnTicketSpent();
    };
    Net::Instance().RequestConsumeItem(ItemIds::HEROPASS_TICKET, 1, Guard(onAnswer));
}

void HeroPass::OnTicketSpent() {
    // Has to come first, because CheckTasks adds nothing without premium.
    SetPremium(true);
    UserData::Instance().AddBalance(Currency::Type::TICKETS_HEROPASS, -1);
    // The tasks come first, so that their points count towards the steps that are paid next.
    ClearTasks();
    // The rewards are collected in full before the routine starts; only the showing of chests is
    // spread over time.
    StartRoutine(ShowChests(CollectPendingRewards()));
    // RemoveTask has run this check for each task that was paid; this call covers the case where
    // there was none.
    CheckTasks();
    onRewardCollected();
    onTasksChanged();
    Save();
}

HeroPass::OpenedChests HeroPass::CollectPendingRewards() {
    AggregatedRewards pending;
    for (const Step& step : data.steps) {
        for (const bool isPremium : {false, true}) {
            if (!step.IsReady() || step.IsCollected(isPremium)) continue;
            // Both sides of a step are marked here, before anything is granted, so a later pass
            // skips them.
            Collected(isPremium).push_back(step.Idx());
            // A skin is granted by itself, because its step opens again if the grant fails.
            step.Reward(isPremium).IsSkin() ? GrantStepReward(step, isPremium) : pending.Add(step.Reward(isPremium));
        }
    }

    OpenedChests opened;
    for (const Reward& reward : pending.ToList()) {
        if (const ChestData* chest = reward.GetChest()) {
            // A merged reward of three chests becomes three entries, each opened separately. The
            // contents are fixed here, and ShowChests just displays them.
            for (int i = 0; i < reward.count; ++i) opened.emplace_back(chest, Chest(*chest).Open());
        } else {
            reward.Collect();
        }
    }
    return opened;
}

// Takes the list by value, so that it lives in the routine across its waits.
Routine HeroPass::ShowChests(OpenedChests chests) {
    for (const auto& [chest, contents] : chests) {
        // Waits until no prize is on show, so the chests appear one after another.
        co_await Until([] { return !UI::Instance().IsShowingPrize(); });
        UI::Instance().ShowChestOpen(*chest, contents);
    }
}
