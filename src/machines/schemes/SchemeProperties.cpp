/*
 * Holds the values of the property dialogs between reading and writing. Each of() fills a change
 * from the first selected object, and applyTo writes it to the listed objects, so with several
 * selected they take over the first one's values, save for those left unset. The positions must be
 * valid in the scheme, and an empty selection gives a default change.
 */
#include "machines/schemes/SchemeProperties.h"

namespace machines::schemes {

NodeChange NodeChange::of(const Scheme &scheme, const QList<int> &nodes)
{
    NodeChange change;
    if (nodes.isEmpty())
        return change;
    const Node &node = scheme.nodes.at(nodes.first());
    // Text and shape are taken only from a single node. With several they stay unset and applyTo
    // skips them, so that nodes keep their own machine numbers and shapes.
    if (nodes.size() == 1) {
        change.text = node.text;
        change.shape = node.shape;
    }
    change.horizontal = node.alignment & Qt::AlignHorizontal_Mask;
    change.vertical = node.alignment & Qt::AlignVertical_Mask;
    change.margin = node.margin;
    // A clear brush shows as the clear fill style over a white swatch.
    change.brush = node.brush.isValid() ? node.brush : QColor(Qt::white);
    change.fill = node.brush.isValid() ? node.fill : FillStyle::Clear;
    change.pen = node.pen.color;
    change.penStyle = node.pen.style;
    change.font = node.font;
    change.backgroundMargins = node.backgroundMargins;
    change.linkable = node.linkable;
    change.selectable = node.selectable;
    change.showCaption = node.showCaption;
    change.movable = node.movable;
    change.resizable = node.resizable;
    change.showBackground = node.showBackground;
    return change;
}

// Rectangle, hint, pen width and visibility are not part of the change and stay as they are.
void NodeChange::applyTo(Scheme &scheme, const QList<int> &nodes) const
{
    for (int index : nodes) {
        Node &node = scheme.nodes[index];
        node.alignment = horizontal | vertical;
        node.margin = margin;
        if (text)
            node.text = *text;
        // A node whose brush was invalid when read gets a white brush here, and the Clear fill
        // below keeps it looking empty.
        node.brush = brush;
        node.pen.color = pen;
        node.fill = fill;
        node.pen.style = penStyle;
        node.font = font;
        // Three cases: Load sets the new picture, Clear removes the old one, and any other value
        // leaves each node the picture it has.
        if (background == Background::Load)
            node.background = picture;
        else if (background == Background::Clear)
            node.background.clear();
        node.backgroundMargins = backgroundMargins;
        node.linkable = linkable;
        node.selectable = selectable;
        node.showCaption = showCaption;
        node.movable = movable;
        node.resizable = resizable;
        node.showBackground = showBackground;
        if (shape)
            node.shape = *shape;
    }
}

// Unlike a node's, a link's text is taken even when several are selected, so applyTo gives them
// all the first one's text.
LinkChange LinkChange::of(const Scheme &scheme, const QList<int> &links)
{
    LinkChange change;
    if (links.isEmpty())
        return change;
    const Link &link = scheme.links.at(links.first());
    change.text = link.text;
    change.textPosition = link.textPosition;
    change.textSpacing = link.textSpacing;
    change.penWidth = link.pen.width;
    change.penStyle = link.pen.style;
    change.pen = link.pen.color;
    change.arrowColor = link.arrowColor;
    change.beginArrow = link.beginArrow;
    change.beginSize = link.beginSize;
    change.endArrow = link.endArrow;
    change.endSize = link.endSize;
    change.font = link.font;
    change.linkable = link.linkable;
    change.selectable = link.selectable;
    change.showCaption = link.showCaption;
    change.fixedStart = link.fixedStart;
    change.fixedEnd = link.fixedEnd;
    change.fixedBreakPoints = link.fixedBreakPoints;
    change.fixedAnchorStart = link.fixedAnchorStart;
    change.fixedAnchorEnd = link.fixedAnchorEnd;
    return change;
}

// The ends and break points are left alone: this changes how a link looks and behaves, not where
// it runs.
void LinkChange::applyTo(Scheme &scheme, const QList<int> &links) const
{
    for (int index : links) {
        Link &link = scheme.links[index];
        link.text = text;
        link.textPosition = textPosition;
        link.textSpacing = textSpacing;
        link.pen.width = penWidth;
        // An unset style leaves each link its own; of() sets it whenever a link is selected.
        if (penStyle)
            link.pen.style = *penStyle;
        link.pen.color = pen;
        link.arrowColor = arrowColor;
        link.beginArrow = beginArrow;
        link.beginSize = beginSize;
        link.endArrow = endArrow;
        link.endSize = endSize;
        link.font = font;
        link.linkable = linkable;
        link.selectable = selectable;
        link.showCaption = showCaption;
        link.fixedStart = fixedStart;
        link.fixedEnd = fixedEnd;
        link.fixedBreakPoints = fixedBreakPoints;
        link.fixedAnchorStart = fixedAnchorStart;
        link.fixedAnchorEnd = fixedAnchorEnd;
    }
}

// Covers a mixed selection with the properties nodes and links share. The first node is the source
// if there is one, and the first link only when no node is selected.
ObjectChange ObjectChange::of(const Scheme &scheme, const QList<int> &nodes,
                              const QList<int> &links)
{
    ObjectChange change;
    if (!nodes.isEmpty()) {
        const Node &node = scheme.nodes.at(nodes.first());
        change.text = node.text;
        change.fill = node.brush.isValid() ? node.brush : QColor(Qt::white);
        change.line = node.pen.color;
        change.font = node.font;
        change.linkable = node.linkable;
        change.selectable = node.selectable;
        change.showCaption = node.showCaption;
    } else if (!links.isEmpty()) {
        const Link &link = scheme.links.at(links.first());
        change.text = link.text;
        // For a link the fill is the colour of its arrow heads, the counterpart of a node's brush;
        // applyTo uses the same pairing.
        change.fill = link.arrowColor;
        change.line = link.pen.color;
        change.font = link.font;
        change.linkable = link.linkable;
        change.selectable = link.selectable;
        change.showCaption = link.showCaption;
    }
    return change;
}

// Both kinds get the same values: with a node "12" and a link selected, an unchanged text writes
// "12" to the link too. The fill style of a node is not touched, so one set to Clear takes the
// colour but keeps that style.
void ObjectChange::applyTo(Scheme &scheme, const QList<int> &nodes, const QList<int> &links) const
{
    for (int index : nodes) {
        Node &node = scheme.nodes[index];
        node.text = text;
        node.brush = fill;
        node.pen.color = line;
        node.font = font;
        node.linkable = linkable;
        node.selectable = selectable;
        node.showCaption = showCaption;
    }
    for (int index : links) {
        Link &link = scheme.links[index];
        link.text = text;
        link.arrowColor = fill;
        link.pen.color = line;
        link.font = font;
        link.linkable = linkable;
        link.selectable = selectable;
        link.showCaption = showCaption;
    }
}

} // namespace machines::schemes
