/*
 * Runs the notebook, which offers one task at a time and pays for it with gifts. Restart opens a
 * new window: it fills a pool from the definitions, draws the first task from it and sets the time
 * at which Update will restart again. Matches and level-ups advance the task, and TakeTask pays it
 * and draws the next from what is left in the pool. Until the notebook lesson is done, Restart
 * puts a tutorial task in place of the drawn one. Init must run before Update has any effect.
 */
#include "seasonpass/notebook/Notebook.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "match/GamePlay.h"
#include "match/players/Player.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "shop/gifts/Giftbox.h"

namespace {

/// What the first chat asks for.
constexpr const char* TUTORIAL_GIFTS[] = {"gift_1", "gift_2", "gift_22"};

/// Records keep a task's type as a number; the definitions name it.
struct NamedTaskData : NotebookTask::Data {
    void Fields(Record& r) {
        r.Named("type", type, NotebookTask::TYPE_NAMES).Required("values", values);
        if (values.empty()) r.Fail("a task needs a goal");
    }
};

struct Definition {
    int maxTasksInPool = 0;
    std::vector<NamedTaskData> tasks;

    void Fields(Record& r) {
        r("maxTasksInPool", maxTasksInPool)("tasks", tasks);
        // Refusing an empty list here is what lets Restart use the first definition without a
        // check.
        if (maxTasksInPool < 1 || tasks.empty()) r.Fail("the notebook needs a task to draw");
    }
};

bool IsTutorialDone() {
    return Tutorial::Instance().IsDoneStep(Tutorial::StepType::NOTEBOOK);
}

Giftbox::Gifts GrantTutorialGifts() {
    Giftbox::Gifts gifts;
    for (const char* id : TUTORIAL_GIFTS) {
        // An id without gift data is skipped, so the list can be shorter than the table.
        if (const GiftData* gift = GameData::Instance().FindGift(id)) gifts.push_back(gift);
    }
    Giftbox::AddItems(gifts);
    return gifts;
}

}  // namespace

std::string NotebookSaveData::Serialize() {
    return ToJson(Notebook::Instance().state);
}

void NotebookSaveData::Fields(Record& r) {
    r("version", version)("Tasks", tasks)("tasksPool", tasksPool)("PurgeTime", purgeTime);
}

void Notebook::TitleData::Fields(Record& r) {
    r("rewards", rewards);
}

void Notebook::Prize::Show() const {
    // The flag is copied into the callback because the prize may be gone by the time the screen
    // closes.
    UI::Instance().ShowChestOpen(gifts, false, [isTutorial = isTutorial] {
        if (!isTutorial) return;
        // The notebook would cover the button that the next lesson points at.
        UI::Instance().ShowMain();
        Tutorial::Instance().Show(Tutorial::StepType::ROMANCE, &UI::Instance().MessengerButton());
    });
}

Notebook::Notebook() {
    const auto definition = ReadDefinition<Definition>("notebook");
    // Copies only the base part of each entry; the name-reading Fields matters just for the
    // definition file.
    tasksData.assign(definition.tasks.begin(), definition.tasks.end());
    maxTasksInPool = definition.maxTasksInPool;
}

void Notebook::InitTitleData(const std::string& json) {
    data = FromJson<TitleData>(json);
    reward = {"giftbox", 0};
}

void Notebook::Init(const std::string& json) {
    state = json.empty() ? NotebookSaveData() : FromJson<NotebookSaveData>(json);
    const bool isCurrent = state.version >= NotebookSaveData::VERSION;
    // An older record is dropped whole. With a purge time of now and no tasks, the first Update
    // after the clock has moved on restarts the notebook.
    if (!isCurrent) state = {NotebookSaveData::VERSION, {}, {}, UserData::Time()};

    // A purge time beyond the current daily limit, or more than one task, does not fit the present
    // rules, so such a state is replaced.
    const bool isStale = state.purgeTime > UserData::Instance().DailyLimitEndTime() || Count(state.tasks) > 1;
    if ((isCurrent && isStale) || !IsTutorialDone()) Restart();
    isInitialized = true;
}

void Notebook::Save() const {
    Net::Instance().UpdateUserData({{"notebook", NotebookSaveData::Serialize()}});
}

void Notebook::Update() {
    // Without the flag, the default state could be restarted and saved before the player's record
    // has been read.
    if (isInitialized && state.purgeTime < UserData::Time()) Restart();
}

bool Notebook::HasReward() const {
    return std::ranges::any_of(state.tasks, &Task::CanCollectReward);
}

void Notebook::Restart() {
    // The lesson's job keeps what the player has done of it, across a relaunch or a new window.
    std::shared_ptr<Task> lesson;
    if (!state.tasks.empty() && state.tasks.front()->isTutorial && !state.tasks.front()->isTaken) {
        lesson = state.tasks.front();
    }
    state.purgeTime = UserData::Instance().DailyLimitEndTime();
    // The pool must be filled first, since RefreshTasks draws from it.
    RefreshTasksPool();
    RefreshTasks();
    Save();
    if (!IsTutorialDone())
        state.tasks = {lesson ? lesson : std::make_shared<Task>(Task::Draw(tasksData.front(), reward, true))};
    onTasksUpdate();
}

void Notebook::RefreshTasksPool() {
    std::vector<Task::Data>& pool = state.tasksPool;
    pool.clear();
    std::vector<Task::Data> candidates = tasksData;
    while (Count(pool) < maxTasksInPool && !candidates.empty()) {
        // Take removes what it returns, so the loop ends. Dropped repeats can leave the pool below
        // its maximum: two accuracy tasks drawn before one plain task give a pool of 2, even if 3
        // are allowed.
        const Task::Data drawn = Random::Take(candidates);
        // One accuracy task a window is enough, unless there is nothing else left to draw.
        const bool isRepeat = drawn.IsAccuracy() && std::ranges::any_of(pool, &Task::Data::IsAccuracy);
        if (!isRepeat || candidates.empty()) pool.push_back(drawn);
    }
}

void Notebook::RefreshTasks() {
    state.tasks.clear();
    // Once the pool is used up there is no task until the next Restart.
    if (state.tasksPool.empty()) return;
    state.tasks.push_back(std::make_shared<Task>(Task::Draw(Random::Take(state.tasksPool), reward, false)));
}

std::optional<Notebook::Prize> Notebook::TakeTask(const Task& task) {
    // Matches by address, so a screen that still holds an earlier task gets nothing for it.
    if (state.tasks.empty() || state.tasks.front().get() != &task || !task.CanCollectReward()) return std::nullopt;
    state.tasks.front()->isTaken = true;
    // The prize is built before RefreshTasks, which clears the list and may destroy the object
    // that task refers to.
    const Prize prize{task.isTutorial ? GrantTutorialGifts() : Giftbox::Open(), task.isTutorial};
    RefreshTasks();
    Save();
    onTasksUpdate();
    return prize;
}

void Notebook::UpdateTasks(bool isVictory) {
    if (state.tasks.empty()) return;
    for (const auto& task : state.tasks) task->CountMatch(GamePlay::Instance().Player1().Stats(), isVictory);
    Save();
}

void Notebook::UpdateLevelTask() {
    const auto task = std::ranges::find(state.tasks, Task::Type::LEVEL_UP, &Task::type);
    if (task == state.tasks.end()) return;
    (*task)->AddCount(1);
    // Writes the record only when the count has actually moved.
    if ((*task)->count > (*task)->prevCount) Save();
}
