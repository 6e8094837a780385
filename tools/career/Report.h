#pragma once

#include <iosfwd>
#include <utility>
#include <vector>

struct Career;
struct HeroTrial;

// Each writes Markdown tables and a verdict on every target of docs/balance.md, and says whether all of them hold.

/// The careers of the fair player, of the newcomer, of one who never upgrades, of the slow newcomer and of newcomers at
/// other paces, each list by seed.
struct Careers {
    std::vector<Career> fair;
    std::vector<Career> newcomer;
    std::vector<Career> idle;
    std::vector<Career> slowNewcomer;
    /// Those of each pace, with its taps a second.
    std::vector<std::pair<float, std::vector<Career>>> paced;
};

bool ReportCareers(const Careers& careers, std::ostream& out);
/// The first trial is the one without a skill.
bool ReportHeroes(const std::vector<HeroTrial>& trials, std::ostream& out);
