/*
 * Shows the archive of partner evaluations read-only, with sorting, filters, a locate box and a
 * find dialog. Unlike a view on a shared module list, the dialog creates its own dataset over
 * PartHodArch, so its order, filter and position belong to this window alone. The constructor
 * prepares and opens that dataset first, then ties the grid, navigator, filter buttons and locate
 * box to it, and applies the user's input filter last. On destruction the widgets go first, and
 * closeArchive then closes the dataset.
 */
#include "purchasing/forms/TfrmEvidPartHod.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/TableDef.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/FilterButtons.h"
#include "ui/grid/GridColumns.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/TitleSort.h"
#include "ui/kit/RegisterFind.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

TfrmEvidPartHod::TfrmEvidPartHod(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmEvidPartHod"_s);
    setWindowTitle(tr("Evidence hodnocení partnerů"));
    resize(1000, 560);
    auto &modules = ui::forms::dataModules(context);
    // The table definition comes from the module context, while the dataset itself is owned by
    // this dialog.
    m_archive = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"PartHodArch"_s), u"PartHodArch"_s);
    // The compiler is set before the filter buttons are attached, so the dataset has it by the
    // time a filter arrives.
    m_archive->setFilterCompiler(modules.context().filterCompiler);
    m_archive->setReadOnly(true);
    // The archive holds the mark's code in PoslZnamka; this extra field shows its name,
    // NazevZnamky, from the lookup dataset. It is added before the open and is listed among the
    // grid columns below.
    m_archive->addLookupField(u"NazevPoslZnamkaLookUp"_s, core::schema::FieldType::String, 50,
                              modules.get<core::modules::TDMLookUp>().nxZnamkyDodLU,
                              u"PoslZnamka"_s, u"NazevZnamky"_s);
    // The order is chosen before opening. If either step fails, the error is shown and the dialog
    // is still built around the archive.
    core::data::runShowingErrors(&context.prompt, [this] {
        m_archive->setIndexName(u"byDefault"_s);
        m_archive->open();
    });

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_archive, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setDesignReadOnly(true);
    m_grid->setColumns(
        {{u"IdPartnera"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Kód partnera"), 8},
         {u"NazevPartnera"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Název partnera"), 30},
         {u"IdKriteria"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "ID kritéria"), 6},
         {u"NazevKriteria"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Název kritéria"), 25},
         {u"DatumPoslHodn"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Datum posl.hodnocení"), 12},
         {u"PoslZnamka"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Posl.známka"), 6},
         {u"NazevPoslZnamkaLookUp"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Název známky"), 15},
         {u"PopisHodnoceni"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Popis hodnocení"), 30},
         {u"KdoHodnotil"_s, QT_TRANSLATE_NOOP("TfrmEvidPartHod", "Hodnotil"), 10}},
        "TfrmEvidPartHod");
    layout->addWidget(m_grid, 1);
    // Pairs a column with the index that sorts by it, so a title click on PoslZnamka uses
    // byPoslZnamka. The mark's name, the description and the evaluator have no entry. A new
    // sortable column needs both an index on the table and a pair here.
    new ui::forms::TitleSort(*m_grid, *m_archive,
                             ui::kit::ListSort({{u"IdPartnera"_s, u"byDefault"_s},
                                                {u"IdKriteria"_s, u"byIDkriteria"_s},
                                                {u"NazevKriteria"_s, u"byNazevKriteria"_s},
                                                {u"NazevPartnera"_s, u"byNazevPartnera"_s},
                                                {u"PoslZnamka"_s, u"byPoslZnamka"_s},
                                                {u"DatumPoslHodn"_s, u"byDatumPoslHodn"_s}}),
                             context.prompt);

    auto *bar = new QHBoxLayout;
    m_count = new QLabel(bar->parentWidget());
    m_count->setObjectName(u"lVet"_s);
    bar->addWidget(m_count);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_archive, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    // Just movement and refresh are offered, in keeping with the read-only archive.
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    bar->addWidget(navigator);
    m_filters = new ui::forms::FilterButtons(context, this);
    // No callbacks are passed, so the filter buttons work on the archive by their own default
    // handling.
    m_filters->setList(*m_archive, m_grid);
    bar->addLayout(m_filters->row());
    m_locateTitle = new QLabel(tr("Kód partnera"), this);
    m_locateTitle->setObjectName(u"FinderField"_s);
    bar->addWidget(m_locateTitle);
    m_locate = new ui::forms::TDBFinderEdit(this);
    m_locate->setObjectName(u"DBFinderEdit"_s);
    m_locate->setDataSource(m_archive.get());
    // The locate box starts on the partner code, matching both the label's initial text and the
    // byDefault index paired with that column above. ListLocate then ties the box and its label to
    // the grid.
    m_locate->setDataField(u"IdPartnera"_s);
    bar->addWidget(m_locate);
    (new ui::forms::ListLocate(*m_locate, m_locateTitle, this))->follow(*m_grid);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"btnNajit"_s);
    // The finder is built anew for each click and lives only for that search. It starts from the
    // partner code and is also given the partner name, criterion name and evaluator.
    connect(find, &QPushButton::clicked, this, [this] {
        ui::kit::RegisterFind finder(*m_archive, u"IdPartnera"_s,
                                     {u"NazevPartnera"_s, u"NazevKriteria"_s, u"KdoHodnotil"_s},
                                     m_context.clock, m_context.prompt);
        core::data::runShowingErrors(&m_context.prompt, [&] { finder.run(); });
    });
    bar->addWidget(find);
    bar->addStretch();
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(close);
    layout->addLayout(bar);

    // The user's opening filter of the list, "today" resolved now.
    if (m_filters->applyInputFilter())
        core::data::runShowingErrors(&context.prompt, [this] { m_archive->last(); });
}

// Defined here because the unique_ptr to the dataset needs the full type, which the header only
// declares.
TfrmEvidPartHod::~TfrmEvidPartHod() = default;

// Called from the m_widgets member once the widgets are gone, so no grid is attached when the
// dataset closes. m_archive is declared earlier than m_widgets, so it is destroyed later and still
// exists at this point.
void TfrmEvidPartHod::closeArchive()
{
    m_archive->close();
}

bool TfrmEvidPartHod::filterLit() const
{
    // m_filters is set in the constructor, so this may be called at any time after it.
    return m_filters->lit();
}

} // namespace purchasing
