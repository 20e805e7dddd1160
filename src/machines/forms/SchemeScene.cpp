#include "machines/forms/SchemeScene.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace machines {

using schemes::Link;
using schemes::Node;
using schemes::Shape;

namespace {

constexpr int nodeIndexKey = 0;
constexpr int linkIndexKey = 1;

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

QPen qtPen(const schemes::Pen &pen)
{
    return pen.width == 0 || !pen.color.isValid() ? QPen(Qt::NoPen) : QPen(pen.color, pen.width);
}

class NodeItem : public QGraphicsItem
{
public:
    NodeItem(SchemeScene &scene, int index)
        : m_scene(scene)
        , m_index(index)
    {
        setData(nodeIndexKey, index);
        setFlag(ItemSendsGeometryChanges);
        const Node &n = node();
        setPos(n.rect.topLeft());
        setToolTip(n.hint);
        m_picture = QImage::fromData(n.background, "JPEG");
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
        const qreal pen = node().pen.width;
        return QRectF(QPointF(), node().rect.size()).adjusted(-pen, -pen, pen, pen);
    }

    QPainterPath shape() const override
    {
        return shapePath(node().shape, QRectF(QPointF(), node().rect.size()));
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const Node &n = node();
        const QRectF rect(QPointF(), n.rect.size());
        const QPainterPath outline = shapePath(n.shape, rect);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(outline, n.brush.isValid() ? QBrush(n.brush) : QBrush(Qt::NoBrush));
        if (!m_picture.isNull()) {
            const schemes::Margins &m = n.backgroundMargins;
            const QRectF target =
                rect.adjusted(rect.width() * m.left / 100.0, rect.height() * m.top / 100.0,
                              -rect.width() * m.right / 100.0, -rect.height() * m.bottom / 100.0);
            painter->save();
            painter->setClipPath(outline);
            painter->drawImage(target, m_picture);
            painter->restore();
        }
        painter->setPen(qtPen(n.pen));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(outline);
        painter->setFont(qtFont(n.font));
        painter->setPen(n.font.color);
        painter->drawText(rect.adjusted(n.margin, n.margin, -n.margin, -n.margin),
                          int(n.alignment) | Qt::TextWordWrap, n.text);
        if (isSelected()) {
            painter->setPen(QPen(QColor(Qt::blue), 0, Qt::DashLine));
            painter->drawRect(rect);
        }
    }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        if (change == ItemPositionHasChanged)
            m_scene.nodeMoved(m_index, value.toPointF());
        return QGraphicsItem::itemChange(change, value);
    }

private:
    SchemeScene &m_scene;
    int m_index;
    QImage m_picture;
};

QPointF nodeCenter(const SchemeScene &scene, int index)
{
    return scene.scheme().nodes.at(index).rect.center();
}

class LinkItem : public QGraphicsItem
{
public:
    LinkItem(SchemeScene &scene, int index)
        : m_scene(scene)
        , m_index(index)
    {
        setData(linkIndexKey, index);
        setZValue(-1);
    }

    QPolygonF line() const
    {
        const Link &l = m_scene.scheme().links.at(m_index);
        QPolygonF points(l.points.begin(), l.points.end());
        if (l.from >= 0)
            points.prepend(nodeCenter(m_scene, l.from));
        if (l.to >= 0)
            points.append(nodeCenter(m_scene, l.to));
        return points;
    }

    QRectF boundingRect() const override { return line().boundingRect().adjusted(-8, -8, 8, 8); }

    // An end node moved.
    void follow() { prepareGeometryChange(); }

    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addPolygon(line());
        QPainterPathStroker stroker;
        stroker.setWidth(6);
        return stroker.createStroke(path);
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const Link &l = m_scene.scheme().links.at(m_index);
        const QPolygonF points = line();
        if (points.size() < 2)
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        QPen pen = qtPen(l.pen);
        if (isSelected())
            pen.setStyle(Qt::DashLine);
        painter->setPen(pen);
        painter->drawPolyline(points);
        arrow(*painter, points[1], points[0], l.beginArrow);
        arrow(*painter, points[points.size() - 2], points.last(), l.endArrow);
        if (!l.text.isEmpty()) {
            painter->setFont(qtFont(l.font));
            painter->drawText(points[points.size() / 2 - 1], l.text);
        }
    }

private:
    static void arrow(QPainter &painter, QPointF from, QPointF to, schemes::Arrow style)
    {
        if (style == schemes::Arrow::None || from == to)
            return;
        const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
        const double size = 10;
        const QPointF a = to - QPointF(size * std::cos(angle - 0.4), size * std::sin(angle - 0.4));
        const QPointF b = to - QPointF(size * std::cos(angle + 0.4), size * std::sin(angle + 0.4));
        painter.save();
        painter.setBrush(style == schemes::Arrow::Filled ? painter.pen().color()
                                                         : QColor(Qt::transparent));
        painter.drawPolygon(QPolygonF{to, a, b});
        painter.restore();
    }

    SchemeScene &m_scene;
    int m_index;
};

} // namespace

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
    const QList<int> nodes = selectedNodes();
    m_rebuilding = true;
    clear();
    for (int i = 0; i < m_scheme.links.size(); ++i)
        addItem(new LinkItem(*this, i));
    for (int i = 0; i < m_scheme.nodes.size(); ++i)
        addItem(new NodeItem(*this, i));
    setEditable(m_editable);
    updateVisibility();
    selectNodes(nodes);
    m_rebuilding = false;
    setSceneRect(drawingRect().united(QRectF(0, 0, 800, 600)));
    update();
}

void SchemeScene::updateVisibility()
{
    for (QGraphicsItem *item : items()) {
        const QVariant node = item->data(nodeIndexKey);
        if (node.isValid())
            item->setVisible(m_scheme.nodes.at(node.toInt()).visible);
    }
}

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

void SchemeScene::setEditable(bool editable)
{
    m_editable = editable;
    for (QGraphicsItem *item : items()) {
        const QVariant node = item->data(nodeIndexKey);
        const QVariant link = item->data(linkIndexKey);
        const bool selectable = node.isValid() ? m_scheme.nodes.at(node.toInt()).selectable
                                               : m_scheme.links.at(link.toInt()).selectable;
        item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
        item->setFlag(QGraphicsItem::ItemIsMovable,
                      editable && node.isValid() && !m_scheme.lockNodes);
    }
}

QList<int> SchemeScene::selectedNodes() const
{
    QList<int> nodes;
    for (QGraphicsItem *item : selectedItems())
        if (const QVariant node = item->data(nodeIndexKey); node.isValid())
            nodes.append(node.toInt());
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
    clearSelection();
    for (QGraphicsItem *item : items())
        if (const QVariant node = item->data(nodeIndexKey);
            node.isValid() && nodes.contains(node.toInt()))
            item->setSelected(true);
}

void SchemeScene::nodeMoved(int node, const QPointF &topLeft)
{
    if (m_rebuilding || m_scheme.nodes.at(node).rect.topLeft() == topLeft)
        return;
    m_scheme.nodes[node].rect.moveTopLeft(topLeft);
    // Links hooked to the node follow it.
    for (QGraphicsItem *item : items())
        if (auto *link = dynamic_cast<LinkItem *>(item))
            link->follow();
    Q_EMIT modified();
}

QRectF SchemeScene::drawingRect() const
{
    QRectF rect;
    for (const Node &node : m_scheme.nodes)
        rect = rect.united(node.rect);
    for (const Link &link : m_scheme.links)
        for (const QPointF &point : link.points)
            rect = rect.united(QRectF(point, QSizeF(1, 1)));
    return rect;
}

void SchemeScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, m_scheme.background.isValid() ? m_scheme.background : Qt::white);
    if (!m_scheme.showGrid || !m_editable)
        return;
    const int step = m_scheme.gridSize;
    painter->setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0));
    for (qreal x = std::floor(rect.left() / step) * step; x < rect.right(); x += step)
        for (qreal y = std::floor(rect.top() / step) * step; y < rect.bottom(); y += step)
            painter->drawPoint(QPointF(x, y));
}

void SchemeScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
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

SchemeView::SchemeView(SchemeScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void SchemeView::setZoom(int percent)
{
    const int zoom = schemes::zoom::clamp(percent);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setTransform(QTransform::fromScale(zoom / 100.0, zoom / 100.0));
    Q_EMIT zoomChanged(zoom);
}

void SchemeView::wheelEvent(QWheelEvent *event)
{
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    setZoom(m_zoom + notches * schemes::zoom::wheelStep);
    event->accept();
}

} // namespace machines
