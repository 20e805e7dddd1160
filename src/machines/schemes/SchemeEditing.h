#pragma once

#include "machines/schemes/SchemeModel.h"

#include <QPolygonF>

namespace machines::schemes {

// The nodes and links a paste or a merge added, by their new positions.
struct Added
{
    QList<int> nodes;
    QList<int> links;
};

// The selected objects as a drawing of their own (the clipboard's content):
// links keep the nodes that came along; an end whose node stayed behind
// becomes a free end where that node's centre was.
Scheme fragment(const Scheme &scheme, const QList<int> &nodes, const QList<int> &links);
// Appends the fragment's objects shifted by offset.
Added paste(Scheme &scheme, const Scheme &fragment, const QPointF &offset);
// Appends another drawing's objects four grid steps below the present ones.
Added merge(Scheme &scheme, const Scheme &other);
// Deletes the nodes and links; a link to a deleted node goes with it, the
// others keep their nodes.
void remove(Scheme &scheme, const QList<int> &nodes, const QList<int> &links);

// The whole line of a link: its start node's centre, its points, its end
// node's centre.
QPolygonF linePoints(const Scheme &scheme, const Link &link);
QRectF drawingRect(const Scheme &scheme);

} // namespace machines::schemes
