/*
 * Sets up a code list of report types on a dataset handed in by the caller, with most of the
 * behaviour coming from ReportTypeList and the static definition. The class adds a button in the
 * required-fields cell, which opens another screen for the current type and then reads the list
 * again. It also decides when the dataset is closed.
 */
#include "failures/forms/TfrmTypHlas.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/grid/GridColumns.h"

using namespace Qt::StringLiterals;

namespace failures {

namespace {
// The macros below repeat this text as a literal, because Qt's translation tool reads the source
// and cannot follow a constant; the two must stay equal.
constexpr auto context = "failures::TfrmTypHlas";
}

const ui::forms::CodeListDialog::Definition TfrmTypHlas::definition{
    context,
    QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Číselník - Typy hlášení"),
    u"Typ"_s,
    {{u"Typ"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Typ"), 8},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Název"), 40},
     {u"SMS"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "SMS"), 5},
     {u"Pager"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Pager"), 5},
     {u"JeVystraha"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Výstraha?"), 8},
     {u"JeStop"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "STOP?"), 6},
     {u"JeEWO"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "EWO?"), 5},
     {u"Mail"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Mail"), 5},
     {u"Color"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Barva pro nové"), 12},
     {u"RozbTyp2"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Rozborový typ 2"), 8},
     {u"ColorF"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Font - Barva pro nové"), 12},
     {u"ReguiredFields"_s, QT_TRANSLATE_NOOP("failures::TfrmTypHlas", "Povinné údaje"), 40}},
    ui::forms::TSMDBGrid::eoStandardPopup | ui::forms::TSMDBGrid::eoTitleWordWrap
        | ui::forms::TSMDBGrid::eoShowLookup,
    {{u"Typ"_s, u"byTyp"_s}, {u"Nazev"_s, u"byNazev"_s}},
};

TfrmTypHlas::TfrmTypHlas(core::data::Dataset &types, core::AppContext &appContext,
                         const core::ScreenRegistry &screens, bool fromMenu, QWidget *owner)
    : ReportTypeList(types, definition, appContext, fromMenu, {u"Color"_s, u"ColorF"_s}, owner)
    , m_screens(screens)
{
    setMinimumSize(859, 413);
    // Only a table dataset has an index to choose; another kind keeps its own order.
    if (auto *table = dynamic_cast<core::data::TableDataset *>(&types))
        table->setIndexName(u"byTyp"_s);
    types.refresh();
    // The index is negative when the grid has no such column, and then no button is set.
    if (const int required = grid()->columns().indexOfField(u"ReguiredFields"_s); required >= 0)
        grid()->columns()[required].ellipsisButton = true;
    connect(grid(), &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int logicalIndex) {
        const ui::grid::GridColumn *column = grid()->columnAt(logicalIndex);
        // The signal comes from the grid as a whole, so the column is checked, null included,
        // before the editor opens.
        if (column && column->fieldName.compare(u"ReguiredFields"_s, Qt::CaseInsensitive) == 0)
            editRequiredFields();
    });
}

// Does nothing on a row without a type or when the target screen is not registered.
void TfrmTypHlas::editRequiredFields()
{
    core::data::Dataset &types = dataset();
    const QString type = types.field(u"Typ"_s).asString();
    if (type.isEmpty() || !m_screens.contains(u"TfrmPovUdajeTypHlas"_s))
        return;
    m_screens.open(u"TfrmPovUdajeTypHlas"_s, type);
    core::data::runShowingErrors(nullptr, [&] { types.refresh(); });
}

void TfrmTypHlas::done(int result)
{
    // The base goes first because the visibility test below needs its outcome: a dialog still on
    // screen keeps its dataset open.
    ReportTypeList::done(result);
    // The editor closes the list; a picker leaves it open for its caller to read.
    if (openedFromMenu() && !isVisible())
        core::data::runShowingErrors(nullptr, [&] { dataset().close(); });
}

} // namespace failures
