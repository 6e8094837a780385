/*
 * Holds the player's chosen look and the list of unlocked items, and decides when an item unlocks.
 * Goals with a number pass through one tracking step, which records the progress and compares it
 * with the item's goal; the others unlock directly once their condition holds. Both ways end in
 * the same unlocking step, which saves and then raises an event. The goals must be set up from the
 * title data before any progress is checked. Changes of the look raise an event but are not saved
 * here, while a bought name is saved as part of the purchase.
 */
#include "heroes/personalization/Personalization.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/player/Achievements.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"
#include "match/players/Player.h"
#include "match/record/Statistics.h"
#include "progression/road/Progress.h"
#include "seasonpass/HeroPass.h"
#include "story/campaign/PvE.h"

namespace {

using Rarity = TierData::Rarity;

// The avatars that have a goal, by the ids that accounts have stored.
constexpr const char* DAYS_IN_ROW = "1";
constexpr const char* WINS = "2";
constexpr const char* TOP_LEVEL = "3";
constexpr const char* REPLIES = "5";
constexpr const char* MEDALS = "6";
constexpr const char* RANKED_TO_S = "7";
constexpr const char* RANKED_TO_B = "8";
constexpr const char* RANKED_TO_A = "9";
constexpr const char* GOLD = "10";
constexpr const char* CAMPAIGN = "16";
constexpr const char* ROAD = "17";
constexpr const char* TOP_MATCH_RANK = "18";
constexpr const char* PASS_STEPS = "19";
constexpr const char* GIFTS = "20";
constexpr const char* HUGE_SCORE = "21";
constexpr const char* SCENES = "22";

// Pairs an element's id with the avatar that the summed levels of its heroes unlock.
constexpr std::pair<const char*, const char*> ELEMENT_AVATARS[] = {
    {"ElementRed", "11"},    {"ElementGreen", "12"},  {"ElementBlue", "13"},
    {"ElementPurple", "14"}, {"ElementYellow", "15"},
};

// An id given to `Track` needs a goal, either here or among the heroes' goals added in
// `InitTitleData`. Ids "11" to "15" are the element avatars above.
constexpr std::pair<const char*, int> FIXED_GOALS[] = {
    {DAYS_IN_ROW, 7}, {WINS, 100},        {REPLIES, 100},   {MEDALS, 100'000}, {GOLD, 1'000'000},
    {"11", 100},      {"12", 100},        {"13", 100},      {"14", 100},       {"15", 100},
    {ROAD, 1000},     {PASS_STEPS, 60},   {GIFTS, 100},     {SCENES, 100},     {"silver", 500},
    {"gold", 2000},   {"platinum", 3000}, {"diamond", 500}, {"heroic", 1000},
};

constexpr int HERO_WINS_GOAL = 100;
constexpr int TOP_LEVEL_GOAL = 100;
constexpr int HUGE_SCORE_GOAL = 10'000'000;

/// Whether some hero has climbed from a lower base tier to `rank` or beyond.
bool HasRankedUpTo(Rarity rank) {
    return std::ranges::any_of(UserData::Instance().Heroes(), [&](const Hero* hero) {
        // A hero whose base tier already equals `rank` does not count, however high the present
        // rank is.
        return hero->Data().tier->rarity < rank && hero->Rank().rarity >= rank;
    });
}

// Adds up the levels of all the player's heroes of one element: two heroes at levels 40 and 60
// make 100, which meets the goal of an element avatar.
int CountSpecLevels(std::string_view specId) {
    int levels = 0;
    for (const Hero* hero : UserData::Instance().Heroes()) {
        if (hero->Element()->Id() == specId) levels += hero->Level();
    }
    return levels;
}

// Stores the id and tells whether it differs from the one before, so that choosing the same item
// again is no change.
bool Change(std::string& chosen, const std::string& id) {
    return std::exchange(chosen, id) != id;
}

}  // namespace

std::string PersonalizationSaveData::Serialize() {
    // The values come from the running service, not from a record object, so the service must be
    // up to date before this is called.
    const Personalization& look = Personalization::Instance();
    return ToJson(PersonalizationSaveData{look.Avatar(), look.Frame(), look.Flag(), look.UnlockedItems()});
}

void PersonalizationSaveData::Fields(Record& r) {
    r("avatar", avatar)("frame", frame)("flag", flag)("unlockedItems", unlockedItems);
}

void Personalization::TitleData::Fields(Record& r) {
    r("changeNamePrice", changeNamePrice);
}

void Personalization::Start() {
    // The score goal is watched as the first player's score changes, because `Refresh` does not
    // look at scores.
    GamePlay::Instance().Player1().onScoreChange.Subscribe(*this, [this](int score, int, bool) { CheckScore(score); });
}

void Personalization::InitTitleData(const std::string& json) {
    changeNamePrice = FromJson<TitleData>(json).changeNamePrice;
    itemsConditions.clear();
    for (const auto& [itemId, goal] : FIXED_GOALS) itemsConditions[itemId] = goal;
    for (const HeroData* hero : GameData::Instance().heroes) {
        itemsConditions[hero->Id()] = HERO_WINS_GOAL;
        // `CheckHeroesWins` visits only heroes who have a career entry. Starting at zero lets a
        // hero without one still show a progress of 0 out of 100.
        lockedItemsProgress[hero->Id()] = 0;
    }
}

void Personalization::Init(const std::string& json) {
    PersonalizationSaveData stored;
    if (json.empty()) {
        stored.unlockedItems = {DEFAULT_AVATAR, DEFAULT_FRAME};
    } else {
        stored = FromJson<PersonalizationSaveData>(json);
    }
    // The list has to be in place before the look is applied, because an avatar or frame missing
    // from it is refused. A refused one leaves the field as it was, which is empty on a first
    // load.
    unlockedItems = stored.unlockedItems;
    ChangeAvatar(stored.avatar.value_or(DEFAULT_AVATAR));
    ChangeFrame(stored.frame.value_or(DEFAULT_FRAME));
    ChangeFlag(stored.flag.value_or(DEFAULT_FLAG));
    // The first record is written last, when the default look has been applied and can go into it.
    if (json.empty()) Save();
}

void Personalization::Save() const {
    Net::Instance().UpdateUserData({{"personalization", PersonalizationSaveData::Serialize()}});
}

void Personalization::UpdatePersonalization(const std::string& avatarId, const std::string& frameId,
                                            const std::string& flagId) {
    // Each result gets its own variable on purpose: calls joined by || would stop at the first
    // change and leave the rest of the look unapplied. One event then covers all three.
    const bool isNewAvatar = ChangeAvatar(avatarId);
    const bool isNewFrame = ChangeFrame(frameId);
    const bool isNewFlag = ChangeFlag(flagId);
    if (isNewAvatar || isNewFrame || isNewFlag) onStateChanged();
}

bool Personalization::ChangeAvatar(const std::string& avatarId) {
    return IsUnlocked(avatarId) && Change(avatar, avatarId);
}

bool Personalization::ChangeFrame(const std::string& frameId) {
    return IsUnlocked(frameId) && Change(frame, frameId);
}

bool Personalization::ChangeFlag(const std::string& flagId) {
    // Flags have no lock, so any id is accepted.
    return Change(flag, flagId);
}

void Personalization::ChangeUserName(const std::string& newUserName) {
    if (!namePayment.Begin(Currency::Type::CHIPS, changeNamePrice)) return;
    // The name is set, saved and announced only in the callback, so the old one stays until then.
    // The new name is captured by copy because the caller's string may be gone by that time.
    namePayment.Charge(Guard([this, newUserName] {
        namePayment.Complete();
        UserData::Instance().SetUserName(newUserName);
        UserData::Instance().SaveCommon();
        onStateChanged();
    }));
}

bool Personalization::IsUnlocked(const std::string& itemId) const {
    return std::ranges::count(unlockedItems, itemId) > 0;
}

// Safe to repeat, since goals already met change nothing but the recorded progress. The score and
// the rank of a match are left out; they arrive through the score event and `CheckGameRank`.
void Personalization::Refresh() {
    CheckWins();
    CheckHeroesWins();
    CheckHeroesProgress();
    CheckSpecProgress();
    CheckPveProgress();
    CheckHeropassProgress();
    CheckScenesProgress();
    CheckCollectionProgress();
    CheckAchievements();
}

void Personalization::CheckWins() {
    // One number feeds three goals: 500 wins meet those of 100 and 500, while "heroic" waits for
    // 1000.
    for (const char* itemId : {WINS, "diamond", "heroic"}) Track(itemId, Statistics::Instance().GamesWon());
}

void Personalization::CheckHeroesWins() {
    for (const Statistics::Hero& career : Statistics::Instance().Heroes()) {
        // A career can name a hero the game data does not know. Such an id has no goal, which
        // `Track` relies on.
        if (GameData::Instance().FindHero(career.id)) Track(career.id, career.gamesWon);
    }
}

void Personalization::CheckHeroesProgress() {
    // These goals record no progress, so their items unlock without ever showing a number.
    const auto isTopLevel = [](const Hero* hero) { return hero->Level() >= TOP_LEVEL_GOAL; };
    if (std::ranges::any_of(UserData::Instance().Heroes(), isTopLevel)) UnlockItem(TOP_LEVEL);
    if (HasRankedUpTo(Rarity::S)) UnlockItem(RANKED_TO_S);
    if (HasRankedUpTo(Rarity::B)) UnlockItem(RANKED_TO_B);
    if (HasRankedUpTo(Rarity::A)) UnlockItem(RANKED_TO_A);
}

void Personalization::CheckSpecProgress() {
    for (const auto& [elementId, itemId] : ELEMENT_AVATARS) Track(itemId, CountSpecLevels(elementId));
}

void Personalization::CheckPveProgress() {
    if (PvE::Instance().IsAllMissionsDone()) UnlockItem(CAMPAIGN);
}

void Personalization::CheckHeropassProgress() {
    Track(PASS_STEPS, HeroPass::Instance().CurrentStepIdx());
}

void Personalization::CheckScenesProgress() {
    int scenes = 0;
    for (const Hero* hero : UserData::Instance().Heroes())
        scenes += Count(hero->Scenes()) + Count(hero->LimitedScenes());
    Track(SCENES, scenes);
}

void Personalization::CheckCollectionProgress() {
    // Four steps on one scale, at 500, 1000, 2000 and 3000: a value of 1200 unlocks "silver" and
    // the `ROAD` avatar.
    for (const char* itemId : {"silver", ROAD, "gold", "platinum"}) Track(itemId, Progress::Instance().MaxValue());
}

void Personalization::CheckAchievements() {
    const Achievements& achievements = Achievements::Instance();
    Track(GOLD, achievements.GoldEarned());
    Track(MEDALS, achievements.MedalsEarned());
    Track(REPLIES, achievements.RepliesConsumed());
    Track(GIFTS, achievements.GiftsConsumed());
    Track(DAYS_IN_ROW, achievements.DaysInRow());
}

void Personalization::CheckScore(int score) {
    if (score >= HUGE_SCORE_GOAL) UnlockItem(HUGE_SCORE);
}

void Personalization::CheckGameRank(TierData::Rarity rarity) {
    // The rank has to be above S; S itself is not enough.
    if (rarity > Rarity::S) UnlockItem(TOP_MATCH_RANK);
}

// Progress is recorded for unlocked items too, and may fall again. A run of days that drops from 7
// to 1 lowers the number but does not take the avatar back.
void Personalization::Track(const std::string& itemId, int progress) {
    lockedItemsProgress[itemId] = progress;
    if (progress >= itemsConditions.at(itemId)) UnlockItem(itemId);
}

void Personalization::UnlockItem(const std::string& itemId) {
    // Met goals come by here at every check. Leaving early keeps the list free of duplicates, and
    // the save and the event to once per item.
    if (IsUnlocked(itemId)) return;
    unlockedItems.push_back(itemId);
    Save();
    onNewItemUnlocked();
}
