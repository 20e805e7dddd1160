/*
 * Lays out a list with two actions and one confirmation panel that serves both of them. The
 * constructor leaves the panel hidden; showPanel opens it for one action and blocks the list
 * meanwhile, while enableActions sets whether the actions can be started at all. The page holds no
 * data and connects no button, so the owner wires everything through the getters.
 */
#include "handheld/maintenance/forms/VyrHlasPage.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

VyrHlasPage::VyrHlasPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QTableView(this))
    , m_popis(new QPlainTextEdit(this))
    , m_return(new QPushButton(tr("vrátit zpět na odsunuto"), this))
    , m_takeOver(new QPushButton(tr("PŘEVZÍT"), this))
    , m_navigator(new ListNavigator(u"BindNavigatorVyrHlas"_s, this))
    , m_panel(new QFrame(this))
    , m_panelLabel(new QLabel(m_panel))
    , m_note(new QPlainTextEdit(m_panel))
    , m_okTakeOver(new QPushButton(tr("Převzít"), m_panel))
    , m_okReturn(new QPushButton(tr("OK"), m_panel))
    , m_close(new QPushButton(tr("Zavřít"), m_panel))
{
    setObjectName(u"TabVyrHlas"_s);
    m_grid->setObjectName(u"GridVyrHlas"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(35);
    m_grid->verticalHeader()->setFixedWidth(10);
    m_popis->setObjectName(u"ePopisVyrHlas"_s);
    m_popis->setReadOnly(true);
    m_return->setObjectName(u"btnZpetVyrizeno"_s);
    m_takeOver->setObjectName(u"btnPrevzit"_s);
    m_panel->setObjectName(u"PanelPrevzeti"_s);
    m_panelLabel->setObjectName(u"LabelPrevzeti"_s);
    m_note->setObjectName(u"eMemoPrevzeti"_s);
    m_okTakeOver->setObjectName(u"btnOKprevzit"_s);
    m_okReturn->setObjectName(u"btnOKzpetOdsunuto"_s);
    m_close->setObjectName(u"Button8"_s);
    // The two confirming buttons look the same, as the user sees one or the other in the same
    // place.
    for (QPushButton *ok : {m_okTakeOver, m_okReturn})
        ok->setStyleSheet(u"background-color: #ff32cd32;"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 3);
    layout->addWidget(new QLabel(tr("Popis"), this));
    layout->addWidget(m_popis, 1);
    auto *actions = new QHBoxLayout;
    actions->addWidget(m_return);
    actions->addWidget(m_takeOver);
    layout->addLayout(actions);
    layout->addWidget(m_navigator);
    m_panel->setFrameShape(QFrame::StyledPanel);
    auto *panel = new QGridLayout(m_panel);
    panel->addWidget(m_panelLabel, 0, 0, 1, 2);
    panel->addWidget(m_note, 1, 0, 1, 2);
    panel->addWidget(m_close, 2, 0);
    // Both confirming buttons lie in the same grid cell. That works only because showPanel never
    // shows the two together.
    panel->addWidget(m_okTakeOver, 2, 1);
    panel->addWidget(m_okReturn, 2, 1);
    layout->addWidget(m_panel);
    m_panel->hide();
}

// Closing ignores takeOver: with shown false both confirming buttons are hidden and the list and
// both actions are enabled again.
void VyrHlasPage::showPanel(bool shown, bool takeOver)
{
    m_panel->setVisible(shown);
    m_okTakeOver->setVisible(shown && takeOver);
    m_okReturn->setVisible(shown && !takeOver);
    // The panel is a sibling of these widgets, so disabling them leaves its own note and buttons
    // usable. The selected row cannot change while the note is being written.
    m_grid->setEnabled(!shown);
    m_navigator->setEnabled(!shown);
    m_return->setEnabled(!shown);
    m_takeOver->setEnabled(!shown);
}

void VyrHlasPage::enableActions(bool enabled)
{
    greyed(m_takeOver, !enabled);
    greyed(m_return, !enabled);
}

// The colour is set along with the state because a style sheet colour overrides the palette. The
// call replaces the button's whole style sheet, so a background set there earlier would be lost.
void VyrHlasPage::greyed(QPushButton *button, bool grey)
{
    button->setEnabled(!grey);
    button->setStyleSheet(grey ? u"color: #ffa9a9a9;"_s : u"color: #ff000000;"_s);
}

} // namespace handheld::maintenance
