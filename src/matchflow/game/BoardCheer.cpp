/*
 * Runs a cheer in two steps: Restart clears the last one, then Queue adds captioned animations.
 */
#include "matchflow/game/BoardCheer.h"

void BoardCheer::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("timer", timer);
}

void BoardCheer::Restart() {
    SetActive(true);
    anim.ClearTrack();
    // A pending Hide from the last cheer would cut this one short.
    StopAllRoutines();
    After(timer, [this] { Hide(); });
}

void BoardCheer::Queue(const std::string& animation, const std::string& textKey) {
    anim.Queue(animation, false, [this, textKey] {
        caption.SetKey(textKey);
        caption.PlayClip("cheer");
    });
}
