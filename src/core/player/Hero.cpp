/*
 * Holds one hero's stored progress, derives rank, stage and bonuses from it, and runs the hero's
 * energy in a match. The constructors give a usable default, the Init...SaveData readers each fill
 * one part from a backend record, and Save passes the hero and the records to write on to Net. In
 * a match, Init must set the owner before energy is added, because a full bar hands the skill to
 * that player.
 */
#include "core/player/Hero.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/player/HeroSaveData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"
#include "match/skills/SkillData.h"
#include "match/ui/HeroAvatar.h"
#include "story/dialogs/Dialog.h"

namespace {

constexpr int FIRST_DIALOG_ID = 1;

/// `bars` is how often a minute and a hundred tiles fill the energy bar.
const char* SpeedKey(float bars) {
    if (bars == 0) return "Hero.SpeedSpecial";
    if (bars <= 2) return "Hero.SpeedSlowest";
    if (bars <= 3) return "Hero.SpeedSlow";
    if (bars <= 4.3f) return "Hero.SpeedModerate";
    return bars <= 7.9f ? "Hero.SpeedFast" : "Hero.SpeedFastest";
}

}  // namespace

Hero::Scene::Scene(int id) : id(id), updateTime(UserData::Time()) {}

void Hero::Scene::Fields(Record& r) {
    r("id", id)("updateTime", updateTime)("viewTime", viewTime)("views", views)("like", like);
}

Hero::Hero(const HeroData& data, int level, std::string_view skinId)
    : data(&data), realLevel(std::clamp(level, 0, MaxLevel())), skins{&data.BaseSkin()}, dateCreated(UserData::Time()) {
    Wear(skinId);
}

Hero::Hero(std::string characterId, const HeroData& data) : Hero(data, 0) {
    charId = std::move(characterId);
}

// Defined here because destroying the dialogs needs the complete Dialog type, which the header
// only declares.
Hero::~Hero() = default;

std::string Hero::SpeedText() const {
    // With a bar of 100, 1 energy per second and 2 per match: (60 + 200) / 100 = 2.6 bars,
    // "Hero.SpeedSlow". A hero without a bar gets 0, which also avoids the division.
    return Tr(SpeedKey(MaxEnergy() > 0 ? (EnergyPerSecond() * 60 + EnergyPerMatch() * 100) / MaxEnergy() : 0));
}

bool Hero::HasSkin(const SkinData* skinData) const {
    return std::ranges::find(skins, skinData) != skins.end();
}

void Hero::Wear(std::string_view skinId) {
    const SkinData* listed = data->FindSkin(skinId);
    // The fallback keeps `skin` from being null when a record names an unlisted skin. Ownership is
    // not checked.
    skin = listed ? listed : &data->BaseSkin();
}

void Hero::Save(const std::vector<HeroRecord>& records) const {
    Net::Instance().RequestUpdateHeroData(*this, records);
}

void Hero::InitSaveData(const std::string& json) {
    const auto record = FromJson<HeroSaveData>(json);
    Wear(record.skin);
    hasDossierWarning = record.hasDossierWarning;
    dateCreated = record.dateCreated;
}

void Hero::InitLevelSaveData(const std::string& json) {
    const auto record = FromJson<HeroLevelSaveData>(json);
    realLevel = record.level;
    rankOffset = record.rankOffset;
}

void Hero::InitScenesSaveData(const std::string& json) {
    auto record = FromJson<HeroScenesSaveData>(json);
    scenes = std::move(record.scenes);
    limitedScenes = std::move(record.limitedScenes);
}

void Hero::InitDialogsSaveData(const std::string& json) {
    // An empty text keeps the dialogs already held.
    if (json.empty()) return;
    const auto record = FromJson<HeroDialogsSaveData>(json);
    dialogs.clear();
    for (const Dialog& dialog : record.dialogs) dialogs.push_back(std::make_unique<Dialog>(dialog));
}

void Hero::InitSkins(const std::vector<std::string>& itemIds) {
    skins = {&data->BaseSkin()};
    for (const std::string& itemId : itemIds) {
        // The skin id is all that follows the first underscore: "a_red_2" gives "red_2".
        const size_t separator = itemId.find('_');
        if (separator == std::string::npos) continue;
        if (const SkinData* owned = data->FindSkin(itemId.substr(separator + 1))) skins.push_back(owned);
    }
}

int Hero::SkinsLevel() const {
    // The base skin is in the list from construction on and earns nothing, hence the minus one.
    return SkinData::LEVEL_BONUS * (Count(skins) - 1);
}

const TierData& Hero::Rank() const {
    const GameData& game = GameData::Instance();
    // The offset can come from another player's record.
    const int topIdx = Count(game.tiers) - 1;
    // Clamping the offset first keeps the sum from overflowing, and the second clamp bounds the
    // index. With seven tiers, rarity 2 and an offset of 50, the offset becomes 6, the sum 8 and
    // the index 6.
    const int idx = static_cast<int>(data->tier->rarity) + std::clamp(rankOffset, -topIdx, topIdx);
    const TierData& tier = *game.tiers[std::clamp(idx, 0, topIdx)];
    // S_PLUS is derived here from `realLevel` without touching `rankOffset`; levels from skins do
    // not count.
    const bool isPerfected = tier.rarity == TierData::Rarity::S && realLevel == MaxLevel();
    return isPerfected ? game.Tier(TierData::Rarity::S_PLUS) : tier;
}

const HeroData::Stage& Hero::Stage() const {
    // InitLevelSaveData and SetRealLevel store a level unclamped, so it is clamped before the
    // lookup.
    return *Rank().GetStage(std::clamp(realLevel, 0, MaxLevel()));
}

float Hero::LevelProgress() const {
    // At the top level, cards go towards the next rank instead. The result can pass 1: 30 cards of
    // 20 give 1.5.
    const int needed = IsMaxLevel() ? Rank().rankUpgradeCards : Stage().GetCardsPrice(realLevel);
    return static_cast<float>(cardsCount) / static_cast<float>(needed);
}

bool Hero::CanUpgradeLevel() const {
    return !IsMaxLevel() && cardsCount >= Stage().GetCardsPrice(realLevel);
}

bool Hero::CanUpgradeRank() const {
    // Never true together with CanUpgradeLevel. As Rank turns a top-level S into S_PLUS, the
    // comparison relies on S_PLUS being ordered after S.
    return IsMaxLevel() && cardsCount >= Rank().rankUpgradeCards && Rank().rarity < TierData::Rarity::S;
}

bool Hero::HasUpgradeGold() const {
    return UserData::Instance().HasGold(Stage().GetGoldPrice(realLevel));
}

bool Hero::HasEvolveChips() const {
    return UserData::Instance().HasChips(Stage().evolveChipsCount);
}

float Hero::ElementBonusAt(int level) const {
    return Rank().GetElementBonus(level) + static_cast<float>(level);
}

float Hero::CollectionBonusAt(int level) const {
    return Rank().GetCollectionBonus(level) + static_cast<float>(level);
}

Hero::Scene* Hero::GetScene(int sceneId, bool isLimited) {
    auto& unlocked = isLimited ? limitedScenes : scenes;
    const auto scene = std::ranges::find(unlocked, sceneId, &Scene::id);
    return scene == unlocked.end() ? nullptr : &*scene;
}

void Hero::AddScene(const DialogData& dialogData) {
    if (dialogData.rewardScene && UnlockScene(dialogData.rewardScene->id, dialogData.isLimited)) {
        Save({HeroRecord::SCENES});
    }
}

bool Hero::UnlockScene(int sceneId, bool isLimited) {
    auto& unlocked = isLimited ? limitedScenes : scenes;
    if (std::ranges::count(unlocked, sceneId, &Scene::id) > 0) return false;
    unlocked.emplace_back(sceneId);
    return true;
}

Dialog* Hero::FindDialog(int dialogId) const {
    const auto dialog = std::ranges::find(dialogs, dialogId, &Dialog::id);
    // The dialog lives on the heap, so the pointer survives additions to the list, but not
    // InitDialogsSaveData, which clears it.
    return dialog == dialogs.end() ? nullptr : dialog->get();
}

bool Hero::IsDialogDone(int dialogId) const {
    const Dialog* dialog = FindDialog(dialogId);
    return dialog && dialog->IsDone();
}

void Hero::CheckDialogs() {
    const size_t countBefore = dialogs.size();
    for (const Scene& scene : scenes) AddSceneDialog(scene, false);
    // An owned hero that lacks dialog 1 gets the script found under scene 0, if there is one.
    if (IsAvailable() && !FindDialog(FIRST_DIALOG_ID)) AddSceneDialog(Scene(0), false);
    for (const Scene& scene : limitedScenes) AddSceneDialog(scene, true);
    // Taken before AddDialogs, which saves its own additions, so that level dialogs alone do not
    // cause a second save.
    const bool hasSceneDialogs = dialogs.size() > countBefore;
    AddDialogs();
    if (hasSceneDialogs) Save({HeroRecord::DIALOGS});
}

void Hero::AddDialogs() {
    if (AddLevelDialogs()) Save({HeroRecord::DIALOGS});
}

bool Hero::AddDialog(int dialogId) {
    if (FindDialog(dialogId)) return false;
    dialogs.push_back(std::make_unique<Dialog>(*data, dialogId));
    return true;
}

void Hero::AddSceneDialog(const Scene& scene, bool isLimited) {
    const DialogData* script = DialogData::FindByScene(Id(), scene.id, isLimited);
    if (script && !FindDialog(script->id)) dialogs.push_back(std::make_unique<Dialog>(*data, scene, isLimited));
}

bool Hero::AddLevelDialogs() {
    const auto& scripts = DialogData::All(Id());
    bool isAdded = false;
    // LEVELS[i] opens scripts[i + 1], so the first script is never added here, and the loop ends
    // with the shorter list.
    for (size_t i = 0; i < std::size(Dialog::LEVELS) && i + 1 < scripts.size(); ++i) {
        if (realLevel >= Dialog::LEVELS[i]) isAdded |= AddDialog(scripts[i + 1].id);
    }
    return isAdded;
}

void Hero::Init(Player& owner) {
    // This raises `onEnergyChange` before `player` is set, so listeners may still see the previous
    // owner or null.
    ResetEnergy();
    player = &owner;
    energyPerSecondBonus = 0;
    for (TimedBonus* bonus : {&energyBonus, &epmBonus, &epsBonus}) bonus->Reset();
}

void Hero::SetEnergy(float value) {
    energy = value;
    onEnergyChange();
}

void Hero::AddEnergy(float value, bool useEnergyBonus) {
    if (MaxEnergy() <= 0 || !GamePlay::Instance().IsRunning()) return;
    if (useEnergyBonus) value *= energyBonus.Value();
    // A negative value drains the bar, down to 0 at the lowest.
    SetEnergy(std::max(energy + value, 0.0f));
    if (energy < MaxEnergy()) return;
    // The surplus carries over: with a bar of 100, 90 + 30 leaves 20. It is taken off before the
    // skill is added, so listeners hear of the full bar first and then of the remainder.
    SetEnergy(energy - MaxEnergy());
    Skill()->Add(*player);
}

void Hero::InitUI(HeroAvatar& portrait) {
    // The portrait is not owned, and must stay alive for as long as the calls below may reach it.
    avatar = &portrait;
    avatar->Init(*data, *skin);
}

void Hero::PlayMove() {
    if (avatar) avatar->PlayMove();
}

void Hero::PlayAbility() {
    if (avatar) avatar->PlayAbility();
}

void Hero::LoadEnemyEffect(const std::string& address, const std::string& skinId) {
    if (avatar) avatar->LoadEnemyEffect(address, skinId);
}

void Hero::PlayEnemyEffect() {
    if (avatar) avatar->PlayEnemyEffect();
}
