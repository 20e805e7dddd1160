#include "machines/schemes/SchemeArrange.h"

#include <algorithm>
#include <cmath>

namespace machines::schemes {

namespace {

// One axis of a rectangle, so both axes share the rules.
struct Axis
{
    qreal (QRectF::*start)() const;
    qreal (QRectF::*length)() const;
    void (QRectF::*moveStart)(qreal);
    void (QRectF::*setLength)(qreal);
};

const Axis horizontalAxis{&QRectF::left, &QRectF::width, &QRectF::moveLeft, &QRectF::setWidth};
const Axis verticalAxis{&QRectF::top, &QRectF::height, &QRectF::moveTop, &QRectF::setHeight};

void alignOn(const Axis &axis, Scheme &scheme, const QList<int> &nodes, Align how)
{
    if (how == Align::NoChange || nodes.size() < 2)
        return;
    auto rect = [&](int node) -> QRectF & { return scheme.nodes[node].rect; };
    auto start = [&](int node) { return (rect(node).*axis.start)(); };
    auto end = [&](int node) { return start(node) + (rect(node).*axis.length)(); };
    switch (how) {
    case Align::Starts: {
        qreal first = start(nodes.first());
        for (int node : nodes)
            first = std::min(first, start(node));
        for (int node : nodes)
            (rect(node).*axis.moveStart)(first);
        break;
    }
    case Align::Ends: {
        qreal last = end(nodes.first());
        for (int node : nodes)
            last = std::max(last, end(node));
        for (int node : nodes)
            (rect(node).*axis.moveStart)(last - (rect(node).*axis.length)());
        break;
    }
    case Align::Centers: {
        const qreal centre = (start(nodes.first()) + end(nodes.first())) / 2;
        for (int node : nodes)
            (rect(node).*axis.moveStart)(centre - (rect(node).*axis.length)() / 2);
        break;
    }
    case Align::SpaceEqually: {
        QList<int> ordered = nodes;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](int a, int b) { return start(a) < start(b); });
        qreal lengths = 0;
        for (int node : ordered)
            lengths += (rect(node).*axis.length)();
        const qreal span = end(ordered.last()) - start(ordered.first());
        const qreal gap = (span - lengths) / (ordered.size() - 1);
        qreal next = start(ordered.first());
        for (int node : ordered) {
            (rect(node).*axis.moveStart)(next);
            next += (rect(node).*axis.length)() + gap;
        }
        break;
    }
    case Align::NoChange: break;
    }
}

void resizeOn(const Axis &axis, Scheme &scheme, const QList<int> &nodes, Resize how)
{
    if (how == Resize::NoChange || nodes.isEmpty())
        return;
    auto length = [&](int node) { return (scheme.nodes[node].rect.*axis.length)(); };
    qreal wanted = length(nodes.first());
    for (int node : nodes)
        wanted = how == Resize::Smallest ? std::min(wanted, length(node))
                                         : std::max(wanted, length(node));
    for (int node : nodes)
        (scheme.nodes[node].rect.*axis.setLength)(wanted);
}

} // namespace

void align(Scheme &scheme, const QList<int> &nodes, Align horizontal, Align vertical)
{
    alignOn(horizontalAxis, scheme, nodes, horizontal);
    alignOn(verticalAxis, scheme, nodes, vertical);
}

void resize(Scheme &scheme, const QList<int> &nodes, Resize horizontal, Resize vertical)
{
    resizeOn(horizontalAxis, scheme, nodes, horizontal);
    resizeOn(verticalAxis, scheme, nodes, vertical);
}

QList<int> restack(Scheme &scheme, const QList<int> &nodes, bool front)
{
    QList<int> moved;
    QList<int> others;
    for (int i = 0; i < scheme.nodes.size(); ++i)
        (nodes.contains(i) ? moved : others).append(i);
    const QList<int> order = front ? others + moved : moved + others;
    QList<int> newIndex(scheme.nodes.size());
    QList<Node> restacked;
    for (int old : order) {
        newIndex[old] = int(restacked.size());
        restacked.append(scheme.nodes[old]);
    }
    scheme.nodes = restacked;
    for (Link &link : scheme.links) {
        if (link.from >= 0)
            link.from = newIndex[link.from];
        if (link.to >= 0)
            link.to = newIndex[link.to];
    }
    QList<int> positions;
    for (int old : moved)
        positions.append(newIndex[old]);
    return positions;
}

QRectF dragHandle(const QRectF &rect, Handle handle, const QPointF &to, qreal minimum)
{
    QRectF result = rect;
    const bool left =
        handle == Handle::TopLeft || handle == Handle::Left || handle == Handle::BottomLeft;
    const bool right =
        handle == Handle::TopRight || handle == Handle::Right || handle == Handle::BottomRight;
    const bool top =
        handle == Handle::TopLeft || handle == Handle::Top || handle == Handle::TopRight;
    const bool bottom =
        handle == Handle::BottomLeft || handle == Handle::Bottom || handle == Handle::BottomRight;
    if (left)
        result.setLeft(std::min(to.x(), rect.right() - minimum));
    if (right)
        result.setRight(std::max(to.x(), rect.left() + minimum));
    if (top)
        result.setTop(std::min(to.y(), rect.bottom() - minimum));
    if (bottom)
        result.setBottom(std::max(to.y(), rect.top() + minimum));
    return result;
}

QPointF handlePoint(const QRectF &rect, Handle handle)
{
    const QPointF c = rect.center();
    switch (handle) {
    case Handle::TopLeft: return rect.topLeft();
    case Handle::Top: return {c.x(), rect.top()};
    case Handle::TopRight: return rect.topRight();
    case Handle::Right: return {rect.right(), c.y()};
    case Handle::BottomRight: return rect.bottomRight();
    case Handle::Bottom: return {c.x(), rect.bottom()};
    case Handle::BottomLeft: return rect.bottomLeft();
    case Handle::Left: break;
    }
    return {rect.left(), c.y()};
}

QPointF snapToGrid(const QPointF &point, int grid)
{
    if (grid <= 0)
        return point;
    return {std::round(point.x() / grid) * grid, std::round(point.y() / grid) * grid};
}

} // namespace machines::schemes
