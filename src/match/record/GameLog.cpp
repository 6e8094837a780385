/*
 * Turns a player into a portable profile and back into heroes. A profile is filled from a finished
 * match or from the career, with DescribeDevicePlayer supplying the part common to both, and
 * Fields names its keys. On the way back, Parse reads the text, IsPlayable checks it against the
 * game's definitions, and Create builds single heroes. Ids are looked up differently in PvE, so
 * IsPlayable and Strength depend on the match that GamePlay has set up.
 */
#include "match/record/GameLog.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "heroes/personalization/Personalization.h"
#include "match/GamePlay.h"
#include "match/record/Logger.h"
#include "match/record/Statistics.h"
#include "seasonpass/HeroPass.h"

namespace {

void DescribeDevicePlayer(GameLog& log, const ElementBonuses& bonuses) {
    const UserData& userData = UserData::Instance();
    const Personalization& look = Personalization::Instance();
    log.name = userData.Name();
    log.frame = look.Frame();
    log.avatar = look.Avatar();
    log.flag = look.Flag();
    log.isElevatedAccuracy = userData.ElevatedAccuracyCount() > 0;
    log.isPremiumHeroPass = HeroPass::Instance().IsPremium();
    // Elements are stored by id, which PlayerRemote::InitCollectionBonuses resolves again.
    for (const auto& [element, bonus] : bonuses) log.collectionBonuses.push_back({element->Id(), bonus});
}

// In PvE several npc may share an id, and this returns the first of them. An unknown npc gives
// null.
const HeroData* FindDefinition(const std::string& id) {
    const GameData& gameData = GameData::Instance();
    if (!GamePlay::Instance().IsPvE()) return gameData.FindHero(id);
    const auto npc = std::ranges::find(gameData.npc, id, &HeroData::Id);
    return npc == gameData.npc.end() ? nullptr : *npc;
}

}  // namespace

GameLog::GameLog(const GameStatistics& stats)
    : version(Logger::VERSION),
      rating(UserData::Instance().Rating()),
      actionDelay(stats.ActionDelay()),
      accuracy(stats.Accuracy()),
      avgGroup(stats.AvgGroup()) {
    // The bonuses are dereferenced, so the statistics must have been given their map, as
    // Player::Init does.
    DescribeDevicePlayer(*this, *stats.collectionBonuses);
    for (const GameStatistics::Hero& hero : stats.heroes) {
        heroes.push_back({hero.id, hero.level, hero.rankOffset, hero.BonusRate(), hero.skillCount, hero.skin});
    }
}

GameLog GameLog::FromCareer() {
    Statistics& career = Statistics::Instance();
    GameLog log;
    DescribeDevicePlayer(log, SumOwnedCollectionBonuses());
    log.actionDelay = {career.MinActionDelay(), career.MaxActionDelay(), career.AvgActionDelay()};
    log.accuracy = career.Accuracy();
    log.avgGroup = career.AvgGroup();
    for (const ::Hero* hero : UserData::Instance().Hand()) {
        const float bonusRate = career.GetHero(hero->Id()).bonusRate;
        // The count of fired skills belongs to one match, so a career profile leaves it at 0.
        log.heroes.push_back({hero->Id(), hero->Level(), hero->RankOffset(), bonusRate, 0, hero->Skin()->id});
    }
    return log;
}

std::optional<GameLog> GameLog::Parse(std::string_view json) {
    // Empty text is an ordinary case and gives no warning, unlike text that fails to parse.
    if (json.empty()) return std::nullopt;
    try {
        return FromJson<std::optional<GameLog>>(json);
    } catch (const RecordError& error) {
        Log::Warn("Unreadable match record: {}", error.what());
        return std::nullopt;
    }
}

bool GameLog::IsPlayable() const {
    if (Count(heroes) < UserData::HAND_SIZE) return false;
    // In PvE only the first hero's id counts, and enough npc must share it to fill the hand.
    // Otherwise every entry must be known, even beyond the third, since InitLogHeroes draws from
    // the whole list.
    if (GamePlay::Instance().IsPvE()) return Count(Gang()) >= UserData::HAND_SIZE;
    return std::ranges::all_of(heroes, [](const Hero& hero) { return FindDefinition(hero.id) != nullptr; });
}

std::vector<HeroData*> GameLog::Gang() const {
    std::vector<HeroData*> gang = GameData::Instance().npc;
    // Filters a copy of the npc list. With no recorded heroes everything is erased, and front() is
    // never reached.
    std::erase_if(gang, [&](const HeroData* npc) { return heroes.empty() || npc->Id() != heroes.front().id; });
    return gang;
}

int GameLog::Strength() const {
    const GameData& gameData = GameData::Instance();
    float sum = 0;
    float factor = 1;
    for (const Hero& hero : heroes) {
        if (const HeroData* data = FindDefinition(hero.id)) sum += hero.Create(*data)->ElementBonus();
        // Assigned rather than multiplied, so having that hero twice does not compound the factor.
        // It applies to the whole sum: hero bonuses of 60 and collection bonuses of 5 with a
        // factor of 2 give 130.
        if (hero.id == gameData.colorModifierBonusHero->Id()) factor = gameData.colorModifierBonus;
    }
    for (const CollectionBonus& entry : collectionBonuses) sum += entry.bonus;
    return RoundToInt(sum * factor);
}

std::unique_ptr<Hero> GameLog::Hero::Create(const HeroData& data) const {
    const int rarity = static_cast<int>(data.tier->rarity);
    auto hero = std::make_unique<::Hero>(data, level, skin);
    // The offset counts from the definition's own tier, and the result must stay a valid tier
    // index. With five tiers and a rarity of 2, it is held between -2 and 2, so a recorded 4
    // becomes 2.
    hero->SetRankOffset(std::clamp(rankOffset, -rarity, Count(GameData::Instance().tiers) - 1 - rarity));
    return hero;
}

// The strings are the keys of the record, so changing one changes the format, while a member can
// be renamed freely.
void GameLog::Fields(Record& r) {
    r("version", version)("name", name)("frame", frame)("avatar", avatar)("flag", flag)("rating", rating);
    r("heroes", heroes)("actionDelay", actionDelay)("collectionBonuses", collectionBonuses)("accuracy", accuracy);
    r("isElevatedAccuracy", isElevatedAccuracy)("isPremiumHeroPass", isPremiumHeroPass)("avgGroup", avgGroup);
}

void GameLog::Hero::Fields(Record& r) {
    r("id", id)("level", level)("rankOffset", rankOffset)("bonusRate", bonusRate)("bonusCount", bonusCount);
    r("skin", skin);
}

void GameLog::ActionDelay::Fields(Record& r) {
    r("min", min)("max", max)("avg", avg);
}

void GameLog::CollectionBonus::Fields(Record& r) {
    r("element", element)("bonus", bonus);
}
