/*
 * Copies, joins and trims drawings whose links name their nodes by position in the node list, so a
 * change to that list renumbers the link ends too; a negative end is free. A fragment is itself a
 * scheme with positions counted from 0, which paste shifts past the nodes already present. A merge
 * is a paste whose offset comes from the two drawings' rectangles.
 */
#include "machines/schemes/SchemeEditing.h"

#include <QHash>

#include <algorithm>

namespace machines::schemes {

QPolygonF linePoints(const Scheme &scheme, const Link &link)
{
    QPolygonF points(link.points.begin(), link.points.end());
    if (link.from >= 0)
        points.prepend(scheme.nodes.at(link.from).rect.center());
    if (link.to >= 0)
        points.append(scheme.nodes.at(link.to).rect.center());
    return points;
}

QRectF drawingRect(const Scheme &scheme)
{
    QRectF rect;
    for (const Node &node : scheme.nodes)
        rect = rect.united(node.rect);
    for (const Link &link : scheme.links)
        for (const QPointF &point : link.points)
            rect = rect.united(QRectF(point, QSizeF(1, 1)));
    return rect;
}

Scheme fragment(const Scheme &scheme, const QList<int> &nodes, const QList<int> &links)
{
    Scheme copied;
    copied.gridSize = scheme.gridSize;
    QHash<int, int> kept;
    for (int node : nodes) {
        kept.insert(node, int(copied.nodes.size()));
        copied.nodes.append(scheme.nodes.at(node));
    }
    for (int index : links) {
        Link link = scheme.links.at(index);
        if (link.from >= 0 && !kept.contains(link.from))
            link.points.prepend(scheme.nodes.at(link.from).rect.center());
        if (link.to >= 0 && !kept.contains(link.to))
            link.points.append(scheme.nodes.at(link.to).rect.center());
        // Renumbered last, as the centres above are looked up by the old positions. With nodes {4,
        // 7}, a link from 4 to 9 ends up as 0 to -1, with the centre of 9 as its last point.
        link.from = kept.value(link.from, -1);
        link.to = kept.value(link.to, -1);
        copied.links.append(link);
    }
    return copied;
}

Added paste(Scheme &scheme, const Scheme &fragment, const QPointF &offset)
{
    Added added;
    // Must be read before the first append: the fragment's node 0 lands here.
    const int base = int(scheme.nodes.size());
    for (Node node : fragment.nodes) {
        node.rect.translate(offset);
        added.nodes.append(int(scheme.nodes.size()));
        scheme.nodes.append(node);
    }
    for (Link link : fragment.links) {
        if (link.from >= 0)
            link.from += base;
        if (link.to >= 0)
            link.to += base;
        for (QPointF &point : link.points)
            point += offset;
        added.links.append(int(scheme.links.size()));
        scheme.links.append(link);
    }
    return added;
}

Added merge(Scheme &scheme, const Scheme &other)
{
    const QRectF present = drawingRect(scheme);
    const QRectF incoming = drawingRect(other);
    // With the present bottom at 100 and a grid of 8, top is 132; incoming objects starting at y =
    // 20 then move down by 112.
    const qreal top = present.isNull() ? 0 : present.bottom() + 4 * scheme.gridSize;
    return paste(scheme, other, QPointF(0, incoming.isNull() ? top : top - incoming.top()));
}

void remove(Scheme &scheme, const QList<int> &nodes, const QList<int> &links)
{
    QList<int> gone = nodes;
    std::sort(gone.begin(), gone.end());
    // Lowers a position by the number of deleted nodes before it: with {2, 5} gone, 6 becomes 4
    // and 3 becomes 2. It needs the sorted list, with each position in it once.
    auto shift = [&gone](int index) {
        return index < 0
            ? index
            : index - int(std::lower_bound(gone.begin(), gone.end(), index) - gone.begin());
    };
    QList<Link> kept;
    for (int i = 0; i < scheme.links.size(); ++i) {
        Link link = scheme.links[i];
        if (links.contains(i) || gone.contains(link.from) || gone.contains(link.to))
            continue;
        link.from = shift(link.from);
        link.to = shift(link.to);
        kept.append(link);
    }
    // Highest first, so the positions still to be removed stay valid.
    for (auto it = gone.crbegin(); it != gone.crend(); ++it)
        scheme.nodes.removeAt(*it);
    scheme.links = kept;
}

} // namespace machines::schemes
