/*
 * Holds where each menu tile sits and whether it shows, and converts this to and from the settings
 * string, whose groups follow the Tile order, so reordering the enum would change what stored
 * strings mean.
 */
#include "handheld/shell/MenuLayout.h"

#include <stdexcept>
#include <utility>

namespace handheld::shell {

MenuLayout::MenuLayout()
{
    // Two tiles to a row: tile 5 gets row 2, column 1.
    for (int i = 0; i < TileCount; ++i)
        m_cells.at(i) = {true, i / 2, i % 2};
}

MenuLayout MenuLayout::parse(const QString &text)
{
    if (text.size() < 3 * TileCount)
        throw std::invalid_argument("menu layout too short");
    MenuLayout layout;
    for (int i = 0; i < TileCount; ++i) {
        // Tile 5 reads characters 15 to 17, so "N21" there hides it at row 2, column 1; text
        // beyond the 24 characters is ignored.
        const QChar row = text.at(3 * i + 1);
        const QChar column = text.at(3 * i + 2);
        if (!row.isDigit() || !column.isDigit())
            throw std::invalid_argument("menu layout cell is not a digit");
        layout.m_cells.at(i) = {text.at(3 * i) == u'A', row.digitValue(), column.digitValue()};
    }
    return layout;
}

QString MenuLayout::text() const
{
    QString text;
    for (const Cell &cell : m_cells)
        text += (cell.visible ? u'A' : u'N') + QString::number(cell.row)
            + QString::number(cell.column);
    return text;
}

bool MenuLayout::toggle(Tile tile)
{
    if (tile == Param)
        return false;
    m_cells.at(tile).visible = !m_cells.at(tile).visible;
    return true;
}

void MenuLayout::swap(Tile first, Tile second)
{
    // Visibility stays with its tile; only the position moves.
    Cell &a = m_cells.at(first);
    Cell &b = m_cells.at(second);
    std::swap(a.row, b.row);
    std::swap(a.column, b.column);
}

} // namespace handheld::shell
