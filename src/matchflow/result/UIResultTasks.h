#pragma once

#include "engine/ui/ScrollView.h"
#include "seasonpass/HeroPassTask.h"

class UIHeroPassTask;

/// The season-pass tasks that the match advanced, one to a page. The pages turn by themselves until touched.
class UIResultTasks : public ScrollView {
public:
    /// Without a task, it hides.
    void Init(const HeroPassTasks& updated);
    /// Reports the hero points that were collected here, in one go, and drops the cards.
    void Finish();

private:
    void Awake() override;
    void Update() override;

    Routine TurnPages();
    void OnTaskClick(const UIHeroPassTask& card);

    std::vector<UIHeroPassTask*> tasks;
    RoutineHandle turning;
    int collectedHeroPoints = 0;
};
