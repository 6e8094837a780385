/*
 * Tracks one chat as a path of ids through its script and derives everything else from that path.
 * The script is looked up again on each call through the hero that owns the dialog, so only ids
 * and times are stored. Replies::Answer extends the path; the methods here only read it once Begin
 * has set its first request.
 */
#include "story/dialogs/Dialog.h"

#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"

namespace {

/// Whether the dialog that `script` requires, if any, has been over for long enough.
bool IsUnlocked(const Dialog& dialog, const DialogData& script) {
    if (!script.requiredDialog) return true;
    const Hero* hero = UserData::Instance().FindHero(script.requiredDialog->heroId);
    const Dialog* required = hero ? hero->FindDialog(script.requiredDialog->dialogId) : nullptr;
    // A required chat that the player has not got, or not finished, keeps this one locked.
    if (!required || !required->IsDone()) return false;
    const DateTime now = UserData::Time();
    // Both tests are strict: with a last exchange at 12:00 and a delay of 30, the chat is still
    // locked at 12:30 exactly.
    return required->messageTime.AddMinutes(script.delay) < now && dialog.startTime < now;
}

}  // namespace

Dialog::Dialog(const HeroData& heroData, const Hero::Scene& scene, bool isLimited)
    : messageTime(scene.updateTime), startTime(scene.updateTime) {
    Begin(DialogData::FindByScene(heroData.Id(), scene.id, isLimited));
}

Dialog::Dialog(const HeroData& heroData, int id) : id(id), messageTime(UserData::Time()) {
    Begin(DialogData::Find(heroData.Id(), id));
}

// Without a usable script the path stays empty, so CurrentRequest returns null.
void Dialog::Begin(const DialogData* script) {
    if (!script || script->requests.empty()) return;
    id = script->id;
    path = {script->requests.front().id};
}

Dialog* Dialog::GetLastDialog(const Hero& hero) {
    Dialog* last = nullptr;
    for (const auto& dialog : hero.Dialogs()) {
        const DialogData* script = DialogData::Find(hero.Id(), dialog->id);
        if (!script || !IsUnlocked(*dialog, *script)) continue;
        // With equal times the later dialog in the list wins.
        if (!last || dialog->messageTime >= last->messageTime) last = dialog.get();
    }
    return last;
}

// The owner is found by address. A dialog that is not yet in a hero's list, or a copy of one,
// therefore has no script.
const DialogData* Dialog::Data() const {
    for (const Hero* hero : UserData::Instance().Heroes()) {
        const bool isOwner = std::ranges::count(hero->Dialogs(), this, &std::unique_ptr<Dialog>::get) > 0;
        if (isOwner) return DialogData::Find(hero->Id(), id);
    }
    return nullptr;
}

const DialogData::Request* Dialog::CurrentRequest() const {
    const DialogData* script = Data();
    return script && !path.empty() ? script->FindRequest(path.back()) : nullptr;
}

float Dialog::Progress() const {
    const DialogData* script = Data();
    if (!script) return 0;
    // Counts down from the last request to one that is in the path. With requests 1 to 4 and the
    // path 1, 11, 3 it stops at 3 and gives 0.75, though 2 was never visited. The path holds
    // response ids as well, so the two kinds must not share numbers within a script.
    int reached = Count(script->requests);
    while (reached > 0 && std::ranges::count(path, script->requests[reached - 1].id) == 0) --reached;
    return Fraction(reached, Count(script->requests));
}

bool Dialog::IsNew() const {
    // Data comes last because it searches through the heroes.
    return !isSeen && startTime < UserData::Time() && Data();
}

bool Dialog::IsRewarded() const {
    return UserData::Instance().IsAllScenesOpen();
}

bool Dialog::HasGifts() const {
    const DialogData::Request* request = CurrentRequest();
    return request && std::ranges::any_of(request->responses, [](const DialogData::Response& response) {
               // Free answers miss nothing either, so they are ruled out first.
               return !response.gifts.empty() && response.MissingGifts().empty();
           });
}

std::vector<DialogData::Response::Gift> Dialog::NeededGifts() const {
    std::vector<DialogData::Response::Gift> needed;
    const DialogData::Request* request = CurrentRequest();
    if (!request) return needed;
    for (const DialogData::Response& response : request->responses) {
        // Each entry carries the answer's full cost, not the shortfall, and a gift that two
        // answers need is listed twice.
        std::ranges::copy(response.MissingGifts(), std::back_inserter(needed));
    }
    return needed;
}

void Dialog::Fields(Record& r) {
    r("id", id)("path", path)("messageTime", messageTime)("startTime", startTime)("isSeen", isSeen);
}
