/*
 * Decides which lesson may be shown, hands it to the UI and records it when it ends. The
 * definitions are read in the constructor, and Init then takes the done ids from the player's
 * record. Show sets currentStep, and CompleteCurrentStep or CancelStep clears it, so a second
 * lesson can't start in between. Progress is kept as ids while callers name steps by type, and
 * FindStep leads from one to the other.
 */
#include "matchflow/tutorial/Tutorial.h"

#include <algorithm>
#include <array>

#include "core/Net.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "engine/base/Log.h"
#include "shell/UI.h"

namespace {

// Indexed by the enum's value, so the order must be that of TutorialStepData::Type: RANK is 8 in
// both. A name out of place would load its steps as another type.
constexpr std::array TYPE_NAMES{
    "LANGUAGE", "PLAY",    "MATCH", "ACCURACY", "SKILL",    "MATCH_HERO",      "VICTORY", "PROFILE",
    "RANK",     "ROMANCE", "ALBUM", "READER",   "PROGRESS", "PROGRESS_REWARD", "SQUAD",   "NOTEBOOK",
};

}  // namespace

void TutorialStepData::Fields(Record& r) {
    // The record works on the name, not the number: the current type goes in as text, and the text
    // that comes out is turned back into a type.
    std::string typeName = TYPE_NAMES.at(static_cast<size_t>(type));
    r.Required("type", typeName).Required("id", id)("requiredSteps", requiredSteps)("saveOnClick", saveOnClick);
    const auto name = std::ranges::find(TYPE_NAMES, typeName);
    if (name == TYPE_NAMES.end()) r.Fail("unknown step type " + typeName);
    type = static_cast<Type>(name - TYPE_NAMES.begin());
}

std::string TutorialSaveData::Serialize() {
    return ToJson(TutorialSaveData{VERSION, Tutorial::Instance().DoneSteps()});
}

void TutorialSaveData::Fields(Record& r) {
    r("version", version)("doneSteps", doneSteps);
}

Tutorial::Tutorial() : steps(ReadDefinition<std::vector<TutorialStepData>>("tutorial")) {}

void Tutorial::Init(const std::string& json) {
    if (json.empty()) return;
    const auto stored = FromJson<TutorialSaveData>(json);
    // Older records list the steps of another tutorial, so those players get this one in full.
    doneSteps = stored.version < TutorialSaveData::VERSION ? std::vector<std::string>() : stored.doneSteps;
}

void Tutorial::Show(StepType stepType, TutorialTarget target, Action onDone) {
    const TutorialStepData* step = FindStep(stepType);
    if (!step) return Log::Info("Tutorial \"{}\" doesn't exist", TYPE_NAMES.at(static_cast<size_t>(stepType)));
    if (currentStep || IsDoneId(step->id)) return;
    // A step without requirements passes, since all_of holds for an empty list.
    if (!std::ranges::all_of(step->requiredSteps, [this](const std::string& id) { return IsDoneId(id); })) return;

    currentStep = step;
    onCurrentDone = std::move(onDone);
    UI::Instance().ShowTutorialStep(*step, target);
}

void Tutorial::CompleteCurrentStep(const Action& forwardPress) {
    // Both fields are emptied before any callback runs. A step that forwardPress starts then keeps
    // its own onCurrentDone, and a call with no step showing does nothing.
    const TutorialStepData* step = std::exchange(currentStep, nullptr);
    if (!step) return;
    const Action onDone = std::exchange(onCurrentDone, nullptr);
    // Recorded before the callbacks, so that they can show a step which requires this one.
    if (step->saveOnClick) MarkDone({step->type});
    Run(forwardPress);
    Run(onDone);
}

void Tutorial::CancelStep(StepType stepType) {
    if (!IsCurrentStep(stepType)) return;
    // The callback is dropped without being run, as the lesson was not completed.
    onCurrentDone = nullptr;
    UI::Instance().CancelTutorialStep(*std::exchange(currentStep, nullptr));
}

void Tutorial::MarkDone(const std::vector<StepType>& stepTypes) {
    for (const StepType stepType : stepTypes) {
        const TutorialStepData* step = FindStep(stepType);
        if (step && !IsDoneId(step->id)) doneSteps.push_back(step->id);
    }
    // Sent even when no id was added.
    Net::Instance().UpdateUserData({{"tutorial", TutorialSaveData::Serialize()}});
}

bool Tutorial::IsCurrentStep(StepType stepType) const {
    return currentStep && currentStep->type == stepType && !IsDoneId(currentStep->id);
}

bool Tutorial::IsDoneStep(StepType stepType) const {
    const TutorialStepData* step = FindStep(stepType);
    return step && IsDoneId(step->id);
}

bool Tutorial::IsDone() const {
    return std::ranges::all_of(steps, [this](const TutorialStepData& step) { return IsDoneId(step.id); });
}

const TutorialStepData* Tutorial::FindStep(StepType stepType) const {
    // The first step of a type wins. The pointer leads into steps, which must not change while
    // currentStep holds it.
    const auto step = std::ranges::find(steps, stepType, &TutorialStepData::type);
    return step == steps.end() ? nullptr : &*step;
}

bool Tutorial::IsDoneId(const std::string& id) const {
    return std::ranges::count(doneSteps, id) > 0;
}
