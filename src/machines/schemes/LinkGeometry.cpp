#include "machines/schemes/LinkGeometry.h"

#include "machines/schemes/SchemeEditing.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace machines::schemes {

namespace {

QPointF lineCentre(const Scheme &scheme, const Link &link)
{
    return linePoints(scheme, link).boundingRect().center();
}

qreal distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const qreal length = QPointF::dotProduct(ab, ab);
    const qreal t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

// The first position in link.points that is a point of the line's middle.
int firstBreak(const Link &link)
{
    return link.from >= 0 ? 0 : 1;
}

} // namespace

void LinkGeometry::scale(const Scheme &scheme, Link &link, qreal factor)
{
    const QPointF centre = lineCentre(scheme, link);
    for (QPointF &point : link.points)
        point = centre + (point - centre) * factor;
}

void LinkGeometry::rotate(const Scheme &scheme, Link &link, bool clockwise)
{
    // The drawing's y grows downwards, so a clockwise turn takes right to down.
    const QPointF centre = lineCentre(scheme, link);
    for (QPointF &point : link.points) {
        const QPointF d = point - centre;
        point = centre + (clockwise ? QPointF(-d.y(), d.x()) : QPointF(d.y(), -d.x()));
    }
}

void LinkGeometry::reverse(Link &link)
{
    std::swap(link.from, link.to);
    std::reverse(link.points.begin(), link.points.end());
}

int LinkGeometry::breakPointAt(const Scheme &, const Link &link, const QPointF &at)
{
    const int first = firstBreak(link);
    const int last = int(link.points.size()) - (link.to >= 0 ? 1 : 2);
    for (int i = first; i <= last; ++i)
        if (QLineF(link.points[i], at).length() <= reach)
            return i;
    return -1;
}

int LinkGeometry::insertionAt(const Scheme &scheme, const Link &link, const QPointF &at)
{
    const QPolygonF line = linePoints(scheme, link);
    int best = -1;
    qreal nearest = reach;
    for (int i = 0; i + 1 < line.size(); ++i) {
        const qreal distance = distanceToSegment(at, line[i], line[i + 1]);
        if (distance <= nearest) {
            nearest = distance;
            best = i;
        }
    }
    if (best < 0)
        return -1;
    // Segment i ends at line point i + 1; the line starts with the start node's centre.
    return best + 1 - (link.from >= 0 ? 1 : 0);
}

bool LinkGeometry::addPoint(const Scheme &scheme, Link &link, const QPointF &at)
{
    if (link.fixedBreakPoints)
        return false;
    const int position = insertionAt(scheme, link, at);
    if (position < 0)
        return false;
    link.points.insert(position, at);
    return true;
}

bool LinkGeometry::removePoint(const Scheme &scheme, Link &link, const QPointF &at)
{
    if (link.fixedBreakPoints)
        return false;
    const int position = breakPointAt(scheme, link, at);
    if (position < 0)
        return false;
    link.points.removeAt(position);
    return true;
}

} // namespace machines::schemes
