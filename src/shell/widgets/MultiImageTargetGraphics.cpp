/*
 * Registers the node type; its one method stands in the header.
 */
#include "shell/widgets/MultiImageTargetGraphics.h"

REGISTER_NODE(MultiImageTargetGraphics);
