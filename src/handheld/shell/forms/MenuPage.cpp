#include "handheld/shell/forms/MenuPage.h"

#include <QColor>
#include <QGridLayout>
#include <QPushButton>

namespace handheld::shell {

MenuPage::MenuPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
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
        button->setVisible(cell.visible);
    }
    for (int row = 0; row < 4; ++row)
        m_grid->setRowStretch(row, 1);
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
