#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace machines::schemes {

// The shapes a node of a plant scheme can take.
enum class Shape { Rectangle, RoundRect, Ellipse, Triangle, Rhombus, Pentagon, Hexagon };

struct Pen
{
    QColor color = Qt::black;
    int width = 1;
    friend bool operator==(const Pen &, const Pen &) = default;
};

struct Font
{
    QString family;
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    friend bool operator==(const Font &, const Font &) = default;
};

// Background margins of a node's picture, in percent of its size.
struct Margins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Margins &, const Margins &) = default;
};

// A box of the scheme. Its text is the machine number it stands for; a text
// that is no machine number makes it plain decoration.
struct Node
{
    Shape shape = Shape::Rectangle;
    QRectF rect;
    QString text;
    QString hint;
    Pen pen;
    QColor brush = Qt::white; // invalid: clear
    Font font;
    Qt::Alignment alignment = Qt::AlignCenter;
    int margin = 2;
    QByteArray background; // a JPEG picture, empty when none
    Margins backgroundMargins;
    bool visible = true;
    bool selectable = true;
    friend bool operator==(const Node &, const Node &) = default;
};

enum class Arrow { None, Open, Filled };

// A line between two nodes (their positions in the node list) or free.
struct Link
{
    int from = -1;
    int to = -1;
    QList<QPointF> points;
    QString text;
    Pen pen;
    Font font;
    Arrow beginArrow = Arrow::None;
    Arrow endArrow = Arrow::Filled;
    bool selectable = true;
    friend bool operator==(const Link &, const Link &) = default;
};

// The whole drawing: nodes in their stacking order, links, and the drawing's
// own properties.
struct Scheme
{
    QList<Node> nodes;
    QList<Link> links;
    QColor background = Qt::white;
    int gridSize = 8;
    bool showGrid = true;
    bool lockNodes = false;
    bool lockLinks = false;
    bool empty() const { return nodes.isEmpty() && links.isEmpty(); }
    friend bool operator==(const Scheme &, const Scheme &) = default;
};

// The zoom steps of a scheme view, in percent.
namespace zoom {
inline constexpr int minimum = 5;
inline constexpr int maximum = 36863;
inline constexpr int wheelStep = 5; // points per wheel notch
int clamp(int percent);
} // namespace zoom

} // namespace machines::schemes
