#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/definitions/SceneData.h"

struct ElementData;
class Record;
class SkillData;
struct SkinData;
struct TierData;

/// The definition of a hero, a campaign opponent or a training bot. Compared by identity.
struct HeroData {
    /// A run of levels within a tier. Every `level` is a hero's real level.
    struct Stage {
        int goldPrice = 0;
        float goldRatio = 0;
        int cardsPrice = 0;
        float cardsRatio = 0;
        float bonusRatio = 0;
        float evolveBonusRatio = 0;
        int levelsCount = 0;
        int levelsOffset = 0;
        int evolveChipsCount = 0;

        bool Contains(int level) const { return level >= levelsOffset && level < levelsOffset + levelsCount; }
        /// Whether the step up from `level` leaves this stage, and is therefore paid in chips.
        bool EndsAt(int level) const { return GetProgress(level + 1) >= 1; }
        int GetGoldPrice(int level) const;
        int GetCardsPrice(int level) const;
        float GetProgress(int level) const;
        float GetBonusRatio(int level) const;
        float GetTotalBonusRatio() const;
        void Fields(Record& r);
    };

    /// Unique among the playable heroes; the members of a campaign gang share one.
    const std::string& Id() const { return id; }
    const SkinData* FindSkin(std::string_view skinId) const;
    const SkinData& BaseSkin() const { return *skins.front(); }

    std::string id;
    std::string heroName;
    std::string realName;

    std::string icon;
    std::string cardIcon;
    std::string miniIcon;
    std::string chatIcon;
    std::string messengerIcon;
    std::string dossierIcon;
    std::string profileAnim;
    std::string skeleton;
    std::vector<std::string> attackSounds;
    std::vector<std::string> abilitySounds;
    float attackArenaShakeDelay = -1;  ///< Seconds; negative for no shake.

    const ElementData* element = nullptr;
    SkillData* skill = nullptr;
    const TierData* tier = nullptr;
    float maxEnergy = 0;  ///< 0 for a hero whose skill needs no energy.
    float energyPerSecond = 0;
    float energyPerMatch = 0;

    std::vector<SceneData> scenes;
    std::vector<SceneData> limitedScenes;
    std::vector<const SkinData*> skins;  ///< The base skin first.
};
