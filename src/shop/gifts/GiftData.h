#pragma once

#include <string>

class Record;

/// Something to give to a hero in a chat. Compared by identity.
struct GiftData {
    /// The gift of the running event; null without an event or when it has none.
    static const GiftData* OfRunningEvent();

    /// The localised name.
    std::string GetName() const;
    void Fields(Record& r);

    std::string id;  ///< Also the inventory item id.
    std::string icon;
    bool isParty = false;  ///< An event's gift, which no ordinary box or duel gives.
};
