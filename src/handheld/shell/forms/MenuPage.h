#pragma once

#include "handheld/shell/MenuLayout.h"

#include <QWidget>

#include <array>

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace handheld::shell {

// TabMenu: the eight tiles in two columns, placed by the stored layout.
class MenuPage : public QWidget
{
    Q_OBJECT

public:
    explicit MenuPage(QWidget *parent = nullptr);

    QPushButton *tile(MenuLayout::Tile tile) const { return m_tiles.at(tile); }
    void applyLayout(const MenuLayout &layout);
    // NastavBarvuMenu: the tiles' colour (ARGB text) and caption size.
    void applyLook(const QString &color, int fontSize);
    // An operator sees his machines (GridKarsit) under a title instead of the
    // tiles; an empty title shows the tiles.
    void showOperator(const QString &title, const QStringList &machines);
    QListWidget *GridKarsit() const { return m_machines; }
    QLabel *operatorTitle() const { return m_title; }

Q_SIGNALS:
    void tileClicked(handheld::shell::MenuLayout::Tile tile);

private:
    QGridLayout *m_grid;
    QLabel *m_title;
    QListWidget *m_machines;
    std::array<QPushButton *, MenuLayout::TileCount> m_tiles{};
};

} // namespace handheld::shell
