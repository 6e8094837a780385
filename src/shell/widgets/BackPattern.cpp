/*
 * Sizes the pattern once, at its start, to the bounds of the parent's rectangle turned by the
 * pattern's own rotation.
 */
#include "shell/widgets/BackPattern.h"

REGISTER_NODE(BackPattern);

void BackPattern::Start() {
    SetSize(Transform::From({}, Rotation(), {1, 1}).Bounds(Parent()->LocalRect()).size);
}
