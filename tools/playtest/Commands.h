#pragma once

#include <string>
#include <string_view>

class Playtest;

/// Runs the commands of one script line and returns what they print. Throws PlaytestError, naming the command.
std::string RunLine(Playtest& test, std::string_view line);

/// Every command with its arguments and what it does, a line each.
std::string CommandHelp();
