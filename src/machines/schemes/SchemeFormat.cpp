/*
 * Carries text format between the toolbar's fields and the drawing. Showing an object copies its
 * format into the fields, and applyTo copies the fields into a new object. The static setters
 * bypass the fields and change one property of the listed objects, whose positions must be valid.
 */
#include "machines/schemes/SchemeFormat.h"

namespace machines::schemes {

namespace {

template<typename Change>
void eachFont(Scheme &scheme, const QList<int> &nodes, const QList<int> &links, Change change)
{
    for (int node : nodes)
        change(scheme.nodes[node].font);
    for (int link : links)
        change(scheme.links[link].font);
}

// Returns a reference, so the caller assigns straight into the font. Underline leaves the switch
// so that each path ends in a return.
bool &styleOf(Font &font, TextStyle style)
{
    switch (style) {
    case TextStyle::Bold: return font.bold;
    case TextStyle::Italic: return font.italic;
    case TextStyle::Underline: break;
    }
    return font.underline;
}

} // namespace

int SchemeFormat::takeSize(const QString &text)
{
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    // " 12 " is taken as 12, while "0", "501" or "12.5" leave the size alone.
    if (ok && typed >= 1 && typed <= 500)
        size = typed;
    return size;
}

void SchemeFormat::showFont(const Font &font)
{
    family = font.family;
    size = font.size;
    bold = font.bold;
    italic = font.italic;
    underline = font.underline;
}

void SchemeFormat::giveFont(Font &font) const
{
    // An empty name leaves the object's own family. The font colour is not part of the toolbar and
    // stays too.
    if (!family.isEmpty())
        font.family = family;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
}

void SchemeFormat::showNode(const Node &node)
{
    showFont(node.font);
    horizontal = node.alignment & Qt::AlignHorizontal_Mask;
    vertical = node.alignment & Qt::AlignVertical_Mask;
}

void SchemeFormat::showLink(const Link &link)
{
    showFont(link.font);
}

void SchemeFormat::applyTo(Node &node) const
{
    giveFont(node.font);
    node.alignment = horizontal | vertical;
}

void SchemeFormat::applyTo(Link &link) const
{
    giveFont(link.font);
}

void SchemeFormat::setStyle(Scheme &scheme, const QList<int> &nodes, const QList<int> &links,
                            TextStyle style, bool on)
{
    eachFont(scheme, nodes, links, [style, on](Font &font) { styleOf(font, style) = on; });
}

void SchemeFormat::setFamily(Scheme &scheme, const QList<int> &nodes, const QList<int> &links,
                             const QString &family)
{
    eachFont(scheme, nodes, links, [&family](Font &font) { font.family = family; });
}

void SchemeFormat::setSize(Scheme &scheme, const QList<int> &nodes, const QList<int> &links,
                           int size)
{
    eachFont(scheme, nodes, links, [size](Font &font) { font.size = size; });
}

void SchemeFormat::setPlacement(Scheme &scheme, const QList<int> &nodes, Qt::Alignment placement)
{
    // Only one axis is replaced; horizontal wins if both are given. Right applied to left and top
    // gives right and top.
    const Qt::Alignment mask =
        (placement & Qt::AlignHorizontal_Mask) ? Qt::AlignHorizontal_Mask : Qt::AlignVertical_Mask;
    for (int node : nodes) {
        Qt::Alignment &alignment = scheme.nodes[node].alignment;
        alignment = (alignment & ~mask) | (placement & mask);
    }
}

} // namespace machines::schemes
