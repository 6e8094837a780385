#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions/ArenaData.h"
#include "core/definitions/AvatarData.h"
#include "core/definitions/ComicsData.h"
#include "core/definitions/ElementData.h"
#include "core/definitions/FAQData.h"
#include "core/definitions/HeroData.h"
#include "core/definitions/SkinData.h"
#include "core/definitions/TierData.h"
#include "engine/base/Service.h"

struct ChestData;
struct GiftData;
class ShopData;

/// The fixed content of the game, read from content/definitions/. Definitions stay at their address for the whole run.
class GameData : public Service<GameData> {
public:
    struct Reward {
        struct Hero {
            const HeroData* hero = nullptr;
            int count = 0;
        };

        Hero hero;
        const ChestData* chest = nullptr;
        int chips = 0;
        int gold = 0;
        int heroPassTickets = 0;
    };

    /// Throws on a bad definition file, naming the file and the field.
    GameData();

    const ElementData* GetRandomElement(const ElementData* excludeElement = nullptr) const;
    const ElementData* GetActionFillElement(const ElementData* excludeElement = nullptr) const;
    const std::string& GetRandomName() const;
    /// A localised tip.
    std::string GetRandomTip() const;

    // Each gives null for an unknown id.
    const HeroData* FindHero(std::string_view id) const;
    /// Finds the pieces of skills and events as well as the basic elements.
    const ElementData* FindElement(std::string_view id) const;
    const SkinData* FindSkin(std::string_view itemId) const;
    const CollectionData* FindCollection(std::string_view id) const;
    const ChestData* FindChest(std::string_view id) const;
    const GiftData* FindGift(std::string_view id) const;
    SkillData* FindSkill(std::string_view id) const;
    const FAQData* FindFaq(std::string_view title) const;
    const AvatarData* FindAvatar(std::string_view id) const;
    const AvatarFrameData* FindAvatarFrame(std::string_view id) const;
    const FlagData* FindFlag(std::string_view id) const;

    const TierData& Tier(TierData::Rarity rarity) const { return *tiers.at(static_cast<size_t>(rarity)); }

    std::vector<const ElementData*> elements;  ///< The basic colours that boards are dealt.
    std::vector<const ElementData*> actionFillElements;
    std::vector<const ElementData*> pieces;  ///< The elements of skill and event pieces.
    std::vector<const ArenaData*> arenas;
    std::vector<const HeroData*> heroes;
    std::vector<HeroData*> npc;   ///< A match writes its tier and element into these.
    std::vector<HeroData*> bots;  ///< The training bot's three, written like `npc`.
    std::vector<SkillData*> skills;
    std::vector<const ChestData*> chests;
    std::vector<const CollectionData*> collections;
    std::vector<const ComicsData*> comics;
    std::vector<const TierData*> tiers;  ///< Indexed by rarity.
    std::vector<const FAQData*> faqs;
    std::vector<const GiftData*> gifts;
    std::vector<const AvatarData*> avatars;
    std::vector<const AvatarFrameData*> avatarFrames;
    std::vector<const FlagData*> flags;
    const ShopData* shop = nullptr;
    Reward preregReward;
    std::vector<float> normalAccuracyModifiers;
    std::vector<float> elevatedAccuracyModifiers;
    const HeroData* colorModifierBonusHero = nullptr;
    float colorModifierBonus = 1;
    std::string trainingArena;  ///< The stage behind a training match.
    std::vector<std::string> names;
    std::vector<std::string> tips;  ///< Text keys.

private:
    friend class DefinitionsLoader;

    std::vector<std::shared_ptr<const void>> owned;
};
