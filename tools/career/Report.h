#pragma once

#include <iosfwd>
#include <vector>

struct Career;
struct HeroTrial;

// Each writes Markdown tables and a verdict on every target of docs/balance.md, and says whether all of them hold.

bool ReportCareers(const std::vector<Career>& careers, std::ostream& out);
/// The first trial is the one without a skill.
bool ReportHeroes(const std::vector<HeroTrial>& trials, std::ostream& out);
