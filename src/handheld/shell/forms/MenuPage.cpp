#include "handheld/shell/forms/MenuPage.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace handheld::shell {

MenuPage::MenuPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout)
    , m_title(new QLabel(this))
    , m_machines(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(m_grid, 1);
    layout->addWidget(m_machines, 1);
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
        button->setVisible(cell.visible && m_title->isHidden());
    }
    for (int row = 0; row < 4; ++row)
        m_grid->setRowStretch(row, 1);
}

void MenuPage::showOperator(const QString &title, const QStringList &machines)
{
    const bool asOperator = !title.isEmpty();
    m_title->setText(title);
    m_title->setVisible(asOperator);
    m_machines->clear();
    m_machines->addItems(machines);
    m_machines->setVisible(asOperator);
    for (QPushButton *button : m_tiles)
        button->setVisible(!asOperator && button->property("layoutVisible").toBool());
}

void MenuPage::applyLook(const QString &color, int fontSize)
{
    const QColor background = QColor::fromString(color);
    for (QPushButton *button : m_tiles) {
        QFont font = button->font();
        font.setPointSize(fontSize);
        button->setFont(font);
        if (background.isValid())
            button->setStyleSheet(QStringLiteral("background-color: %1").arg(background.name(QColor::HexArgb)));
    }
}

} // namespace handheld::shell
