#pragma once

namespace bake {

class Pipeline;

/// Bakes the drawings: sprites from `art/`, and skeletons with their stills and videos from `rigs/`.
void QueueArt(Pipeline& pipeline);

}  // namespace bake
