#pragma once

#include "engine/scene/Node.h"

/// Places its children left to right, centred both ways unless told otherwise.
class Row : public Node {
public:
    Row() { EditFlow().SetKind(Flow::Kind::ROW); }
};

/// Places its children top to bottom, each as wide as the column unless it has a width of its own.
class Column : public Node {
public:
    Column() { EditFlow().SetKind(Flow::Kind::COLUMN); }
};

/// Places its children in rows of `columns` equal cells.
class Grid : public Node {
public:
    Grid() { EditFlow().SetKind(Flow::Kind::GRID); }
};
