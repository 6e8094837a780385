#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions/ArenaData.h"
#include "core/definitions/Currency.h"
#include "core/player/CommonSaveData.h"
#include "core/player/GameReward.h"
#include "core/player/Hero.h"
#include "core/player/Settings.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Service.h"

class RankStreak;
struct UpgradeCosts;
struct WheelReward;

/// One arena as the player meets it.
class Arena {
public:
    explicit Arena(const ArenaData& data) : data(&data) {}

    const ArenaData& Data() const { return *data; }

private:
    const ArenaData* data;
};

/// The player's live state and the game clock.
///
/// Setters change only the local state: whoever calls one also sends the matching change through `Net`.
class UserData : public Service<UserData> {
public:
    using GameReward = ::GameReward;
    using TimedCounter = ::TimedCounter;

    static constexpr int HANDS_COUNT = 3;
    static constexpr int HAND_SIZE = 3;

    UserData();
    ~UserData() override;

    /// The game clock, which every timer and expiry reads: the server's time at login plus the real time since.
    static DateTime Time();

    // Loading and saving.
    /// Applies the "common" record, once the heroes and the inventory are loaded.
    void Init(const std::string& json);
    /// Applies the "replies" record, empty at first start.
    void InitReplies(const std::string& json);
    void SaveCommon() const;
    void SaveReplies() const;

    // Names.
    /// The name to show: the chosen one, or else the store's nickname.
    const std::string& Name() const { return userName.empty() ? zorvaneName : userName; }
    void SetUserName(std::string value) { userName = std::move(value); }
    void SetZorvaneName(std::string value) { zorvaneName = std::move(value); }

    // Balances. Each setter raises `onCurrencyChange`, also for an unchanged value.
    int Balance(Currency::Type type) const;
    void SetBalance(Currency::Type type, int value);
    void AddBalance(Currency::Type type, int delta) { SetBalance(type, Balance(type) + delta); }
    int Gold() const { return Balance(Currency::Type::GOLD); }
    void SetGold(int value) { SetBalance(Currency::Type::GOLD, value); }
    int Chips() const { return Balance(Currency::Type::CHIPS); }
    void SetChips(int value) { SetBalance(Currency::Type::CHIPS, value); }
    int Cups() const { return Balance(Currency::Type::CUPS); }
    void SetCups(int value) { SetBalance(Currency::Type::CUPS, value); }
    int Medals() const { return Balance(Currency::Type::MEDALS); }
    int HeroPoints() const { return Balance(Currency::Type::HERO_POINTS); }
    void SetHeroPoints(int value) { SetBalance(Currency::Type::HERO_POINTS, value); }
    int HeroPassTickets() const { return Balance(Currency::Type::TICKETS_HEROPASS); }
    int ArenaTickets() const { return Balance(Currency::Type::TICKETS_ARENA); }
    int Cakes() const { return Balance(Currency::Type::CAKES); }
    int Nanofiber() const { return Balance(Currency::Type::NANOFIBER); }
    int Replies() const { return Balance(Currency::Type::REPLIES); }
    void SetReplies(int value) { SetBalance(Currency::Type::REPLIES, value); }
    int TrialSpins() const { return Balance(Currency::Type::TRIAL_SPINS); }
    void SetTrialSpins(int value) { SetBalance(Currency::Type::TRIAL_SPINS, value); }
    bool HasGold(int price) const { return Gold() >= price; }
    bool HasChips(int price) const { return Chips() >= price; }

    // Holdings that raise no event.
    int Mojo() const { return mojo; }
    void SetMojo(int value) { mojo = value; }
    OrderedMap<const GiftData*, int>& Gifts() { return gifts; }
    std::map<TierData::Rarity, int>& CKeys() { return ckeys; }

    // Gains that are applied here and sent to the backend in one step. An amount of 0 or less sends nothing.
    /// For any of the balances above.
    void Grant(Currency::Type type, int count);
    void GrantKeys(TierData::Rarity rarity, int count);
    void GrantGift(const GiftData& gift, int count);

    // Heroes and hands.
    /// After login, one for every definition; the owned ones are `IsAvailable`.
    const std::vector<Hero*>& Heroes() const { return heroes; }
    /// The entry of `Heroes` with that id, owned or not; null when there is none.
    Hero* FindHero(std::string_view id) const;
    /// Null unless the player owns the hero.
    Hero* FindAvailableHero(std::string_view id) const;
    /// The heroes that the player owns, in the order of `Heroes`.
    std::vector<Hero*> AvailableHeroes() const;
    Hero& AppendHero(std::unique_ptr<Hero> hero);
    /// Only for a login that lists the heroes again.
    void ClearHeroes();
    const std::vector<std::vector<Hero*>>& Hands() const { return hands; }
    const std::vector<Hero*>& Hand() const { return hands.at(handIdx); }
    int HandIdx() const { return handIdx; }
    /// Local only, like `SetCurrentHandSet`: the caller saves "common".
    void ReplaceHandCard(const Hero& handHero, Hero& newHero);
    void SetCurrentHandSet(int idx);
    int Strength() const { return SquadStrength(nullptr); }
    int NextLevelStrength(const Hero& hero) const { return SquadStrength(&hero); }

    // Hero progression.
    /// Adds `count` cards and raises the hero to at least `level`. Does nothing for null.
    void AddHero(const HeroData* heroData, int level, int count, bool sendToServer);
    // Each sends what it did and what it cost.
    /// One level, or one rank at the top level. The caller checks the price and the story gate first.
    void UpgradeHero(Hero& hero);
    /// As many levels as the player can pay.
    void UpgradeHeroMax(Hero& hero);
    /// Turns one collection key into one card.
    void UpgradeHeroWithCKey(Hero& hero);
    void AddFreeSkin(const SkinData& skinData);
    /// Gives the skin, which the inventory holds as that instance, to its hero.
    void OnSkinAdd(const SkinData& skinData, const std::string& itemInstanceId);
    void AddSkinToHero(Hero& hero, const SkinData& skinData, const std::string& itemInstanceId);
    /// Applies all of the prize but its chest.
    void Apply28DaysReward(const WheelReward& reward);

    // Rating and arenas.
    int Rating() const { return Cups(); }
    int ActualRating() const;
    const std::vector<Arena>& Arenas() const { return arenas; }
    int ArenaId() const;
    int MaxArenaId() const;
    const Arena& CurrentArena() const { return arenas.at(ArenaId()); }
    /// Null in the last arena.
    const Arena* NextArena() const;

    // Matches.
    /// Charges a duel's loss in advance, so that leaving it counts as losing.
    void OnGameStart();
    /// Settles the match and applies its reward. Must run exactly once per match.
    GameReward OnGameEnd();
    int Streak() const { return streak; }
    int ElevatedAccuracyCount() const { return elevatedAccuracyCount; }
    void IncStreak();
    void DecStreak();
    /// The caller saves "common".
    void ResetStreak();
    RankStreak& GetRankStreak() { return *rankStreak; }

    // Times and flags.
    DateTime LastLoginTime() const { return lastLoginTime; }
    void SetLastLoginTime(DateTime value) { lastLoginTime = value; }
    DateTime NextPurgeTime() const { return nextPurgeTime; }
    DateTime DailyLimitEndTime() const { return dailyLimitEndTime; }
    void ResetDailyLimits();
    DateTime FolderBoostTime() const { return folderBoostTime; }
    DateTime FadsEndTime() const { return fadsEndTime; }
    void SetFadsEndTime(DateTime value) { fadsEndTime = value; }
    int MaxReplies() const { return maxReplies; }
    void SetMaxReplies(int value) { maxReplies = value; }
    /// The zero date while no refill is pending.
    DateTime RepliesRefillTime() const { return repliesRefillTime; }
    void SetRepliesRefillTime(DateTime value) { repliesRefillTime = value; }
    TriggerPopupsSaveData& Popups() { return popups; }
    bool IsPreregRewardCollected() const { return isPreregRewardCollected; }
    void SetIsPreregRewardCollected(bool value) { isPreregRewardCollected = value; }
    bool IsAllScenesOpen() const { return isAllScenesOpen; }
    void SetIsAllScenesOpen(bool value) { isAllScenesOpen = value; }

    Event<Currency::Type> onCurrencyChange;
    /// The current hand, or a hero's level or rank, has changed.
    Event<> onSquadChange;
    Settings settings;

private:
    friend CommonSaveData;

    /// What the start of a duel took in advance.
    struct Charge {
        int cups = 0;
        int progress = 0;
    };

    static constexpr int MAX_STREAK = 10;
    /// How many matches of elevated accuracy each of its triggers gives.
    static constexpr int ELEVATED_MATCHES = 3;

    void Update() override;
    void ConvertMojo(bool isLegacy);
    void InitHands(const CommonSaveData& stored);
    void RefillReplies(int count);
    int SquadStrength(const Hero* levelledUp) const;
    Hero& FindOrAppendHero(const HeroData& heroData, int level);
    void BuyLevels(Hero& hero, int levels, const UpgradeCosts& costs);
    void UpdateHeroUpgradeCount();
    void UpdateStreak(bool isVictory);
    void ChargeDuelLoss();
    Charge UndoCharge();
    void SettleDuel(bool isVictory, Charge charge, GameReward& reward);
    void ApplyReward(const GameReward& reward, Charge charge);

    std::string userName;
    std::string zorvaneName;
    std::map<Currency::Type, int> balances;
    int mojo = 0;
    OrderedMap<const GiftData*, int> gifts;
    std::map<TierData::Rarity, int> ckeys;

    std::vector<std::unique_ptr<Hero>> ownedHeroes;
    std::vector<Hero*> heroes;
    std::vector<std::vector<Hero*>> hands;
    int handIdx = 0;
    std::vector<Arena> arenas;

    std::unique_ptr<RankStreak> rankStreak;
    int streak = 0;
    int lastStreakChange = 0;
    int streakResetCount = 0;
    int elevatedAccuracyCount = 0;
    std::optional<TimedCounter> heroUpgradesToElevatedCounter = TimedCounter{};
    int cupsBeforeGame = 0;
    int progressBeforeGame = 0;

    DateTime lastLoginTime;
    DateTime nextPurgeTime;
    DateTime dailyLimitEndTime;
    DateTime folderBoostTime;
    DateTime fadsEndTime;
    DateTime repliesRefillTime;
    int maxReplies = 0;
    int nextChest = 0;
    TriggerPopupsSaveData popups;
    bool isPreregRewardCollected = false;
    bool failureRewardCollected = false;
    bool isAllScenesOpen = false;
    bool isInitialized = false;
};
