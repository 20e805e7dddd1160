/*
 * Shows the menu tiles in a grid and turns touches on them into signals; it does not alter the
 * layout by itself. Normally a button emits its own click, while in the edit mode the buttons let
 * mouse events through and the page works out presses, holds and releases. Visibility is settled
 * in showTiles() from the operator title, the layoutVisible property and m_editing, colours in
 * paintTiles() from m_face, m_captions and m_stockUnderWay. The setters store their state first
 * and then call one of these two.
 */
#include "handheld/shell/forms/MenuPage.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace handheld::shell {

namespace {

constexpr int smallestFont = 10;
constexpr int largestFont = 16;
constexpr int storedDesignSize = 12; // FONT_MENU that keeps the designed caption size
constexpr qreal hiddenTileOpacity = 0.35;

} // namespace

MenuPage::MenuPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout)
    , m_title(new QLabel(this))
    , m_machines(new QListWidget(this))
    , m_layoutPanel(new QFrame(this))
    , m_hint(new QLabel(m_layoutPanel))
    , m_fontLabel(new QLabel(m_layoutPanel))
    , m_fontSize(new QComboBox(m_layoutPanel))
    , m_layoutDefault(new QPushButton(m_layoutPanel))
    , m_layoutOk(new QPushButton(m_layoutPanel))
    , m_layoutClose(new QPushButton(m_layoutPanel))
    , m_hold(new QTimer(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(m_grid, 1);
    layout->addWidget(m_machines, 1);
    layout->addWidget(m_layoutPanel);
    m_title->setWordWrap(true);
    m_title->hide();
    m_machines->setObjectName(QStringLiteral("GridKarsit"));
    m_machines->setWordWrap(true);
    m_machines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_machines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_machines->hide();
    connect(m_machines, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT operatorMachineTapped(m_machines->row(item)); });
    setObjectName(QStringLiteral("TabMenu"));
    // The order must be that of MenuLayout::Tile: the loop index is cast to a Tile for the signals
    // and also picks the button in m_tiles and the caption in retranslate().
    const std::array<const char *, MenuLayout::TileCount> names{
        "StrojeMenuBtn",   "NewHlasMenuBtn", "NevyrHlasMenuBtn", "OpravaMenuBtn",
        "MaterialMenuBtn", "SkladMenuBtn",   "PlanMenuBtn",      "ParamMenuBtn",
    };
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(names.at(i)));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QFont font = button->font();
        font.setPointSize(designFontSize);
        button->setFont(font);
        const auto tileIndex = MenuLayout::Tile(i);
        connect(button, &QPushButton::clicked, this, [this, tileIndex] { Q_EMIT tileClicked(tileIndex); });
        m_tiles.at(i) = button;
    }
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);

    m_layoutPanel->setObjectName(QStringLiteral("PanelMenu"));
    m_layoutPanel->setFrameShape(QFrame::StyledPanel);
    m_fontSize->setObjectName(QStringLiteral("EditFont"));
    m_layoutDefault->setObjectName(QStringLiteral("SpeedButton5"));
    m_layoutOk->setObjectName(QStringLiteral("SpeedButton8"));
    m_layoutClose->setObjectName(QStringLiteral("SpeedButton9"));
    m_layoutClose->setText(QStringLiteral("✕"));
    // The size travels as item data too, so fontSizeChosen and the search in setEditing() work
    // with the number, not with the list position.
    for (int size = smallestFont; size <= largestFont; ++size)
        m_fontSize->addItem(QString::number(size), size);
    auto *panelLayout = new QGridLayout(m_layoutPanel);
    m_hint->setWordWrap(true);
    panelLayout->addWidget(m_hint, 0, 0, 1, 3);
    panelLayout->addWidget(m_layoutClose, 0, 3, Qt::AlignTop | Qt::AlignRight);
    panelLayout->addWidget(m_fontLabel, 1, 0);
    panelLayout->addWidget(m_fontSize, 1, 1);
    panelLayout->addWidget(m_layoutDefault, 1, 2);
    panelLayout->addWidget(m_layoutOk, 1, 3);
    m_layoutPanel->hide();
    m_layoutPanel->installEventFilter(this);
    // activated fires for a user's choice alone, so the selection made by setEditing() does not
    // come back as fontSizeChosen.
    connect(m_fontSize, &QComboBox::activated, this,
            [this](int index) { Q_EMIT fontSizeChosen(m_fontSize->itemData(index).toInt()); });
    connect(m_layoutOk, &QPushButton::clicked, this, &MenuPage::layoutSaveRequested);
    connect(m_layoutDefault, &QPushButton::clicked, this, &MenuPage::layoutDefaultRequested);
    connect(m_layoutClose, &QPushButton::clicked, this, &MenuPage::layoutPanelClosed);

    // One shot per press: a release before 600 ms stops the timer, and no long tap is reported.
    m_hold->setSingleShot(true);
    m_hold->setInterval(longTapMs);
    connect(m_hold, &QTimer::timeout, this, [this] {
        if (m_editing && m_heldTile >= 0)
            Q_EMIT tileLongTapped(MenuLayout::Tile(m_heldTile));
    });
    retranslate();
    // The tiles need a layout before the first show, because a button without the layoutVisible
    // property counts as hidden.
    applyLayout(MenuLayout());
}

void MenuPage::retranslate()
{
    // In the order of MenuLayout::Tile, like the object names. The fifth caption depends on
    // m_toolTile, which is why setToolTile() runs this method again.
    const std::array<QString, MenuLayout::TileCount> captions{
        tr("STROJE"),
        tr("NOVÉ HLÁŠENÍ"),
        tr("HLÁŠENÍ"),
        tr("OPRAVA / PREVENCE"),
        m_toolTile ? tr("PŘIPOJENÍ / ODPOJENÍ NÁSTROJE") : tr("MATERIÁL"),
        tr("SKLAD"),
        tr("PLÁN"),
        tr("NASTAVENÍ"),
    };
    for (int i = 0; i < MenuLayout::TileCount; ++i)
        m_tiles.at(i)->setText(captions.at(i));
    m_hint->setText(
        tr("Přetažením dlaždice na jinou je prohodíte, dlouhým stiskem dlaždici skryjete "
           "nebo zobrazíte."));
    m_fontLabel->setText(tr("Velikost písma"));
    m_layoutDefault->setText(tr("Default"));
    m_layoutOk->setText(tr("OK"));
}

void MenuPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool MenuPage::eventFilter(QObject *watched, QEvent *event)
{
    // The signal is sent in passing: the base class returns false, so the panel still receives the
    // double click.
    if (watched == m_layoutPanel && event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT colorTextRequested();
    return QWidget::eventFilter(watched, event);
}

void MenuPage::applyLayout(const MenuLayout &layout)
{
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        QPushButton *button = m_tiles.at(i);
        const MenuLayout::Cell &cell = layout.cell(MenuLayout::Tile(i));
        m_grid->removeWidget(button);
        m_grid->addWidget(button, cell.row, cell.column);
        // Kept on the button so that showTiles() can run later, from setEditing() or
        // showOperator(), without the layout at hand.
        button->setProperty("layoutVisible", cell.visible);
    }
    for (int row = 0; row < 4; ++row)
        m_grid->setRowStretch(row, 1);
    showTiles();
}

void MenuPage::showOperator(const QString &title, const QStringList &machines)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    // The old rows go first, so that the row sent by operatorMachineTapped is the index in the
    // machines passed last.
    m_machines->clear();
    m_machines->addItems(machines);
    m_machines->setVisible(!title.isEmpty());
    showTiles();
}

void MenuPage::showTiles()
{
    // isVisibleTo() asks whether the title would show if the page did. isVisible() would be false
    // while the page itself is hidden, and the tiles would then be turned on under an operator's
    // title.
    const bool asOperator = m_title->isVisibleTo(this);
    for (QPushButton *button : m_tiles) {
        const bool inLayout = button->property("layoutVisible").toBool();
        // The operator view wins over both other conditions. Otherwise a tile outside the layout
        // is hidden normally and shown while editing.
        button->setVisible(!asOperator && (inLayout || m_editing));
        // While editing, a press has to reach mousePressEvent() of the page; the button would take
        // it and emit clicked instead.
        button->setAttribute(Qt::WA_TransparentForMouseEvents, m_editing);
        if (m_editing && !inLayout) {
            auto *faded = new QGraphicsOpacityEffect(button);
            faded->setOpacity(hiddenTileOpacity);
            // The button owns its effect, and setting another one or nullptr deletes the former,
            // so repeated calls do not pile up effects.
            button->setGraphicsEffect(faded);
        } else {
            button->setGraphicsEffect(nullptr);
        }
    }
}

void MenuPage::setEditing(bool on, int fontSize)
{
    m_editing = on;
    // A press begun before the switch is forgotten, so neither its hold nor its release reports a
    // tile in the new mode.
    m_hold->stop();
    m_heldTile = -1;
    // Another size leaves the selection.
    const int item = m_fontSize->findData(fontSize);
    if (item >= 0)
        m_fontSize->setCurrentIndex(item);
    m_layoutPanel->setVisible(on);
    showTiles();
}

int MenuPage::tileAt(const QPoint &point) const
{
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        // Tiles are direct children of the page, so geometry() and the event position share the
        // same coordinates. A hidden tile keeps its last geometry and must be skipped; a point
        // between tiles gives -1.
        if (m_tiles.at(i)->isVisible() && m_tiles.at(i)->geometry().contains(point))
            return i;
    }
    return -1;
}

void MenuPage::mousePressEvent(QMouseEvent *event)
{
    // In the edit mode the tiles let touches through to their cells here.
    m_heldTile = m_editing ? tileAt(event->position().toPoint()) : -1;
    if (m_heldTile >= 0)
        m_hold->start();
    QWidget::mousePressEvent(event);
}

void MenuPage::mouseReleaseEvent(QMouseEvent *event)
{
    m_hold->stop();
    const int released = m_editing ? tileAt(event->position().toPoint()) : -1;
    // Copied and cleared before the signal, so a slot that calls back into the page finds no tile
    // held.
    const int pressed = m_heldTile;
    m_heldTile = -1;
    // A release outside the tiles reports nothing. Press and release on one tile are reported as
    // well, as a pair of equal tiles, also after a long tap.
    if (pressed >= 0 && released >= 0)
        Q_EMIT tilesSwapped(MenuLayout::Tile(pressed), MenuLayout::Tile(released));
    QWidget::mouseReleaseEvent(event);
}

void MenuPage::setToolTile(bool on)
{
    m_toolTile = on;
    retranslate();
}

void MenuPage::applyLook(const QString &color, int fontSize)
{
    const QColor face = QColor::fromString(color);
    if (face.isValid())
        m_face = face;
    paintTiles();
    // A stored 12 gives 11 points, a stored 14 gives 14. setCaptionSize() itself does not
    // translate, so a direct call with 12 gives 12.
    setCaptionSize(fontSize == storedDesignSize ? designFontSize : fontSize);
}

void MenuPage::previewColor(const QColor &color)
{
    // This replaces m_face, so later repaints go on using the colour until applyLook() gets a
    // valid one. An invalid colour removes the background rule.
    m_face = color;
    paintTiles();
}

void MenuPage::setCaptionSize(int fontSize)
{
    for (QPushButton *button : m_tiles) {
        QFont font = button->font();
        font.setPointSize(fontSize);
        button->setFont(font);
    }
}

void MenuPage::setStockUnderWay(bool underWay)
{
    m_stockUnderWay = underWay;
    paintTiles();
}

void MenuPage::setCaptionColor(MenuLayout::Tile tile, const QColor &color)
{
    m_captions.at(tile) = color;
    paintTiles();
}

void MenuPage::paintTiles()
{
    // Each style sheet is built anew and replaces the former one, so a colour that has become
    // invalid leaves no trace.
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        QString style;
        if (m_face.isValid())
            style = QStringLiteral("background-color: %1;").arg(m_face.name(QColor::HexArgb));
        QColor caption = m_captions.at(i);
        // This tile ignores its entry in m_captions: with stock under way the rule reads "color:
        // #ffb22222;", otherwise it is black.
        if (i == MenuLayout::Sklad)
            caption = m_stockUnderWay ? QColor::fromRgba(stockUnderWayColor) : QColor(Qt::black);
        if (caption.isValid())
            style += QStringLiteral(" color: %1;").arg(caption.name(QColor::HexArgb));
        m_tiles.at(i)->setStyleSheet(style);
    }
}

} // namespace handheld::shell
