/*
 * Mirrors the local cauldron's task: clears move the progress bar, and a spell brings in the next
 * colours along with its effect.
 */
#include "matchflow/events/widgets/UIGameCauldron.h"

#include "core/definitions/ElementData.h"

REGISTER_NODE(UIGameCauldron);

void UIGameCauldron::Init() {
    mode->onProgress.Resubscribe(*this, [this] { UpdateTask(); });
    mode->onSpell.Resubscribe(*this, [this](TrialMagic::Spell spell) { PlaySpell(spell); });
    effectAnim.SetActive(false);
    anim.Play("idle", true);
    SetTask();
}

void UIGameCauldron::SetTask() {
    const TrialMagic::Task& task = mode->tasks.local;
    anim.SetSkin(task.element->animNameSuffix);
    progress.Find("fill").SetColor(task.element->statColor);
    element.SetSprite(task.element->sprite);
    nextElement.SetSprite(task.nextElement->sprite);
    UpdateTask();
}

void UIGameCauldron::UpdateTask() {
    const TrialMagic::Task& task = mode->tasks.local;
    // Clears can overshoot the goal, so 12 of 10 is shown as 10 of 10.
    progress.SetCount(std::min(task.count, task.goal), task.goal);
}

void UIGameCauldron::PlaySpell(TrialMagic::Spell spell) {
    // The mode has moved on to the next task by now, so the new colours go in before the lid
    // opens.
    SetTask();
    anim.Play("open");
    anim.Queue("idle", true);
    effectAnim.SetActive(true);
    // The effects are numbered from 1: GEYSER plays "effect1", FLOOD "effect4".
    effectAnim.Play("effect" + std::to_string(static_cast<int>(spell) + 1), false,
                    [this] { effectAnim.SetActive(false); });
}
