/*
 * Draws season pass tasks, describes them and advances them after a match. Draw picks a type, then
 * a goal from the definitions, then the subject that the type needs. CountMatch later reads type
 * and subject together: the early types look at each hero played, the later ones at the match as a
 * whole. Much of this leans on the order of the Type enum and on the spelling of TYPE_NAMES, so a
 * change to either affects counting as well as text.
 */
#include "seasonpass/HeroPassTask.h"

#include <algorithm>
#include <array>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "match/record/GameStatistics.h"
#include "seasonpass/HeroPass.h"

namespace {

using Type = HeroPassTask::Type;
using enum HeroPassTask::Type;

/// In the order of the types, as text keys and definitions spell them.
constexpr std::array<std::string_view, static_cast<size_t>(WIN_TOTAL_GAMES) + 1> TYPE_NAMES = {
    "USE_RANK_SKILL",   "USE_RANK_HERO",     "WIN_RANK_HERO",     "USE_HERO_SKILL",    "USE_HERO_GAMES",
    "WIN_HERO_GAMES",   "USE_ELEMENT_SKILL", "USE_ELEMENT_HERO",  "WIN_ELEMENT_HERO",  "USE_TOTAL_TILES",
    "WIN_TOTAL_TILES",  "USE_ELEMENT_TILES", "WIN_ELEMENT_TILES", "USE_GROUPS_1",      "USE_GROUPS_4",
    "USE_GROUPS_9",     "WIN_GROUPS_1",      "WIN_GROUPS_4",      "WIN_GROUPS_9",      "WIN_RANK",
    "PLAY_ACCURACY_70", "PLAY_ACCURACY_80",  "PLAY_ACCURACY_90",  "PLAY_ACCURACY_100", "TOTAL_SCORE",
    "WIN_TOTAL_SCORE",  "TOTAL_GAMES",       "WIN_TOTAL_GAMES",
};

/// What a task's `id` names.
enum class About { NOTHING, HERO_RANK, MATCH_RANK, HERO, ELEMENT };

// A record can hold a number outside the table. It yields an empty name, also when negative,
// because the cast turns it into a huge index.
std::string_view NameOf(Type type) {
    const auto idx = static_cast<size_t>(type);
    return idx < TYPE_NAMES.size() ? TYPE_NAMES[idx] : std::string_view();
}

bool IsBetween(Type type, Type first, Type last) {
    return type >= first && type <= last;
}

// Works on ranges of the enum, so a type inserted inside a range takes on that range's subject.
About SubjectOf(Type type) {
    if (IsBetween(type, USE_RANK_SKILL, WIN_RANK_HERO)) return About::HERO_RANK;
    if (IsBetween(type, USE_HERO_SKILL, WIN_HERO_GAMES)) return About::HERO;
    if (IsBetween(type, USE_ELEMENT_SKILL, WIN_ELEMENT_HERO)) return About::ELEMENT;
    if (IsBetween(type, USE_ELEMENT_TILES, WIN_ELEMENT_TILES)) return About::ELEMENT;
    return type == WIN_RANK ? About::MATCH_RANK : About::NOTHING;
}

/// The types that count heroes of some rank or element are still read from records, but are no longer drawn.
Type DrawType() {
    std::vector<Type> pool = {USE_HERO_SKILL, USE_HERO_GAMES, WIN_HERO_GAMES};
    // Everything from USE_TOTAL_TILES onwards joins the three hero types, 22 in all; a type
    // appended to the enum and the table is drawn without a change here.
    for (auto idx = static_cast<size_t>(USE_TOTAL_TILES); idx < TYPE_NAMES.size(); ++idx) pool.push_back(Type(idx));
    return Random::Pick(pool);
}

int DrawGoal(const HeroPassTask::Data& data, HeroPassTask::Kind kind) {
    // The upper bound of Range is exclusive, hence the + 1: a minimum of 3 and a maximum of 5 can
    // give 3, 4 or 5.
    if (kind == HeroPassTask::Kind::DAILY) return Random::Range(data.dailyMin, data.dailyMax + 1);
    if (kind == HeroPassTask::Kind::WEEKLY) return Random::Range(data.weeklyMin, data.weeklyMax + 1);
    return Random::Range(data.monthlyMin, data.monthlyMax + 1);
}

int DrawRankUpTo(TierData::Rarity highest) {
    return Random::Range(0, static_cast<int>(highest) + 1);
}

HeroPassTask::Subject DrawSubject(Type type) {
    switch (SubjectOf(type)) {
        case About::HERO_RANK: return DrawRankUpTo(TierData::Rarity::A);
        case About::MATCH_RANK: return DrawRankUpTo(TierData::Rarity::S);
        case About::ELEMENT: return Random::Pick(GameData::Instance().elements)->Id();
        case About::HERO: {
            const std::vector<Hero*> owned = UserData::Instance().AvailableHeroes();
            // A player without available heroes gets a task with an empty hero id.
            return owned.empty() ? std::string() : Random::Pick(owned)->Id();
        }
        case About::NOTHING: break;
    }
    return {};
}

std::string TextOf(const HeroPassTask::Subject& id) {
    const std::string* text = std::get_if<std::string>(&id);
    return text ? *text : std::string();
}

// The required rank is a minimum: with 2 required, ranks 2 and 3 pass and 1 does not. A subject
// that holds no number is never reached.
bool Reaches(TierData::Rarity rank, const HeroPassTask::Subject& id) {
    const int* required = std::get_if<int>(&id);
    return required && static_cast<int>(rank) >= *required;
}

std::string SubjectName(const HeroPassTask& task) {
    const GameData& game = GameData::Instance();
    // The rank comes from a record and indexes the tiers, so it is checked against both ends
    // first.
    if (const int* rank = std::get_if<int>(&task.id); rank && *rank >= 0 && *rank < Count(game.tiers)) {
        return game.tiers[*rank]->displayName;
    }
    if (const HeroData* hero = game.FindHero(TextOf(task.id))) return hero->heroName;
    const ElementData* element = game.FindElement(TextOf(task.id));
    return element ? element->DisplayName() : std::string();
}

bool Concerns(const HeroPassTask& task, const Hero& hero) {
    if (SubjectOf(task.type) == About::HERO_RANK) return Reaches(hero.Rank().rarity, task.id);
    // Any type other than a hero one is treated as an element type here, so this must only be
    // called for types up to WIN_ELEMENT_HERO.
    return TextOf(task.id) == (SubjectOf(task.type) == About::HERO ? hero.Id() : hero.Element()->Id());
}

int CountGroups(const GameStatistics& stats, int minSize) {
    // Larger groups count towards the smaller sizes too: groups of 2, 5 and 9 give 3 for size 1, 2
    // for size 4 and 1 for size 9.
    return static_cast<int>(std::ranges::count_if(stats.clearGroups, [&](int size) { return size >= minSize; }));
}

std::optional<int> OneIf(bool isMet) {
    return isMet ? std::optional(1) : std::nullopt;
}

/// What the match as a whole adds; nothing when it leaves the task untouched.
std::optional<int> MatchDelta(const HeroPassTask& task, const GameStatistics& stats) {
    switch (task.type) {
        case USE_ELEMENT_TILES:
        case WIN_ELEMENT_TILES: return stats.TilesCount(TextOf(task.id));
        case USE_TOTAL_TILES:
        case WIN_TOTAL_TILES: return stats.TilesCount();
        case USE_GROUPS_1:
        case WIN_GROUPS_1: return CountGroups(stats, 1);
        case USE_GROUPS_4:
        case WIN_GROUPS_4: return CountGroups(stats, 4);
        case USE_GROUPS_9:
        case WIN_GROUPS_9: return CountGroups(stats, 9);
        case TOTAL_SCORE:
        case WIN_TOTAL_SCORE: return stats.LastScore();
        case TOTAL_GAMES:
        case WIN_TOTAL_GAMES: return 1;
        case WIN_RANK: return OneIf(Reaches(stats.Rank(), task.id));
        case PLAY_ACCURACY_70: return OneIf(stats.Accuracy() >= 0.7f);
        case PLAY_ACCURACY_80: return OneIf(stats.Accuracy() >= 0.8f);
        case PLAY_ACCURACY_90: return OneIf(stats.Accuracy() >= 0.9f);
        case PLAY_ACCURACY_100: return OneIf(stats.Accuracy() >= 1);
        default: return std::nullopt;
    }
}

}  // namespace

void HeroPassTask::Data::Fields(Record& r) {
    r.Named("type", type, TYPE_NAMES);
    r("dailyMin", dailyMin)("dailyMax", dailyMax)("weeklyMin", weeklyMin)("weeklyMax", weeklyMax);
    r("monthlyMin", monthlyMin)("monthlyMax", monthlyMax);
}

HeroPassTask HeroPassTask::Draw(Kind kind, const std::vector<Data>& tasksData) {
    HeroPassTask task;
    task.kind = kind;
    task.type = DrawType();
    const auto data = std::ranges::find(tasksData, task.type, &Data::type);
    // A type without goals is logged and gets a goal of 1, so the player still receives a task
    // that can be finished.
    if (data == tasksData.end()) Log::Error("The season pass has no goals for {}", NameOf(task.type));
    task.goal = data != tasksData.end() ? DrawGoal(*data, kind) : 1;
    task.id = DrawSubject(task.type);
    // Score goals scale with the arena: a drawn goal of 1000 becomes 3000 at arena id 2.
    if (task.type == TOTAL_SCORE || task.type == WIN_TOTAL_SCORE) task.goal *= UserData::Instance().ArenaId() + 1;
    return task;
}

std::string HeroPassTask::Title() const {
    return NameOf(type).empty() ? std::string() : Tr(Format("Heropass.{}", NameOf(type)), goal, SubjectName(*this));
}

int HeroPassTask::Reward() const {
    const HeroPass& pass = HeroPass::Instance();
    // The amount follows from the list that holds the task, not from its kind.
    if (IsIn(pass.DayTasks())) return pass.Data().dayReward;
    if (IsIn(pass.WeekTasks())) return pass.Data().weekReward;
    return IsIn(pass.MonthTasks()) ? pass.Data().monthReward : 0;
}

bool HeroPassTask::IsIn(const HeroPassTasks& list) const {
    // Compares addresses, so a copy with equal fields is not in the list.
    return std::ranges::any_of(list, [this](const auto& task) { return task.get() == this; });
}

float HeroPassTask::Progress() const {
    // A goal of 0 shows as full, which agrees with IsDone and avoids dividing by zero.
    return goal > 0 ? Fraction(count, goal) : 1;
}

bool HeroPassTask::CanCollectReward() const {
    return IsDone() && (!isPremium || HeroPass::Instance().IsPremium());
}

void HeroPassTask::AddCount(int delta) {
    prevCount = count;
    // Stops at the goal: with 8 of 10, a delta of 5 adds 2.
    count += std::min(delta, goal - count);
}

void HeroPassTask::CountMatch(const GameStatistics& stats, bool isVictory) {
    // The result screen shows what this match added: nothing when it did not count, whatever an earlier one added.
    const int before = count;
    // Relies on the name's prefix, so each type that needs a victory must be spelled with WIN at
    // the start.
    if (!isVictory && NameOf(type).starts_with("WIN")) {
        prevCount = before;
        return;
    }
    // Types up to WIN_ELEMENT_HERO are counted per hero below; the later ones get a single delta
    // for the match.
    if (type > WIN_ELEMENT_HERO) {
        if (const auto delta = MatchDelta(*this, stats)) AddCount(*delta);
    } else {
        for (const GameStatistics::Hero& played : stats.heroes) {
            const Hero* hero = UserData::Instance().FindHero(played.id);
            // Skill types add the number of skill uses, the others 1 for each fitting hero, so two
            // fitting heroes advance the task by 2.
            if (hero && Concerns(*this, *hero)) AddCount(NameOf(type).ends_with("SKILL") ? played.skillCount : 1);
        }
    }
    // Each AddCount has moved prevCount along. Starting from 2, two heroes leave count at 4 and
    // prevCount at 3; resetting it to 2 makes the whole match show as the advance.
    prevCount = before;
}

void HeroPassTask::Fields(Record& r) {
    // The subject can be a number, a text or nothing, so it passes through the record as raw JSON.
    RawJson subject;
    if (const int* rank = std::get_if<int>(&id)) subject.text = ToJson(*rank);
    if (const std::string* text = std::get_if<std::string>(&id)) subject.text = ToJson(*text);

    r("type", type)("kind", kind)("id", subject)("goal", goal)("count", count);
    r("isPremium", isPremium);
    // Stored, but a task read back starts its next advance from nothing.
    if (r.IsReading())
        prevCount = 0;
    else
        r("prevCount", prevCount);

    // When writing, the work is done. When reading, unchanged raw text means that no subject was
    // stored, and id stays as it was.
    if (!r.IsReading() || subject.text == RawJson().text) return;
    // A leading quote marks a hero or element id; anything else is parsed as a rank number.
    id = subject.text.starts_with('"') ? Subject(FromJson<std::string>(subject.text)) : FromJson<int>(subject.text);
}
