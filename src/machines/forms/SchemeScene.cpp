/*
 * Draws a scheme as graphics items and turns mouse work into changes of it or into signals.
 * SchemeScene owns the scheme; NodeItem and LinkItem hold an index and read their object from it
 * each time, so after objects are added, removed or reordered rebuild() must make the items anew.
 * A dragged node reports its new place through nodeMoved or nodeResized, which write the scheme,
 * let the links follow and send modified(). The mode decides whether a left press selects and
 * drags, asks for a new node or starts a link. SchemeView adds the zoom.
 */
#include "machines/forms/SchemeScene.h"

#include "machines/schemes/SchemeArrange.h"
#include "machines/schemes/SchemeEditing.h"

#include <QGraphicsItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace machines {

using schemes::FillStyle;
using schemes::Handle;
using schemes::LineStyle;
using schemes::Link;
using schemes::Node;
using schemes::Shape;

namespace {

// An item carries one of the two keys: the key tells a node from a link and its value is the
// index. The casts to NodeItem and LinkItem rest on this.
constexpr int nodeIndexKey = 0;
constexpr int linkIndexKey = 1;
constexpr qreal handleSize = 6;
constexpr qreal smallestNode = 8;

// The corners lie on the ellipse inside rect, starting at the top, because y grows downwards, and
// going clockwise. Six corners in a 100 by 100 square at the origin start at (50, 0) and go on to
// about (93, 25). The polygon is left open; shapePath closes it.
QPolygonF regular(const QRectF &rect, int corners)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / corners;
        polygon << QPointF(rect.center().x() + rect.width() / 2 * std::cos(angle),
                           rect.center().y() + rect.height() / 2 * std::sin(angle));
    }
    return polygon;
}

QFont qtFont(const schemes::Font &font)
{
    QFont result(font.family.isEmpty() ? QFont().family() : font.family);
    result.setPointSize(font.size);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

Qt::PenStyle qtPenStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Clear: return Qt::NoPen;
    case LineStyle::Solid:
    case LineStyle::InsideFrame: break;
    }
    return Qt::SolidLine;
}

QPen qtPen(const schemes::Pen &pen)
{
    // Qt draws a pen of width 0 as a thin line, so no line has to be asked for outright.
    if (pen.width == 0 || !pen.color.isValid())
        return QPen(Qt::NoPen);
    return QPen(QBrush(pen.color), pen.width, qtPenStyle(pen.style));
}

QBrush qtBrush(const QColor &color, FillStyle fill)
{
    if (!color.isValid())
        return Qt::NoBrush;
    // Indexed by the number of the FillStyle, so the order must match that enum, and a value past
    // 7 would read outside the table.
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(color, styles[int(fill)]);
}

// A line of five points has three breakpoints, the two ends not counted; an empty line gives 0 and
// not -2. An end with a negative node index is free and gets no "Hooked".
QString linkTip(const schemes::Scheme &scheme, const Link &link)
{
    const QPolygonF line = schemes::linePoints(scheme, link);
    auto point = [](const QPointF &p) {
        return u"(%1, %2)"_s.arg(qRound(p.x())).arg(qRound(p.y()));
    };
    const QPointF first = line.isEmpty() ? QPointF() : line.first();
    const QPointF last = line.isEmpty() ? QPointF() : line.last();
    return SchemeScene::tr("Link: %1").arg(link.text) + u'\n'
        + SchemeScene::tr("Startpoint at: %1 %2")
              .arg(point(first), link.from >= 0 ? SchemeScene::tr("Hooked") : QString())
        + u'\n'
        + SchemeScene::tr("Endpoint at: %1 %2")
              .arg(point(last), link.to >= 0 ? SchemeScene::tr("Hooked") : QString())
        + u'\n'
        + SchemeScene::tr("Breakpoints Count: %1").arg(std::max<qsizetype>(0, line.size() - 2));
}

// Clockwise from the top left. A press tests them in this order, so where handles overlap on a
// small node the earlier one wins.
constexpr Handle handles[] = {Handle::TopLeft,    Handle::Top,         Handle::TopRight,
                              Handle::Right,      Handle::BottomRight, Handle::Bottom,
                              Handle::BottomLeft, Handle::Left};

// A node's box, drawn from its own top left corner: the item's position places it, while the size
// is read from the scheme.
class NodeItem : public QGraphicsItem
{
public:
    NodeItem(SchemeScene &scene, int index)
        : m_scene(scene)
        , m_index(index)
    {
        setData(nodeIndexKey, index);
        // Needed for itemChange to hear of moves. The setPos below already gets there;
        // m_rebuilding keeps it from counting as an edit.
        setFlag(ItemSendsGeometryChanges);
        setPos(node().rect.topLeft());
        setToolTip(node().hint);
        // Decoded once here and not at each paint. Empty or unreadable bytes give a null image,
        // which paint skips.
        m_picture = QImage::fromData(node().background);
    }

    const Node &node() const { return m_scene.scheme().nodes.at(m_index); }
    void restyle()
    {
        prepareGeometryChange();
        // The transparent variant takes the picture away without photos.
        if (node().background.isEmpty())
            m_picture = QImage();
    }

    QRectF boundingRect() const override
    {
        // Outline and handles reach half their width outside the box, so a full width leaves room
        // to spare. A pen of 3 gives 6, a pen of 10 gives 10.
        const qreal margin = std::max<qreal>(node().pen.width, handleSize);
        return QRectF(QPointF(), node().rect.size()).adjusted(-margin, -margin, margin, margin);
    }

    QPainterPath shape() const override
    {
        // The clickable area. The handles stick out of the outline, so a selected node counts them
        // in; otherwise a press on the outer part would miss the node.
        QPainterPath path = shapePath(node().shape, QRectF(QPointF(), node().rect.size()));
        if (isSelected())
            for (Handle handle : handles)
                path.addRect(handleRect(handle));
        return path;
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const Node &n = node();
        const QRectF rect(QPointF(), n.rect.size());
        const QPainterPath outline = shapePath(n.shape, rect);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(
            outline, n.fill == FillStyle::Clear ? QBrush(Qt::NoBrush) : qtBrush(n.brush, n.fill));
        if (!m_picture.isNull() && n.showBackground) {
            // Percent of the box: in a box 200 wide, 10 on the left and 25 on the right leave the
            // picture from 20 to 150.
            const schemes::Margins &m = n.backgroundMargins;
            const QRectF target =
                rect.adjusted(rect.width() * m.left / 100.0, rect.height() * m.top / 100.0,
                              -rect.width() * m.right / 100.0, -rect.height() * m.bottom / 100.0);
            painter->save();
            painter->setClipPath(outline);
            painter->drawImage(target, m_picture);
            // Takes the clip off again, so the outline drawn over the picture is not cut to its
            // inner half.
            painter->restore();
        }
        painter->setPen(qtPen(n.pen));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(outline);
        if (n.showCaption) {
            painter->setFont(qtFont(n.font));
            painter->setPen(n.font.color);
            painter->drawText(rect.adjusted(n.margin, n.margin, -n.margin, -n.margin),
                              int(n.alignment) | Qt::TextWordWrap, n.text);
        }
        if (isSelected()) {
            const QColor marker = m_scene.scheme().markerColor;
            painter->setPen(QPen(marker, 0));
            painter->setBrush(marker);
            for (Handle handle : handles)
                painter->drawRect(handleRect(handle));
        }
    }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        // The answer replaces the asked position, so with snapping on a dragged node moves from
        // grid point to grid point. The scheme is written only after the move.
        if (change == ItemPositionChange)
            return m_scene.snapped(value.toPointF());
        if (change == ItemPositionHasChanged)
            m_scene.nodeMoved(m_index, value.toPointF());
        return QGraphicsItem::itemChange(change, value);
    }

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        m_resizing.reset();
        // A press on a handle is kept from the base class, which would start a move of the node.
        // The node must be selected before, so the first click selects and a later one can resize.
        if (event->button() == Qt::LeftButton && isSelected() && resizable())
            for (Handle handle : handles)
                if (handleRect(handle).contains(event->pos())) {
                    m_resizing = handle;
                    event->accept();
                    return;
                }
        QGraphicsItem::mousePressEvent(event);
    }

    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (!m_resizing) {
            QGraphicsItem::mouseMoveEvent(event);
            return;
        }
        const QRectF rect = schemes::dragHandle(node().rect, *m_resizing,
                                                m_scene.snapped(event->scenePos()), smallestNode);
        // boundingRect reads the scheme, so the scene has to be told before the rectangle changes.
        // The new rectangle is stored before setPos, so nodeMoved finds the corner already in
        // place and sends no second modified(), unless snapping shifts it.
        prepareGeometryChange();
        m_scene.nodeResized(m_index, rect);
        setPos(rect.topLeft());
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        m_resizing.reset();
        QGraphicsItem::mouseReleaseEvent(event);
    }

private:
    bool resizable() const
    {
        return m_scene.editable() && m_scene.mode() == SchemeScene::Mode::Edit && node().resizable
            && !m_scene.scheme().lockNodes;
    }

    QRectF handleRect(Handle handle) const
    {
        const QPointF at = schemes::handlePoint(QRectF(QPointF(), node().rect.size()), handle);
        return QRectF(at - QPointF(handleSize / 2, handleSize / 2), QSizeF(handleSize, handleSize));
    }

    SchemeScene &m_scene;
    int m_index;
    QImage m_picture;
    std::optional<Handle> m_resizing;
};

// A link's line. The item stays at the scene's origin and works in scene coordinates, so it has no
// position to keep in step with the nodes.
class LinkItem : public QGraphicsItem
{
public:
    LinkItem(SchemeScene &scene, int index)
        : m_scene(scene)
        , m_index(index)
    {
        setData(linkIndexKey, index);
        // Below the nodes, which lie at 0, so where they overlap the node covers the link and gets
        // the click.
        setZValue(-1);
        follow();
    }

    const Link &link() const { return m_scene.scheme().links.at(m_index); }
    QPolygonF line() const { return schemes::linePoints(m_scene.scheme(), link()); }

    QRectF boundingRect() const override
    {
        // Room for what is drawn beside the line. Three times the size is an arrow's length: sizes
        // 4 and 2 with a spacing of -10 give 12 + 12 + 10 + 40 = 74.
        const qreal reach =
            12 + 3 * std::max(link().beginSize, link().endSize) + std::abs(link().textSpacing) + 40;
        return line().boundingRect().adjusted(-reach, -reach, reach, reach);
    }

    // An end node moved or the link changed.
    void follow()
    {
        prepareGeometryChange();
        setToolTip(linkTip(m_scene.scheme(), link()));
    }

    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addPolygon(line());
        QPainterPathStroker stroker;
        // A thin line is hard to hit, so its clickable strip is at least 6 wide: a pen of 1 gives
        // 6, a pen of 5 gives 9.
        stroker.setWidth(std::max(6, link().pen.width + 4));
        return stroker.createStroke(path);
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const Link &l = link();
        const QPolygonF points = line();
        // The arrows and textSpot take at least one segment for granted.
        if (points.size() < 2)
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(qtPen(l.pen));
        painter->drawPolyline(points);
        QPen head = painter->pen();
        head.setStyle(Qt::SolidLine);
        painter->setPen(head);
        painter->setBrush(l.arrowColor);
        // The head at the start points outwards, so its direction runs from the second point to
        // the first.
        arrow(*painter, points[1], points[0], l.beginArrow, l.beginSize);
        arrow(*painter, points[points.size() - 2], points.last(), l.endArrow, l.endSize);
        if (l.showCaption && !l.text.isEmpty()) {
            painter->setFont(qtFont(l.font));
            painter->setPen(l.font.color);
            painter->drawText(textSpot(points), l.text);
        }
        if (isSelected()) {
            const QColor marker = m_scene.scheme().markerColor;
            painter->setPen(QPen(marker, 0));
            painter->setBrush(marker);
            for (const QPointF &point : points)
                painter->drawRect(QRectF(point - QPointF(handleSize / 2, handleSize / 2),
                                         QSizeF(handleSize, handleSize)));
        }
    }

private:
    // Where the text goes: a percentage of the line's length (the middle
    // segment's centre at -1), moved off the line by the spacing.
    QPointF textSpot(const QPolygonF &points) const
    {
        const Link &l = link();
        if (l.textPosition < 0) {
            // Two points give segment 0, four give 1, the middle of three. y grows downwards, so a
            // positive spacing lifts the text.
            const int segment = int(points.size() / 2) - 1;
            return QLineF(points[segment], points[segment + 1]).pointAt(0.5)
                + QPointF(0, -l.textSpacing);
        }
        qreal total = 0;
        for (int i = 0; i + 1 < points.size(); ++i)
            total += QLineF(points[i], points[i + 1]).length();
        // Walks along the line until the distance is used up. With segments of 30 and 70 and a
        // position of 50, 50 is left; the first takes 30, and the text lands 20 into the second.
        qreal left = total * l.textPosition / 100.0;
        for (int i = 0; i + 1 < points.size(); ++i) {
            const QLineF segment(points[i], points[i + 1]);
            // The last segment takes whatever is left, so rounding or a position over 100 stops at
            // the line's end. A segment of no length must not be divided by.
            if (left <= segment.length() || i + 2 == points.size()) {
                const qreal t = segment.length() == 0 ? 0 : std::min(1.0, left / segment.length());
                return segment.pointAt(t) + QPointF(0, -l.textSpacing);
            }
            left -= segment.length();
        }
        return points.first();
    }

    // Draws a head whose tip is at to. A size of 4 makes it 12 long; the wings a and b turn 0.4
    // radians to either side of the line. Where the points coincide there is no direction and
    // nothing is drawn.
    static void arrow(QPainter &painter, QPointF from, QPointF to, schemes::Arrow style, int size)
    {
        if (style == schemes::Arrow::None || from == to)
            return;
        const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
        const double length = 3.0 * size;
        const QPointF back(length * std::cos(angle), length * std::sin(angle));
        const QPointF a =
            to - QPointF(length * std::cos(angle - 0.4), length * std::sin(angle - 0.4));
        const QPointF b =
            to - QPointF(length * std::cos(angle + 0.4), length * std::sin(angle + 0.4));
        switch (style) {
        case schemes::Arrow::Filled: painter.drawPolygon(QPolygonF{to, a, b}); break;
        case schemes::Arrow::Open: painter.drawPolyline(QPolygonF{a, to, b}); break;
        case schemes::Arrow::Circle:
            painter.drawEllipse(to - back / 2, length / 2, length / 2);
            break;
        case schemes::Arrow::Diamond: {
            // At right angles to the line and a third of the length: a head 12 long is 8 wide.
            const QPointF side(-back.y() / 3, back.x() / 3);
            painter.drawPolygon(
                QPolygonF{to, to - back / 2 + side, to - back, to - back / 2 - side});
            break;
        }
        case schemes::Arrow::None: break;
        }
    }

    SchemeScene &m_scene;
    int m_index;
};

} // namespace

// Gives one outline for painting, clipping and hit testing, so the three agree. The triangle and
// rhombus repeat their first point to close; the corners from regular() need closeSubpath.
QPainterPath shapePath(Shape shape, const QRectF &rect)
{
    QPainterPath path;
    switch (shape) {
    case Shape::Rectangle: path.addRect(rect); break;
    case Shape::RoundRect: path.addRoundedRect(rect, rect.width() / 6, rect.height() / 6); break;
    case Shape::Ellipse: path.addEllipse(rect); break;
    case Shape::Triangle:
        path.addPolygon(QPolygonF{QPointF(rect.center().x(), rect.top()), rect.bottomRight(),
                                  rect.bottomLeft(), QPointF(rect.center().x(), rect.top())});
        break;
    case Shape::Rhombus: {
        const QPointF c = rect.center();
        path.addPolygon(QPolygonF{QPointF(c.x(), rect.top()), QPointF(rect.right(), c.y()),
                                  QPointF(c.x(), rect.bottom()), QPointF(rect.left(), c.y()),
                                  QPointF(c.x(), rect.top())});
        break;
    }
    case Shape::Pentagon:
        path.addPolygon(regular(rect, 5));
        path.closeSubpath();
        break;
    case Shape::Hexagon:
        path.addPolygon(regular(rect, 6));
        path.closeSubpath();
        break;
    }
    return path;
}

SchemeScene::SchemeScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void SchemeScene::setScheme(schemes::Scheme scheme)
{
    m_scheme = std::move(scheme);
    rebuild();
}

void SchemeScene::rebuild()
{
    // Read first, since clear() deletes the items that hold the selection.
    const QList<int> nodes = selectedNodes();
    const QList<int> links = selectedLinks();
    {
        // The old items may name objects the scheme no longer has: nobody
        // hears of the selection until the new items stand.
        const QSignalBlocker block(this);
        // Blocked signals do not stop the new items' setPos from reaching nodeMoved; this flag
        // keeps it from writing the scheme.
        m_rebuilding = true;
        clear();
        for (int i = 0; i < m_scheme.links.size(); ++i)
            addItem(new LinkItem(*this, i));
        for (int i = 0; i < m_scheme.nodes.size(); ++i)
            addItem(new NodeItem(*this, i));
        // Flags and visibility come before select: an item that is not selectable or not visible
        // refuses to be selected.
        setEditable(m_editable);
        updateVisibility();
        select(nodes, links);
        m_rebuilding = false;
    }
    setSceneRect(drawingRect().united(QRectF(0, 0, 800, 600)));
    update();
    // Sent once, outside the blocker's scope, with the items and their indexes valid again.
    Q_EMIT selectionChanged();
}

void SchemeScene::updateVisibility()
{
    for (QGraphicsItem *item : items()) {
        const QVariant node = item->data(nodeIndexKey);
        if (node.isValid())
            item->setVisible(m_scheme.nodes.at(node.toInt()).visible);
    }
}

// The cheaper way after a change of looks: items and selection stay. It holds only while the node
// list keeps its length and order.
void SchemeScene::restyle()
{
    for (QGraphicsItem *item : items()) {
        const QVariant node = item->data(nodeIndexKey);
        if (node.isValid()) {
            item->setToolTip(m_scheme.nodes.at(node.toInt()).hint);
            // The pen's width may have grown past the old bounds.
            static_cast<NodeItem *>(item)->restyle();
        }
    }
    setEditable(m_editable);
    updateVisibility();
    update();
}

// Also called with the present value to set the flags anew after a rebuild or a mode change.
// Turning it on leaves view-only mode for editing; an insert mode stays.
void SchemeScene::setEditable(bool editable)
{
    m_editable = editable;
    if (!editable)
        m_mode = Mode::ViewOnly;
    else if (m_mode == Mode::ViewOnly)
        m_mode = Mode::Edit;
    for (QGraphicsItem *item : items()) {
        const QVariant node = item->data(nodeIndexKey);
        const QVariant link = item->data(linkIndexKey);
        // An item without a node index is taken for a link, so items of another kind must not be
        // added to the scene.
        const bool selectable = node.isValid() ? m_scheme.nodes.at(node.toInt()).selectable
                                               : m_scheme.links.at(link.toInt()).selectable;
        item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
        item->setFlag(QGraphicsItem::ItemIsMovable,
                      editable && m_mode == Mode::Edit && node.isValid()
                          && m_scheme.nodes.at(node.toInt()).movable && !m_scheme.lockNodes);
    }
}

void SchemeScene::setMode(Mode mode)
{
    // A scheme that is not editable only shows.
    m_mode = m_editable ? mode : Mode::ViewOnly;
    m_linkFrom = -1;
    setEditable(m_editable);
}

QList<int> SchemeScene::selectedNodes() const
{
    QList<int> nodes;
    for (QGraphicsItem *item : selectedItems())
        if (const QVariant node = item->data(nodeIndexKey); node.isValid())
            nodes.append(node.toInt());
    // selectedItems() has no set order; callers get ascending indexes.
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

QList<int> SchemeScene::selectedLinks() const
{
    QList<int> links;
    for (QGraphicsItem *item : selectedItems())
        if (const QVariant link = item->data(linkIndexKey); link.isValid())
            links.append(link.toInt());
    std::sort(links.begin(), links.end());
    return links;
}

void SchemeScene::selectNodes(const QList<int> &nodes)
{
    select(nodes, {});
}

void SchemeScene::select(const QList<int> &nodes, const QList<int> &links)
{
    // Indexes without an item are passed over. Outside a rebuild selectionChanged can be sent
    // several times on the way, so a listener may meet a half-made selection.
    clearSelection();
    for (QGraphicsItem *item : items()) {
        const QVariant node = item->data(nodeIndexKey);
        const QVariant link = item->data(linkIndexKey);
        if ((node.isValid() && nodes.contains(node.toInt()))
            || (link.isValid() && links.contains(link.toInt())))
            item->setSelected(true);
    }
}

void SchemeScene::nodeMoved(int node, const QPointF &topLeft)
{
    if (m_rebuilding || m_scheme.nodes.at(node).rect.topLeft() == topLeft)
        return;
    m_scheme.nodes[node].rect.moveTopLeft(topLeft);
    refreshLinks();
    Q_EMIT modified();
}

void SchemeScene::nodeResized(int node, const QRectF &rect)
{
    if (m_scheme.nodes.at(node).rect == rect)
        return;
    m_scheme.nodes[node].rect = rect;
    refreshLinks();
    update();
    Q_EMIT modified();
}

void SchemeScene::refreshLinks()
{
    // Links hooked to the node follow it.
    for (QGraphicsItem *item : items())
        if (item->data(linkIndexKey).isValid())
            static_cast<LinkItem *>(item)->follow();
}

QPointF SchemeScene::snapped(const QPointF &topLeft) const
{
    return m_scheme.snapToGrid ? schemes::snapToGrid(topLeft, m_scheme.gridSize) : topLeft;
}

QRectF SchemeScene::drawingRect() const
{
    return schemes::drawingRect(m_scheme);
}

void SchemeScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, m_scheme.background.isValid() ? m_scheme.background : Qt::white);
    if (!m_scheme.showGrid || !m_editable)
        return;
    // Must be above zero: a step of 0 would never get to the right edge.
    const int step = m_scheme.gridSize;
    painter->setPen(QPen(m_scheme.gridColor, 0));
    // Starts at the multiple of the step at or before the edge, so parts painted separately share
    // one grid. With a step of 10, 37 starts at 30 and -5 at -10.
    for (qreal x = std::floor(rect.left() / step) * step; x < rect.right(); x += step)
        for (qreal y = std::floor(rect.top() / step) * step; y < rect.bottom(); y += step)
            painter->drawPoint(QPointF(x, y));
}

int SchemeScene::nodeAt(const QPointF &at) const
{
    // items(at) comes topmost first, so an overlap gives the upper node; links are passed over.
    for (QGraphicsItem *item : items(at))
        if (const QVariant node = item->data(nodeIndexKey); node.isValid())
            return node.toInt();
    return -1;
}

void SchemeScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_mode == Mode::InsertNode) {
        event->accept();
        Q_EMIT insertNodeAt(snapped(event->scenePos()));
        return;
    }
    if (event->button() == Qt::LeftButton && m_mode == Mode::InsertLink) {
        event->accept();
        m_linkFrom = nodeAt(event->scenePos());
        return;
    }
    QGraphicsScene::mousePressEvent(event);
}

void SchemeScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    Q_EMIT mouseMoved(event->scenePos());
    QGraphicsScene::mouseMoveEvent(event);
}

void SchemeScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_mode == Mode::InsertLink) {
        const int to = nodeAt(event->scenePos());
        // Read and reset in one, so no start is left over for the next drag.
        const int from = std::exchange(m_linkFrom, -1);
        if (from >= 0 && to >= 0 && from != to && m_scheme.nodes.at(from).linkable
            && m_scheme.nodes.at(to).linkable)
            Q_EMIT insertLink(from, to);
        return;
    }
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
    while (item && !item->data(nodeIndexKey).isValid() && !item->data(linkIndexKey).isValid())
        item = item->parentItem();
    if (!item)
        return;
    if (const QVariant node = item->data(nodeIndexKey); node.isValid())
        Q_EMIT objectClicked(m_scheme.nodes.at(node.toInt()).text);
    else
        Q_EMIT objectClicked(m_scheme.links.at(item->data(linkIndexKey).toInt()).text);
}

void SchemeScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

void SchemeScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
    // The object under the click joins the selection, as a left click would.
    if (item && (item->flags() & QGraphicsItem::ItemIsSelectable) && !item->isSelected()) {
        // An object that is already selected does not get here and keeps the whole selection, so
        // the menu can act on all of it.
        clearSelection();
        item->setSelected(true);
    }
    Q_EMIT menuRequested(event->scenePos(), event->screenPos(), item && item->isSelected());
    event->accept();
}

SchemeView::SchemeView(SchemeScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setMouseTracking(true);
}

void SchemeView::setZoom(int percent)
{
    const int zoom = schemes::zoom::clamp(percent);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // Set outright and not multiplied on, so steps do not add up rounding errors: 150 gives a
    // scale of 1.5.
    setTransform(QTransform::fromScale(zoom / 100.0, zoom / 100.0));
    Q_EMIT zoomChanged(zoom);
}

void SchemeView::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch is 120, so 240 gives 2 and -120 gives -1; a part of a notch gives 0.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    setZoom(m_zoom + notches * schemes::zoom::wheelStep);
    event->accept();
}

} // namespace machines
