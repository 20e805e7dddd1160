/*
 * Describes the job states to the code list dialog as three columns and gives two of them a
 * picker. A press goes from the grid position to the column, to the matching Picker entry and on
 * to pick(). The code list's own cursor carries the choice: pick() places it before the screen
 * opens and reads the row it stands on afterwards.
 */
#include "jobs/forms/TfrmCisStavZak.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/data/WriteFields.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMzak.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmCisStavZak::TfrmCisStavZak(core::AppContext &context, const core::ScreenRegistry &screens,
                               QWidget *owner)
    : CodeListDialog(
        ui::forms::dataModules(context).get<core::modules::TDMzak>().nxCisStavZak,
        {.formName = "TfrmCisStavZak",
         .caption = QT_TRANSLATE_NOOP("TfrmCisStavZak", "Číselník Stav zakázky"),
         .keyField = u"Stav"_s,
         .columns = {{u"Stav"_s, QT_TRANSLATE_NOOP("TfrmCisStavZak", "Stav"), 20},
                     {u"TypResHlas"_s, QT_TRANSLATE_NOOP("TfrmCisStavZak", "Typ řešení hlášení"),
                      10},
                     {u"KodStav"_s, QT_TRANSLATE_NOOP("TfrmCisStavZak", "Druh pohybu nástroje"),
                      6}}},
        context.prompt, owner)
    , m_screens(screens)
    , m_context(context)
{
    grid()->setObjectName(u"grdUIS"_s);
    core::modules::TDMdiag &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    struct Picker
    {
        QString field;
        QString formName;
        // Points into the TDMdiag module, and the button handler keeps a copy of these entries, so
        // the module must outlive the dialog.
        core::data::Dataset *list;
        // The column read in the code list, which may be named differently from the one written:
        // TypResHlas is filled from Typ, KodStav from KodStav.
        QString key;
    };
    const std::vector<Picker> pickers{
        {u"TypResHlas"_s, u"TfrmCisTypRes"_s, &diag.fftCisTypRes, u"Typ"_s},
        {u"KodStav"_s, u"TfrmCisDrPnastr"_s, &diag.fftCisDrPnastr, u"KodStav"_s},
    };
    for (const Picker &picker : pickers)
        if (const int column = grid()->columns().indexOfField(picker.field);
            column >= 0 && screens.contains(picker.formName))
            grid()->columns()[column].ellipsisButton = true;
    connect(grid(), &ui::forms::TSMDBGrid::editButtonClicked, this, [this, pickers](int position) {
        const ui::grid::GridColumn *column = grid()->columnAt(position);
        if (!column)
            return;
        for (const Picker &picker : pickers)
            if (column->fieldName.compare(picker.field, Qt::CaseInsensitive) == 0)
                pick(picker.field, picker.formName, *picker.list, picker.key);
    });
}

void TfrmCisStavZak::pick(const QString &field, const QString &formName, core::data::Dataset &list,
                          const QString &key)
{
    if (!m_screens.contains(formName))
        return;
    core::data::Dataset &states = dataset();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Opened on first need and left open, so later picks find it ready.
        if (!list.isActive())
            list.open();
        const QVariant current = states[field].value();
        // An empty value is not searched for at all; like a code missing from the list, it starts
        // the user on the first row.
        if (current.toString().isEmpty() || !list.locate(key, {current}))
            list.first();
        // The screen is opened first and emptiness tested after it, so a list that has no rows by
        // then is caught. A refused screen leaves the state untouched.
        if (!m_screens.open(formName) || list.isEmpty())
            return;
        core::data::writeFields(states, {{field, list[key].value()}});
    });
}

} // namespace jobs::forms
