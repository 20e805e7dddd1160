#include "handheld/shell/forms/MenuPage.h"

#include <QComboBox>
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
constexpr qreal hiddenTileOpacity = 0.35;

} // namespace

MenuPage::MenuPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout)
    , m_title(new QLabel(this))
    , m_machines(new QListWidget(this))
    , m_layoutPanel(new QFrame(this))
    , m_fontSize(new QComboBox(m_layoutPanel))
    , m_layoutDone(new QPushButton(tr("OK"), m_layoutPanel))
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
    setObjectName(QStringLiteral("TabMenu"));
    const std::array<std::pair<const char *, QString>, MenuLayout::TileCount> tiles{{
        {"StrojeMenuBtn", tr("STROJE")},
        {"NewHlasMenuBtn", tr("NOVÉ HLÁŠENÍ")},
        {"NevyrHlasMenuBtn", tr("HLÁŠENÍ")},
        {"OpravaMenuBtn", tr("OPRAVA / PREVENCE")},
        {"MaterialMenuBtn", tr("MATERIÁL")},
        {"SkladMenuBtn", tr("SKLAD")},
        {"PlanMenuBtn", tr("PLÁN")},
        {"ParamMenuBtn", tr("NASTAVENÍ")},
    }};
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        auto *button = new QPushButton(tiles.at(i).second, this);
        button->setObjectName(QString::fromLatin1(tiles.at(i).first));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const auto tileIndex = MenuLayout::Tile(i);
        connect(button, &QPushButton::clicked, this, [this, tileIndex] { Q_EMIT tileClicked(tileIndex); });
        m_tiles.at(i) = button;
    }
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);

    m_layoutPanel->setObjectName(QStringLiteral("PanelMenu"));
    m_layoutPanel->setFrameShape(QFrame::StyledPanel);
    m_fontSize->setObjectName(QStringLiteral("FontMenu"));
    for (int size = smallestFont; size <= largestFont; ++size)
        m_fontSize->addItem(QString::number(size), size);
    auto *panelLayout = new QGridLayout(m_layoutPanel);
    auto *hint = new QLabel(tr("Dlouhým stiskem dlaždici skryjete nebo zobrazíte."), m_layoutPanel);
    hint->setWordWrap(true);
    panelLayout->addWidget(hint, 0, 0, 1, 3);
    panelLayout->addWidget(new QLabel(tr("Velikost písma"), m_layoutPanel), 1, 0);
    panelLayout->addWidget(m_fontSize, 1, 1);
    panelLayout->addWidget(m_layoutDone, 1, 2);
    m_layoutPanel->hide();
    connect(m_fontSize, &QComboBox::activated, this,
            [this](int index) { Q_EMIT fontSizeChosen(m_fontSize->itemData(index).toInt()); });
    connect(m_layoutDone, &QPushButton::clicked, this, &MenuPage::layoutPanelClosed);

    m_hold->setSingleShot(true);
    m_hold->setInterval(longTapMs);
    connect(m_hold, &QTimer::timeout, this, [this] {
        if (m_editing && m_heldTile >= 0)
            Q_EMIT tileLongTapped(MenuLayout::Tile(m_heldTile));
        m_heldTile = -1;
    });
    applyLayout(MenuLayout());
}

void MenuPage::applyLayout(const MenuLayout &layout)
{
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        QPushButton *button = m_tiles.at(i);
        const MenuLayout::Cell &cell = layout.cell(MenuLayout::Tile(i));
        m_grid->removeWidget(button);
        m_grid->addWidget(button, cell.row, cell.column);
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
    m_machines->clear();
    m_machines->addItems(machines);
    m_machines->setVisible(!title.isEmpty());
    showTiles();
}

void MenuPage::showTiles()
{
    const bool asOperator = m_title->isVisibleTo(this);
    for (QPushButton *button : m_tiles) {
        const bool inLayout = button->property("layoutVisible").toBool();
        button->setVisible(!asOperator && (inLayout || m_editing));
        button->setAttribute(Qt::WA_TransparentForMouseEvents, m_editing);
        if (m_editing && !inLayout) {
            auto *faded = new QGraphicsOpacityEffect(button);
            faded->setOpacity(hiddenTileOpacity);
            button->setGraphicsEffect(faded);
        } else {
            button->setGraphicsEffect(nullptr);
        }
    }
}

void MenuPage::setEditing(bool on, int fontSize)
{
    m_editing = on;
    m_hold->stop();
    m_heldTile = -1;
    m_fontSize->setCurrentIndex(m_fontSize->findData(fontSize));
    m_layoutPanel->setVisible(on);
    showTiles();
}

void MenuPage::mousePressEvent(QMouseEvent *event)
{
    // In the edit mode the tiles let touches through to their cells here.
    m_heldTile = -1;
    if (m_editing) {
        for (int i = 0; i < MenuLayout::TileCount; ++i) {
            if (m_tiles.at(i)->isVisible() && m_tiles.at(i)->geometry().contains(event->position().toPoint())) {
                m_heldTile = i;
                m_hold->start();
                break;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void MenuPage::mouseReleaseEvent(QMouseEvent *event)
{
    m_hold->stop();
    m_heldTile = -1;
    QWidget::mouseReleaseEvent(event);
}

void MenuPage::setToolTile(bool on)
{
    m_tiles.at(MenuLayout::Material)->setText(on ? tr("PŘIPOJENÍ / ODPOJENÍ NÁSTROJE") : tr("MATERIÁL"));
}

void MenuPage::applyLook(const QString &color, int fontSize)
{
    const QColor background = QColor::fromString(color);
    if (background.isValid())
        m_background = background;
    for (int i = 0; i < MenuLayout::TileCount; ++i) {
        QPushButton *button = m_tiles.at(i);
        QFont font = button->font();
        font.setPointSize(fontSize);
        button->setFont(font);
        applyStyle(MenuLayout::Tile(i));
    }
}

void MenuPage::setCaptionColor(MenuLayout::Tile tile, const QColor &color)
{
    m_captions.at(tile) = color;
    applyStyle(tile);
}

void MenuPage::applyStyle(MenuLayout::Tile tile)
{
    QStringList style;
    if (m_background.isValid())
        style << QStringLiteral("background-color: %1").arg(m_background.name(QColor::HexArgb));
    if (m_captions.at(tile).isValid())
        style << QStringLiteral("color: %1").arg(m_captions.at(tile).name(QColor::HexArgb));
    m_tiles.at(tile)->setStyleSheet(style.join(u"; "));
}

} // namespace handheld::shell
