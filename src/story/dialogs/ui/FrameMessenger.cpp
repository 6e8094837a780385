/*
 * Fills three linked views: the heroes with a chat, the chosen hero's chats and the chosen chat's
 * messages. Enabling the tab builds the hero list and clicks one item, whose handler builds the
 * chat list and clicks the current chat, whose handler hands the dialog to the conversation. So
 * the opening state and a player's tap go through the same handlers. Disabling the tab empties all
 * three views. The conversation reports back through two events, and the reply counter is
 * refreshed every frame.
 */
#include "story/dialogs/ui/FrameMessenger.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "shell/UI.h"
#include "shell/main/MenuMain.h"
#include "story/dialogs/Dialog.h"
#include "story/dialogs/Replies.h"
#include "story/dialogs/ui/UIMessengerChat.h"
#include "story/dialogs/ui/UIMessengerConversation.h"
#include "story/dialogs/ui/UIMessengerEnergyPopup.h"
#include "story/dialogs/ui/UIMessengerGiftsPopup.h"
#include "story/dialogs/ui/UIMessengerHero.h"

REGISTER_NODE(FrameMessenger);

namespace {

/// The heroes who have a current chat, the most recent first.
std::vector<Hero*> ChattingHeroes() {
    std::vector<Hero*> chatting = UserData::Instance().Heroes();
    // Heroes without a chat must go before the sort, which dereferences the last dialog of each
    // one left.
    std::erase_if(chatting, [](const Hero* hero) { return !Dialog::GetLastDialog(*hero); });
    // A stable sort keeps heroes with equal message times in the user data's order, so the list
    // does not shuffle between visits.
    std::ranges::stable_sort(chatting, std::greater(),
                             [](const Hero* hero) { return Dialog::GetLastDialog(*hero)->messageTime; });
    return chatting;
}

void ShowEnergyPopup() {
    UI::Instance().Screen<UIMessengerEnergyPopup>().Open();
}

/// Acts as a tap on the item does, and scrolls its list to it.
void Choose(ScrollView& list, Node& item) {
    item.SendClick();
    list.SetOffset(list.OffsetCentering(item));
}

}  // namespace

FrameMessenger::FrameMessenger() : messages(Find<UIMessengerConversation>("messages")) {}

void FrameMessenger::Awake() {
    BindButton(Find<Button>("btnEnergy"), ShowEnergyPopup);
    BindButton(Find<Button>("btnGifts"), [] { UI::Instance().Screen<UIMessengerGiftsPopup>().Open(); });
    BindButton(Find<Button>("btnScenes"), [] { UI::Instance().ShowAlbum(); });
    messages.onNoReplies.Subscribe(ShowEnergyPopup);
    messages.onAnswer.Subscribe([this] { RefreshChats(); });
}

void FrameMessenger::Init(const HeroData& heroData) {
    initialHeroData = &heroData;
    // While the tab is inactive the choice just waits in initialHeroData, and OnEnable builds the
    // list with it.
    if (ActiveInHierarchy()) InitHeroes();
}

void FrameMessenger::OnEnable() {
    Ancestor<MenuMain>()->ShowCurrencies(Currency::Type::CHIPS, Currency::Type::GOLD);
    InitHeroes();
    RefreshEnergy();
}

void FrameMessenger::OnDisable() {
    heroes.Content().DestroyChildren();
    chats.Content().DestroyChildren();
    messages.Clear();
}

void FrameMessenger::InitHeroes() {
    // OnDisable has usually emptied the list, but Init can also get here while the tab is showing.
    heroes.Content().DestroyChildren();
    Node* initialItem = nullptr;
    for (Hero* hero : ChattingHeroes()) {
        UIMessengerHero& item = heroes.Content().Add<UIMessengerHero>();
        item.Init(*hero);
        item.OnClick([this, hero] { OnHeroChange(*hero); });
        // The first item is the fallback and a later match replaces it: with heroes A, B, C and B
        // asked for, A is taken, then B, and C changes nothing.
        if (!initialItem || &hero->Data() == initialHeroData) initialItem = &item;
    }
    // Used up here, so the next visit opens on the most recent chat again.
    initialHeroData = nullptr;
    if (initialItem) Choose(heroes, *initialItem);
}

void FrameMessenger::OnHeroChange(Hero& hero) {
    // The hero's current chat may be locked, and then nothing would replace the previous hero's.
    messages.Clear();
    // Must come before InitChats, which may choose a chat at once, and OnChatChange then hides
    // this again.
    noChat.SetActive(true);
    heroName.SetSource([name = hero.Name()] { return Tr("Messenger.HeroChat") + " " + name; });
    InitChats(hero);
}

void FrameMessenger::InitChats(Hero& hero) {
    chats.Content().DestroyChildren();
    const Dialog* current = Dialog::GetLastDialog(hero);
    Node* currentItem = nullptr;
    for (const DialogData& script : DialogData::All(hero.Id())) {
        UIMessengerChat& item = chats.Content().Add<UIMessengerChat>();
        item.Init(hero, script);
        item.OnClick([this, &hero, id = script.id] { OnChatChange(hero, id); });
        if (current && current->id == script.id) currentItem = &item;
    }
    if (currentItem) Choose(chats, *currentItem);
}

void FrameMessenger::OnChatChange(Hero& hero, int dialogId) {
    SfxPlayer::Instance().PlayClick();
    // The dialog must exist. A chat that has none yet gets a block reason in UIMessengerChat,
    // which makes its item uninteractable.
    Dialog& dialog = *hero.FindDialog(dialogId);
    // The exchange returns the old flag, so the hero is saved only the first time that a chat is
    // opened.
    if (!std::exchange(dialog.isSeen, true)) hero.Save({HeroRecord::DIALOGS});
    noChat.SetActive(false);
    messages.InitMessages(hero, dialog);
}

void FrameMessenger::RefreshChats() {
    // Every item is refreshed, not just the open chat's, because finishing one dialog can meet
    // another chat's requirement.
    for (UIMessengerChat* item : chats.FindAll<UIMessengerChat>()) item->Refresh();
}

void FrameMessenger::RefreshEnergy() {
    const UserData& user = UserData::Instance();
    energyValue.SetText(Replies::CounterText());
    const TimeSpan wait = user.RepliesRefillTime() - UserData::Time();
    // Once the refill time is reached the wait is zero or less, and the timer is hidden.
    energyTimer.SetActive(wait > TimeSpan());
    if (wait > TimeSpan())
        energyTimer.SetText(Tr("Messenger.EnergyTimer") + " " + TimeString::GetTimeStringShort(wait));
}
