#pragma once

class Playtest;

// Ways to play a started run of the tower by taps. They peek at the cards, so the outcome is certain.

/// Wins that many floors.
void ClimbFloors(Playtest& test, int count);
/// Climbs to the next floor with a robot and turns it over.
void MeetRobot(Playtest& test);
/// Meets and hacks robots until the jackpot is won, in further runs if need be. It takes many chips.
void HackForJackpot(Playtest& test);
