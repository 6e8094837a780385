/*
 * Turns simulated careers and hero trials into Markdown tables and judges them against the balance
 * targets. Small statistics helpers take a list and a measure, the duel selectors pool bouts
 * across seeds, and the percent helpers combine the two. Each report prints its tables first and
 * then its verdicts, where one miss is remembered to the end. The lists of fair, newcomer and idle
 * careers must not be empty, since their first career or their extremes are read without a check.
 */
#include "career/Report.h"

#include <iostream>
#include <limits>
#include <map>

#include "career/Career.h"
#include "career/HeroTrial.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace {

using Careers = std::vector<Career>;
using AllCareers = ::Careers;
using Bouts = std::vector<Bout>;
using Day = Career::Day;

constexpr int MIN_WIN_PERCENT = 50;
constexpr int MAX_WIN_PERCENT = 75;
constexpr int LAST_ARENA_FIRST_DAY = 20;
constexpr int LAST_ARENA_LAST_DAY = 60;
// Two idle days in a row pass and a third fails. The verdict says "three days" in words, so its
// text must change along with this value.
constexpr int MAX_IDLE_DAYS = 2;
constexpr int MAX_TRIES = 10;
constexpr int MIN_NEWCOMER_WIN_PERCENT = 40;
constexpr int MAX_NEWCOMER_WIN_PERCENT = 65;
constexpr int FIRST_DUELS = 30;
// The two bounds are reciprocals, so evenness does not depend on which side is the stronger. The
// verdict spells them out in words.
constexpr double MIN_EVEN_SHARE = 2.0 / 3;
constexpr double MAX_EVEN_SHARE = 1.5;
constexpr int MIN_EVEN_PERCENT = 90;
constexpr int IDLE_DUELS = 15;
constexpr int MIN_IDLE_EVEN_DUELS = 12;
constexpr int SLOW_DUELS = 15;
constexpr int MIN_SLOW_WIN_PERCENT = 35;
constexpr int MAX_SLOW_WIN_PERCENT = 65;
constexpr int MIN_PACED_WIN_PERCENT = 35;
constexpr int MAX_PACED_WIN_PERCENT = 65;
constexpr double MIN_CLOSE_SHARE = 0.5;
constexpr double MAX_CLOSE_SHARE = 2;
constexpr int MIN_CLOSE_PERCENT = 75;
// FIRST_DUELS should stay a multiple of this: 30 duels give six rows, 1-5 to 26-30. Otherwise the
// last row would reach past the judged duels.
constexpr int PACED_BLOCK = 5;
constexpr double MIN_EDGE = 1.05;
constexpr double MAX_TIMES_MEDIAN = 2;

/// Prints each target as it is judged.
class Verdicts {
public:
    explicit Verdicts(std::ostream& out) : out(out) { out << '\n'; }

    void Add(bool holds, std::string_view target) {
        out << Format("- {}: {}\n", holds ? "holds" : "**fails**", target);
        allHold &= holds;
    }
    bool AllHold() const { return allHold; }

private:
    std::ostream& out;
    bool allHold = true;
};

// Columns A and B give | A | B | and then |--:|--:|, where the colon aligns a column to the right.
// Each Row must pass as many cells, in the same order, as nothing checks it.
void Header(std::ostream& out, std::initializer_list<std::string_view> columns) {
    out << "\n|";
    for (const std::string_view column : columns) out << ' ' << column << " |";
    out << "\n|";
    for (size_t i = 0; i < columns.size(); ++i) out << "--:|";
    out << '\n';
}

// The comma fold writes the cells from left to right and yields the stream, so the closing bar is
// written once, after the last cell. At least one cell is needed for that.
template <class... Cells>
void Row(std::ostream& out, const Cells&... cells) {
    ((out << "| " << cells << ' '), ...) << "|\n";
}

// std::invoke lets the measure be a lambda, a function, a data member or a member function. A bool
// result counts as 0 or 1.
template <class List, class Measure>
std::vector<double> Sorted(const List& list, Measure measure) {
    std::vector<double> values;
    values.reserve(std::size(list));
    for (const auto& item : list) values.push_back(std::invoke(measure, item));
    std::ranges::sort(values);
    return values;
}

// For a yes-or-no measure this is the share of items that satisfy it: three of four give 0.75. An
// empty list gives 0, so a caller that must tell it from a real zero checks for emptiness itself.
template <class List, class Measure>
double Mean(const List& list, Measure measure) {
    double sum = 0;
    for (const double value : Sorted(list, measure)) sum += value;
    return list.empty() ? 0 : sum / Count(list);
}

// Averages the two middle values, which are one and the same when the count is odd: 1, 2, 4, 10
// give 3. The result is rounded to a whole number, and an empty list gives 0.
template <class List, class Measure>
int Median(const List& list, Measure measure) {
    const std::vector<double> values = Sorted(list, measure);
    return values.empty() ? 0 : RoundToInt((values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2);
}

/// The lowest and the highest, as "3-7".
template <class List, class Measure>
std::string Spread(const List& list, Measure measure) {
    // The list must not be empty. The ends are compared after rounding, so 3.2 to 3.4 is printed
    // as a single 3.
    const std::vector<double> values = Sorted(list, measure);
    const int low = RoundToInt(values.front());
    const int high = RoundToInt(values.back());
    return low == high ? Format("{}", low) : Format("{}-{}", low, high);
}

int WinPercent(const Bouts& bouts) {
    return RoundToInt(100 * Mean(bouts, &Bout::IsWon));
}

/// The opponent was between two thirds and one and a half times the player's strength.
bool IsEven(const Bout& bout) {
    // The cast avoids whole-number division, and a strength of 0 counts as 1. Against a strength
    // of 100, opponents from 67 to 150 are even.
    const double ratio = static_cast<double>(bout.enemyStrength) / std::max(bout.strength, 1);
    return ratio >= MIN_EVEN_SHARE && ratio <= MAX_EVEN_SHARE;
}

int EvenPercent(const Bouts& bouts) {
    return RoundToInt(100 * Mean(bouts, IsEven));
}

/// The opponent scored between half and twice the player's score.
bool IsClose(const Bout& bout) {
    // For a score of 100, 50 through 200 is close. A player's 0 counts as 1, so 0 against 0 is not
    // close.
    const double ratio = static_cast<double>(bout.enemyScore) / std::max(bout.score, 1);
    return ratio >= MIN_CLOSE_SHARE && ratio <= MAX_CLOSE_SHARE;
}

int ClosePercent(const Bouts& bouts) {
    return RoundToInt(100 * Mean(bouts, IsClose));
}

/// The duels of every career from the `first`-th on, counted from 0, and before the `end`-th.
Bouts Duels(const Careers& careers, int first, int end) {
    Bouts duels;
    for (const Career& career : careers) {
        // Cutting the end to the career's length lets callers pass the largest int for no end.
        // From a career of 32 duels, 30 to 35 gives just the indexes 30 and 31.
        const int last = std::min(end, Count(career.duels));
        for (int i = first; i < last; ++i) duels.push_back(career.duels[i]);
    }
    return duels;
}

Bouts DuelsIn(const Career& career, int arena) {
    Bouts duels = career.duels;
    std::erase_if(duels, [&](const Bout& duel) { return duel.arena != arena; });
    return duels;
}

Bouts DuelsIn(const Careers& careers, int arena) {
    Bouts duels;
    for (const Career& career : careers) std::ranges::copy(DuelsIn(career, arena), std::back_inserter(duels));
    return duels;
}

bool IsWithin(int percent, int min, int max) {
    return percent >= min && percent <= max;
}

// An arena in which no career played counts as 0% won and so misses the target, while
// IsEveryLaterArenaFair passes over such arenas.
bool IsEveryArenaFair(const Careers& careers) {
    for (int arena = 0; arena < careers.front().arenasCount; ++arena) {
        if (!IsWithin(WinPercent(DuelsIn(careers, arena)), MIN_WIN_PERCENT, MAX_WIN_PERCENT)) return false;
    }
    return true;
}

/// Judges the arenas by the duels after the first ones, and those in which it played none not at all.
bool IsEveryLaterArenaFair(const Careers& careers) {
    const Bouts later = Duels(careers, FIRST_DUELS, std::numeric_limits<int>::max());
    for (int arena = 0; arena < careers.front().arenasCount; ++arena) {
        Bouts duels = later;
        std::erase_if(duels, [&](const Bout& duel) { return duel.arena != arena; });
        const int won = WinPercent(duels);
        // Without the check for emptiness, an arena left behind within the first 30 duels would
        // count as 0% won and fail.
        if (!duels.empty() && !IsWithin(won, MIN_NEWCOMER_WIN_PERCENT, MAX_NEWCOMER_WIN_PERCENT)) return false;
    }
    return true;
}

/// Counted from 1; one past the career's end when it never got there.
int DayOfArena(const Career& career, int arena) {
    // Accepting a higher arena covers a career that passed this one between two recorded days:
    // with arenas 0, 0, 2, arena 1 is reached on day 3. When none is found, a career of 60 days
    // gives 61.
    const auto day = std::ranges::find_if(career.days, [&](const Day& each) { return each.arena >= arena; });
    return static_cast<int>(day - career.days.begin()) + 1;
}

int LongestIdleRun(const Career& career) {
    int longest = 0;
    for (int run = 0, heroes = career.firstHeroes; const Day& day : career.days) {
        // The hero count is compared with the day before, or with the heroes owned at the outset
        // on the first day. Upgrades of 1, 0, 0, 1 without a new hero give runs of 0, 1, 2, 0.
        run = day.upgrades > 0 || day.heroes > heroes ? 0 : run + 1;
        heroes = day.heroes;
        longest = std::max(longest, run);
    }
    return longest;
}

int Tries(const Career& career, int mission) {
    return static_cast<int>(std::ranges::count(career.attempts, mission, &Career::Attempt::mission));
}

void PrintArenas(const Careers& careers, int arenasCount, std::ostream& out) {
    Header(out, {"Arena", "Reached on day", "Duels", "Won %", "Won % by seed", "Strength", "Opponent's", "Even %",
                 "Score", "Crowns"});
    for (int arena = 0; arena < arenasCount; ++arena) {
        const Bouts duels = DuelsIn(careers, arena);
        // Once one seed has played here, the others still enter the spreads: with 0% won if they
        // have no duel in this arena, and with the day after their last if they never reached it.
        if (duels.empty()) continue;
        Row(out, arena + 1, Spread(careers, [&](const Career& career) { return DayOfArena(career, arena); }),
            duels.size(), WinPercent(duels),
            Spread(careers, [&](const Career& career) { return WinPercent(DuelsIn(career, arena)); }),
            Median(duels, &Bout::strength), Median(duels, &Bout::enemyStrength), EvenPercent(duels),
            Median(duels, &Bout::score), RoundToInt(Mean(duels, &Bout::crowns)));
    }
}

void PrintDays(const Careers& careers, std::ostream& out) {
    Header(out, {"Day", "Road", "Strength", "Heroes", "Top level", "Upgrades", "Missions", "Pass step", "League",
                 "Gold", "Chips"});
    // The rows are days 1, 2, 3, 4, 5, 10, 15 and so on. The first career sets the length, so no
    // other may be shorter, or the index below would run past its days.
    for (int day = 1; day <= Count(careers.front().days); day += day < 5 ? 1 : 5) {
        const auto median = [&](int Day::*field) {
            return Median(careers, [&](const Career& career) { return career.days[day - 1].*field; });
        };
        Row(out, day, median(&Day::points), median(&Day::strength), median(&Day::heroes), median(&Day::topLevel),
            median(&Day::upgrades), median(&Day::missions), median(&Day::passStep), median(&Day::league) + 1,
            median(&Day::gold), median(&Day::chips));
    }
}

void PrintMissions(const Careers& careers, std::ostream& out) {
    std::map<int, std::vector<Career::Attempt>> byMission;
    for (const Career& career : careers) {
        for (const Career::Attempt& attempt : career.attempts) byMission[attempt.mission].push_back(attempt);
    }
    Header(out, {"Mission", "Recommended", "Strength", "Day", "Tries", "Foe's score %", "Cleared %"});
    // The recommended strength is read from the first attempt and stands for all of them. The
    // cleared percent is a share of attempts, not of careers: clearing on the third try shows 33.
    for (const auto& [id, attempts] : byMission) {
        Row(out, id, attempts.front().recommended,
            Median(attempts, [](const auto& each) { return each.bout.strength; }),
            Spread(attempts, &Career::Attempt::day),
            Spread(careers, [id = id](const Career& career) { return Tries(career, id); }),
            Median(attempts,
                   [](const auto& each) { return 100.0 * each.bout.enemyScore / std::max(each.bout.score, 1); }),
            RoundToInt(100 * Mean(attempts, &Career::Attempt::isCleared)));
    }
}

// Averages the ratios instead of dividing the totals, so strong duels do not outweigh weak ones:
// 200 at strength 100 and 400 at 400 give 1.5, not 1.2.
double Points(const HeroTrial& trial) {
    return Mean(trial.duels, [](const Bout& duel) { return static_cast<double>(duel.score) / duel.strength; });
}

double EnemyPoints(const HeroTrial& trial) {
    return Mean(trial.duels,
                [](const Bout& duel) { return static_cast<double>(duel.enemyScore) / duel.enemyStrength; });
}

/// Some skills hinder the opponent instead of scoring, so a hero's worth is the ratio of the two.
double Edge(const HeroTrial& trial) {
    // Twelve points against 10 make an edge of 1.2, and so do 9 against 7.5. The opponents must
    // have scored something, or this divides by zero.
    return Points(trial) / EnemyPoints(trial);
}

// The list comes by value because the other tiers are erased from it. The hero itself must be in
// it, so that the median is not that of an empty list. A hero alone in its tier comes out near 1,
// though not exactly, since Median rounds.
double TimesTierMedian(const HeroTrial& trial, std::vector<HeroTrial> trials) {
    std::erase_if(trials, [&](const HeroTrial& other) { return other.tier != trial.tier; });
    return Points(trial) / Median(trials, Points);
}

/// The first duels of every career, one by one.
void PrintFirstDuels(const Careers& careers, int count, std::ostream& out) {
    Header(out, {"Duel", "Strength", "Opponent's", "Even %", "Won %"});
    for (int i = 0; i < count; ++i) {
        // Takes the i-th duel of each career, so the won percent is a share of seeds. An empty
        // result means that every career has ended by now.
        const Bouts duels = Duels(careers, i, i + 1);
        if (duels.empty()) break;
        Row(out, i + 1, Median(duels, &Bout::strength), Median(duels, &Bout::enemyStrength), EvenPercent(duels),
            WinPercent(duels));
    }
}

bool ReportFair(const Careers& careers, std::ostream& out) {
    const int arenasCount = careers.front().arenasCount;
    out << "\n### The fair player\n";
    PrintArenas(careers, arenasCount, out);
    PrintDays(careers, out);
    PrintMissions(careers, out);

    // What is judged through this must hold for each seed by itself, so one unlucky career misses
    // the target.
    const auto always = [&](auto holds) { return std::ranges::all_of(careers, holds); };
    Verdicts verdicts(out);
    verdicts.Add(IsEveryArenaFair(careers),
                 Format("{} to {}% of the duels are won in every arena", MIN_WIN_PERCENT, MAX_WIN_PERCENT));
    verdicts.Add(always([](const Career& career) { return career.hasTutorialUpgrade; }),
                 "the first upgrade is bought during the tutorial");
    verdicts.Add(always([](const Career& career) { return career.days.front().heroes > career.firstHeroes; }),
                 "a new hero joins on day one");
    verdicts.Add(always([](const Career& career) { return DayOfArena(career, 1) == 1; }),
                 "the second arena opens on day one");
    verdicts.Add(always([&](const Career& career) {
                     const int day = DayOfArena(career, arenasCount - 1);
                     // A career that never got there yields the day after its last, and the cap
                     // makes that fail: after 30 days, the value 31 would otherwise lie between 20
                     // and 60.
                     return day >= LAST_ARENA_FIRST_DAY && day <= std::min(LAST_ARENA_LAST_DAY, Count(career.days));
                 }),
                 Format("the last arena opens between days {} and {}", LAST_ARENA_FIRST_DAY, LAST_ARENA_LAST_DAY));
    verdicts.Add(always([](const Career& career) { return LongestIdleRun(career) <= MAX_IDLE_DAYS; }),
                 Format("never three days without an upgrade or a new hero (the longest run: {})",
                        Spread(careers, LongestIdleRun)));
    verdicts.Add(always([](const Career& career) {
                     const auto isQuick = [&](const auto& each) { return Tries(career, each.mission) <= MAX_TRIES; };
                     // The flag is needed because the check of the tries alone would hold for a
                     // career without attempts. Ten attempts at a mission pass, an eleventh fails.
                     return career.isCampaignDone && std::ranges::all_of(career.attempts, isQuick);
                 }),
                 Format("every mission is cleared, within {} tries of reaching its recommended strength", MAX_TRIES));
    return verdicts.AllHold();
}

bool ReportNewcomer(const Careers& newcomers, const Careers& idle, std::ostream& out) {
    out << "\n### The newcomer\n";
    PrintArenas(newcomers, newcomers.front().arenasCount, out);
    PrintDays(newcomers, out);
    out << Format("\nThe first {} duels of one who never upgrades after the tutorial, the median of the seeds:\n",
                  IDLE_DUELS);
    PrintFirstDuels(idle, IDLE_DUELS, out);

    const Bouts first = Duels(newcomers, 0, FIRST_DUELS);
    const Bouts all = Duels(newcomers, 0, std::numeric_limits<int>::max());
    const auto evenOfIdle = [](const Career& career) {
        return static_cast<int>(std::ranges::count_if(Duels({career}, 0, IDLE_DUELS), IsEven));
    };
    Verdicts verdicts(out);
    verdicts.Add(IsWithin(WinPercent(first), MIN_NEWCOMER_WIN_PERCENT, MAX_NEWCOMER_WIN_PERCENT),
                 Format("the newcomer wins {} to {}% of its first {} duels ({}%)", MIN_NEWCOMER_WIN_PERCENT,
                        MAX_NEWCOMER_WIN_PERCENT, FIRST_DUELS, WinPercent(first)));
    // Has to follow the verdict above, whose sentence its text continues.
    verdicts.Add(IsEveryLaterArenaFair(newcomers), "and of the later duels in every arena");
    verdicts.Add(EvenPercent(all) >= MIN_EVEN_PERCENT,
                 Format("in {}% of its duels, its opponent has two thirds to one and a half times its strength ({}%)",
                        MIN_EVEN_PERCENT, EvenPercent(all)));
    verdicts.Add(
        std::ranges::all_of(idle, [&](const Career& career) { return evenOfIdle(career) >= MIN_IDLE_EVEN_DUELS; }),
        Format("one who never upgrades meets such an opponent in at least {} of its first {} duels ({})",
               MIN_IDLE_EVEN_DUELS, IDLE_DUELS, Spread(idle, evenOfIdle)));
    return verdicts.AllHold();
}

bool ReportSlowNewcomer(const Careers& careers, std::ostream& out) {
    out << Format("\n### The slow newcomer\n\nIts first {} duels, the median of the seeds:\n", SLOW_DUELS);
    PrintFirstDuels(careers, SLOW_DUELS, out);

    const int won = WinPercent(Duels(careers, 0, SLOW_DUELS));
    Verdicts verdicts(out);
    verdicts.Add(IsWithin(won, MIN_SLOW_WIN_PERCENT, MAX_SLOW_WIN_PERCENT),
                 Format("the slow newcomer wins {} to {}% of its first {} duels ({}%)", MIN_SLOW_WIN_PERCENT,
                        MAX_SLOW_WIN_PERCENT, SLOW_DUELS, won));
    return verdicts.AllHold();
}

bool ReportPaced(float pace, const Careers& careers, std::ostream& out) {
    out << Format(
        "\n### The newcomer at {} taps a second\n\nIts first {} duels, five at a time, the median of the seeds:\n",
        pace, FIRST_DUELS);
    Header(out, {"Duels", "Strength", "Opponent's", "Score", "Opponent's score", "Close %", "Won %"});
    for (int first = 0; first < FIRST_DUELS; first += PACED_BLOCK) {
        const Bouts duels = Duels(careers, first, first + PACED_BLOCK);
        if (duels.empty()) break;
        Row(out, Format("{}-{}", first + 1, first + PACED_BLOCK), Median(duels, &Bout::strength),
            Median(duels, &Bout::enemyStrength), Median(duels, &Bout::score), Median(duels, &Bout::enemyScore),
            ClosePercent(duels), WinPercent(duels));
    }

    const Bouts first = Duels(careers, 0, FIRST_DUELS);
    Verdicts verdicts(out);
    verdicts.Add(IsWithin(WinPercent(first), MIN_PACED_WIN_PERCENT, MAX_PACED_WIN_PERCENT),
                 Format("it wins {} to {}% of its first {} duels ({}%)", MIN_PACED_WIN_PERCENT, MAX_PACED_WIN_PERCENT,
                        FIRST_DUELS, WinPercent(first)));
    verdicts.Add(ClosePercent(first) >= MIN_CLOSE_PERCENT,
                 Format("in {}% of them, its opponent scores half to twice as much as it does ({}%)", MIN_CLOSE_PERCENT,
                        ClosePercent(first)));
    return verdicts.AllHold();
}

}  // namespace

// AllCareers is the header's Careers. That plain name would be ambiguous here, because the unnamed
// namespace above also gives it to a list of careers.
bool ReportCareers(const AllCareers& careers, std::ostream& out) {
    bool allHold = ReportFair(careers.fair, out);
    // Joining with &= runs every report even after a miss, where && would skip the rest of them.
    allHold &= ReportNewcomer(careers.newcomer, careers.idle, out);
    allHold &= ReportSlowNewcomer(careers.slowNewcomer, out);
    for (const auto& [pace, paced] : careers.paced) allHold &= ReportPaced(pace, paced, out);
    return allHold;
}

bool ReportHeroes(const std::vector<HeroTrial>& trials, std::ostream& out) {
    const HeroTrial& control = trials.front();
    std::vector<HeroTrial> heroes(trials.begin() + 1, trials.end());
    // Tiers come in descending order of their text. The edge is negated, so the lowest comes first
    // within a tier: of 1.1 and 1.3, -1.1 is the greater.
    std::ranges::sort(heroes, std::greater(),
                      [](const HeroTrial& trial) { return std::pair(trial.tier, -Edge(trial)); });

    Header(out, {"Hero", "Tier", "Points", "Opponent's", "Won %", "Times the tier's median", "Edge over no skill %"});
    Row(out, "no skill", "", RoundToInt(Points(control)), RoundToInt(EnemyPoints(control)), WinPercent(control.duels),
        "", "");
    for (const HeroTrial& hero : heroes) {
        // The last cell compares two edges: 1.5 beside the control's 1.2 is shown as 25.
        Row(out, hero.heroId, hero.tier, RoundToInt(Points(hero)), RoundToInt(EnemyPoints(hero)),
            WinPercent(hero.duels), Format("{:.2f}", TimesTierMedian(hero, heroes)),
            RoundToInt(100 * (Edge(hero) / Edge(control) - 1)));
    }

    Verdicts verdicts(out);
    // The edges are compared unrounded, so a hero shown as 5 in the table can still miss: 1.046
    // times the control's edge is below 1.05.
    verdicts.Add(
        std::ranges::all_of(heroes, [&](const HeroTrial& hero) { return Edge(hero) >= MIN_EDGE * Edge(control); }),
        Format("every hero is at least {}% better than one without a skill", RoundToInt(100 * (MIN_EDGE - 1))));
    verdicts.Add(std::ranges::all_of(
                     heroes, [&](const HeroTrial& hero) { return TimesTierMedian(hero, heroes) <= MAX_TIMES_MEDIAN; }),
                 "no hero scores more than twice the median of its tier");
    return verdicts.AllHold();
}
