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
    // NastavBarvuMenu: the tiles' colour (ARGB text; an empty or unknown one
    // leaves them as they are) and caption size; at 12 the captions keep
    // their designed size.
    void applyLook(const QString &color, int fontSize);
    // The colour picker's preview: the tiles painted, nothing kept.
    void previewColor(const QColor &color);
    // EditFont: the captions at the chosen size.
    void setCaptionSize(int fontSize);
    // SkladLabel: firebrick while a stock document is under way, else black.
    void setStockUnderWay(bool underWay);
    // A tile's caption colour (NewHlasLabel turns firebrick while a report is
    // under way); invalid for the default.
    void setCaptionColor(MenuLayout::Tile tile, const QColor &color);
    // An operator sees his machines (GridKarsit) under a title instead of the
    // tiles; an empty title shows the tiles.
    void showOperator(const QString &title, const QStringList &machines);
    QListWidget *GridKarsit() const { return m_machines; }
    QLabel *operatorTitle() const { return m_title; }

    // The tile edit mode with the layout panel PanelMenu: the tiles take no
    // touches (NastavHitTestMenu), a long tap on a tile's cell reports it, a
    // press on one tile released over another reports the pair, and hidden
    // tiles show faded so they can be brought back.
    void setEditing(bool on, int fontSize);
    QFrame *PanelMenu() const { return m_layoutPanel; }
    QComboBox *FontMenu() const { return m_fontSize; }
    QPushButton *btnPanelMenuOk() const { return m_layoutOk; }
    QPushButton *btnPanelMenuDefault() const { return m_layoutDefault; }
    QPushButton *btnPanelMenuClose() const { return m_layoutClose; }

    static constexpr int longTapMs = 600;
    static constexpr int designFontSize = 11;
    static constexpr QRgb stockUnderWayColor = 0xFFB22222;

Q_SIGNALS:
    void tileClicked(handheld::shell::MenuLayout::Tile tile);
    void tileLongTapped(handheld::shell::MenuLayout::Tile tile);
    void tilesSwapped(handheld::shell::MenuLayout::Tile pressed,
                      handheld::shell::MenuLayout::Tile released);
    void fontSizeChosen(int size);
    void layoutSaveRequested();
    void layoutDefaultRequested();
    void layoutPanelClosed();
    // A double tap on the layout panel: the picked colour to be said as text.
    void colorTextRequested();
    // GridKarsitCellClick: the row of the operator's machine tapped.
    void operatorMachineTapped(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTiles();
    void paintTiles();
    void retranslate();
    int tileAt(const QPoint &point) const;

    QGridLayout *m_grid;
    QLabel *m_title;
    QListWidget *m_machines;
    QFrame *m_layoutPanel;
    QLabel *m_hint;
    QLabel *m_fontLabel;
    QComboBox *m_fontSize;
    QPushButton *m_layoutDefault;
    QPushButton *m_layoutOk;
    QPushButton *m_layoutClose;
    QTimer *m_hold;
    int m_heldTile = -1; // vDlazdice1: the tile touched down last
    bool m_editing = false;
    bool m_toolTile = false;
    bool m_stockUnderWay = false;
    QColor m_face; // the tiles' colour; invalid: as designed
    std::array<QPushButton *, MenuLayout::TileCount> m_tiles{};
    std::array<QColor, MenuLayout::TileCount> m_captions{}; // invalid: as designed
};

} // namespace handheld::shell
