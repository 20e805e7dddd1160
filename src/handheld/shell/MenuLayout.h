#pragma once

#include <QString>

#include <array>

namespace handheld::shell {

// The eight menu tiles' visibility and grid cells, kept as eight groups of
// three characters: "A" visible (any other letter hidden, "N" written), row
// digit, column digit.
class MenuLayout
{
public:
    enum Tile { Stroje, NewHlas, NevyrHlas, Oprava, Material, Sklad, Plan, Param, TileCount };

    struct Cell
    {
        bool visible = true;
        int row = 0;
        int column = 0;
    };

    MenuLayout();
    // Throws std::invalid_argument for a string that is too short or has a
    // non-digit where a row or column belongs.
    static MenuLayout parse(const QString &text);
    QString text() const;

    const Cell &cell(Tile tile) const { return m_cells.at(tile); }
    void setVisible(Tile tile, bool visible) { m_cells.at(tile).visible = visible; }
    // The tile edit mode's long tap: every tile but NASTAVENÍ toggles; false
    // for NASTAVENÍ, so the gesture never hides the way back to the settings.
    bool toggle(Tile tile);
    // ZamenDlazdice: the two tiles exchange their cells.
    void swap(Tile first, Tile second);

private:
    std::array<Cell, TileCount> m_cells;
};

} // namespace handheld::shell
