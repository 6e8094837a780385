#pragma once

#include "engine/scene/Node.h"

/// A ruler along the road, with one segment for each point between two steps. It draws its marks itself, since a
/// stretch can have a hundred.
class UIProgressSegments : public Node {
public:
    int SegmentsCount() const { return segmentsCount; }
    void SetSegmentsCount(int count) { segmentsCount = count; }

private:
    void Draw(Painter& painter) override;

    int segmentsCount = 0;
};
