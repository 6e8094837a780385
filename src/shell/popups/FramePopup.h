#pragma once

#include "engine/ui/Text.h"
#include "shell/PopupBase.h"

/// A question or a notice, with either OK or Yes and No. The answer's callback runs at once, and may open the next.
class FramePopup : public PopupBase {
public:
    /// Every way of closing runs `onOk`.
    void Init(const std::string& text, Action onOk);
    /// The back key and the backdrop mean No.
    void Init(const std::string& text, Action yes, Action no);
    void OnBackPressed() override { Answer(onNo); }

private:
    void Awake() override;
    void SetQuestion(bool isQuestion);
    /// Takes a copy, because the callback may ask the next question.
    void Answer(Action answer);

    Text& caption = Find<Text>("caption");
    Action onYes;
    Action onNo;
};
