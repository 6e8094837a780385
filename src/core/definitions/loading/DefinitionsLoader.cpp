/*
 * Fills `game` from the definition files and turns the ids written in them into pointers.
 * Definitions go into storage that `game.owned` keeps alive, and raw pointers to them are handed
 * round, so a kept object must stay where it is. Load fixes the order, because a lookup finds only
 * what an earlier step has stored. A failed check or an unknown id raises a RecordError, which the
 * file reader rethrows with the file's name.
 */
#include "core/definitions/loading/DefinitionsLoader.h"

#include <algorithm>

#include "core/definitions/ChestData.h"
#include "core/definitions/ShopData.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "engine/base/Format.h"
#include "match/skills/SkillData.h"
#include "match/skills/SkillReader.h"
#include "shop/gifts/GiftData.h"

namespace {

// Regular scenes are numbered 0 to 3, and that number is both part of the art's path and the index
// that ShopScene uses.
constexpr int SCENES_PER_HERO = 4;
/// The board's sort gives each corner an element of its own.
constexpr size_t MIN_ELEMENTS = 4;

/// Reads a file as a `T` and hands it to `use`, whose RecordErrors name the file too.
template <class T, class F>
void Read(const std::string& file, F use) {
    // The work in `use` runs inside the reader's `try`. After ReadDefinition has returned, a
    // failed check would carry no file name.
    ReadDefinitionFile(file, [&](const std::string& json) { use(FromJson<T>(json, Record::UnknownKeys::REFUSE)); });
}

void Require(bool condition, const std::string& problem) {
    if (!condition) throw RecordError(problem);
}

// Passes a lookup's result through, or throws with the field and the id that was sought, so that
// no null pointer is stored.
template <class T>
T* Known(T* found, const std::string& field, const std::string& id) {
    Require(found, Format("{}: \"{}\" is not defined", field, id));
    return found;
}

struct ElementsFile {
    std::vector<ElementData> basic;
    std::vector<std::string> actionFill;
    std::vector<ElementData> pieces;

    void Fields(Record& r) { r("basic", basic)("actionFill", actionFill)("pieces", pieces); }
};

// A collection and the type that its skins take; MakeSkin sets BASE itself for "base".
struct CollectionEntry {
    std::string id;
    SkinData::Type type = SkinData::Type::ALT;

    void Fields(Record& r) { r.Required("id", id).Named("type", type, {"BASE", "ALT", "PARTY", "HEROPASS"}); }
};

struct LooksFile {
    std::vector<AvatarData> avatars;
    std::vector<AvatarFrameData> frames;
    std::vector<FlagData> flags;

    void Fields(Record& r) { r("avatars", avatars)("frames", frames)("flags", flags); }
};

// The hero and the chest are read as ids, which LoadGame resolves; the amounts go straight into
// the reward.
struct RewardEntry {
    std::string hero;
    std::string chest;
    GameData::Reward amounts;

    void Fields(Record& r) {
        r("hero", hero)("cards", amounts.hero.count)("chest", chest);
        r("chips", amounts.chips)("gold", amounts.gold)("heroPassTickets", amounts.heroPassTickets);
    }
};

struct GameFile {
    std::vector<float> normalAccuracyModifiers;
    std::vector<float> elevatedAccuracyModifiers;
    std::string colorModifierBonusHero;
    float colorModifierBonus = 1;
    std::string trainingArena;
    RewardEntry preregReward;
    std::vector<std::string> tips;

    void Fields(Record& r) {
        r.Required("normalAccuracyModifiers", normalAccuracyModifiers);
        r.Required("elevatedAccuracyModifiers", elevatedAccuracyModifiers);
        r("colorModifierBonusHero", colorModifierBonusHero)("colorModifierBonus", colorModifierBonus);
        r.Required("trainingArena", trainingArena)("preregReward", preregReward).Required("tips", tips);
    }
};

// Hero "h1", name "2" and mood 2 give the anim "scenes/h1/2", the preview "scenes/h1/2/preview"
// and the sound "sfx/scene2".
SceneData MakeScene(const std::string& heroId, const std::string& name, int mood) {
    const std::string anim = Format("scenes/{}/{}", heroId, name);
    return {anim + "/preview", anim, Format("sfx/scene{}", mood)};
}

}  // namespace

/// A hero as it is written. The addresses of its art follow from `art`, which is the id unless given.
struct DefinitionsLoader::HeroEntry {
    HeroData data;
    std::string art;
    std::string element = "ElementRed";
    TierData::Rarity tier = TierData::Rarity::C;
    std::string skill;
    std::string attackSound;
    std::string abilitySound;
    std::vector<std::string> skins{"base"};
    std::vector<std::string> limitedScenes;

    void Fields(Record& r) {
        r.Required("id", data.id).Required("heroName", data.heroName)("realName", data.realName)("art", art);
        r("element", element).Named("tier", tier, {"C", "B", "A"}).Required("skill", skill);
        r("maxEnergy", data.maxEnergy)("energyPerSecond", data.energyPerSecond)("energyPerMatch", data.energyPerMatch);
        r("attackSound", attackSound)("abilitySound", abilitySound)("attackArenaShakeDelay",
                                                                    data.attackArenaShakeDelay);
        r("skins", skins)("limitedScenes", limitedScenes);
        // BaseSkin returns the first skin without a check, and MakeHero copies the hero's icons
        // from it.
        if (skins.empty() || skins.front() != "base") r.Fail("skins: the first must be \"base\"");
        if (data.id.find('_') != std::string::npos) r.Fail("id: a skin's item id leaves no room for \"_\"");
        if (art.empty()) art = data.id;
    }
};

// The shared pointer in `game.owned` holds the object at a fixed address, so the raw pointer stays
// valid for as long as that entry does.
template <class T>
T* DefinitionsLoader::Keep(T definition) {
    const auto kept = std::make_shared<T>(std::move(definition));
    game.owned.push_back(kept);
    return kept.get();
}

template <class T>
std::vector<const T*> DefinitionsLoader::KeepAll(std::vector<T> definitions) {
    std::vector<const T*> list;
    // The whole vector is kept as one object and the list points into it, so it must not grow or
    // shrink afterwards. Keep runs once, before the loop starts.
    for (const T& definition : *Keep(std::move(definitions))) list.push_back(&definition);
    return list;
}

// Heroes need the elements, tiers, skills and collections, and the game file needs heroes and
// chests, so those steps must keep their order.
void DefinitionsLoader::Load() {
    LoadElements();
    LoadTiers();
    LoadSkillFile();
    LoadCollections();
    std::ranges::copy(LoadHeroes("heroes", true), std::back_inserter(game.heroes));
    game.npc = LoadHeroes("npcs", false);
    game.bots = LoadHeroes("bots", false);
    game.arenas = KeepAll(ReadDefinition<std::vector<ArenaData>>("arenas"));
    game.chests = KeepAll(ReadDefinition<std::vector<ChestData>>("chests"));
    game.gifts = KeepAll(ReadDefinition<std::vector<GiftData>>("gifts"));
    game.comics = KeepAll(ReadDefinition<std::vector<ComicsData>>("comics"));
    game.faqs = KeepAll(ReadDefinition<std::vector<FAQData>>("faqs"));
    game.shop = Keep(ReadDefinition<ShopData>("shop"));
    Read<std::vector<std::string>>("names", [&](std::vector<std::string> names) {
        Require(!names.empty(), "there must be a name");
        game.names = std::move(names);
    });
    LoadLooks();
    LoadGame();
}

void DefinitionsLoader::LoadElements() {
    Read<ElementsFile>("elements", [&](ElementsFile file) {
        Require(file.basic.size() >= MIN_ELEMENTS, Format("basic: there must be at least {}", MIN_ELEMENTS));
        Require(file.actionFill.size() >= 2, "actionFill: there must be at least 2");
        // The sizes are checked above, before the lists are moved out, and both lists are stored
        // before FindElement looks for the fill ids.
        game.elements = KeepAll(std::move(file.basic));
        game.pieces = KeepAll(std::move(file.pieces));
        for (const std::string& id : file.actionFill) {
            game.actionFillElements.push_back(Known(game.FindElement(id), "actionFill", id));
        }
    });
}

void DefinitionsLoader::LoadTiers() {
    using enum TierData::Rarity;
    Read<std::vector<TierData>>("tiers", [&](std::vector<TierData> tiers) {
        // Compares the whole list with the enum's order, so a missing, repeated or swapped tier is
        // refused.
        const bool isComplete = std::ranges::equal(tiers, std::vector{C, B, A, S, S_PLUS}, {}, &TierData::rarity);
        Require(isComplete, "rarity: there must be one tier of each, in order");
        game.tiers = KeepAll(std::move(tiers));
    });
}

void DefinitionsLoader::LoadSkillFile() {
    ReadDefinitionFile("skills", [&](const std::string& json) {
        // The loaded list owns its skills and is kept whole; `game.skills` only points at them.
        for (const auto& skill : *Keep(LoadSkills(json, game))) game.skills.push_back(skill.get());
    });
}

void DefinitionsLoader::LoadCollections() {
    for (const CollectionEntry& entry : ReadDefinition<std::vector<CollectionEntry>>("collections")) {
        game.collections.push_back(Keep(CollectionData{entry.id}));
        // CollectionData has no field for the type, so it is held here, keyed by address, until
        // MakeSkin looks it up.
        skinTypes[game.collections.back()] = entry.type;
    }
}

std::vector<HeroData*> DefinitionsLoader::LoadHeroes(const std::string& file, bool isPlayable) {
    std::vector<HeroData*> heroes;
    Read<std::vector<HeroEntry>>(file, [&](const std::vector<HeroEntry>& entries) {
        // Runs within Read, so an unknown element, skill or collection in a hero is reported with
        // this file's name.
        for (const HeroEntry& entry : entries) heroes.push_back(MakeHero(entry, isPlayable));
    });
    return heroes;
}

HeroData* DefinitionsLoader::MakeHero(const HeroEntry& entry, bool isPlayable) {
    // The hero is stored before its skins are made, because each skin keeps this address.
    HeroData& hero = *Keep(entry.data);
    hero.element = Known(game.FindElement(entry.element), hero.id + ".element", entry.element);
    hero.skill = Known(game.FindSkill(entry.skill), hero.id + ".skill", entry.skill);
    hero.tier = &game.Tier(entry.tier);
    if (!entry.attackSound.empty()) hero.attackSounds = {entry.attackSound};
    if (!entry.abilitySound.empty()) hero.abilitySounds = {entry.abilitySound};
    for (const std::string& id : entry.skins) hero.skins.push_back(MakeSkin(hero, entry.art, id));

    const SkinData& base = hero.BaseSkin();
    // One picture serves several places: the base skin's head for the small icons and its bust for
    // the cards. This has to wait until `skins` is filled.
    hero.icon = hero.miniIcon = hero.chatIcon = hero.messengerIcon = base.icon;
    hero.cardIcon = hero.dossierIcon = base.cardIcon;
    hero.skeleton = hero.profileAnim = Format("heroes/{}/rig", entry.art);
    // Campaign opponents and bots get no regular scenes. The index doubles as the mood, while
    // limited scenes all use mood 1.
    for (int i = 0; isPlayable && i < SCENES_PER_HERO; ++i)
        hero.scenes.push_back(MakeScene(hero.id, std::to_string(i), i));
    for (const std::string& eventId : entry.limitedScenes) hero.limitedScenes.push_back(MakeScene(hero.id, eventId, 1));
    return &hero;
}

const SkinData* DefinitionsLoader::MakeSkin(const HeroData& hero, const std::string& art, const std::string& id) {
    // A limited or pass skin is named after its collection.
    const bool isEveryday = id == "base" || id == "alt" || id == "5";
    const std::string collectionId = isEveryday ? "basic" : id;
    const auto* collection = Known(game.FindCollection(collectionId), hero.id + ".skins", collectionId);
    const std::string folder = Format("heroes/{}/{}/", art, id);
    // Art "h1" and skin "alt" give "heroes/h1/alt/icon". "alt" and "5" take the type listed for
    // "basic", while "base" is BASE whatever that entry says.
    return Keep(SkinData{.id = id,
                         .type = id == "base" ? SkinData::Type::BASE : skinTypes.at(collection),
                         .icon = folder + "icon",
                         .cardIcon = folder + "card",
                         .largeIcon = folder + "full",
                         .collection = collection,
                         .hero = &hero});
}

// The lists are moved out of the local file record into kept storage, so the pointers outlive this
// call.
void DefinitionsLoader::LoadLooks() {
    auto file = ReadDefinition<LooksFile>("looks");
    game.avatars = KeepAll(std::move(file.avatars));
    game.avatarFrames = KeepAll(std::move(file.frames));
    game.flags = KeepAll(std::move(file.flags));
}

void DefinitionsLoader::LoadGame() {
    Read<GameFile>("game", [&](GameFile file) {
        game.normalAccuracyModifiers = std::move(file.normalAccuracyModifiers);
        game.elevatedAccuracyModifiers = std::move(file.elevatedAccuracyModifiers);
        game.trainingArena = file.trainingArena;
        game.colorModifierBonus = file.colorModifierBonus;
        game.colorModifierBonusHero =
            Known(game.FindHero(file.colorModifierBonusHero), "colorModifierBonusHero", file.colorModifierBonusHero);
        game.tips = std::move(file.tips);

        const RewardEntry& reward = file.preregReward;
        // The amounts are copied first; copying them after the two lookups would overwrite the
        // pointers.
        game.preregReward = reward.amounts;
        game.preregReward.hero.hero = Known(game.FindHero(reward.hero), "preregReward.hero", reward.hero);
        game.preregReward.chest = Known(game.FindChest(reward.chest), "preregReward.chest", reward.chest);
    });
}
