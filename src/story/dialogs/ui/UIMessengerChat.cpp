/*
 * Shows one chat's opening words and progress, and keeps its cover in step with whether the chat
 * may be opened. Refresh does the work: it notes whether a start time is pending, asks BlockReason
 * for an obstacle, and blocks or unblocks the item by the answer. It runs from Init, when the
 * owner calls it, and every frame while a countdown lasts.
 */
#include "story/dialogs/ui/UIMessengerChat.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/base/Strings.h"
#include "engine/scene/Theme.h"
#include "story/dialogs/Dialog.h"

REGISTER_NODE(UIMessengerChat);

namespace {

constexpr int OPENING_MESSAGE = 1;
// Counted in decoded characters, not bytes, so the cut cannot split a multi-byte letter. A line of
// 20 stays whole; one of 21 becomes its first 20 and the dots.
constexpr size_t CAPTION_LENGTH = 20;
constexpr int FIRST_LEVEL_DIALOG = 2;

std::string Caption(const std::string& line) {
    const std::u32string characters = DecodeUtf8(line);
    return characters.size() > CAPTION_LENGTH ? EncodeUtf8(characters.substr(0, CAPTION_LENGTH)) + "..." : line;
}

/// The level, as the hero's card shows it, at which the dialog comes; 0 when no level will bring it.
int LevelNeeded(const Hero& hero, int dialogId) {
    // Dialog 2 uses the first entry of LEVELS and dialog 3 the second; dialog 1 gives -1 and so
    // needs no level.
    const int idx = dialogId - FIRST_LEVEL_DIALOG;
    if (idx < 0 || idx >= std::ssize(Dialog::LEVELS) || hero.RealLevel() >= Dialog::LEVELS[idx]) return 0;
    // The check above compares the real level alone, but the text adds the skins' levels: a
    // threshold of 10 with 3 from skins reads 13.
    return hero.SkinsLevel() + Dialog::LEVELS[idx];
}

bool IsDone(const DialogData::Dialog& required) {
    // A hero whom the player does not have counts as not done.
    const Hero* hero = UserData::Instance().FindHero(required.heroId);
    return hero && hero->IsDialogDone(required.dialogId);
}

}  // namespace

void UIMessengerChat::Init(const Hero& owner, const DialogData& dialogData) {
    hero = &owner;
    data = &dialogData;
    Find<Text>("opening").SetSource(
        [this] { return Caption(DialogData::GetText(hero->Id(), data->id, OPENING_MESSAGE).front()); });
    Find("iconScene").SetActive(data->rewardScene.has_value());
    Find("iconPicture").SetActive(!data->rewardScene);
    Refresh();
}

void UIMessengerChat::Update() {
    Toggle::Update();
    if (isCountingDown) Refresh();
}

void UIMessengerChat::Refresh() {
    const Dialog* dialog = hero->FindDialog(data->id);
    // Set before BlockReason, which reads it. The refresh that finds the time reached turns it
    // off, which also ends the refresh on every frame.
    isCountingDown = dialog && dialog->startTime > UserData::Time();
    BlockReason(dialog).empty() ? SetUnblocked() : SetBlocked();
    if (dialog) ShowProgress(*dialog);
}

std::string UIMessengerChat::BlockReason(const Dialog* dialog) const {
    // The order decides which reason is shown. A limited chat needs only its dialog to exist, so
    // hero, level and time are not looked at.
    if (data->isLimited) return dialog ? "" : Tr("Messenger.NeedParty");
    if (!hero->IsAvailable()) return Tr("Messenger.NeedAgent");
    if (!dialog) return Tr("Messenger.NeedLevel", LevelNeeded(*hero, data->id));
    if (!data->requiredDialog) return "";
    if (!IsDone(*data->requiredDialog)) return Tr("Messenger.NeedDialog");
    // Reached only by a chat with a required dialog; without one, the start time does not lock it.
    if (!isCountingDown) return "";
    return Tr("Messenger.NeedTime") + " " + TimeString::GetTimeStringShort(dialog->startTime - UserData::Time());
}

void UIMessengerChat::SetBlocked() {
    isUnblocking = false;
    block.SetActive(true);
    block.SampleClip("unlock");
    // Looks the dialog up anew each time, so the text does not depend on the pointer that Refresh
    // had.
    blockCaption.SetSource([this] { return BlockReason(hero->FindDialog(data->id)); });
    SetInteractable(false);
}

void UIMessengerChat::SetUnblocked() {
    // Refresh may call this many times while the clip plays; the flag keeps it from starting over.
    // SetBlocked clears the flag, so that a later unlock plays again.
    if (!block.ActiveSelf() || std::exchange(isUnblocking, true)) return;
    block.PlayClip("unlock", [this] {
        block.SetActive(false);
        SetInteractable(true);
    });
}

void UIMessengerChat::ShowProgress(const Dialog& dialog) {
    const int total = Count(data->requests);
    // Turns the fraction back into a count of requests: 0.7 of 10 gives 7/10. Rounding absorbs a
    // float result just under the whole number.
    progress.SetCount(RoundToInt(dialog.Progress() * static_cast<float>(total)), total);
    iconDone.SetActive(dialog.IsDone());
    if (!dialog.IsDone()) return;
    progressValue.SetKey("Messenger.Complete");
    progress.Find("fill").SetColor(ThemeColor("confirm"));
}
