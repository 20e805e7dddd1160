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

} // namespace machines::schemes
