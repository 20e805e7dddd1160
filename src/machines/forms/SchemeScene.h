#pragma once

#include "machines/schemes/SchemeModel.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace machines {

// The plant scheme drawn on a scene: one item per node and link, in the
// scheme's order. The scheme stays the one truth; moving or resizing items
// writes their places back.
class SchemeScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // What a click on the drawing does.
    enum class Mode { ViewOnly, Edit, InsertNode, InsertLink };

    explicit SchemeScene(QObject *parent = nullptr);

    schemes::Scheme &scheme() { return m_scheme; }
    const schemes::Scheme &scheme() const { return m_scheme; }
    void setScheme(schemes::Scheme scheme);
    // Items made again after the scheme changed outside the scene.
    void rebuild();
    // Only visibility changed (the blink): no item is made again.
    void updateVisibility();
    // Colours, hints and selectability changed (a refresh without photos):
    // the items stay and are painted again.
    void restyle();

    void setEditable(bool editable);
    bool editable() const { return m_editable; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The shape a click in the insert-node mode draws.
    void setInsertShape(schemes::Shape shape) { m_insertShape = shape; }
    schemes::Shape insertShape() const { return m_insertShape; }

    // Positions of the selected nodes and links in the scheme.
    QList<int> selectedNodes() const;
    QList<int> selectedLinks() const;
    void selectNodes(const QList<int> &nodes);
    void select(const QList<int> &nodes, const QList<int> &links);

    // The node's place changed by dragging.
    void nodeMoved(int node, const QPointF &topLeft);
    // The node's rectangle changed by a handle.
    void nodeResized(int node, const QRectF &rect);
    QRectF drawingRect() const;
    // The node's top left after snapping to the grid, when the drawing snaps.
    QPointF snapped(const QPointF &topLeft) const;

Q_SIGNALS:
    void modified();
    void objectClicked(const QString &text);
    // On the drawing or any object: its properties.
    void doubleClicked();
    // A click in the insert-node mode; a drag from node to node in the
    // insert-link mode.
    void insertNodeAt(const QPointF &at);
    void insertLink(int from, int to);
    void mouseMoved(const QPointF &at);
    // The right button: onObject tells the object menu from the drawing's.
    void menuRequested(const QPointF &at, const QPoint &screen, bool onObject);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    int nodeAt(const QPointF &at) const;
    void refreshLinks();

    schemes::Scheme m_scheme;
    bool m_editable = true;
    bool m_rebuilding = false;
    Mode m_mode = Mode::Edit;
    schemes::Shape m_insertShape = schemes::Shape::Rectangle;
    int m_linkFrom = -1;
};

// The view of a scheme: zoom in percent, five points per wheel notch.
class SchemeView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SchemeView(SchemeScene *scene, QWidget *parent = nullptr);
    int zoom() const { return m_zoom; }
    void setZoom(int percent);

Q_SIGNALS:
    void zoomChanged(int percent);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_zoom = 100;
};

// The outline of a node's shape within its rectangle.
QPainterPath shapePath(schemes::Shape shape, const QRectF &rect);

} // namespace machines
