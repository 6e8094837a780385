#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions/HeroData.h"
#include "core/definitions/TierData.h"
#include "core/player/TimedBonus.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

class Dialog;
class HeroAvatar;
class Player;
struct DialogData;

/// The records that a hero's backend character holds.
enum class HeroRecord { DATA, LEVEL, SCENES, DIALOGS };

/// A hero of the player's collection, and the in-match state of a hero on either side of a duel.
class Hero {
public:
    /// One unlocked story scene.
    struct Scene {
        int id = 0;
        DateTime updateTime;
        DateTime viewTime;
        int views = 0;
        bool like = false;

        Scene() = default;
        /// A scene unlocked just now.
        explicit Scene(int id);
        void Fields(Record& r);
    };

    /// A new hero. An empty or unknown `skinId` gives the base skin.
    Hero(const HeroData& data, int level, std::string_view skinId = {});
    /// A hero whose state is about to be read from its backend character.
    Hero(std::string characterId, const HeroData& data);
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;
    ~Hero();

    // The definition.
    const HeroData& Data() const { return *data; }
    const std::string& Id() const { return data->Id(); }
    const std::string& Name() const { return data->heroName; }
    const std::string& Icon() const { return data->icon; }
    const std::string& ProfileAnim() const { return data->profileAnim; }
    SkillData* Skill() const { return data->skill; }
    const ElementData* Element() const { return data->element; }
    float MaxEnergy() const { return data->maxEnergy; }
    float EnergyPerSecond() const { return data->energyPerSecond; }
    float EnergyPerMatch() const { return data->energyPerMatch; }
    /// How fast the skill charges, as a localised word.
    std::string SpeedText() const;

    // What is stored. The setters send nothing.
    /// Empty until the backend has created the character.
    const std::string& CharId() const { return charId; }
    void SetCharId(std::string value) { charId = std::move(value); }
    int RealLevel() const { return realLevel; }
    void SetRealLevel(int value) { realLevel = value; }
    int RankOffset() const { return rankOffset; }
    void SetRankOffset(int value) { rankOffset = value; }
    int CardsCount() const { return cardsCount; }
    void SetCardsCount(int value) { cardsCount = value; }
    /// Never null.
    const SkinData* Skin() const { return skin; }
    void SetSkin(const SkinData* value) { skin = value; }
    std::vector<const SkinData*>& Skins() { return skins; }
    const std::vector<const SkinData*>& Skins() const { return skins; }
    bool HasSkin(const SkinData* skinData) const;
    DateTime DateCreated() const { return dateCreated; }
    bool HasDossierWarning() const { return hasDossierWarning; }
    void SetHasDossierWarning(bool value) { hasDossierWarning = value; }

    /// Writes these records to the hero's backend character.
    void Save(const std::vector<HeroRecord>& records) const;

    // Reading the backend character. Each throws on a malformed record.
    void InitSaveData(const std::string& json);
    void InitLevelSaveData(const std::string& json);
    void InitScenesSaveData(const std::string& json);
    void InitDialogsSaveData(const std::string& json);
    void InitSkins(const std::vector<std::string>& itemIds);

    // Level and rank.
    /// Whether the player owns the hero.
    bool IsAvailable() const { return realLevel > 0 || cardsCount > 0; }
    int SkinsLevel() const;
    int Level() const { return realLevel + SkinsLevel(); }
    int MaxLevel() const { return TierData::MaxLevel(); }
    bool IsMaxLevel() const { return realLevel >= MaxLevel(); }
    const TierData& Rank() const;
    const HeroData::Stage& Stage() const;
    int StageIdx() const { return Rank().GetStageIdx(realLevel); }
    /// The cards owned over those that the next step needs.
    float LevelProgress() const;
    /// Whether the next level ends the stage and is paid in chips.
    bool WillEvolve() const { return Stage().EndsAt(realLevel); }
    /// Whether the chat that gates the end of the stage is done.
    bool CanEvolve() const { return IsDialogDone(StageIdx() + 1); }
    bool CanUpgradeLevel() const;
    bool CanUpgradeRank() const;
    bool HasUpgradeGold() const;
    bool HasEvolveChips() const;
    float ElementBonus() const { return ElementBonusAt(Level()); }
    float CollectionBonus() const { return CollectionBonusAt(Level()); }
    float NextLevelElementBonus() const { return ElementBonusAt(Level() + 1); }
    float NextLevelCollectionBonus() const { return CollectionBonusAt(Level() + 1); }

    // Scenes and dialogs.
    std::vector<Scene>& Scenes() { return scenes; }
    const std::vector<Scene>& Scenes() const { return scenes; }
    const std::vector<Scene>& LimitedScenes() const { return limitedScenes; }
    /// Null while the scene is locked; valid until the next scene is unlocked.
    Scene* GetScene(int sceneId, bool isLimited);
    /// Unlocks and saves the scene that the dialog rewards.
    void AddScene(const DialogData& dialogData);
    /// False when it was unlocked already. Does not save.
    bool UnlockScene(int sceneId, bool isLimited);
    const std::vector<std::unique_ptr<Dialog>>& Dialogs() const { return dialogs; }
    Dialog* FindDialog(int dialogId) const;
    bool IsDialogDone(int dialogId) const;
    /// Adds the dialogs of every unlocked scene and every reached level. The level dialogs are saved by `AddDialogs`,
    /// and the scene dialogs, if it added any, once more after them.
    void CheckDialogs();
    /// Adds and saves the dialogs of every reached level.
    void AddDialogs();
    /// False when the hero already has it. Does not save.
    bool AddDialog(int dialogId);

    // In a match.
    void Init(Player& owner);
    void InitUI(HeroAvatar& portrait);
    float Energy() const { return energy; }
    void SetEnergy(float value);
    float EnergyRate() const { return MaxEnergy() > 0 ? energy / MaxEnergy() : 0; }
    float EnergyPerSecondBonus() const { return energyPerSecondBonus; }
    void SetEnergyPerSecondBonus(float value) { energyPerSecondBonus = value; }
    /// A full bar is spent on the hero's skill, once per call at most.
    void AddEnergy(float value, bool useEnergyBonus);
    void ResetEnergy() { SetEnergy(0); }
    // These do nothing for a hero without a portrait.
    void PlayMove();
    void PlayAbility();
    void LoadEnemyEffect(const std::string& address, const std::string& skinId);
    void PlayEnemyEffect();

    TimedBonus energyBonus;  ///< Multiplies the energy gains that ask for it.
    TimedBonus epmBonus;     ///< Blocks energy from cleared groups.
    TimedBonus epsBonus;     ///< Blocks energy per second.
    Event<> onEnergyChange;
    Player* player = nullptr;
    HeroAvatar* avatar = nullptr;

private:
    float ElementBonusAt(int level) const;
    float CollectionBonusAt(int level) const;
    void Wear(std::string_view skinId);
    void AddSceneDialog(const Scene& scene, bool isLimited);
    bool AddLevelDialogs();

    std::string charId;
    const HeroData* data;
    int realLevel = 0;
    int rankOffset = 0;
    int cardsCount = 0;
    const SkinData* skin = nullptr;
    std::vector<const SkinData*> skins;
    std::vector<Scene> scenes;
    std::vector<Scene> limitedScenes;
    std::vector<std::unique_ptr<Dialog>> dialogs;
    DateTime dateCreated;
    bool hasDossierWarning = true;
    float energy = 0;
    float energyPerSecondBonus = 0;
};
