#pragma once

#include "machines/schemes/SchemeModel.h"

#include <optional>

namespace machines::schemes {

// What the node dialog sets on every node it edits, filled from the first.
// Several nodes keep their texts, and their shapes unless one is chosen.
struct NodeChange
{
    enum class Background { Untouched, Load, Clear };

    std::optional<QString> text; // a single node only
    std::optional<Shape> shape;  // none: every node keeps its own
    Qt::Alignment horizontal = Qt::AlignHCenter;
    Qt::Alignment vertical = Qt::AlignVCenter;
    int margin = 2;
    QColor brush = Qt::white;
    QColor pen = Qt::black;
    FillStyle fill = FillStyle::Solid;
    LineStyle penStyle = LineStyle::Solid;
    Font font;
    Background background = Background::Untouched;
    QByteArray picture; // the picture to load
    Margins backgroundMargins;
    bool linkable = true;
    bool selectable = true;
    bool showCaption = true;
    bool movable = true;
    bool resizable = true;
    bool showBackground = true;

    static NodeChange of(const Scheme &scheme, const QList<int> &nodes);
    void applyTo(Scheme &scheme, const QList<int> &nodes) const;
};

// What the link dialog sets on every link it edits, filled from the first.
struct LinkChange
{
    QString text;
    int textPosition = -1;
    int textSpacing = 0;
    int penWidth = 1;
    std::optional<LineStyle> penStyle; // none: every link keeps its own
    QColor pen = Qt::black;
    QColor arrowColor = Qt::black;
    Arrow beginArrow = Arrow::None;
    int beginSize = 4;
    Arrow endArrow = Arrow::Filled;
    int endSize = 4;
    Font font;
    bool linkable = true;
    bool selectable = true;
    bool showCaption = true;
    bool fixedStart = false;
    bool fixedEnd = false;
    bool fixedBreakPoints = false;
    bool fixedAnchorStart = false;
    bool fixedAnchorEnd = false;

    static LinkChange of(const Scheme &scheme, const QList<int> &links);
    void applyTo(Scheme &scheme, const QList<int> &links) const;
};

// What the object dialog sets on a selection of nodes and links, filled
// from the first node (or the first link when no node is selected).
struct ObjectChange
{
    QString text;
    QColor fill = Qt::white; // a node's brush, a link's arrow heads
    QColor line = Qt::black;
    Font font;
    bool linkable = true;
    bool selectable = true;
    bool showCaption = true;

    static ObjectChange of(const Scheme &scheme, const QList<int> &nodes, const QList<int> &links);
    void applyTo(Scheme &scheme, const QList<int> &nodes, const QList<int> &links) const;
};

// The drawing's grid, refused outside 4 to 128.
struct GridSize
{
    static constexpr int minimum = 4;
    static constexpr int maximum = 128;
    static bool valid(int size) { return size >= minimum && size <= maximum; }
};

} // namespace machines::schemes
