/*
 * Shows the jobs in the base dialog's list and adds a second grid with a navigator for the
 * activities in nxCisZakCin. The datasets belong to the data module, not to the window, so cursor
 * moves and edits made here act on the module's own objects. Picking goes through the TfrmCisCin
 * screen, which leaves the choice as the current row of nxCisCin, and pickActivity copies its code
 * into the activity row. OK first posts an unfinished activity row and then lets the base dialog
 * accept.
 */
#include "failures/forms/TfrmCisZak.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumns.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

const std::vector<ui::kit::ListColumn> activityColumns{
    {u"CinKod"_s, QT_TRANSLATE_NOOP("failures::TfrmCisZak", "Činnost"), 8},
    {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("failures::TfrmCisZak", "Název"), 50}};

} // namespace

const ui::forms::CodeListDialog::Definition TfrmCisZak::definition{
    "failures::TfrmCisZak",
    QT_TRANSLATE_NOOP("failures::TfrmCisZak", "Zakázky (Ludrow)"),
    u"Zakazka"_s,
    {{u"Zakazka"_s, QT_TRANSLATE_NOOP("failures::TfrmCisZak", "Zakázka"), 12},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("failures::TfrmCisZak", "Název"), 50}},
};

TfrmCisZak::TfrmCisZak(core::AppContext &context, const core::ScreenRegistry &screens,
                       bool fromMenu, QWidget *owner)
    : CodeListDialog(diag(context).nxCisZak, definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
{
    setOpenedFromMenu(fromMenu);
    core::data::TableDataset &rows = diag(context).nxCisZakCin;
    // The module's datasets may be open already, so only inactive ones are opened.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!diag(context).nxCisCin.isActive())
            diag(context).nxCisCin.open();
        if (!rows.isActive())
            rows.open();
    });
    m_activities = new ui::forms::DatasetGrid(rows, context.prompt, this);
    m_activities->setObjectName(u"JvDBGrid1"_s);
    m_activities->setColumns(activityColumns, "failures::TfrmCisZak");
    if (const int code = m_activities->columns().indexOfField(u"CinKod"_s); code >= 0)
        m_activities->columns()[code].ellipsisButton = true;
    connect(m_activities, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int logicalIndex) {
        const ui::grid::GridColumn *column = m_activities->columnAt(logicalIndex);
        if (column && column->fieldName == u"CinKod"_s)
            pickActivity();
    });
    auto *navigator = new ui::forms::DatasetNavigator(rows, context.prompt, this);
    navigator->setObjectName(u"DBNavigator2"_s);
    body()->addWidget(m_activities);
    body()->addWidget(navigator);
}

void TfrmCisZak::pickActivity()
{
    core::data::TableDataset &rows = diag(m_context).nxCisZakCin;
    core::data::TableDataset &activities = diag(m_context).nxCisCin;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Puts the activity list on the code the row has now, so the picker starts there; with no
        // code, or one not in the list, it starts on the first row.
        const QVariant current = rows.isEmpty() ? QVariant() : rows[u"CinKod"_s].value();
        if (current.toString().isEmpty() || !activities.locate(u"CinKod"_s, {current}))
            activities.first();
        if (!m_screens.open(u"TfrmCisCin"_s) || activities.isEmpty())
            return;
        // A row already being edited or inserted is used as it is. Otherwise the current row is
        // edited, or a first one appended when the job has no activities yet.
        if (!rows.isEditing())
            rows.isEmpty() ? rows.append() : rows.edit();
        rows[u"CinKod"_s].setValue(activities[u"CinKod"_s].value());
        rows.post();
    });
}

void TfrmCisZak::accept()
{
    core::data::TableDataset &rows = diag(m_context).nxCisZakCin;
    // When the post fails, the error is shown and the dialog stays open, so the user can correct
    // the row instead of losing it.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            if (rows.isEditing())
                rows.post();
        }))
        return;
    CodeListDialog::accept();
}

} // namespace failures
