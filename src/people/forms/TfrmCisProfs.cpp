/*
 * Shows the professions as a code list with a description memo, filter buttons and printing. The
 * memo and the grid work on one dataset owned by a data module, so the memo follows the grid's
 * current row. Filters are set directly on that dataset and would stay there after the dialog,
 * which is why the destructor clears them.
 */
#include "people/forms/TfrmCisProfs.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM2.h"
#include "people/forms/PeoplePrints.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

const ui::forms::CodeListDialog::Definition definition{
    "people::TfrmCisProfs",
    QT_TRANSLATE_NOOP("people::TfrmCisProfs", "Profese"),
    u"KodProfs"_s,
    {{u"KodProfs"_s, QT_TRANSLATE_NOOP("people::TfrmCisProfs", "Kód"), 6},
     {u"NazevProfs"_s, QT_TRANSLATE_NOOP("people::TfrmCisProfs", "Název"), 30},
     {u"HodSazba"_s, QT_TRANSLATE_NOOP("people::TfrmCisProfs", "Hod.sazba"), 10}},
};

core::data::Dataset &professions(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().fftProfese;
}

} // namespace

TfrmCisProfs::TfrmCisProfs(core::AppContext &context, bool fromMenu, QWidget *owner)
    : CodeListDialog(professions(context), definition, context.prompt, owner)
    , m_context(context)
{
    setOpenedFromMenu(fromMenu);
    core::data::Dataset &list = dataset();

    auto *description = new QLabel(tr("Popis"), this);
    // The description is not among the grid's columns; this editor, bound to the field of the
    // current row, is where it appears.
    auto *memo = new ui::forms::FieldEditor(list.field(u"Popis"_s), context.prompt, this);
    memo->setObjectName(u"DBMemo1"_s);
    description->setBuddy(memo);
    body()->addWidget(description);
    body()->addWidget(memo);

    m_filter = new ui::forms::FilterButtons(context, this,
                                            ui::forms::FilterLook{.stored = u"btnFastFiltr"_s,
                                                                  .storedCaption = u"…"_s,
                                                                  .inputFiltersOffered = false});
    // Choosing a filter is left to the ready-made dataset filter; only its removal is written
    // here. It uses dataset() and not the local reference, as it runs long after the constructor
    // has returned.
    m_filter->setList(list, grid(), ui::filters::ListFilter::dataset(list, context.prompt), [this] {
        // Filtering stays on, with nothing left to filter by.
        core::data::runShowingErrors(&m_context.prompt, [this] {
            dataset().setFilterText({});
            dataset().setFilterOptions({});
        });
    });
    m_print = new QPushButton(tr("Tisk"), this);
    m_print->setObjectName(u"btnTisk"_s);
    m_filter->row()->addWidget(m_print);
    m_filter->row()->addStretch();
    body()->addLayout(m_filter->row());
    connect(m_print, &QPushButton::clicked, this, &TfrmCisProfs::print);
    okButton()->setDefault(false);
    m_print->setDefault(true);
    // Comes last, when the buttons already have their list and grid to apply a filter to.
    m_filter->applyInputFilter();
}

// An unfiltered dataset is left untouched. Otherwise text and options are emptied as well as the
// filter switched off, so a later user who turns filtering on does not get this dialog's old
// condition. The base class still holds the dataset while this body runs.
TfrmCisProfs::~TfrmCisProfs()
{
    core::data::Dataset &list = dataset();
    if (!list.isFiltered())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&list] {
        list.setFilterText({});
        list.setFilterOptions({});
        list.setFiltered(false);
    });
}

// The dialog closes as accepted whether or not a print service was there to print the list.
void TfrmCisProfs::print()
{
    if (reporting::printsOf(m_context))
        PeoplePrints(*reporting::printsOf(m_context)).printProfessions(dataset());
    accept();
}

} // namespace people
