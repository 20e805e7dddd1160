/*
 * Picks workers from a dataset shared with other screens, adding filter buttons, a surname finder,
 * ticking and printing to the common code list. Filters go through m_workers instead of straight
 * to the dataset, which is how the restriction to active workers is kept. Because the dataset
 * outlives the dialog, whatever is filtered here has to be undone in the destructor. Callers read
 * the result with chosenWorkers() after the dialog is accepted.
 */
#include "people/forms/TfrmCisPrac.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "people/forms/PeoplePrints.h"
#include "people/forms/SharedWorkers.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/grid/GridColumn.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

const ui::forms::CodeListDialog::Definition definition{
    "people::TfrmCisPrac",
    QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Pracovníci"),
    u"OsobniCislo"_s,
    {{u"OsobniCislo"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Osobní č."), 8},
     {u"Prijmeni"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Příjmení"), 20},
     {u"Jmeno"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Jméno"), 15},
     {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Profese"), 25},
     {u"KodProfs"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Kód Profese"), 6, {}, false},
     {u"HlTeam"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Hlavní team"), 6, {}, false},
     {u"AktTeam"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Aktuální team"), 6, {}, false},
     {u"RC"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Pozn1"), 11, {}, false},
     {u"OP"_s, QT_TRANSLATE_NOOP("people::TfrmCisPrac", "Pozn2"), 11, {}, false}},
    {},
    // The profession orders by its code.
    {{u"OsobniCislo"_s, u"byOsobniCislo"_s},
     {u"Prijmeni"_s, u"byPrijmeni"_s},
     {u"ProfsNazevLookUp"_s, u"byKodProfs"_s}},
};

} // namespace

// The base class gets the shared dataset, and m_workers the filter object that belongs to it, so
// both act on the same rows. The navigator is cut down to moving and refreshing: rows are picked
// here, not inserted or deleted with its buttons.
TfrmCisPrac::TfrmCisPrac(shell::Shell &shell, core::AppContext &context, bool fromMenu,
                         QWidget *owner)
    : CodeListDialog(sharedWorkers(context), definition, context.prompt, owner)
    , m_context(context)
    , m_workers(sharedWorkerFilter(shell, context))
{
    setOpenedFromMenu(fromMenu);
    setMinimumSize(516, 405);
    grid()->setTickable(true);
    navigator()->setVisibleButtons(
        {ui::forms::DatasetNavigator::Button::First, ui::forms::DatasetNavigator::Button::Prior,
         ui::forms::DatasetNavigator::Button::Next, ui::forms::DatasetNavigator::Button::Last,
         ui::forms::DatasetNavigator::Button::Refresh});

    m_filter = new ui::forms::FilterButtons(context, this,
                                            ui::forms::FilterLook{.stored = u"btnFastFiltr"_s,
                                                                  .storedCaption = u"…"_s,
                                                                  .inputFiltersOffered = true});
    // The first callback applies a chosen filter and reports whether it was taken; an error is
    // shown to the user and leaves the answer at false. The second one removes the filter by going
    // back to the active workers, not to the unfiltered table.
    m_filter->setList(
        dataset(), grid(),
        [this](const ui::filters::FilterResult &result) {
            bool taken = false;
            core::data::runShowingErrors(&m_context.prompt, [&] {
                taken = m_workers.showUser(result.Filter, result.FilterOptions);
            });
            return taken;
        },
        [this] {
            core::data::runShowingErrors(&m_context.prompt, [this] { m_workers.showActive(); });
        });
    m_finderLabel = new QLabel(tr("Příjmení"), this);
    m_finderLabel->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit1"_s);
    m_finder->setStyleSheet(u"background: yellow"_s);
    // The finder searches the same dataset the grid shows, so a match moves the grid's current
    // row. It starts on the surname, the field whose index showEvent selects.
    m_finder->setDataSource(&dataset());
    m_finder->setDataField(u"Prijmeni"_s);
    m_finderLabel->setBuddy(m_finder);
    m_print = new QPushButton(tr("Tisk"), this);
    m_print->setObjectName(u"btnTisk"_s);
    QHBoxLayout *row = m_filter->row();
    row->addWidget(m_finderLabel);
    row->addWidget(m_finder, 1);
    row->addWidget(m_print);
    body()->addLayout(row);
    okButton()->setDefault(false);
    m_print->setDefault(true);
    connect(m_print, &QPushButton::clicked, this, &TfrmCisPrac::print);
    (new ui::forms::ListLocate(*m_finder, m_finderLabel, this))->follow(*grid());
}

TfrmCisPrac::~TfrmCisPrac()
{
    // Whatever the caller or the user filtered, the list shows every active worker again.
    core::data::runShowingErrors(&m_context.prompt, [this] { m_workers.showActive(); });
}

// The surname order is set again on each showing, before the base class handles the event, since
// the shared dataset may come with another index. The cast is not checked at run time: it relies
// on the constructor passing a TableDataset to the base class.
void TfrmCisPrac::showEvent(QShowEvent *event)
{
    auto &workers = static_cast<core::data::TableDataset &>(dataset());
    core::data::runShowingErrors(&m_context.prompt,
                                 [&workers] { workers.setIndexName(u"byPrijmeni"_s); });
    CodeListDialog::showEvent(event);
}

// Ticked rows win over the current one: with 12 and 15 ticked the result is 12 and 15 even if the
// cursor stands on 7, and with nothing ticked it is just 7. The list is empty only when nothing is
// ticked and the dataset is closed or has no rows, so callers must allow for that.
QList<quint32> TfrmCisPrac::chosenWorkers() const
{
    QList<quint32> chosen;
    for (const QString &ticked : grid()->tickedValues(u"OsobniCislo"_s))
        chosen.append(ticked.toUInt());
    if (chosen.isEmpty() && dataset().isActive() && !dataset().isEmpty())
        chosen.append(dataset().field(u"OsobniCislo"_s).value().toUInt());
    return chosen;
}

// Prints the dataset as it is filtered and ordered now. Without a print service the printing is
// skipped, but the dialog is still accepted, so to the caller this looks the same as OK.
void TfrmCisPrac::print()
{
    if (reporting::printsOf(m_context))
        PeoplePrints(*reporting::printsOf(m_context)).printWorkers(dataset());
    accept();
}

} // namespace people
