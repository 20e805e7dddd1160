#pragma once

#include "machines/schemes/SchemeModel.h"

#include <optional>

namespace machines::schemes {

// What the node dialog changes: an unset field keeps every node's own value,
// so several nodes keep their texts and shapes unless one is chosen.
struct NodeChange
{
    std::optional<QString> text;
    std::optional<Shape> shape;
    std::optional<Pen> pen;
    std::optional<QColor> brush; // an invalid colour clears the brush
    std::optional<Font> font;
    std::optional<Qt::Alignment> alignment;

    // The change the dialog starts from: a single node's values, none for several.
    static NodeChange of(const Scheme &scheme, const QList<int> &nodes);
    void applyTo(Scheme &scheme, const QList<int> &nodes) const;
};

// The drawing's grid, refused outside 4 to 128.
struct GridSize
{
    static constexpr int minimum = 4;
    static constexpr int maximum = 128;
    static bool valid(int size) { return size >= minimum && size <= maximum; }
};

} // namespace machines::schemes
