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

// Line styles in the order the property dialogs list them.
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
// Fill styles in the order the property dialogs list them.
enum class FillStyle {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross
};

struct Pen
{
    QColor color = Qt::black;
    int width = 1;
    LineStyle style = LineStyle::Solid;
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
    FillStyle fill = FillStyle::Solid;
    Font font;
    Qt::Alignment alignment = Qt::AlignCenter;
    int margin = 2;
    QByteArray background; // a JPEG picture, empty when none
    Margins backgroundMargins;
    bool visible = true;
    bool selectable = true;
    bool linkable = true;
    bool showCaption = true;
    bool movable = true;
    bool resizable = true;
    bool showBackground = true;
    friend bool operator==(const Node &, const Node &) = default;
};

// Arrow heads of a link's ends; the values are stored in the files.
enum class Arrow { None, Open, Filled, Circle, Diamond };

// A line between two nodes (their positions in the node list) or free.
struct Link
{
    int from = -1;
    int to = -1;
    QList<QPointF> points;
    QString text;
    Pen pen;
    Font font;
    QColor arrowColor = Qt::black; // the brush of the arrow heads
    Arrow beginArrow = Arrow::None;
    Arrow endArrow = Arrow::Filled;
    int beginSize = 4;
    int endSize = 4;
    int textPosition = -1; // percent along the line; -1: the middle segment
    int textSpacing = 0;   // distance of the text from the line
    bool selectable = true;
    bool linkable = true;
    bool showCaption = true;
    bool fixedStart = false;
    bool fixedEnd = false;
    bool fixedBreakPoints = false;
    bool fixedAnchorStart = false;
    bool fixedAnchorEnd = false;
    friend bool operator==(const Link &, const Link &) = default;
};

// The whole drawing: nodes in their stacking order, links, and the drawing's
// own properties.
struct Scheme
{
    QList<Node> nodes;
    QList<Link> links;
    QColor background = Qt::white;
    QColor markerColor = Qt::black;
    QColor gridColor{0xC0, 0xC0, 0xC0};
    int gridSize = 8;
    bool showGrid = true;
    bool snapToGrid = false;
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
