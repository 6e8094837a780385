/*
 * Builds lookup keys from ids: an event with the id "x" has the gift "gift_x", and a gift with
 * that id takes its name from the text "GiftData.gift_x".
 */
#include "shop/gifts/GiftData.h"

#include "core/GameData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Record.h"
#include "matchflow/events/TrialData.h"
#include "matchflow/events/Trials.h"

const GiftData* GiftData::OfRunningEvent() {
    const TrialData* event = Trials::Instance().Trial();
    return event ? GameData::Instance().FindGift("gift_" + event->id) : nullptr;
}

std::string GiftData::GetName() const {
    return Tr("GiftData." + id);
}

void GiftData::Fields(Record& r) {
    r.Required("id", id)("icon", icon)("isParty", isParty);
}
