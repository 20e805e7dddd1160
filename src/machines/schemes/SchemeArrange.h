#pragma once

#include "machines/schemes/SchemeModel.h"

namespace machines::schemes {

// How the align dialog lines selected nodes up, on each axis.
enum class Align { NoChange, Starts, Centers, Ends, SpaceEqually };
// How the size dialog makes selected nodes alike, on each axis.
enum class Resize { NoChange, Smallest, Largest };

// Lines the nodes up: starts and ends on the outermost node, centres on the
// first node's centre; space equally keeps the outer two and spreads the
// others with equal gaps between them.
void align(Scheme &scheme, const QList<int> &nodes, Align horizontal, Align vertical);
// Shrinks or grows the nodes to the smallest or largest among them; each
// node keeps its top left corner.
void resize(Scheme &scheme, const QList<int> &nodes, Resize horizontal, Resize vertical);

// Moves the nodes to the top of the stacking order (front) or its bottom,
// keeping their order among themselves; links keep their ends. Answers the
// nodes' new positions.
QList<int> restack(Scheme &scheme, const QList<int> &nodes, bool front);

// The eight handles around a selected node, clockwise from the top left.
enum class Handle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
// The node's rectangle with that handle dragged to the spot; the opposite
// sides stay, and no side comes closer than minimum to its opposite.
QRectF dragHandle(const QRectF &rect, Handle handle, const QPointF &to, qreal minimum);
// The handle's spot on the rectangle.
QPointF handlePoint(const QRectF &rect, Handle handle);
// The spot on the nearest grid point.
QPointF snapToGrid(const QPointF &point, int grid);

} // namespace machines::schemes
