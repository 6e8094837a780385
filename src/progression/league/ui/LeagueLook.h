#pragma once

#include <string>

#include "progression/league/League.h"

class Node;
class UIPlayerIcon;

/// What the league's screens and widgets show alike.
namespace LeagueLook {

/// Fills the parts "badge" and "leagueName" of `widget`: the emblem, and the name with its division.
void ShowLeague(const Node& widget, int leagueId);
/// The address of the nine-slice in the league's colours.
std::string Plate(int leagueId);
void ShowPlayer(UIPlayerIcon& icon, const League::PlayerData& player);

}  // namespace LeagueLook
