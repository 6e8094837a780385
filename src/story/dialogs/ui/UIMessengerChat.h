#pragma once

#include "engine/ui/Toggle.h"
#include "shell/widgets/ProgressBar.h"

class Dialog;
class Hero;
struct DialogData;

/// One of a hero's chats: its opening words and progress, or a cover that says why it is locked.
class UIMessengerChat : public Toggle {
public:
    void Init(const Hero& owner, const DialogData& dialogData);
    void Refresh();

private:
    void Update() override;

    /// Empty for an open chat.
    std::string BlockReason(const Dialog* dialog) const;
    /// The caption tells why, in whatever language is shown.
    void SetBlocked();
    void SetUnblocked();
    void ShowProgress(const Dialog& dialog);

    ProgressBar& progress = Find<ProgressBar>("progress");
    Text& progressValue = Find<Text>("progress/caption");
    Node& iconDone = Find("iconDone");
    Node& block = Find("block");
    Text& blockCaption = Find<Text>("blockCaption");
    const Hero* hero = nullptr;
    const DialogData* data = nullptr;
    bool isCountingDown = false;
    bool isUnblocking = false;
};
