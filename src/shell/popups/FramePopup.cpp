/*
 * Shows a text as a question or a notice, and runs the callback of the chosen answer after `Close`
 * succeeds.
 */
#include "shell/popups/FramePopup.h"

#include "engine/ui/Image.h"

REGISTER_NODE(FramePopup);

void FramePopup::Awake() {
    Bind("btnYes", [this] { Answer(onYes); });
    Bind("btnNo", [this] { Answer(onNo); });
    Bind("btnOk", [this] { Answer(onNo); });
}

void FramePopup::Init(const std::string& text, Action onOk) {
    // Stores `onOk` as both answers, so that OK and the back key run the same callback. This call
    // also turns the question on, which the next line undoes.
    Init(text, onOk, onOk);
    SetQuestion(false);
}

void FramePopup::Init(const std::string& text, Action yes, Action no) {
    onYes = std::move(yes);
    onNo = std::move(no);
    caption.SetText(text);
    SetQuestion(true);
}

void FramePopup::SetQuestion(bool isQuestion) {
    Find("question").SetActive(isQuestion);
    Find("notice").SetActive(!isQuestion);
    Find<Image>("emblem").SetSprite(isQuestion ? "icons/help" : "icons/info");
}

void FramePopup::Answer(Action answer) {
    if (Close()) Run(answer);
}
