/*
 * Gives access to the chat scripts held in the title data, and reads them from records. Find and
 * FindByScene both go through All, and the pointers they return lead into the title data's own
 * lists, so callers must not free them. Requests and responses refer to each other by id, and
 * their texts are kept apart, in the localisation table.
 */
#include "story/dialogs/DialogData.h"

#include "core/GameData.h"
#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/services/Extensions.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Format.h"
#include "engine/base/Record.h"

const std::vector<DialogData>& DialogData::All(const std::string& heroId) {
    // All returns a reference, so an unknown hero needs an empty list that outlives the call.
    static const std::vector<DialogData> NONE;
    const auto& heroes = TitleData::Instance().Heroes();
    const auto hero = heroes.find(heroId);
    return hero == heroes.end() ? NONE : hero->second.dialogs;
}

const DialogData* DialogData::Find(const std::string& heroId, int dialogId) {
    for (const DialogData& script : All(heroId)) {
        if (script.id == dialogId) return &script;
    }
    return nullptr;
}

const DialogData* DialogData::FindByScene(const std::string& heroId, int sceneId, bool isLimited) {
    for (const DialogData& script : All(heroId)) {
        // The flag must match as well as the id, because ordinary and limited scenes are numbered
        // separately and scene 2 can exist in both.
        if (script.isLimited == isLimited && script.rewardScene && script.rewardScene->id == sceneId) return &script;
    }
    return nullptr;
}

std::vector<std::string> DialogData::GetText(const std::string& heroId, int dialogId, int messageId) {
    // Dialog 2 and message 5 of a hero with the id X give the key "DialogueX2_5".
    const std::string text = Tr(Format("Dialogue{}{}_{}", heroId, dialogId, messageId));
    // Starts with one line, so the result is never empty. "a\n\nb" gives "a", an empty line and
    // "b".
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

const DialogData::Request* DialogData::FindRequest(int requestId) const {
    const auto request = std::ranges::find(requests, requestId, &Request::id);
    return request == requests.end() ? nullptr : &*request;
}

std::vector<DialogData::Response::Gift> DialogData::Response::MissingGifts() const {
    std::vector<Gift> missing;
    for (const Gift& cost : gifts) {
        const GiftData* gift = GameData::Instance().FindGift(cost.itemId);
        // Each cost is compared with the stock, and an entry keeps its full count: with 1 owned
        // and 3 needed, it says 3.
        if (gift && Extensions::GetValue(UserData::Instance().Gifts(), gift) < cost.count) missing.push_back(cost);
    }
    return missing;
}

// The delay matters only together with requiredDialog, as a script without one is unlocked before
// the delay is read.
void DialogData::Fields(Record& r) {
    r("id", id)("delay", delay)("requiredDialog", requiredDialog)("requests", requests);
    r("rewardScene", rewardScene)("isLimited", isLimited);
}

void DialogData::Dialog::Fields(Record& r) {
    r("heroId", heroId)("dialogId", dialogId);
}

void DialogData::Request::Fields(Record& r) {
    r("id", id)("responses", responses);
}

// The next request is named by id, not by position; Replies::Answer appends it to the path and
// FindRequest looks it up.
void DialogData::Response::Fields(Record& r) {
    r("id", id)("nextRequestId", nextRequestId)("gifts", gifts);
}

void DialogData::Response::Gift::Fields(Record& r) {
    r("itemId", itemId)("count", count);
}

void DialogData::Reward::Fields(Record& r) {
    r("id", id);
}
