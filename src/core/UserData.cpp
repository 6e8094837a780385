/*
 * Keeps the player's balances, hands, streak and timers in memory. Init and InitReplies build this
 * state from the stored records, SaveCommon and SaveReplies write it back, and Update moves the
 * timers on by the server's clock. Grants change the local amount first and then send the same
 * amount through Net, without waiting for an answer.
 */
#include "core/UserData.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/TitleData.h"
#include "core/definitions/ItemIds.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "shop/ChipsDiscount.h"
#include "shop/gifts/GiftData.h"

namespace {

constexpr const char* STARTER_HEROES[] = {"Violet", "Lollipop", "Smoothie"};
constexpr int RATING_PER_STREAK = 20;
constexpr int STREAK_DECAY_HOURS = 6;
constexpr int DAILY_LIMIT_HOURS = 6;
constexpr int FIRST_REPLIES = 6;
constexpr int FIRST_MAX_REPLIES = 2;
constexpr int MOJO_REVALUATION = 20;
constexpr int MOJO_PER_CHIP = 100;

// Searches from the end, so the last arena whose threshold is reached wins: with thresholds 0, 100
// and 250, progress 120 skips 250 and gives index 1. Below the first threshold the result is -1.
int ArenaIdAt(int progress) {
    const auto& rules = TitleData::Instance().Arenas();
    int id = Count(rules) - 1;
    while (id >= 0 && rules[id].minProgress > progress) --id;
    return id;
}

}  // namespace

UserData::UserData()
    : ckeys{{TierData::Rarity::C, 0}, {TierData::Rarity::B, 0}, {TierData::Rarity::A, 0}},
      rankStreak(std::make_unique<RankStreak>()) {
    for (const ArenaData* data : GameData::Instance().arenas) arenas.emplace_back(*data);
}

UserData::~UserData() = default;

DateTime UserData::Time() {
    return Net::Instance().ServerTime();
}

void UserData::Init(const std::string& json) {
    const auto stored = FromJson<CommonSaveData>(json);
    const bool isLegacy = stored.version <= 0;
    // A login that repeats its step must not convert the same balance again.
    if (!std::exchange(isInitialized, true)) ConvertMojo(isLegacy);

    userName = stored.name.value_or("");
    // Only whole periods count: 20 hours away gives 20 / 6 = 3.33, cut to 3, so a streak of 5
    // resumes at 2.
    const int decay = TruncateToInt((Time() - stored.exitTime).TotalHours() / STREAK_DECAY_HOURS);
    streak = std::clamp(stored.streak - decay, -MAX_STREAK, MAX_STREAK);
    lastStreakChange = stored.lastStreakChange;
    streakResetCount = stored.streakResetCount;
    elevatedAccuracyCount = stored.elevatedAccuracyCount;
    heroUpgradesToElevatedCounter = stored.elevatedCounter;
    nextChest = stored.nextChest;
    InitHands(stored);

    const auto mode = static_cast<GamePlay::GameMode>(stored.gameMode);
    GamePlay::Instance().SetMode(mode == GamePlay::GameMode::ARENA ? GamePlay::GameMode::DUEL : mode);

    nextPurgeTime = stored.nextPurgeTime;
    folderBoostTime = stored.folderBoostEndTime;
    dailyLimitEndTime = stored.dailyLimitEndTime;
    isPreregRewardCollected = stored.isPreregRewardCollected;
    failureRewardCollected = stored.failureRewardCollected;
    popups = stored.popups;
    ChipsDiscount::Instance().Init(stored.chipsDicount);
    if (isLegacy) SaveCommon();
}

// Trades the whole balance for chips, rounded up. A legacy balance of 7 first grows by 7 * 19 =
// 133 on the server, to match the local 140, which then buys 139 / 100 + 1 = 2 chips.
void UserData::ConvertMojo(bool isLegacy) {
    Net& net = Net::Instance();
    if (isLegacy) {
        net.RequestAddCurrency(Currency::Type::MOJO, mojo * (MOJO_REVALUATION - 1));
        mojo *= MOJO_REVALUATION;
    }
    if (mojo <= 0) return;
    net.RequestSubtractCurrency(Currency::Type::MOJO, mojo);
    Grant(Currency::Type::CHIPS, (mojo - 1) / MOJO_PER_CHIP + 1);
}

void UserData::InitHands(const CommonSaveData& stored) {
    const auto isValidHand = [this](const std::vector<std::string>& ids) {
        return ids.size() == HAND_SIZE && std::ranges::all_of(ids, [this](const auto& id) { return FindHero(id); });
    };
    auto handIds = stored.hands;
    // One wrong hand is enough to replace all three, so every hand ends up with exactly HAND_SIZE
    // entries.
    if (handIds.size() != HANDS_COUNT || !std::ranges::all_of(handIds, isValidHand)) {
        handIds.assign(HANDS_COUNT, {std::begin(STARTER_HEROES), std::end(STARTER_HEROES)});
    }
    hands.clear();
    for (const auto& ids : handIds) {
        auto& hand = hands.emplace_back();
        for (const std::string& id : ids) hand.push_back(FindHero(id));
    }
    handIdx = std::clamp(stored.handIdx, 0, HANDS_COUNT - 1);
}

void UserData::InitReplies(const std::string& json) {
    if (json.empty()) {
        maxReplies = FIRST_MAX_REPLIES;
        SetReplies(FIRST_REPLIES);
        Net::Instance().RequestAddItem(ItemIds::REPLY, FIRST_REPLIES);
        return SaveReplies();
    }
    const auto stored = FromJson<RepliesSaveData>(json);
    maxReplies = stored.maxValue;
    repliesRefillTime = stored.refillTime;
    // The added 1 counts the refill that fell due at the stored time itself: 2.5 hours past it
    // gives 3, but with 3 of 5 replies held only 2 fit.
    const int due = std::min(TruncateToInt((Time() - repliesRefillTime).TotalHours() + 1), maxReplies - Replies());
    if (due > 0) RefillReplies(due);
}

void UserData::RefillReplies(int count) {
    Grant(Currency::Type::REPLIES, count);
    // Steps on from the old due time and not from now, so the part of an hour already waited is
    // kept. A full pool gets the zero date, which stops the timer in Update.
    repliesRefillTime = Replies() < maxReplies ? repliesRefillTime.AddHours(count) : DateTime();
    SaveReplies();
}

void UserData::SaveCommon() const {
    Net::Instance().UpdateUserData({{"common", CommonSaveData::Serialize()}});
}

void UserData::SaveReplies() const {
    Net::Instance().UpdateUserData({{"replies", RepliesSaveData::Serialize()}});
}

void UserData::Update() {
    // The timers also change other features' records, so they wait until all of those are read.
    if (!Net::Instance().UserDataReceived()) return;
    const DateTime now = Time();
    // Both checks are made before either deadline moves, so one save covers both.
    const bool isPurgeDue = now >= nextPurgeTime;
    const bool isLimitDue = now >= dailyLimitEndTime;
    if (isPurgeDue) {
        nextPurgeTime = now.Date().AddDays(1);
        rankStreak->Reset();
    }
    if (isLimitDue) ResetDailyLimits();
    if (isPurgeDue || isLimitDue) SaveCommon();
    if (!repliesRefillTime.IsZero() && now >= repliesRefillTime) RefillReplies(1);
}

void UserData::ResetDailyLimits() {
    const DateTime now = Time();
    // Finds the next multiple of 6 hours: at 14:30, 14 / 6 + 1 = 3 gives 18:00. From 18:00 on it
    // gives 24, which is the next midnight.
    const int nextBoundary = (now.Hour() / DAILY_LIMIT_HOURS + 1) * DAILY_LIMIT_HOURS;
    dailyLimitEndTime = now.Date().AddHours(nextBoundary);
}

int UserData::Balance(Currency::Type type) const {
    const auto entry = balances.find(type);
    return entry == balances.end() ? 0 : entry->second;
}

void UserData::SetBalance(Currency::Type type, int value) {
    balances[type] = value;
    onCurrencyChange(type);
}

// A currency that has an item id is sent as an inventory item, the others as currency. Pass a
// positive count: a negative one would lower the local balance while Net sends nothing.
void UserData::Grant(Currency::Type type, int count) {
    AddBalance(type, count);
    if (const std::string itemId = Currency::GetItemId(type); !itemId.empty()) {
        Net::Instance().RequestAddItem(itemId, count);
    } else {
        Net::Instance().RequestAddCurrency(type, count);
    }
}

void UserData::GrantKeys(TierData::Rarity rarity, int count) {
    if (count <= 0) return;
    ckeys[rarity] += count;
    Net::Instance().RequestAddItem(GameData::Instance().Tier(rarity).ckeyItemId, count);
}

// The map is keyed by address, so pass the lasting definition and not a copy of it.
void UserData::GrantGift(const GiftData& gift, int count) {
    gifts[&gift] += count;
    Net::Instance().RequestAddItem(gift.id, count);
}

// The streak shifts the rating by 20 a step, never below 0: 50 cups at streak -4 give 50 - 80, so
// 0.
int UserData::ActualRating() const {
    return std::max(Cups() + RATING_PER_STREAK * streak, 0);
}

int UserData::ArenaId() const {
    return ArenaIdAt(Progress::Instance().Value());
}

int UserData::MaxArenaId() const {
    return ArenaIdAt(Progress::Instance().MaxValue());
}

const Arena* UserData::NextArena() const {
    const int next = ArenaId() + 1;
    return next < Count(arenas) ? &arenas[next] : nullptr;
}
