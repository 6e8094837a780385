#pragma once

#include <functional>
#include <memory>

#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "shell/widgets/ProgressBar.h"

struct HeroPassTask;

/// One task of the season pass or, without one, the time until the next. A tap hands a finished task to the owner.
class UIHeroPassTask : public Button {
public:
    using OnTake = std::function<void(UIHeroPassTask&)>;

    void Init(std::shared_ptr<HeroPassTask> shownTask, OnTake onTakeTask);
    /// Null for an empty row.
    const std::shared_ptr<HeroPassTask>& Task() const { return task; }
    /// Counts up from the task's previous count. A row does so only once.
    void PlayAnim();
    /// Call in every frame, with the time at which new tasks come.
    void UpdateTimer(DateTime endTime);

protected:
    void Configure(Attributes& attributes) override;

private:
    void Awake() override;
    void Update() override;
    void Take();
    Routine PlayCloseAnim();

    Node& details = Find("details");
    Text& title = Find<Text>("title");
    Text& reward = Find<Text>("reward");
    ProgressBar& progress = Find<ProgressBar>("progress");
    Text& timer = Find<Text>("timer");
    Node& complete = Find("complete");
    Node& empty = Find("empty");
    Text& emptyCaption = Find<Text>("emptyCaption");

    /// Whether the row leaves once its task is taken.
    bool playAnim = false;
    std::shared_ptr<HeroPassTask> task;
    OnTake onTake;
    bool animStarted = false;
    float animTime = 0;
};
