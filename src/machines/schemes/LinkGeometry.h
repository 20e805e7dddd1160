#pragma once

#include "machines/schemes/SchemeModel.h"

namespace machines::schemes {

// The changes of a link's line offered by the object menu. Ends hooked to a
// node stay on it; the free points move.
class LinkGeometry
{
public:
    // How close a click must come to a point or a segment, in drawing units.
    static constexpr qreal reach = 5;

    // Scales the free points around the centre of the whole line.
    static void scale(const Scheme &scheme, Link &link, qreal factor);
    // Turns the free points by a right angle around the line's centre.
    static void rotate(const Scheme &scheme, Link &link, bool clockwise);
    // The line runs the other way.
    static void reverse(Link &link);

    // The break point (a point that is no end of the line) at the spot, as
    // its position in link.points; -1 when none is there.
    static int breakPointAt(const Scheme &scheme, const Link &link, const QPointF &at);
    // Where a point added at the spot goes in link.points; -1 when the spot
    // is on no segment of the line.
    static int insertionAt(const Scheme &scheme, const Link &link, const QPointF &at);

    static bool addPoint(const Scheme &scheme, Link &link, const QPointF &at);
    static bool removePoint(const Scheme &scheme, Link &link, const QPointF &at);

    // Whether the menu may change the line at all.
    static bool changeable(const Link &link) { return !link.fixedBreakPoints; }
};

} // namespace machines::schemes
