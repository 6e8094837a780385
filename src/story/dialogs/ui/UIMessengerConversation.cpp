/*
 * Rebuilds a chat from its dialog's path and carries it on from there. InitMessages lays out the
 * past messages at once and ends with the open choice, if there is one. A sent answer goes through
 * OnChoice, which records it and starts the typing routine, and that offers the next choice at its
 * end. The hero and dialog pointers are set only while a chat is shown.
 */
#include "story/dialogs/ui/UIMessengerConversation.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "engine/base/Random.h"
#include "story/dialogs/Dialog.h"
#include "story/dialogs/Replies.h"
#include "story/dialogs/ui/UIMessengerChoice.h"
#include "story/dialogs/ui/UIMessengerMessage.h"

REGISTER_NODE(UIMessengerConversation);

namespace {

constexpr float MIN_TYPING_SECONDS = 2;
constexpr float MAX_TYPING_SECONDS = 5;

}  // namespace

void UIMessengerConversation::Awake() {
    UIScroll::Awake();
    // Lines are read from the texts once; a new language shows the chat so far again.
    TextTable::Instance().onLanguageChange.Subscribe(*this, [this] {
        if (hero && dialog) InitMessages(*hero, *dialog);
    });
}

void UIMessengerConversation::Clear() {
    // The routine holds pointers to the bubbles, so it must stop before they are destroyed.
    typing.Stop();
    Content().DestroyChildren();
    hero = nullptr;
    dialog = nullptr;
}

void UIMessengerConversation::InitMessages(Hero& chatHero, Dialog& chat) {
    // Clear also resets both pointers, so they are set after it.
    Clear();
    hero = &chatHero;
    dialog = &chat;
    const DialogData& script = *chat.Data();
    // The path alternates request and answer ids. For {1, 3, 4}, step 0 shows request 1 and answer
    // 3; step 2 shows request 4 and, with nothing after it, offers its answers.
    for (size_t step = 0; step < chat.path.size(); step += 2) {
        const Request* request = script.FindRequest(chat.path[step]);
        if (!request) break;
        AddMessages(*request);
        // A request without answers ends the chat.
        if (request->responses.empty()) break;
        step + 1 < chat.path.size() ? AddAnswer(chat.path[step + 1]) : AddChoice(*request);
    }
    SetOffset(MaxOffset());
}

void UIMessengerConversation::OnChoice(const Response& response) {
    if (!Replies::CanPayGifts(*dialog, response)) return;
    // The choice stays in place, so the same answer can be sent once there are replies.
    if (UserData::Instance().Replies() <= 0) return onNoReplies();
    // The response belongs to the script and not to the button, so it can still be used below.
    choice->Destroy();
    AddAnswer(response.id);
    // Must run before CurrentRequest, which gives the next request only after the dialog has moved
    // on.
    Replies::Answer(*hero, *dialog, response);
    if (const Request* next = dialog->CurrentRequest()) typing = StartRoutine(TypeMessages(next));
    // Comes last, so that listeners see the progress with this answer in it.
    onAnswer();
}

Routine UIMessengerConversation::TypeMessages(const Request* request) {
    // All the bubbles are made first and hidden, then revealed in order, each after its own random
    // wait.
    const std::vector<UIMessengerHeroMessage*> bubbles = AddMessages(*request);
    for (Node* bubble : bubbles) bubble->SetActive(false);
    for (UIMessengerHeroMessage* bubble : bubbles) {
        bubble->SetActive(true);
        bubble->SetTyping(true);
        ScrollToBottom();
        co_await Seconds(Random::Cosmetic().Range(MIN_TYPING_SECONDS, MAX_TYPING_SECONDS));
        bubble->SetTyping(false);
        SfxPlayer::Instance().PlaySound("sfx/message");
    }
    // Offered only after the last line, so the player cannot answer while the hero is typing.
    if (!request->responses.empty()) AddChoice(*request);
    ScrollToBottom();
}

std::vector<std::string> UIMessengerConversation::Lines(int messageId) const {
    return DialogData::GetText(hero->Id(), dialog->id, messageId);
}

std::vector<UIMessengerHeroMessage*> UIMessengerConversation::AddMessages(const Request& request) {
    std::vector<UIMessengerHeroMessage*> bubbles;
    for (const std::string& line : Lines(request.id)) {
        bubbles.push_back(&Content().Add<UIMessengerHeroMessage>());
        bubbles.back()->Init(hero->Data(), line);
    }
    const DialogData& script = *dialog->Data();
    if (request.responses.empty() && script.rewardScene) {
        // The scene hangs on the last bubble, so a closing request needs at least one line.
        bubbles.back()->AttachScene({&hero->Data(), script.rewardScene->id, script.isLimited});
    }
    return bubbles;
}

void UIMessengerConversation::AddAnswer(int responseId) {
    Content().Add<UIMessengerMessage>().Init(Lines(responseId).front());
}

void UIMessengerConversation::AddChoice(const Request& request) {
    Node& answers = Content().Add("UIMessengerChoiceMessage");
    for (const Response& response : request.responses) {
        // The callback keeps a reference to the response, so the request must be the script's own
        // and not a copy.
        answers.Add<UIMessengerChoice>().Init(Lines(response.id).front(), *dialog, response,
                                              [this, &response] { OnChoice(response); });
    }
    choice = &answers;
}

void UIMessengerConversation::ScrollToBottom() {
    GlideTo(MaxOffset());
}
