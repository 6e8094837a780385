#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/BackendTypes.h"

/// Hands what the login fetches to the features that own it, in the order that they rely on.
/// A missing or malformed document throws a RecordError that names its key.
namespace LoginData {

/// Whether the title data lists the running version of the game.
bool IsVersionSupported(const BackendData& titleData);
void OnTitleData(const BackendData& titleData);
void OnCatalogItems(const std::vector<CatalogItem>& items);
void OnUserInventory(const Inventory& inventory);
/// Sets the balances and the counted items to what the inventory holds, and sends nothing.
void OnBalances(const Inventory& inventory);
/// Throughout, `unreadKeys` holds the keys whose owners do not know the stored state yet, and so must not write.
void OnUserData(const BackendData& userData, std::set<std::string>& unreadKeys);

}  // namespace LoginData
