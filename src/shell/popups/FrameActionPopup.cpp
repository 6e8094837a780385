/*
 * Handles the banners' two ways out: OK closes and then runs `onOk`, while the back key closes and
 * moves the popup queue on.
 */
#include "shell/popups/FrameActionPopup.h"

#include "shell/UI.h"

REGISTER_NODE(FrameActionPopup);
REGISTER_NODE(FrameChristmasPopup);
REGISTER_NODE(FrameHintPopup);

void FrameActionPopup::Awake() {
    Bind("btnOk", [this] {
        Close();
        RunOnce(onOk);
    });
}

void FrameActionPopup::Init(Action ok, Action closed) {
    onOk = std::move(ok);
    onClose = std::move(closed);
}

void FrameActionPopup::OnBackPressed() {
    // Only a call that really closes the popup may advance the queue.
    if (Close()) UI::Instance().MovePopupsQueue();
}

void FrameChristmasPopup::InitSkin(Action onDone) {
    Init(std::move(onDone), {});
    Find("captionCommon").SetActive(false);
    Find("skin").SetActive(true);
}

bool FrameHintPopup::OnPointerClick(const PointerEvent&) {
    Close();
    return true;
}
