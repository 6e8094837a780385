#pragma once

#include <vector>

struct GiftData;

/// The draws that give gifts. The premium season pass doubles what a box holds.
namespace Giftbox {

using Gifts = std::vector<const GiftData*>;

/// Draws and grants different ordinary gifts.
Gifts Open();
/// Draws and grants the box of the running event, which may hold the event's own gift.
Gifts OpenParty();
/// Grants one of each entry.
void AddItems(const Gifts& gifts);
/// Draws the gift of a won duel, favouring what the chats are waiting for. Grants nothing, and may be null.
const GiftData* GetRandomGift();

}  // namespace Giftbox
