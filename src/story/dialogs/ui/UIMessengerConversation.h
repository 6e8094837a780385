#pragma once

#include "shell/controls/UIScroll.h"
#include "story/dialogs/DialogData.h"

class Dialog;
class Hero;
class UIMessengerHeroMessage;

/// The messages of one chat, and the two answers at its end.
class UIMessengerConversation : public UIScroll {
public:
    /// Shows the chat so far, at once. `chat` is one of the hero's dialogs.
    void InitMessages(Hero& chatHero, Dialog& chat);
    /// Forgets the chat, and the lines that are still being typed.
    void Clear();

    Event<> onAnswer;
    /// The player tried to answer with no reply left.
    Event<> onNoReplies;

private:
    void Awake() override;

    using Request = DialogData::Request;
    using Response = DialogData::Response;

    void OnChoice(const Response& response);
    /// Lets the hero type the request's lines one by one, and then offers its answers.
    Routine TypeMessages(const Request* request);

    std::vector<std::string> Lines(int messageId) const;
    /// The bubbles of a request, in order.
    std::vector<UIMessengerHeroMessage*> AddMessages(const Request& request);
    void AddAnswer(int responseId);
    void AddChoice(const Request& request);
    void ScrollToBottom();

    Hero* hero = nullptr;
    Dialog* dialog = nullptr;
    Weak<Node> choice;
    RoutineHandle typing;
};
