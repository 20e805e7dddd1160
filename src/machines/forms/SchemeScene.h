#pragma once

#include "machines/schemes/SchemeModel.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace machines {

// The plant scheme drawn on a scene: one item per node and link, in the
// scheme's order. The scheme stays the one truth; moving items writes their
// places back.
class SchemeScene : public QGraphicsScene
{
    Q_OBJECT

public:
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

    // Positions of the selected nodes and links in the scheme.
    QList<int> selectedNodes() const;
    QList<int> selectedLinks() const;
    void selectNodes(const QList<int> &nodes);

    // The node's place changed by dragging.
    void nodeMoved(int node, const QPointF &topLeft);
    QRectF drawingRect() const;

Q_SIGNALS:
    void modified();
    void objectClicked(const QString &text);
    // On the drawing or any object: its properties.
    void doubleClicked();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    schemes::Scheme m_scheme;
    bool m_editable = true;
    bool m_rebuilding = false;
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
