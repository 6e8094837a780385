#pragma once

#include <string>

class Playtest;

/// Relaunches with random damage to what the backend sends of "records", "heroes", "title", "catalog" or "matches",
/// and touches at random. The game may refuse the data, log errors or fall back, but no exception may escape it.
/// The game can save what it has read, so the account is not fit for comparing afterwards.
void PlayOnDamagedData(Playtest& test, const std::string& kind, int touches);
