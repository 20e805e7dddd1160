#include "machines/schemes/SchemeArrange.h"

#include <algorithm>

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

} // namespace machines::schemes
