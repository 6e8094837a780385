#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/definitions/Currency.h"

class Node;
class Playtest;

/// The balances that scripts can read and grant, by name.
inline constexpr std::pair<std::string_view, Currency::Type> BALANCES[] = {
    {"gold", Currency::Type::GOLD},
    {"chips", Currency::Type::CHIPS},
    {"medals", Currency::Type::MEDALS},
    {"cups", Currency::Type::CUPS},
    {"cakes", Currency::Type::CAKES},
    {"heroPoints", Currency::Type::HERO_POINTS},
    {"passTickets", Currency::Type::TICKETS_HEROPASS},
    {"arenaTickets", Currency::Type::TICKETS_ARENA},
    {"nanofiber", Currency::Type::NANOFIBER},
    {"replies", Currency::Type::REPLIES},
    {"spins", Currency::Type::TRIAL_SPINS},
};

// Each gives one line of JSON.

std::string StackJson(const Playtest& test);
/// The nodes on show under `root`, itself included, that have an id or a text, with their rectangles on the canvas.
std::string TreeJson(const Node& root);
/// What the player owns. Two runs that own the same give the same text.
std::string StateJson();
