/*
 * Gives turns in the order of the lists, which may grow meanwhile: newcomers wait until the next
 * call.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/RoutineTask.h"

// These loops count by index because their bodies may append to the list.

void Scheduler::UpdateServices() {
    std::erase_if(services, [](const Entry& entry) { return !entry.service; });
    const size_t count = services.size();
    for (size_t i = 0; i < count; ++i) {
        if (!std::exchange(services[i].isStarted, true) && services[i].service) services[i].service->Start();
    }
    for (size_t i = 0; i < count; ++i) {
        if (services[i].service) services[i].service->Update();
    }
}

void Scheduler::AdvanceRoutines() {
    for (size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->Advance();
    // Erased after the loop, so that a routine which stops itself is not destroyed while it runs.
    std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}
