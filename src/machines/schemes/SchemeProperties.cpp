#include "machines/schemes/SchemeProperties.h"

namespace machines::schemes {

NodeChange NodeChange::of(const Scheme &scheme, const QList<int> &nodes)
{
    NodeChange change;
    if (nodes.size() != 1)
        return change;
    const Node &node = scheme.nodes.at(nodes.first());
    change.text = node.text;
    change.shape = node.shape;
    change.pen = node.pen;
    change.brush = node.brush;
    change.font = node.font;
    change.alignment = node.alignment;
    return change;
}

void NodeChange::applyTo(Scheme &scheme, const QList<int> &nodes) const
{
    for (int index : nodes) {
        Node &node = scheme.nodes[index];
        if (text)
            node.text = *text;
        if (shape)
            node.shape = *shape;
        if (pen)
            node.pen = *pen;
        if (brush)
            node.brush = *brush;
        if (font)
            node.font = *font;
        if (alignment)
            node.alignment = *alignment;
    }
}

} // namespace machines::schemes
