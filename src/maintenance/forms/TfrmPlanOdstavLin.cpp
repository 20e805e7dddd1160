/*
 * Opens the nxPlanOdstavLin table of the TDM2 module in the base code list dialog and adds a find
 * row and a button row below it. The handlers work through dataset(), the module's own table, so a
 * chosen point, a filter or a found row takes effect there and not on a copy. The point picker,
 * the archive run and the search are wrapped in runShowingErrors, which turns their errors into a
 * message. The destructor takes the filter off again, because the table outlives the window.
 */
#include "maintenance/forms/TfrmPlanOdstavLin.h"

#include "core/data/WriteFields.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "maintenance/planning/LinePeriodArchive.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/LookupPicker.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/FilterButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Translation context of the captions below. It must stay equal to the literal inside the
// QT_TRANSLATE_NOOP marks, since a marked text is looked up under the context it was extracted
// with. The constructor's parameter of the same name hides it there.
const char *const context = "maintenance::TfrmPlanOdstavLin";

} // namespace

// The captions are only marked here, not translated: static data is set up before the application
// can install a translator.
const ui::forms::CodeListDialog::Definition TfrmPlanOdstavLin::definition{
    .formName = context,
    .caption = QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Pevný plán odstávek linek"),
    .keyField = u"BodOdstavky"_s,
    .columns = {{u"BodOdstavky"_s,
                 QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Bod odstávky"), 12},
                {u"DatumOd"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Datum od"), 16},
                {u"DatumDo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Datum do"), 16},
                {u"Pozn"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Poznámka"), 40}},
    .sort = {{u"BodOdstavky"_s, u"byBodOdstavky"_s}},
};

// The base class is constructed before m_dm, so its dataset has to be fetched from the context a
// second time instead of through the member.
TfrmPlanOdstavLin::TfrmPlanOdstavLin(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDM2>().nxPlanOdstavLin,
                     definition, context.prompt, owner)
    , m_context(context)
    , m_dm(ui::forms::dataModules(context).get<core::modules::TDM2>())
{
    setMinimumSize(700, 491);
    grid()->setObjectName(u"SMDBGrid2"_s);
    backButton()->setText(tr("&Zavřít"));

    auto *locate = new QHBoxLayout;
    auto *locateLabel = new QLabel(tr("Bod odstávky"), this);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finder->setToolTip(tr("Zadejte hodnotu pro nalezení v daném sloupci tabulky"));
    // Bound to the same table and field that LMDButton15Click searches; the finder's text is also
    // what that search offers first.
    m_finder->setDataSource(&dataset());
    m_finder->setDataField(u"BodOdstavky"_s);
    locateLabel->setBuddy(m_finder);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"LMDButton15"_s);
    locate->addWidget(locateLabel);
    locate->addWidget(m_finder);
    locate->addWidget(find);
    locate->addStretch();
    body()->addLayout(locate);

    auto *buttons = new QHBoxLayout;
    auto *point = new QPushButton(tr("Bod odstávky..."), this);
    point->setObjectName(u"btnBodOdstavky"_s);
    m_filters = new ui::forms::FilterButtons(context, this, {.withStored = false});
    m_filters->setList(dataset(), grid());
    auto *exportButton = new QPushButton(tr("export"), this);
    exportButton->setObjectName(u"BitBtn3"_s);
    auto *archive = new QPushButton(tr("Archivace"), this);
    archive->setObjectName(u"LMDButton1"_s);
    archive->setToolTip(tr("Přesunutí odstávek do archivu"));
    for (QPushButton *button : {point, m_filters->lamp(), exportButton, archive})
        buttons->addWidget(button);
    buttons->addStretch();
    body()->addLayout(buttons);

    connect(point, &QPushButton::clicked, this, &TfrmPlanOdstavLin::SMDBGrid2EditButtonClick);
    // A cell being edited is left before the filter changes the list.
    connect(m_filters->lamp(), &QPushButton::pressed, this, [this] {
        // The pressed signal comes before clicked, so the editor is left before the lamp acts on
        // the click. The row is kept and only the column changes to the first.
        grid()->setCurrentIndex(grid()->model()->index(grid()->currentIndex().row(), 0));
    });
    connect(exportButton, &QPushButton::clicked, this, &TfrmPlanOdstavLin::BitBtn3Click);
    connect(archive, &QPushButton::clicked, this, &TfrmPlanOdstavLin::LMDButton1Click);
    connect(find, &QPushButton::clicked, this, &TfrmPlanOdstavLin::LMDButton15Click);
}

QPushButton *TfrmPlanOdstavLin::filterButton() const
{
    return m_filters->lamp();
}

TfrmPlanOdstavLin::~TfrmPlanOdstavLin()
{
    // The list stays open; only the user's filter goes.
    core::data::Dataset &periods = dataset();
    // The table belongs to the module, so a filter left on would still hide rows from whoever uses
    // it next. It is switched off before its text is emptied.
    periods.setFiltered(false);
    periods.setFilterText({});
}

void TfrmPlanOdstavLin::SMDBGrid2EditButtonClick()
{
    core::data::Dataset &periods = dataset();
    // With no current row there is nothing to receive the point. A row in editing is let through
    // even when its record number is negative.
    if (periods.recNo() < 0 && !periods.isEditing())
        return;
    auto &lookUp = ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>();
    // The key is Kod, so chosenKey() below gives the point's code, the value BodOdstavky holds.
    // The first argument is the translation context from the top, not the application context.
    const Definition points{
        context,
        QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Body odstávky"),
        u"Kod"_s,
        {{u"Kod"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Kód"), 10},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmPlanOdstavLin", "Název"), 40}}};
    ui::forms::LookupPicker picker(lookUp.fftBodyOdstavkyLU, points, prompt(), this);
    picker.setOpenedFromMenu(true); // chosen with OK only
    // Starts on the point the row already has; cancelling then leaves the row untouched.
    picker.positionOn(periods.field(u"BodOdstavky"_s).value());
    if (picker.exec() != QDialog::Accepted)
        return;
    const QVariant code = picker.chosenKey();
    core::data::runShowingErrors(&prompt(), [&] {
        core::data::writeFields(periods, {{u"BodOdstavky"_s, code}});
    });
}

void TfrmPlanOdstavLin::BitBtn3Click()
{
    core::data::Dataset &periods = dataset();
    // Whether the table is open is asked first, so emptiness is judged only on an open one.
    if (!periods.isActive() || periods.isEmpty()) {
        prompt().warning(tr("Žádné položky pro export!"));
        return;
    }
    // Only the signal is sent; the export is done by whatever is connected to it.
    Q_EMIT grid()->exportRequested();
}

void TfrmPlanOdstavLin::LMDButton1Click()
{
    core::data::runShowingErrors(&prompt(), [&] {
        // The time comes from the application's clock. When the run returns false or fails with an
        // error, the lamp stays as it was.
        if (planning::LinePeriodArchive::run(m_dm, prompt(), m_context.clock.now()))
            m_filters->setLit(false); // the archive leaves the list unfiltered
    });
}

void TfrmPlanOdstavLin::LMDButton15Click()
{
    // A cancelled input gives no value and an empty one would fit no particular point; both end
    // without a message.
    const std::optional<QString> text =
        prompt().input(tr("Najít"), tr("Bod odstávky"), m_finder->text());
    if (!text || text->isEmpty())
        return;
    core::data::runShowingErrors(&prompt(), [&] {
        // Case is ignored and the beginning of a code is enough: "l1" can stop on "L12".
        const bool found = dataset().locate(u"BodOdstavky"_s, {*text},
                                            {.caseInsensitive = true, .partialKey = true});
        // After a hit the field is read from the row just found, so the message shows the whole
        // code and not the typed part.
        prompt().message(found
                             ? tr("Nalezeno: %1").arg(dataset().field(u"BodOdstavky"_s).asString())
                             : tr("\"%1\" nenalezeno.").arg(*text));
    });
}

} // namespace maintenance
