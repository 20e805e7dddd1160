#pragma once

#include "machines/schemes/SchemeModel.h"

namespace machines::schemes {

enum class TextStyle { Bold, Italic, Underline };

// The format toolbar: its font name, its remembered size, the checked styles
// and text placements. It changes the selected objects and gives new ones
// its format.
class SchemeFormat
{
public:
    QString family;
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment horizontal = Qt::AlignHCenter;
    Qt::Alignment vertical = Qt::AlignVCenter;

    // A typed size is taken when it is a whole number from 1 to 500;
    // otherwise the last valid size stays. Answers the size now remembered.
    int takeSize(const QString &text);

    // The toolbar shows the format of this one object.
    void showNode(const Node &node);
    void showLink(const Link &link);

    void applyTo(Node &node) const; // a new node
    void applyTo(Link &link) const; // a new link

    static void setStyle(Scheme &scheme, const QList<int> &nodes, const QList<int> &links,
                         TextStyle style, bool on);
    static void setFamily(Scheme &scheme, const QList<int> &nodes, const QList<int> &links,
                          const QString &family);
    static void setSize(Scheme &scheme, const QList<int> &nodes, const QList<int> &links, int size);
    // Nodes only: one of the horizontal or of the vertical flags.
    static void setPlacement(Scheme &scheme, const QList<int> &nodes, Qt::Alignment placement);

private:
    void showFont(const Font &font);
    void giveFont(Font &font) const;
};

} // namespace machines::schemes
