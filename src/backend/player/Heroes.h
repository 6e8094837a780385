#pragma once

#include "backend/Call.h"

namespace backend {

class Holder;

/// Creates the calling player's character for a hero, with no cards.
Holder NewCharacter(Call& call, const std::string& heroId);

Json GetAllUsersCharacters(Call& call, const Value& params);
Json GetCharacterData(Call& call, const Value& params);
Json UpdateCharacterData(Call& call, const Value& params);
Json GetCharacterInventory(Call& call, const Value& params);

/// Answers the character's id. A hero that has a character already keeps it unchanged.
Json AddHero(Call& call, const Value& params);
/// Pays for an upgrade and stores its records, or does neither.
Json UpgradeHero(Call& call, const Value& params);
Json AddHeroCards(Call& call, const Value& params);
Json MoveItemToHero(Call& call, const Value& params);

}  // namespace backend
