#pragma once

#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "matchflow/tutorial/TutorialStepData.h"

/// The "tutorial" record.
struct TutorialSaveData {
    static constexpr int VERSION = 2;

    int version = 0;
    std::vector<std::string> doneSteps;

    static std::string Serialize();
    void Fields(Record& r);
};

/// Knows which lessons the player has had, and shows at most one at a time.
class Tutorial : public Service<Tutorial> {
public:
    using StepType = TutorialStepData::Type;

    Tutorial();

    /// Applies the "tutorial" record, empty at first start.
    void Init(const std::string& json);

    /// Shows the step, unless it is done, another one is showing or one that it requires is not done.
    /// A refusal is not remembered: ask again at the next occasion.
    void Show(StepType stepType, TutorialTarget target = {}, Action onDone = {});
    /// The overlay reports the player's OK. `forwardPress` runs once the step is over, so it may start the next one.
    void CompleteCurrentStep(const Action& forwardPress = {});
    /// Takes the step off the screen, if it is showing, without marking it done.
    void CancelStep(StepType stepType);
    /// Marks steps done without showing them, and saves.
    void MarkDone(const std::vector<StepType>& stepTypes);

    /// The step on screen, or null.
    const TutorialStepData* CurrentStep() const { return currentStep; }
    bool IsCurrentStep(StepType stepType) const;
    /// False for a type that has no step.
    bool IsDoneStep(StepType stepType) const;
    bool IsDone() const;
    const std::vector<TutorialStepData>& Steps() const { return steps; }
    const std::vector<std::string>& DoneSteps() const { return doneSteps; }

private:
    const TutorialStepData* FindStep(StepType stepType) const;
    bool IsDoneId(const std::string& id) const;

    std::vector<TutorialStepData> steps;
    std::vector<std::string> doneSteps;
    const TutorialStepData* currentStep = nullptr;
    Action onCurrentDone;
};
