#pragma once

#include "handheld/shell/MenuLayout.h"

#include <QColor>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace handheld::shell {

// TabMenu: the eight tiles in two columns, placed by the stored layout.
class MenuPage : public QWidget
{
    Q_OBJECT

public:
    explicit MenuPage(QWidget *parent = nullptr);

    QPushButton *tile(MenuLayout::Tile tile) const { return m_tiles.at(tile); }
    void applyLayout(const MenuLayout &layout);
    // In the tool installation the MATERIÁL tile is the tool connection.
    void setToolTile(bool on);
    // NastavBarvuMenu: the tiles' colour (ARGB text) and caption size.
    void applyLook(const QString &color, int fontSize);
    // A tile's caption colour (NewHlasLabel turns firebrick while a report is
    // under way); invalid for the default.
    void setCaptionColor(MenuLayout::Tile tile, const QColor &color);
    // An operator sees his machines (GridKarsit) under a title instead of the
    // tiles; an empty title shows the tiles.
    void showOperator(const QString &title, const QStringList &machines);
    QListWidget *GridKarsit() const { return m_machines; }
    QLabel *operatorTitle() const { return m_title; }

    // The tile edit mode with the layout panel PanelMenu: the tiles take no
    // touches (NastavHitTestMenu), a long tap on a tile's cell reports it, and
    // hidden tiles show faded so they can be brought back.
    void setEditing(bool on, int fontSize);
    QFrame *PanelMenu() const { return m_layoutPanel; }
    QComboBox *FontMenu() const { return m_fontSize; }
    QPushButton *btnPanelMenuOk() const { return m_layoutDone; }

    static constexpr int longTapMs = 600;

Q_SIGNALS:
    void tileClicked(handheld::shell::MenuLayout::Tile tile);
    void tileLongTapped(handheld::shell::MenuLayout::Tile tile);
    void fontSizeChosen(int size);
    void layoutPanelClosed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showTiles();
    void applyStyle(MenuLayout::Tile tile);

    QGridLayout *m_grid;
    QLabel *m_title;
    QListWidget *m_machines;
    QFrame *m_layoutPanel;
    QComboBox *m_fontSize;
    QPushButton *m_layoutDone;
    QTimer *m_hold;
    int m_heldTile = -1;
    bool m_editing = false;
    std::array<QPushButton *, MenuLayout::TileCount> m_tiles{};
    QColor m_background;
    std::array<QColor, MenuLayout::TileCount> m_captions{};
};

} // namespace handheld::shell
