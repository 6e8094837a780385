/*
 * Measures either whole careers or single heroes, by the subcommand, and turns the verdict into
 * the exit code. Both ways go through PlayAll, which plays each run in a worker process and brings
 * the result back as JSON. The reports depend on the order of the runs, which PlayAll keeps. A
 * missed target and an exception both exit with failure.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "career/Career.h"
#include "career/HeroTrial.h"
#include "career/Report.h"
#include "career/Workers.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"

namespace {

/// Far enough apart that no two players share the seed of a launch or a match.
constexpr std::uint64_t SEED_STRIDE = 1'000'000;
/// Enough for the first duels of one who never upgrades, and of the slow newcomer.
constexpr int SHORT_DAYS = 2;
/// The first thirty duels of a newcomer at each pace.
constexpr int PACED_DAYS = 3;
// PLAYERS below needs one PACED entry for each of these.
constexpr float PACES[] = {0.5f, 0.7f, 1, 2, 4};

// The call in decltype is never run; it only names the type to read back from the JSON.
template <class Play>
auto PlayAll(int count, int jobs, Play play) {
    using Result = decltype(play(0));
    std::vector<Result> results;
    for (const std::string& json : RunInWorkers(count, jobs, [&](int i) { return ToJson(play(i)); })) {
        results.push_back(FromJson<Result>(json));
    }
    return results;
}

bool MeasureCareers(int seeds, int days, int jobs) {
    using enum Career::Player;
    // The order is a contract with the calls of part below: the first four kinds fill the named
    // lists, and the paced ones start at FIRST_PACED.
    constexpr Career::Player PLAYERS[] = {FAIR, NEWCOMER, IDLE, SLOW_NEWCOMER, PACED, PACED, PACED, PACED, PACED};
    constexpr int FIRST_PACED = 4;
    std::vector<Career> careers = PlayAll(static_cast<int>(std::size(PLAYERS)) * seeds, jobs, [&](int i) {
        // Runs are grouped by kind, then by seed. With 12 seeds, run 50 is kind 4, the first pace,
        // with the third seed, 3,000,000. All kinds thus play the same seeds.
        const int kind = i / seeds;
        const Career::Player player = PLAYERS[kind];
        const std::uint64_t seed = (i % seeds + 1) * SEED_STRIDE;
        if (player == PACED) return Career::Play(player, seed, std::min(days, PACED_DAYS), PACES[kind - FIRST_PACED]);
        const bool isShort = player == IDLE || player == SLOW_NEWCOMER;
        return Career::Play(player, seed, isShort ? std::min(days, SHORT_DAYS) : days);
    });
    const auto part = [&](int i) {
        return std::vector(careers.begin() + i * seeds, careers.begin() + (i + 1) * seeds);
    };
    Careers all{part(0), part(1), part(2), part(3), {}};
    for (int i = 0; i < static_cast<int>(std::size(PACES)); ++i)
        all.paced.emplace_back(PACES[i], part(FIRST_PACED + i));
    return ReportCareers(all, std::cout);
}

bool MeasureHeroes(std::vector<std::string> ids, int duels, int jobs) {
    if (ids.empty()) ids = HeroTrial::Roster();
    // ReportHeroes takes the first trial as the control, so the empty id has to lead the list.
    ids.insert(ids.begin(), "");
    return ReportHeroes(PlayAll(Count(ids), jobs, [&](int i) { return HeroTrial::Play(ids[i], duels); }), std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures the balance by playing whole careers. It fails when a target is missed.");
    int jobs = 3;
    int seeds = 12;
    int days = 60;
    int duels = 100;
    std::vector<std::string> heroIds;
    app.add_option("--jobs", jobs, "Processes at a time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--seeds", seeds, "Careers to play")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--days", days, "The length of each")->check(CLI::PositiveNumber)->capture_default_str();
    // Falling through lets the shared options, such as --jobs, also stand after the subcommand.
    CLI::App& heroes = *app.add_subcommand("heroes", "Compares the heroes instead")->fallthrough();
    heroes.add_option("--duels", duels, "For each hero")->check(CLI::PositiveNumber)->capture_default_str();
    heroes.add_option("ID", heroIds, "All of them when left out");
    CLI11_PARSE(app, argc, argv);

    try {
        const bool allHold = heroes.parsed() ? MeasureHeroes(heroIds, duels, jobs) : MeasureCareers(seeds, days, jobs);
        return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
