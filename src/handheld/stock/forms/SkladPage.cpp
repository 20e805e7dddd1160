/*
 * Builds the stock menu: a caption above four equally tall buttons. It connects none of them, so a
 * tap has an effect only through the owner that fetches the button.
 */
#include "handheld/stock/forms/SkladPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::stock {

SkladPage::SkladPage(QWidget *parent)
    : QWidget(parent)
    , m_prijemka(new QPushButton(tr("PŘÍJEMKA"), this))
    , m_vydejka(new QPushButton(tr("VÝDEJKA"), this))
    , m_prevodka(new QPushButton(tr("PŘEVODKA"), this))
    , m_inventura(new QPushButton(tr("INVENTURA"), this))
{
    setObjectName(u"TabSklad"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Sklad"), this));
    const std::array<std::pair<QPushButton *, QString>, 4> buttons{{
        {m_prijemka, u"btnPrijemka"_s},
        {m_vydejka, u"btnVydejka"_s},
        {m_prevodka, u"btnPrevodka"_s},
        {m_inventura, u"btnInventura"_s},
    }};
    for (const auto &[button, name] : buttons) {
        button->setObjectName(name);
        // Expanding both ways lets the buttons fill the page; with stretch 1 each, they share
        // equally the height the caption leaves.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button, 1);
    }
}

} // namespace handheld::stock
