/*
 * A register window over the rows of the daily reports, read only, which can export what it lists
 * to a file or print it. List, export and print all use the one dataset fftDenVykRAll, so a filter
 * set in the window shapes all three. The print menu reaches the template editor, the template
 * reset and the printing through the same report key. A print hooks texts and data onto the report
 * object and unhooks them when it is done, and closing the window drops a lit filter.
 */
#include "machines/toolshop/forms/TfrmEvidDenVykR.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "machines/toolshop/ReportRowPrintLayout.h"
#include "machines/toolshop/ReportRowRegister.h"
#include "machines/toolshop/forms/ToolShopReports.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

namespace {

// A free function because the base class needs the dataset for its declaration before the member
// m_rows is initialised. Both calls in the constructor give the same object.
core::data::TableDataset &rowsOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftDenVykRAll;
}

} // namespace

TfrmEvidDenVykR::TfrmEvidDenVykR(core::AppContext &context,
                                 std::function<QString()> storedFilterName, QWidget *owner)
    : RegisterWindow(ReportRowRegister::declaration(rowsOf(context), std::move(storedFilterName)),
                     context, owner)
    , m_rows(rowsOf(context))
{
    setWindowTitle(tr("Evidence řádků pracovních výkazů"));
    resize(1100, 600);
    // Opened only when no one has opened it yet; an active dataset keeps its state. After a
    // failure the window is still built, and exportRows checks for itself that the dataset is
    // active.
    core::data::runShowingErrors(&context.prompt, [this] {
        if (!m_rows.isActive())
            m_rows.open();
    });
    masterGrid()->setReadOnly(true);
    masterGrid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_export = new QPushButton(tr("export"), this);
    m_export->setObjectName(u"btnExport"_s);
    m_export->setToolTip(tr("Export řádků pracovních výkazů do excelu"));
    listBarRow()->addWidget(m_export);
    connect(m_export, &QPushButton::clicked, this, &TfrmEvidDenVykR::exportRows);
    m_print = new QToolButton(this);
    m_print->setObjectName(u"btnTisk"_s);
    m_print->setText(tr("Tisk"));
    // A click opens the menu directly; the button has no action of its own.
    m_print->setPopupMode(QToolButton::InstantPopup);
    auto *prints = new QMenu(m_print);
    QAction *rows =
        prints->addAction(tr("Řádky pracovních výkazů"), this, &TfrmEvidDenVykR::printRows);
    rows->setObjectName(u"dkypracovnchvkaz1"_s);
    // The lambda captures this alone, so it has to write this->context(): the plain name would
    // mean the constructor's parameter, which is not captured. The editor opens only when both the
    // print service and the report are there.
    QAction *edit = prints->addAction(tr("Editace vlastní šablony "), this, [this] {
        if (reporting::printsOf(this->context()) && report())
            reporting::printsOf(this->context())
                ->frmTisky()
                .editTemplate(ReportRowPrintLayout::key);
    });
    edit->setObjectName(u"Editacevlastnablony1"_s);
    // Unlike the editing above, the reset works by the key alone and does not ask for the report
    // object first.
    QAction *reset = prints->addAction(tr("Nastavit zpět původní šablonu "), this, [this] {
        if (reporting::printsOf(this->context()))
            reporting::printsOf(this->context())
                ->templates()
                .resetTemplate(ReportRowPrintLayout::key);
    });
    reset->setObjectName(u"Nastavitzptpvodnablonu1"_s);
    m_print->setMenu(prints);
    listBarRow()->addWidget(m_print);
    auto *close = new QPushButton(tr("&Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    listBarRow()->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    showTab(ReportRowRegister::listTab);
}

void TfrmEvidDenVykR::exportRows()
{
    // The dataset can be closed here if opening it failed in the constructor, so that is tested
    // before isEmpty. Both cases give the same warning.
    if (!m_rows.isActive() || m_rows.isEmpty()) {
        context().prompt.warning(tr("Žádné položky pro export!"));
        return;
    }
    // An empty name means no file was written, so the question about opening it is left out.
    const QString file = masterGrid()->exportToChosenFile();
    if (file.isEmpty())
        return;
    // fromLocalFile builds a proper file URL from the path, which a plain QUrl would not do for a
    // drive letter or special characters.
    if (context().prompt.confirm(tr("Chcete otevřít soubor") + u' ' + file + u'?'))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// The single place that pairs the key with its built-in layout, so the print and the check before
// editing get the same report. The result may be null and callers have to test it.
reporting::Report *TfrmEvidDenVykR::report()
{
    return toolShopReport(context(), ReportRowPrintLayout::key, &ReportRowPrintLayout::builtIn);
}

void TfrmEvidDenVykR::printRows()
{
    reporting::Report *rows = report();
    if (!rows)
        return;
    // An unlit filter counts as none: the text stays empty, and the handlers below then hide both
    // the filter's text and its caption.
    const QString filterText = filter() && filter()->lit() ? filter()->text() : QString();
    // Hours and count are worked out before printing and captured by value, so the handlers do not
    // read the dataset while the print is moving through it.
    const QString hours = ReportRowRegister::hoursText(m_rows);
    const QString count = QString::number(m_rows.recordCount());
    auto &events = rows->events.beforeElement;
    using Band = reporting::BandPrint;
    using Element = reporting::ElementPrint;
    events.insert(ReportRowPrintLayout::filterText, [filterText](Band &, Element &e) {
        e.text = filterText;
        e.visible = !filterText.isEmpty();
    });
    events.insert(ReportRowPrintLayout::filterCaption,
                  [filterText](Band &, Element &e) { e.visible = !filterText.isEmpty(); });
    events.insert(ReportRowPrintLayout::hours, [hours](Band &, Element &e) { e.text = hours; });
    events.insert(ReportRowPrintLayout::rows, [count](Band &, Element &e) { e.text = count; });
    const QStringList yesNo = printYesNo(*rows, {u"JePokrVyk"_s, u"JeKonVyk"_s});
    reporting::DatasetReportData data(m_rows);
    rows->setData(&data);
    // Removes exactly the names hooked above, the ones from printYesNo included; an element added
    // to the print has to be added to this list too. It stands after data so that the report drops
    // its pointer before data is destroyed.
    const auto putBack = qScopeGuard([rows, &events, &yesNo] {
        for (const QString &name :
             QStringList{ReportRowPrintLayout::filterText, ReportRowPrintLayout::filterCaption,
                         ReportRowPrintLayout::hours, ReportRowPrintLayout::rows}
                 + yesNo)
            events.remove(name);
        rows->setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = rows;
    job.wholeTime = true;
    job.lists = {&m_rows};
    reporting::printsOf(context())->print(job);
}

// The register's filter lasts while it is open.
void TfrmEvidDenVykR::closeEvent(QCloseEvent *event)
{
    // The dataset belongs to the data module and stays after the window closes. The filter is
    // dropped before the base class handles the event, while the window is still fully in use.
    if (filter() && filter()->lit())
        filter()->drop(true);
    RegisterWindow::closeEvent(event);
}

} // namespace machines::toolshop::forms
