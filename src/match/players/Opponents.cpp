/*
 * Sets up the two kinds of opponent, the training bot and the ghost of a recorded player.
 * Opponent::Init wraps Player::Init, which calls back into the virtual hooks here to make the
 * heroes, the collection bonuses and the combo table. For a ghost, each hook branches on whether a
 * log is present, so PlayerRemote::Init settles that question first.
 */
#include "match/players/Opponents.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Random.h"
#include "match/GamePlay.h"

namespace {

constexpr const char* BOT_SKIN = "5";
constexpr const char* DEFAULT_FRAME = "passive";
constexpr const char* DEFAULT_AVATAR = "start";
constexpr const char* DEFAULT_FLAG = "start";

const ElementData* HandElement(int slot) {
    return UserData::Instance().Hand().at(slot)->Element();
}

}  // namespace

Opponent::Opponent() : Player(Field::Cells::PLAIN) {}

Opponent::~Opponent() = default;

void Opponent::Init() {
    // This must come before Player::Init, whose InitHeroes call fills the list again; cleared
    // afterwards, the new heroes would be lost.
    ownHeroes.clear();
    Player::Init();
    // Player::Init switches autoplay off in PvE and in trials, so an opponent switches it on again
    // afterwards.
    SetIsAutoplay(true);
}

void Opponent::AddOwnHero(std::unique_ptr<Hero> hero) {
    // The base keeps only a raw pointer. Each hero is allocated on its own, so growth of the
    // vector does not move it.
    AddHero(*ownHeroes.emplace_back(std::move(hero)));
}

void Opponent::AddMatchingHero(HeroData& data, const ElementData* element, const std::string& skinId) {
    // The number of heroes added so far is the slot being filled: with one hero present, this
    // reads slot 1 of the hand. The definition itself is rewritten, not a copy.
    data.tier = &UserData::Instance().Hand().at(Heroes().size())->Rank();
    data.element = element;
    AddOwnHero(std::make_unique<Hero>(data, 0, skinId));
}

void PlayerBot::InitHeroes() {
    for (int slot = 0; slot < UserData::HAND_SIZE; ++slot) {
        AddMatchingHero(*GameData::Instance().bots.at(slot), HandElement(slot), BOT_SKIN);
    }
}

void PlayerRemote::Init() {
    // An unplayable record goes before the hooks run, because they index and dereference what
    // IsPlayable has checked.
    if (GetLog() && !GetLog()->IsPlayable()) SetLog(std::nullopt);
    Opponent::Init();

    const GameLog none;
    const GameLog& record = GetLog() ? *GetLog() : none;
    // Player::Init has just filled in the device player's name and look, so these lines must
    // follow it. Each empty field falls back by itself.
    name = record.name.empty() ? GameData::Instance().GetRandomName() : record.name;
    frame = record.frame.empty() ? DEFAULT_FRAME : record.frame;
    avatar = record.avatar.empty() ? DEFAULT_AVATAR : record.avatar;
    flag = record.flag.empty() ? DEFAULT_FLAG : record.flag;
}

void PlayerRemote::Quant(float deltaTime) {
    if (GetLog()) Opponent::Quant(deltaTime);
}

void PlayerRemote::InitHeroes() {
    if (GamePlay::Instance().IsPvE()) return GetLog() ? InitLogPvE() : InitEmptyPvE();
    return GetLog() ? InitLogHeroes() : InitEmptyHeroes();
}

void PlayerRemote::InitEmptyPvE() {
    for (int slot = 0; slot < UserData::HAND_SIZE; ++slot) {
        AddMatchingHero(*Random::Pick(GameData::Instance().npc), HandElement(slot));
    }
}

void PlayerRemote::InitEmptyHeroes() {
    std::vector<const HeroData*> candidates = GameData::Instance().heroes;
    for (int slot = 0; slot < UserData::HAND_SIZE; ++slot) {
        AddOwnHero(std::make_unique<Hero>(*Random::Take(candidates), 0));
    }
}

void PlayerRemote::InitLogPvE() {
    std::vector<HeroData*> gang = GetLog()->Gang();
    for (int slot = 0; slot < UserData::HAND_SIZE; ++slot) {
        AddMatchingHero(*Random::Take(gang), GameData::Instance().elements.at(slot));
    }
}

void PlayerRemote::InitLogHeroes() {
    std::vector<GameLog::Hero> entries = GetLog()->heroes;
    for (int slot = 0; slot < UserData::HAND_SIZE; ++slot) {
        const GameLog::Hero entry = Random::Take(entries);
        // Outside PvE, IsPlayable has found a definition for every recorded id, so the lookup can
        // be dereferenced.
        AddOwnHero(entry.Create(*GameData::Instance().FindHero(entry.id)));
    }
}

void PlayerRemote::InitCollectionBonuses() {
    if (!GetLog()) {
        *collectionBonuses = SumCollectionBonuses(Heroes());
        return;
    }
    collectionBonuses->clear();
    for (const GameLog::CollectionBonus& entry : GetLog()->collectionBonuses) {
        const ElementData* element = GameData::Instance().FindElement(entry.element);
        // An element id that is not found is skipped.
        if (element) (*collectionBonuses)[element] = entry.bonus;
    }
}

void PlayerRemote::InitAccuracyModifierTable() {
    UseAccuracyTable(GetLog() && GetLog()->isElevatedAccuracy);
}
