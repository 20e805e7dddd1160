/*
 * Works out the maintenance plan of one year, shows it in a grid and prints or exports it.
 * Everything passes through m_result, an in-memory table: compute() refills it from the database
 * and, when that succeeded, calls print(). Each month is kept there twice, as a Boolean for the
 * grid and as a text mark for the paper. The constructor registers the report's layout under a
 * fixed key, and print() and the template menu find it by that key. Without print services,
 * printing and the template items do nothing.
 */
#include "maintenance/forms/TfrmRocniPlan.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/planprints/AnnualPlan.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/engine/ReportLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/ListColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Has to match the literal in the QT_TRANSLATE_NOOP marks of the grid's columns, which
// setColumns() translates under it.
constexpr const char *trContext = "maintenance::TfrmRocniPlan";
// The layout, the check for an earlier registration, the printing and the user's template all go
// by this key.
const QString reportKey = u"YearPlan"_s;
// Seven characters long; the mark fields are declared for eight.
const QString plannedMark = u"---- ->"_s;

// Pads to two places: 3 gives "03", 12 stays "12".
QString twoDigits(int m)
{
    return QString::number(m).rightJustified(2, u'0');
}

// Field of the month's Boolean, "m03" for March. Declaration, grid columns and compute() all build
// the name here, so they cannot drift apart.
QString month(int m)
{
    return u'm' + twoDigits(m);
}

// The printed mark of a month.
QString mark(int m)
{
    return u't' + twoDigits(m);
}

// The sheet is signed on every page: four boxes under the page number, each
// its caption over an empty frame; the column headings move below them.
void addSignatureBoxes(reporting::ReportLayout &layout, const QStringList &captions)
{
    using reporting::ElementKind;
    using reporting::ReportElement;
    // The boxes begin at 7, below the 6 from which the loop underneath moves elements.
    constexpr double top = 7, captionHeight = 4, boxHeight = 12, boxWidth = 40, gap = 3;
    reporting::ReportBand &header = layout.pageHeader;
    // 7 + 4 + 12 + 2 = 25, the new top of what used to start at 6.
    const double below = top + captionHeight + boxHeight + 2;
    // Whatever starts at 6 or lower moves down by 19, and the elements above stay. This has to run
    // before the boxes are added: they start at 7 and would be moved too.
    for (ReportElement &element : header.elements)
        if (element.rect.top() >= 6)
            element.rect.translate(0, below - 6);
    const double width = layout.page.printableWidth();
    // Sets the row flush right. Four boxes take 4 * (40 + 3) - 3 = 169, the last gap being given
    // back, so the first one starts 169 before the right edge.
    double left = width - captions.size() * (boxWidth + gap) + gap;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        ReportElement label;
        label.name = u"lblPodpis"_s + QString::number(i + 1);
        label.text = captions[i];
        label.font.pointSize = 7;
        label.rect = QRectF(left, top, boxWidth, captionHeight);
        header.elements.push_back(label);
        const double y = top + captionHeight;
        // Top, bottom, left and right edge, each a rectangle without height or width that is drawn
        // as a line.
        for (const QRectF &edge :
             {QRectF(left, y, boxWidth, 0), QRectF(left, y + boxHeight, boxWidth, 0),
              QRectF(left, y, 0, boxHeight), QRectF(left + boxWidth, y, 0, boxHeight)}) {
            ReportElement line;
            line.kind = ElementKind::Line;
            line.rect = edge;
            header.elements.push_back(line);
        }
        left += boxWidth + gap;
    }
    // The band grows by the same 19 the headings moved, otherwise they would reach past its end.
    header.height += below - 6;
}

// The rows a filtered list shows, by one of its fields.
QStringList shownValues(core::data::TableDataset &list, const QString &field)
{
    // The field is resolved once and the rows are then read by number. Duplicates and empty values
    // are passed on as they are.
    QStringList values;
    const int index = list.field(field).index();
    for (int row = 0; row < list.recordCount(); ++row)
        values << list.valueAt(row, index).toString();
    return values;
}

} // namespace

TfrmRocniPlan::TfrmRocniPlan(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_result(std::make_unique<core::data::MemDataset>(u"mdRocniPlan"_s))
{
    setObjectName(u"TfrmRocniPlan"_s);
    setWindowTitle(tr("Roční plán"));
    resize(1100, 640);
    using core::schema::FieldType;
    // All fields are declared before open() and before the grid is bound to the table. The names
    // must agree with those compute() writes and with the columns of the grid and the layout.
    core::data::MemDataset &result = *m_result;
    result.declareField(u"BodOdstavky"_s, FieldType::String, 10);
    result.declareField(u"EvidCisloStroje"_s, FieldType::String, 15);
    result.declareField(u"DruhUdrzby"_s, FieldType::String, 25);
    result.declareField(u"Popis40"_s, FieldType::String, 40);
    for (int m = 1; m <= 12; ++m)
        result.declareField(month(m), FieldType::Boolean);
    result.declareField(u"StrojNazev"_s, FieldType::String, 100);
    result.declareField(u"BodOdstavkyNazev"_s, FieldType::String, 100);
    result.declareField(u"TypUdr"_s, FieldType::String, 12);
    result.declareField(u"RidU"_s, FieldType::String, 3);
    // In neither the grid's columns nor the built layout, but part of the table that print() hands
    // to the report.
    result.declareField(u"Trvani"_s, FieldType::Float);
    // The printed marks of the months.
    for (int m = 1; m <= 12; ++m)
        result.declareField(mark(m), FieldType::String, 8);
    result.open();

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_year = new QComboBox(this);
    m_year->setObjectName(u"cbRok"_s);
    m_year->setEditable(true);
    m_year->setStyleSheet(u"background-color: yellow"_s);
    // Only a choice for convenience: the box is editable, so compute() has to check the text.
    for (int year = 2008; year <= 2030; ++year)
        m_year->addItem(QString::number(year));
    // An editable box takes any text here, so the current year shows even when the list does not
    // contain it.
    m_year->setCurrentText(QString::number(context.clock.today().year()));
    bar->addWidget(m_year);
    auto *run = new QPushButton(tr("Výpočet"), this);
    run->setObjectName(u"btnVypocet"_s);
    run->setStyleSheet(u"color: green"_s);
    connect(run, &QPushButton::clicked, this, &TfrmRocniPlan::compute);
    bar->addWidget(run);
    auto *checks = new QVBoxLayout;
    m_machines = new QCheckBox(tr("Pouze stroje podle aktuálního filtru strojů"), this);
    m_machines->setObjectName(u"cbFiltrStroju"_s);
    m_kinds = new QCheckBox(tr("Pouze druhy údržby podle aktuálního filtru druhů údržeb"), this);
    m_kinds->setObjectName(u"cbFiltrDruhu"_s);
    m_diagnostics = new QCheckBox(tr("+DG"), this);
    m_diagnostics->setObjectName(u"cbDG"_s);
    checks->addWidget(m_machines);
    checks->addWidget(m_kinds);
    bar->addLayout(checks);
    bar->addWidget(m_diagnostics);
    bar->addWidget(new QLabel(tr("KAL údržby s intervalem >= 30 dní"), this));
    bar->addStretch();
    layout->addLayout(bar);

    // The filter boxes offer the registers' filters only while they have one.
    core::data::runShowingErrors(&context.prompt, [this] {
        auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
        // A list that is closed or unfiltered leaves its box disabled. Otherwise the caption gets
        // the number of rows at this moment, for example " (vět: 12)"; the rows themselves are
        // read only in compute().
        const auto offer = [](QCheckBox *box, core::data::TableDataset &list) {
            const bool filtered = list.isActive() && list.isFiltered();
            box->setEnabled(filtered);
            if (filtered)
                box->setText(box->text() + tr(" (vět: ") + QString::number(list.recordCount())
                             + u')');
        };
        offer(m_machines, dm.fftStroje);
        offer(m_kinds, dm.fftStupneUdrzby);
    });

    m_grid = new ui::forms::DatasetGrid(result, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    std::vector<ui::kit::ListColumn> columns{
        {u"BodOdstavky"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Bod odstávky")},
        {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Evid.č.")},
        {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Druh údržby")},
        {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Krátký popis")}};
    // The month columns pass no caption, so they have nothing to translate.
    for (int m = 1; m <= 12; ++m)
        columns.push_back({month(m), nullptr, 4});
    columns.push_back(
        {u"StrojNazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Název stroje")});
    columns.push_back(
        {u"BodOdstavkyNazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Název BO")});
    columns.push_back({u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Typ údržby")});
    columns.push_back(
        {u"RidU"_s, QT_TRANSLATE_NOOP("maintenance::TfrmRocniPlan", "Řízení údržby")});
    m_grid->setColumns(columns, trContext);
    // Changing a month in the grid would alter the Boolean but not the printed mark beside it;
    // only compute() writes both.
    m_grid->setReadOnly(true);
    layout->addWidget(m_grid);

    auto *bottom = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(result, context.prompt, this);
    using Button = ui::forms::DatasetNavigator::Button;
    // Just the moves between rows are offered, in keeping with the read-only grid.
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    bottom->addWidget(navigator);
    bottom->addStretch();
    auto *printButton = new QPushButton(tr("Tisk"), this);
    printButton->setObjectName(u"btnTisk"_s);
    auto *menu = new QMenu(printButton);
    menu->setObjectName(u"PopupMenuTisk"_s);
    connect(menu->addAction(tr("Tisk")), &QAction::triggered, this, &TfrmRocniPlan::print);
    connect(menu->addAction(tr("Editace vlastní šablony")), &QAction::triggered, this, [this] {
        // The print services are asked for at each use and may be absent; the item then has no
        // effect.
        if (reporting::ReportingServices *services = reporting::printsOf(m_context))
            services->frmTisky().editTemplate(reportKey);
    });
    connect(menu->addAction(tr("Nastavit zpět původní šablonu")), &QAction::triggered, this,
            [this] {
                if (reporting::ReportingServices *services = reporting::printsOf(m_context))
                    core::data::runShowingErrors(
                        &m_context.prompt, [&] { services->templates().resetTemplate(reportKey); });
            });
    printButton->setMenu(menu);
    bottom->addWidget(printButton);
    auto *exportButton = new QPushButton(tr("export"), this);
    exportButton->setObjectName(u"btnExport"_s);
    connect(exportButton, &QPushButton::clicked, this, &TfrmRocniPlan::exportResult);
    bottom->addWidget(exportButton);
    layout->addLayout(bottom);

    // The report of the result, registered once with the print services.
    if (reporting::ReportingServices *services = reporting::printsOf(m_context);
        services && !services->frmTisky().reportForKey(reportKey)) {
        // The paper has fewer columns than the grid: the two names and RidU are left out. The
        // widths here add up to 136 and the twelve months to 144, so 280 in all on the landscape
        // page.
        std::vector<reporting::ListColumn> printed{{u"BodOdstavky"_s, tr("Bod odstávky"), 18},
                                                   {u"EvidCisloStroje"_s, tr("Item"), 20},
                                                   {u"DruhUdrzby"_s, tr("Description"), 35},
                                                   {u"Popis40"_s, QString(), 45},
                                                   {u"TypUdr"_s, QString(), 18}};
        // Prints the text marks, not the Booleans, under the headings "01" to "12".
        for (int m = 1; m <= 12; ++m)
            printed.push_back({mark(m), twoDigits(m), 12});
        // Inside this block the name means the report's layout and hides the dialog's own.
        reporting::ReportLayout layout = reporting::ListLayout::build(
            reportKey, tr("Machine yearly maintenance plan"), printed, {QPageLayout::Landscape});
        // Done before the registration, so that the registered layout already has the boxes and
        // the lowered headings.
        addSignatureBoxes(layout,
                          {tr("Originator"), tr("Co-ordinator"), tr("Manager"), tr("Director")});
        services->frmTisky().registerReport(u"rYearPlan"_s, layout);
    }
}

// Defaulted here, where MemDataset is a complete type, as deleting m_result requires.
TfrmRocniPlan::~TfrmRocniPlan() = default;

void TfrmRocniPlan::compute()
{
    bool yearOk = false;
    // Spaces around the number are allowed; "20x5" or an empty text leaves yearOk false. 1900 and
    // 9999 themselves are accepted.
    const int year = m_year->currentText().trimmed().toInt(&yearOk);
    if (!yearOk || year < 1900 || year > 9999) {
        m_context.prompt.warning(tr("Neplatný rok!"));
        return;
    }
    // Set as the last step of the guarded block, so after an error halfway the plan is not
    // printed.
    bool computed = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        m_grid->setUpdatesEnabled(false);
        // Painting comes back on however the block is left, also by an exception.
        const auto resume = qScopeGuard([this] { m_grid->setUpdatesEnabled(true); });
        auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
        planprints::AnnualPlan::Selection selection{.year = year,
                                                    .diagnostics = m_diagnostics->isChecked()};
        // A disabled box does not count, whatever its tick. Without the filter selection.machines
        // stays as it was initialised; the kinds below work the same way.
        if (m_machines->isEnabled() && m_machines->isChecked())
            selection.machines = shownValues(dm.fftStroje, u"EvidCislo"_s);
        if (m_kinds->isEnabled() && m_kinds->isChecked())
            selection.kinds = shownValues(dm.fftStupneUdrzby, u"Nazev"_s);
        // The rows are worked out before the old result is cleared, so if this fails the grid
        // keeps the previous plan.
        const auto rows = planprints::AnnualPlan::compute(m_context.connection, selection);
        core::data::MemDataset &result = *m_result;
        // The table is closed while it is emptied and opened again before the first append.
        result.close();
        result.emptyTable();
        result.open();
        for (const planprints::AnnualPlan::Row &row : rows) {
            result.append();
            result[u"BodOdstavky"_s].setValue(row.shutdownPoint);
            result[u"EvidCisloStroje"_s].setValue(row.machine);
            result[u"DruhUdrzby"_s].setValue(row.kind);
            result[u"Popis40"_s].setValue(row.description);
            for (int m = 1; m <= 12; ++m) {
                // Months count from 1 but the array from 0: January is months[0], December
                // months[11]. Both fields of the month come from this one flag.
                const bool planned = row.months[std::size_t(m - 1)];
                result[month(m)].setValue(planned);
                result[mark(m)].setValue(planned ? plannedMark : QString());
            }
            result[u"StrojNazev"_s].setValue(row.machineName);
            result[u"BodOdstavkyNazev"_s].setValue(row.shutdownPointName);
            result[u"TypUdr"_s].setValue(row.type);
            result[u"RidU"_s].setValue(row.control);
            result[u"Trvani"_s].setValue(row.duration);
            result.post();
        }
        // Appending leaves the last row current; the grid should start at the top.
        result.first();
        computed = true;
    });
    // A year without any planned rows counts as computed too and goes on to print().
    if (computed)
        print();
}

void TfrmRocniPlan::print()
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        reporting::Report *report = services->frmTisky().reportForKey(reportKey);
        // The key may have no report, and then nothing is printed.
        if (!report)
            return;
        reporting::DatasetReportData data(*m_result);
        report->setData(&data);
        // Declared after data and therefore destroyed before it: the report, which stays
        // registered, lets go of the local object while that still exists, even if printing
        // throws.
        const auto detach = qScopeGuard([report] { report->setData(nullptr); });
        reporting::PrintJob job;
        job.report = report;
        job.title = tr("Machine yearly maintenance plan") + u"  "_s + m_year->currentText();
        services->print(job);
    });
}

void TfrmRocniPlan::setFileChooser(std::function<QString()> choose)
{
    // Handed on to the grid, because it is the grid that asks for the file when exportResult()
    // runs.
    m_grid->setExportFileChooser(std::move(choose));
}

void TfrmRocniPlan::exportResult()
{
    // Refused before a file is asked for, so an empty plan leads to no file choice.
    if (m_result->isEmpty()) {
        m_context.prompt.warning(tr("Žádné položky pro export!"));
        return;
    }
    m_grid->exportToChosenFile();
}

} // namespace maintenance
