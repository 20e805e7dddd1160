/*
 * Lists the rows of tblStroje selected by a machine's number in PripojenK, and lets the user go
 * from the current row to its card. The dialog creates its own dataset and closes it in the
 * destructor; the grid and navigator share its cursor. Opening the card is left to a callback from
 * the caller, and its answer decides whether the dialog closes.
 */
#include "machines/forms/TfrmPripojNastroje.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "machines/codetrees/ReadOnlyList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

TfrmPripojNastroje::TfrmPripojNastroje(core::db::Connection &connection, const QString &machine,
                                       core::Prompt &prompt,
                                       std::function<bool(const QString &)> openCard,
                                       QWidget *owner)
    : QDialog(owner)
    , m_prompt(prompt)
    , m_openCard(std::move(openCard))
{
    setObjectName(u"TfrmPripojNastroje"_s);
    setWindowTitle(tr("Připojené nástroje"));
    // The machine's number is a bound value. An empty number lists nothing.
    m_tools = codetrees::readOnlyList(connection, u"Stroje"_s, u"tblStroje"_s, u"byEvidCisloAsc"_s,
                                      u"PripojenK"_s, machine.isEmpty() ? u" "_s : machine);

    m_grid = new ui::forms::DatasetGrid(*m_tools, prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns({{u"EvidCislo"_s, QT_TR_NOOP("Evid.č."), 12},
                        {u"Nazev"_s, QT_TR_NOOP("Název"), 40},
                        {u"BodOdstavky"_s, QT_TR_NOOP("Bod odstávky"), 10},
                        {u"NaklStredisko"_s, QT_TR_NOOP("Nákl. středisko"), 10},
                        {u"Umisteni"_s, QT_TR_NOOP("Umístění"), 12},
                        {u"JineEvidCislo"_s, QT_TR_NOOP("Jiné Evid.č."), 12}},
                       "machines::TfrmPripojNastroje");
    // Marking several rows does not affect openToolCard, which reads the dataset's current row.
    m_grid->setMultiSelect(true);
    auto *navigator = new ui::forms::DatasetNavigator(*m_tools, prompt, this);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    auto *card = new QPushButton(tr("Karta nástroje"), this);
    card->setObjectName(u"btnKartaNastroje"_s);
    card->setToolTip(tr("Odskok na kartu nástroje"));
    // The caller may pass an empty callback; the list then still works, but without the jump to a
    // card.
    card->setEnabled(bool(m_openCard));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(navigator);
    buttons->addWidget(card);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(760, 420);

    connect(card, &QPushButton::clicked, this, &TfrmPripojNastroje::openToolCard);
    // OK gives the same Accepted result as a card opened through openToolCard, so the result code
    // alone does not tell the two apart.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

// This body runs before the base destructor deletes the child widgets, so the grid and navigator
// still exist while the dataset closes.
TfrmPripojNastroje::~TfrmPripojNastroje()
{
    m_tools->close();
}

void TfrmPripojNastroje::openToolCard()
{
    // An empty list has no current row to take EvidCislo from.
    if (!m_openCard || m_tools->isEmpty())
        return;
    // A false answer is always reported as a row outside the filter, so the callback should not
    // use it for other failures. The dialog then stays open for another choice.
    if (!m_openCard(m_tools->field(u"EvidCislo"_s).asString())) {
        m_prompt.warning(tr("Na strojích je aplikován filtr. Tento stroj je mimo filtr."));
        return;
    }
    accept();
}

} // namespace machines
