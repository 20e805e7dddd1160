/*
 * Lists the stored daily reports on one tab and shows the current one, header and rows, on the
 * other. Both tabs, the fixing and the print work on the shared datasets fftDenVykH and fftDenVykR
 * of TDMdiag, so moving in the list also decides what is printed. Fixing commits the open editors,
 * lets the entry object carry the corrections, then runs the linking dialog and closes the form.
 * Printing lends the report object texts and data for one run and takes them back afterwards.
 */
#include "machines/toolshop/forms/TfrmDenVykPrehled.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "core/services/DayFraction.h"
#include "machines/toolshop/forms/ReportHeaderPanel.h"
#include "machines/toolshop/forms/ReportRowsPanel.h"
#include "machines/toolshop/DailyReportPrintLayout.h"
#include "machines/toolshop/forms/TfrmPriradDenVyk.h"
#include "machines/toolshop/forms/ToolShopReports.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

namespace {

// Goes to the grid along with the captions. It has to equal the context spelled out in each
// QT_TRANSLATE_NOOP, because Qt looks a translation up by context and source text together.
const char *const texts = "machines::toolshop::forms::TfrmDenVykPrehled";

} // namespace

TfrmDenVykPrehled::TfrmDenVykPrehled(core::AppContext &context, const core::ScreenRegistry &screens,
                                     QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_entry(ui::forms::dataModules(context), context.prompt)
{
    setObjectName(u"TfrmDenVykPrehled"_s);
    setWindowTitle(tr("Přehled - denní pracovní výkaz pracovníka nástrojárny"));
    resize(1000, 620);
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    // The datasets are opened before the grids and panels are built on them. One that is already
    // active is left as it is, since other forms may share it. The result is not checked: after a
    // failure the form is still built, over whatever did open.
    core::data::runShowingErrors(&context.prompt, [&dm] {
        for (core::data::Dataset *d :
             std::initializer_list<core::data::Dataset *>{&dm.fftDenVykH, &dm.fftDenVykR})
            if (!d->isActive())
                d->open();
        // Moves the shared header cursor even when the dataset was open before, so the form starts
        // on the last report in the dataset's order and not on the one current until now.
        dm.fftDenVykH.last();
    });

    auto *column = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    auto *list = new QWidget(m_pages);
    list->setObjectName(u"tsSeznam"_s);
    auto *listColumn = new QVBoxLayout(list);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(dm.fftDenVykH, context.prompt, list);
    navigator->setObjectName(u"DBNavigator2"_s);
    // Movement and refresh are the whole choice here, so the list offers no inserting or deleting
    // of reports.
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    listColumn->addWidget(navigator);
    m_reports = new ui::forms::DatasetGrid(dm.fftDenVykH, context.prompt, list);
    m_reports->setObjectName(u"SMDBGrid2"_s);
    m_reports->setColumns(
        {{u"OsobniCislo"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmDenVykPrehled", "Osobní_č."), 8},
         {u"Datum"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmDenVykPrehled", "Datum"),
          10},
         {u"Smena"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmDenVykPrehled", "Směna"),
          4},
         {u"JmenoCalc"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmDenVykPrehled", "Jméno, příjmení"), 30},
         {u"DenCalc"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmDenVykPrehled", "Den"),
          5},
         // Offered by the layout editor only.
         {u"SumDobaPraceCalc"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmDenVykPrehled", "Celkem hodin"),
          6,
          {},
          false}},
        texts);
    m_reports->setReadOnly(true);
    m_reports->setSelectionBehavior(QAbstractItemView::SelectRows);
    listColumn->addWidget(m_reports, 1);
    m_pages->addTab(list, tr("Seznam"));

    auto *detail = new QWidget(m_pages);
    detail->setObjectName(u"tsDetail"_s);
    auto *detailColumn = new QVBoxLayout(detail);
    m_header = new ReportHeaderPanel(context, detail);
    detailColumn->addWidget(m_header);
    m_rows = new ReportRowsPanel(context, screens, u"TfrmDenVykPrehled"_s, detail);
    detailColumn->addWidget(m_rows, 1);
    m_fix = new QPushButton(tr("Fixovat změny"), detail);
    m_fix->setObjectName(u"btnFixovatZmeny"_s);
    detailColumn->addWidget(m_fix, 0, Qt::AlignRight);
    m_pages->addTab(detail, tr("Detail"));
    column->addWidget(m_pages, 1);
    m_print = new QPushButton(tr("Tisk"), this);
    m_print->setObjectName(u"btnTisk"_s);
    column->addWidget(m_print, 0, Qt::AlignLeft);
    connect(m_print, &QPushButton::clicked, this, &TfrmDenVykPrehled::printReport);

    // The rows start at their first column whenever another report is shown.
    const auto firstColumn = [this] {
        // Without a current cell the row is -1 and qMax turns it into 0; a current row 3 stays 3
        // and just the column goes back to 0.
        const QModelIndex at = m_rows->grid()->currentIndex();
        m_rows->grid()->setCurrentIndex(m_rows->grid()->model()->index(qMax(at.row(), 0), 0));
    };
    connect(m_pages, &QTabWidget::currentChanged, this, firstColumn);
    // The dataset belongs to the data module and outlives the form. Passing this as the context
    // object makes Qt end the connection together with the form, so the lambda cannot run on a
    // destroyed m_rows.
    connect(&dm.fftDenVykH, &core::data::Dataset::currentChanged, this, firstColumn);
    connect(m_fix, &QPushButton::clicked, this, &TfrmDenVykPrehled::fixChanges);
}

void TfrmDenVykPrehled::fixChanges()
{
    // A value still being typed in an editor has to reach the dataset before the corrections are
    // carried, otherwise the last edit would be missing from them.
    ui::forms::FieldEditor::commitAll(*this);
    bool carried = false;
    // There are two ways to stop here: an error, for which runShowingErrors returns false, and a
    // refusal, where carryCorrections itself returns false. Either way the form stays open and no
    // linking starts.
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] { carried = m_entry.carryCorrections(); })
        || !carried)
        return;
    // The dialog works on the same current header record, so the cursor must not move before it.
    // Its result is not read: this form closes as accepted after OK and after leaving by the back
    // button alike.
    TfrmPriradDenVyk linking(m_context, RowLinking::Mode::Correction, this);
    linking.exec();
    accept();
}

void TfrmDenVykPrehled::printReport()
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    core::data::TableDataset &header = dm.fftDenVykH;
    reporting::Report *report =
        toolShopReport(m_context, DailyReportPrintLayout::key, &DailyReportPrintLayout::builtIn);
    // Without a report object or without a current header there is nothing to print, and nothing
    // has been hooked yet that would need undoing.
    if (!report || header.isEmpty())
        return;
    const QLocale locale;
    const QDate day = header[u"Datum"_s].asDateTime().date();
    // The rows' own sum: the module's total follows the report last written.
    core::data::TableDataset &rows = dm.fftDenVykR;
    // The sum is kept in fractions of a day: 7:30 is 0.3125 and 1:15 is about 0.0521, together
    // about 0.3646, which is 8:45. Rows with no time entered are skipped.
    double days = 0;
    // The loop moves the cursor that the rows panel also shows, so the place is remembered and
    // restored after it.
    const auto position = rows.bookmark();
    for (rows.first(); !rows.eof(); rows.next())
        if (!rows[u"DobaPrace"_s].isNull())
            days += core::services::fractionOfDay(rows[u"DobaPrace"_s].asTime());
    rows.gotoBookmark(position);
    // QTime holds a time within one day, so the fraction handed over has to stay below 1.
    const QTime total = core::services::timeOfFraction(days - std::floor(days));
    const std::pair<QString, QString> head[] = {
        {DailyReportPrintLayout::worker, header[u"OsobniCislo"_s].asString()},
        {DailyReportPrintLayout::name, header[u"JmenoCalc"_s].asString()},
        {DailyReportPrintLayout::day,
         locale.toString(day, QLocale::ShortFormat) + u' ' + header[u"DenCalc"_s].asString()},
        {DailyReportPrintLayout::shift, header[u"Smena"_s].asString()},
        {DailyReportPrintLayout::total,
         total.isValid() ? locale.toString(total, QLocale::ShortFormat) : QString()}};
    auto &events = report->events.beforeElement;
    using Band = reporting::BandPrint;
    using Element = reporting::ElementPrint;
    // Each handler holds its own copy of the text, so it does not depend on the lifetime of the
    // head array. The array is still needed later, as the list of the elements to unhook.
    for (const auto &[element, text] : head)
        events.insert(element, [text](Band &, Element &e) { e.text = text; });
    // The names returned are the elements hooked by the helper; they are kept so that the guard
    // can remove those handlers too.
    const QStringList yesNo = printYesNo(*report, {u"JeKonVyk"_s, u"JePokrVyk"_s});
    reporting::DatasetReportData data(dm.fftDenVykR);
    report->setData(&data);
    // Declared after data, so it is destroyed first: the report lets go of the data pointer while
    // the object still exists. Being a guard, it also runs when printing throws. The handlers have
    // to go as well, or the texts of this report would stay attached to the report object.
    const auto putBack = qScopeGuard([report, &events, &head, &yesNo] {
        for (const auto &[element, text] : head)
            events.remove(element);
        for (const QString &element : yesNo)
            events.remove(element);
        report->setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = report;
    job.wholeTime = true;
    job.storedLayouts = false;
    reporting::printsOf(m_context)->print(job);
}

} // namespace machines::toolshop::forms
