// What the code takes for granted about content/definitions/, beyond what the loader refuses.

#include <set>

#include "content/ContentCheck.h"
#include "core/definitions/ChestData.h"
#include "engine/assets/Content.h"
#include "engine/assets/TextTable.h"
#include "heroes/personalization/Personalization.h"
#include "match/skills/SkillData.h"
#include "shop/gifts/GiftData.h"

namespace {

using Definitions = ContentCheck;

// Checks the loaded definitions for what the code relies on without asking: distinct ids, entries
// that the code names, sound tables for tiers and combos, and the art and texts whose names are
// built from ids. The helpers take a place, which starts the failure message, and a list of
// addresses or keys to look up. They use EXPECT, so a test goes on and reports further gaps. The
// tests only read the content that the fixture has loaded, and none depends on another.
void ExpectAssets(const std::string& place, const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) {
        EXPECT_TRUE(Content::Instance().Has(address)) << place << " needs the asset " << address;
    }
}

void ExpectTexts(const std::string& place, const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        EXPECT_TRUE(TextTable::Instance().Has(key)) << place << " needs the text " << key;
}

void ExpectArt(const std::string& file, const HeroData& hero) {
    const std::string place = Format("definitions/{}: {}", file, hero.Id());
    ExpectAssets(place, {hero.skeleton});
    // A skin needs its three pictures, while the skeleton belongs to the hero and is asked for
    // once.
    for (const SkinData* skin : hero.skins) ExpectAssets(place, {skin->icon, skin->cardIcon, skin->largeIcon});
}

template <class T>
void ExpectDistinctIds(const std::string& file, const std::vector<const T*>& list) {
    // The set lives for one call, so ids must differ within a list, but two lists may share one.
    std::set<std::string> ids;
    for (const T* entry : list) {
        // The second part of insert's result is false when the id was there already. For "a", "b",
        // "a" the third entry fails, and the loop goes on.
        EXPECT_TRUE(ids.insert(entry->id).second) << "definitions/" << file << " repeats " << entry->id;
    }
}

TEST_F(Definitions, IdsAreDistinctAndFitIntoItemIds) {
    ExpectDistinctIds("heroes.json", Data().heroes);
    ExpectDistinctIds("chests.json", Data().chests);
    ExpectDistinctIds("gifts.json", Data().gifts);
    ExpectDistinctIds("collections.json", Data().collections);
    ExpectDistinctIds("looks.json", Data().avatars);
    // Skin ids need to differ only within their hero, as a skin is looked up by the hero's id and
    // its own together.
    for (const HeroData* hero : Data().heroes) ExpectDistinctIds("heroes.json: " + hero->Id(), hero->skins);

    for (const ChestData* chest : Data().chests) {
        // Lists goes over the characters of the id here. Item ids join their parts with an
        // underscore, so one inside a part would blur where that part ends.
        EXPECT_FALSE(Lists(chest->id, '_')) << "definitions/chests.json: " << chest->id;
    }
    for (const CollectionData* collection : Data().collections) {
        EXPECT_FALSE(Lists(collection->id, '_')) << "definitions/collections.json: " << collection->id;
    }
}

TEST_F(Definitions, WhatTheCodeNamesIsDefined) {
    for (const char* id : {"ElementRed", "ElementGreen", "ElementBlue", "ElementPurple", "ElementYellow"}) {
        EXPECT_TRUE(Lists(Data().elements, id, &ElementData::id)) << "definitions/elements.json lacks " << id;
    }
    // Entries are found by their title, so rewording one in the definitions breaks the lookup.
    for (const char* title :
         {"Leaderboard", "Stats", "Squad Power", "Squad", "Skins", "28 days Rewards", "Tower", "Scenes and Stories"}) {
        EXPECT_TRUE(Data().FindFaq(title)) << "definitions/faqs.json lacks " << title;
    }
    for (const char* id : {"Chest5", "Chest8"}) {
        EXPECT_TRUE(Data().FindChest(id)) << "definitions/chests.json lacks " << id;
    }
    for (const char* id : {"gift_1", "gift_2", "gift_22"}) {
        EXPECT_TRUE(Data().FindGift(id)) << "definitions/gifts.json lacks " << id;
    }
    // Counts the gifts whose isParty is false. Those of the events do not help to reach six.
    EXPECT_GE(std::ranges::count(Data().gifts, false, &GiftData::isParty), 6)
        << "definitions/gifts.json: ordinary ones";
    // An id may belong to an avatar or to a frame, and either is enough.
    for (const auto& [id, goal] : Personalization::Instance().ItemsConditions()) {
        EXPECT_TRUE(Data().FindAvatar(id) || Data().FindAvatarFrame(id)) << "definitions/looks.json lacks " << id;
    }
    // Exactly one bot for each place in a hand: one more fails just as one fewer does.
    EXPECT_EQ(Count(Data().bots), UserData::HAND_SIZE) << "definitions/bots.json";
    for (const HeroData* bot : Data().bots) EXPECT_TRUE(bot->FindSkin("5")) << "definitions/bots.json: " << bot->Id();
}

TEST_F(Definitions, TheComboTablesHaveFiveRisingStepsUpToFourOrMore) {
    SCOPED_TRACE("definitions/game.json");
    for (const auto& table : {Data().normalAccuracyModifiers, Data().elevatedAccuracyModifiers}) {
        // Has to be an ASSERT, as front and back below must not be called on an empty table.
        ASSERT_EQ(Count(table), 5);
        // Neighbours may be equal: 1, 1, 2, 3, 4 passes, while a step down fails.
        EXPECT_TRUE(std::ranges::is_sorted(table));
        EXPECT_GE(table.back(), 4);
    }
    EXPECT_EQ(Data().normalAccuracyModifiers.front(), 1);
}

TEST_F(Definitions, EveryHeroHasASkillOfItsOwnThatChargesAndThatGhostsCanFire) {
    std::set<const SkillData*> taken;
    for (const HeroData* hero : Data().heroes) {
        SCOPED_TRACE("definitions/heroes.json: " + hero->Id());
        // Compares pointers, so two heroes that refer to the same skill fail at the second one.
        EXPECT_TRUE(taken.insert(hero->skill).second) << "shares " << hero->skill->id;
        EXPECT_TRUE(Lists(Data().elements, hero->element));
        // A hero with no energy to fill is exempt. Any other needs a gain from time or from
        // matches, or the skill would never charge.
        EXPECT_TRUE(hero->maxEnergy == 0 || hero->energyPerSecond + hero->energyPerMatch > 0);
        // The cast picks out the skills that work on tiles, and of these only the ones that need
        // energy.
        if (hero->maxEnergy > 0 && dynamic_cast<const TileSkill*>(hero->skill)) {
            EXPECT_TRUE(hero->skill->countTurns) << "definitions/skills.json: " << hero->skill->id;
        }
    }
    // Cards that a chest cannot deal to a higher tier go to a hero of the lowest.
    const auto tierOf = [](const Hero* hero) { return hero->Data().tier->rarity; };
    // Looks at the heroes that a new account has, not at all that are defined.
    EXPECT_TRUE(Lists(UserData::Instance().AvailableHeroes(), TierData::Rarity::C, tierOf)) << "backend/account.json";
}

TEST_F(Definitions, TheStagesOfEveryTierMeetAtTheLevelsThatOpenChats) {
    // The levels at which the stages must begin, in order. The last stage begins at the highest
    // level itself.
    const std::vector firstLevels{0, 5, 25, 55, TierData::MaxLevel()};
    for (const TierData* tier : Data().tiers) {
        SCOPED_TRACE("definitions/tiers.json: " + tier->displayName);
        // Compares the lengths too, so a tier must have exactly five stages.
        EXPECT_TRUE(std::ranges::equal(tier->stages, firstLevels, {}, &HeroData::Stage::levelsOffset));
        // Adds up the lengths to know where the next stage must begin. Stages of 5, 20 and 30
        // levels take it from 0 to 5, 25 and 55. A wrong length therefore shows up at the stage
        // after it.
        for (int next = 0; const HeroData::Stage& stage : tier->stages) {
            EXPECT_EQ(stage.levelsOffset, next);
            EXPECT_GT(stage.cardsPrice, 0) << "from level " << next;
            next += stage.levelsCount;
        }
        EXPECT_GT(tier->rankUpgradeCards, 0);
        // Strictly between the two ends: neither level 0 nor the highest one will do.
        EXPECT_TRUE(tier->rankUpgradeLevel > 0 && tier->rankUpgradeLevel < TierData::MaxLevel());
    }
}

TEST_F(Definitions, TheArtAndTextsThatFollowFromIdsExist) {
    for (const HeroData* hero : Data().heroes) {
        ExpectArt("heroes.json", *hero);
        // The keys are built from the id, so renaming a hero means renaming both texts. A hero "X"
        // needs HeroData.X_Skill and HeroData.X_SkillDescription.
        ExpectTexts("definitions/heroes.json",
                    {Format("HeroData.{}_Skill", hero->Id()), Format("HeroData.{}_SkillDescription", hero->Id())});
        for (const SkinData* skin : hero->skins) EXPECT_NE(skin->SkinName(), "") << skin->ItemId();
    }
    for (const HeroData* npc : Data().npc) ExpectArt("npcs.json", *npc);
    for (const HeroData* bot : Data().bots) ExpectArt("bots.json", *bot);
    for (const AvatarData* avatar : Data().avatars) {
        ExpectTexts("definitions/looks.json", {Format("Avatar.{}_description", avatar->id)});
    }
    for (const ChestData* chest : Data().chests) ExpectTexts("definitions/chests.json", {"ChestData." + chest->id});
    for (const GiftData* gift : Data().gifts) ExpectTexts("definitions/gifts.json", {"GiftData." + gift->id});
    // Asks for the finished name instead of a key, so it holds however Name finds it.
    for (const CollectionData* collection : Data().collections) EXPECT_NE(collection->Name(), "") << collection->id;
}

TEST_F(Definitions, EverySceneAndComicIsDrawn) {
    for (const HeroData* hero : Data().heroes) {
        for (const auto& scenes : {hero->scenes, hero->limitedScenes}) {
            for (const SceneData& scene : scenes) {
                // Limited scenes need the same three assets as ordinary ones.
                ExpectAssets("definitions/heroes.json: " + hero->Id(), {scene.anim, scene.preview, scene.sfx});
            }
        }
    }
    for (const ComicsData* comics : Data().comics) {
        ExpectAssets("definitions/comics.json: " + comics->title, {comics->cover});
        ExpectAssets("definitions/comics.json: " + comics->title, comics->pages);
    }
}

}  // namespace
