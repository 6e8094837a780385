#pragma once

#include "backend/Call.h"

namespace backend {

/// Refuses any catalog but ours.
void RequireOurCatalog(const Value& params);
std::string GetCatalogItems(const Content& content, DateTime now);
Json GetUserInventory(Call& call, const Value& params);
/// The price named must be the catalog's.
Json PurchaseItem(Call& call, const Value& params);
/// Removes the container and credits nothing: the game rolls and grants what a chest holds.
Json UnlockContainerInstance(Call& call, const Value& params);

/// Answers the id of the instance that holds the new units.
Json AddItem(Call& call, const Value& params);
/// Answers false, and takes nothing, when the player has too few.
Json ConsumeItem(Call& call, const Value& params);
Json UpdateItemData(Call& call, const Value& params);
/// Answers the new balance.
Json AddUserCurrency(Call& call, const Value& params);
/// Answers false, and takes nothing, when the balance is short.
Json SubtractUserCurrency(Call& call, const Value& params);

}  // namespace backend
