/*
 * Plays the chains. Tweens::Advance gives each sequence the frame's time, by the scaled or the
 * real clock, and Seek applies the steps which that time has reached. Ended sequences are erased
 * only after the loop, so none vanishes while its callbacks run.
 */
#include "engine/scene/Tweens.h"

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

void TweenSequence::Seek(float newTime) {
    time = newTime;
    // Both conditions are read anew each round, because a callback may add steps or stop the
    // chain.
    for (size_t i = 0; i < steps.size() && IsRunning(); ++i) {
        Step& step = *steps[i];
        if (step.isDone || time + Clock::EPSILON < step.start) continue;
        // Marked before applying, so a callback that seeks again does not repeat this step. A step
        // without length is done at once, which also avoids dividing by zero below.
        step.isDone = time + Clock::EPSILON >= step.start + step.duration;
        if (!step.target) continue;
        if (!step.apply) step.apply = step.begin(*step.target);
        step.apply(step.isDone ? 1 : Eased(step.ease, (time - step.start) / step.duration));
    }
}

void TweenSequence::Advance(float seconds) {
    Seek(time + seconds);
    // The duration is read after Seek, so steps added by a callback keep the chain going.
    isOver = isOver || time + Clock::EPSILON >= duration;
}

void TweenSequence::Complete() {
    Seek(duration);
    isOver = true;
}

std::shared_ptr<TweenSequence> Tweens::Begin(Node& owner) {
    return sequences.emplace_back(std::make_shared<TweenSequence>(TweenSequence{&owner, &owner}));
}

std::vector<std::shared_ptr<TweenSequence>> Tweens::RunningOn(const Node& owner) const {
    std::vector<std::shared_ptr<TweenSequence>> found;
    for (const auto& sequence : sequences) {
        if (sequence->IsRunning() && sequence->owner.Get() == &owner) found.push_back(sequence);
    }
    return found;
}

void Tweens::CompleteAll() {
    // Walks a copy, because callbacks may begin chains and so change the list.
    for (const auto& sequence : std::vector(Instance().sequences)) sequence->Complete();
}

void Tweens::Advance() {
    // By index, because callbacks may begin new chains; those wait for the next frame.
    for (size_t i = 0, count = sequences.size(); i < count; ++i) {
        TweenSequence& sequence = *sequences[i];
        const float seconds = sequence.isRealTime ? Clock::RealDelta() : Clock::Delta();
        if (seconds > 0) sequence.Advance(seconds);
    }
    std::erase_if(sequences, [](const auto& sequence) { return !sequence->IsRunning(); });
}
