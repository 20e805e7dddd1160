/*
 * Shows the supplier catalogue as a code list and adds a bar with filter, export and locate
 * controls. The rows come from a dataset of TDMobj that outlives the dialog, so the constructor
 * opens or refreshes it and the destructor clears its filter and closes it. Material and partner
 * are not typed: their cell buttons lead to pickCell(), which takes the value from another screen
 * and writes it into the current entry. The entry is then left in edit mode, not posted.
 */
#include "purchasing/forms/TfrmKatalogy.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/MaterialPicker.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace purchasing {

// Titles are only marked for translation here, because this static object is built before a
// translator can be installed; the translated text has to be looked up when the columns are shown.
const ui::forms::CodeListDialog::Definition TfrmKatalogy::definition{
    "TfrmKatalogy",
    QT_TRANSLATE_NOOP("TfrmKatalogy", "Katalogy"),
    u"KodMat"_s,
    {{u"KodMat"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Kód mat."), 16},
     {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Název mat."), 30},
     {u"Partner"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Partner"), 8},
     {u"NazevPartneraLookUp"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Partner název"), 30},
     {u"NabCenaKc"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "CenaKč"), 10},
     {u"NabCenaCM"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "CenaCM"), 10},
     {u"Mena"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Měna"), 4},
     {u"DodKod"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Objed.kód mat."), 16},
     {u"DodNazev"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Objed.název mat."), 30},
     {u"ObjDobaDnu"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Obj.doba"), 6},
     {u"Pozn"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Pozn."), 20},
     {u"DatPoslPrij"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Posl.příjem"), 10},
     {u"MnozPrij"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Celkem příjem MJ"), 10},
     {u"KcPrij"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Celkem příjem Kč"), 10},
     {u"PocPri"_s, QT_TRANSLATE_NOOP("TfrmKatalogy", "Počet dodávek"), 6}},
    ui::forms::TSMDBGrid::eoStandardPopup,
};

TfrmKatalogy::TfrmKatalogy(core::AppContext &context, core::ScreenRegistry &screens, bool fromMenu,
                           QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDMobj>().fftMatDodAll,
                     definition, context.prompt, owner)
    , m_context(context)
    , m_screens(screens)
{
    setOpenedFromMenu(fromMenu);
    setMinimumSize(696, 480);
    core::data::Dataset &entries = dataset();
    // The dataset may already be open from earlier use; then it is read again, otherwise opened. A
    // failure is shown and the dialog is still built.
    core::data::runShowingErrors(
        &context.prompt, [&entries] { entries.isActive() ? entries.refresh() : entries.open(); });
    ui::grid::GridColumns &columns = grid()->columns();
    // Typing is refused in both cells, so the button is the way to fill them. A column the grid
    // does not have gives a negative index and is skipped.
    for (const QString &field : {u"KodMat"_s, u"Partner"_s})
        if (const int index = columns.indexOfField(field); index >= 0) {
            columns[index].readOnly = true;
            columns[index].ellipsisButton = true;
        }
    // These columns are for reading only and get no button either.
    for (const QString &field : {u"NazevMatLookUp"_s, u"NazevPartneraLookUp"_s, u"DatPoslPrij"_s,
                                 u"MnozPrij"_s, u"KcPrij"_s, u"PocPri"_s})
        if (const int index = columns.indexOfField(field); index >= 0)
            columns[index].readOnly = true;
    connect(grid(), &ui::forms::TSMDBGrid::editButtonClicked, this, &TfrmKatalogy::pickCell);
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_filters = new ui::forms::ListFilterButtons(context, bar);
    m_filters->setList(entries, grid());
    m_filters->filterButton()->setObjectName(u"btnFiltr"_s);
    row->addWidget(m_filters->filterButton());
    row->addWidget(m_filters->storedButton());
    auto *exportButton = new QPushButton(tr("export"), bar);
    exportButton->setObjectName(u"btnExport"_s);
    row->addWidget(exportButton);
    // The button raises the grid's own export signal, so an export started here takes the same
    // path as one the grid asks for itself.
    connect(exportButton, &QPushButton::clicked, this,
            [this] { Q_EMIT grid()->exportRequested(); });
    m_finderTitle = new QLabel(tr("Kód mat."), bar);
    m_finderTitle->setObjectName(u"FinderField"_s);
    row->addWidget(m_finderTitle);
    m_finder = new ui::forms::TDBFinderEdit(bar);
    m_finder->setObjectName(u"DBFinderEdit1"_s);
    m_finder->setDataSource(&entries);
    // The locate edit starts on the field named by the label beside it; following the grid may
    // later change both.
    m_finder->setDataField(u"KodMat"_s);
    row->addWidget(m_finder);
    m_locate = new ui::forms::ListLocate(*m_finder, m_finderTitle, this);
    m_locate->follow(*grid());
    row->addStretch();
    body()->addWidget(bar);
}

TfrmKatalogy::~TfrmKatalogy()
{
    // The grid leaves the catalogue before its filter and the view go.
    releaseWidgets();
    core::data::Dataset &entries = dataset();
    // A destructor must not let an exception out, since that would end the program, so errors
    // while closing are dropped.
    try {
        // A half-made entry is cancelled first, so that closing does not meet an open edit.
        if (entries.isEditing())
            entries.cancel();
        // The dataset is shared, so a filter left on it would narrow the list for whoever opens it
        // next.
        entries.setFilterText({});
        entries.setFilterOptions({});
        entries.setFiltered(false);
        entries.close();
    } catch (const std::exception &) {
        // The catalogue is opened afresh by its next reader.
    }
}

bool TfrmKatalogy::locateBy(int position)
{
    return m_locate->locateAt(*grid(), position);
}

// Picks the value for the clicked cell. Fields other than the partner and the material fall
// through both branches and change nothing.
void TfrmKatalogy::pickCell(int position)
{
    const ui::grid::GridColumn *column = grid()->columnAt(position);
    if (!column)
        return;
    core::data::Dataset &entry = dataset();
    core::modules::TDM2 &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (column->fieldName == u"Partner"_s) {
            // The present partner is passed to the screen; when the screen returns false the entry
            // stays untouched, not even put into edit mode.
            if (!m_screens.open(u"TfrmPartneri"_s, entry[u"Partner"_s].asString()))
                return;
            // An edit already running is kept. Otherwise the current row is edited or, in an empty
            // catalogue, a new one is appended to take the value.
            if (!entry.isEditing())
                entry.isEmpty() ? entry.append() : entry.edit();
            // The choice is read from the row the shared partner dataset stands on once the screen
            // has returned, so nothing may move that dataset in between.
            entry[u"Partner"_s] = dm2.fftPartneri[u"Kod"_s].value();
        } else if (column->fieldName == u"KodMat"_s) {
            // A null result means no material was chosen; the check comes before edit mode starts,
            // so the entry is left as it was.
            const QVariant chosen = pickMaterial(m_context, m_screens, entry[u"KodMat"_s].value());
            if (chosen.isNull())
                return;
            if (!entry.isEditing())
                entry.isEmpty() ? entry.append() : entry.edit();
            entry[u"KodMat"_s] = chosen;
        }
    });
}

} // namespace purchasing
