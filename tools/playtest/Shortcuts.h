#pragma once

#include <string>

class Playtest;

// Ways to reach a state without playing up to it. What they grant is saved on the backend like anything else.

/// Logs in, marks the whole tutorial as done and leaves the main menu alone on the stack.
void SkipToMenu(Playtest& test);
/// `SkipToMenu` for a player some weeks in: most heroes at assorted levels, gifts, keys and a full purse.
void BecomeVeteran(Playtest& test);
void Grant(Playtest& test, const std::string& balance, int count);
void GrantRoadPoints(Playtest& test, int points);
void GrantCrowns(Playtest& test, int crowns);
void FinishRankStreak(Playtest& test);
void GrantHero(Playtest& test, const std::string& id, int level, int cards);
/// Counts every mission before that one as cleared.
void SkipToMission(Playtest& test, int missionId);
/// Gives the first answer all through the hero's open chats, with the replies and gifts that it takes.
void FinishChats(Playtest& test, const std::string& heroId);
void MeetHero(const std::string& id);
void OpenChest(const std::string& id);
void SwitchLanguage(Playtest& test, const std::string& langId);
/// Starts the search for a match of that event, whatever the season and without paying for it.
void StartEventMatch(const std::string& id);
void StartDiscount();
void StartPersonalOffer();
