#pragma once

namespace bake {

class Pipeline;

/// Queues a task for every clip under `sound/`.
void QueueSound(Pipeline& pipeline);

}  // namespace bake
