/*
 * Shows one batch of counter readings from a work file, has it loaded into a work table for
 * checking, and imports it on request. The constructor builds the helpers and the widgets, and the
 * first show event starts the load, which fills m_load. That result is the state the later steps
 * share: it sets the header labels, decides whether the import is allowed and is handed back to
 * the import itself. An import that goes through closes the form with accept; dropping the batch
 * clears the work table and closes it with reject.
 */
#include "machines/forms/TfrmDenikDgDav.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/diagnostics/BatchFile.h"
#include "machines/diagnostics/BatchRuns.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

using Column = ui::kit::ListColumn;

// Built once on first use and returned by reference, so the list lives as long as the program.
// QT_TRANSLATE_NOOP merely marks the captions for translation; the lookup needs the same context
// name, which is why setColumns gets "machines::TfrmDenikDgDav" beside the list.
const std::vector<Column> &headerColumns()
{
    static const std::vector<Column> columns{
        {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Č.dávky")},
        {u"DatCasOdectuMin"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "DatumMin")},
        {u"DatCasOdectuMax"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "DatumMax")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Kdo")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Kdy")},
        {u"PocV"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "PočetVět")},
        {u"SumDavkaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "SumaDávky")}};
    return columns;
}

// The keys are field names of fftDenikDgDav, so a renamed field has to be changed here as well.
const std::vector<Column> &rowColumns()
{
    static const std::vector<Column> columns{
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Evid.č.")},
        {u"JineEvCis"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "JinéEvid.č.")},
        {u"DatOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "DatumOdečtu")},
        {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "TypOdečtu")},
        {u"MinStavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Minul.stavDiag.")},
        {u"DavkaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "DávkaDiag.")},
        {u"ZmetkyDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "ZmetkyDiag.")},
        {u"NajizdeniDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "NajížděníDiag.")},
        {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "StavDiag.")},
        {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "PřipojenK")},
        {u"PripojenKjineCis"_s,
         QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "PřipojenKjinéEvid.č.")},
        {u"KoefVyrNaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Koeficient")},
        {u"ZmetkyVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "ZmetkyVýroby")},
        {u"NajizdeniVyr"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "NajížděníVýroby")},
        {u"VyvolStav"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "VyvolanýStav")},
        {u"VyvolKodStav"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "VyvolanýKódStav")},
        {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Č.dávky")},
        {u"Obsluha"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Obsluha")},
        {u"Vyrobek"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Výrobek")},
        // Not shown; their titles stand in the grid's column choice.
        {u"PorOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Poř.odečtu"), 0, {}, false},
        {u"CasOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "ČasOdečtu"), 0, {}, false},
        {u"Popis"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Popis"), 0, {}, false},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Zapsal"), 0, {}, false},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDgDav", "Zapsáno"), 0, {}, false}};
    return columns;
}

} // namespace

TfrmDenikDgDav::TfrmDenikDgDav(core::AppContext &context, const QString &workFile, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmDenikDgDav"_s);
    setWindowTitle(tr("Deník odečtů diagnostik - dávka"));
    core::modules::TDMdiag &dm = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    // Created before m_batch, whose import settings are read from m_runs->settings() in the next
    // statement.
    m_runs = std::make_unique<diagnostics::BatchRuns>(
        context.connection, context.clock,
        diagnostics::BatchRuns::Settings::read(context.connection, context.registry));
    m_batch = std::make_unique<diagnostics::BatchImport>(
        context.connection, context.clock,
        ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserName(),
        m_runs->settings().importSettings(context.connection));
    // With an empty path, or when opening the file fails, m_file stays null. The form is still
    // built and lists the earlier batches, but load() and importBatch() then return at once.
    if (!workFile.isEmpty())
        DiagnosticsPageParts::runShowingFailures(
            context.prompt, [&] { m_file = std::make_unique<diagnostics::BatchFile>(workFile); });

    auto *column = new QVBoxLayout(this);
    auto *earlier = new QGroupBox(tr("Předešlé dávky"), this);
    auto *earlierColumn = new QVBoxLayout(earlier);
    // The datasets belong to the shared data module and may already be open for another form, so
    // an open one is left as it stands. The same holds for fftDenikDgDav below.
    if (!dm.fftDenikDgDavH.isActive())
        dm.fftDenikDgDavH.open();
    auto *headers = DiagnosticsPageParts::readOnlyList(dm.fftDenikDgDavH, u"SMDBGrid2"_s,
                                                       headerColumns(), context.prompt, earlier);
    // The columns are set again because readOnlyList gets no translation context; this call
    // supplies it.
    headers->setColumns(headerColumns(), "machines::TfrmDenikDgDav");
    earlierColumn->addWidget(headers);
    column->addWidget(earlier);

    auto *current = new QLabel(tr(" Aktuální dávka"), this);
    column->addWidget(current);
    auto *head = new QGroupBox(tr("Hlavička dávky"), this);
    auto *headForm = new QFormLayout(head);
    m_first = new QLabel(head);
    m_last = new QLabel(head);
    m_count = new QLabel(head);
    m_count->setObjectName(u"lblPocetVet"_s);
    m_sum = new QLabel(head);
    m_sum->setObjectName(u"lblSumaDavky"_s);
    headForm->addRow(tr("DatumMin"), m_first);
    headForm->addRow(tr("Max"), m_last);
    headForm->addRow(tr("Počet vět"), m_count);
    headForm->addRow(tr("Suma dávky"), m_sum);
    m_progress = new QProgressBar(head);
    m_progress->setObjectName(u"P1"_s);
    headForm->addRow(m_progress);
    column->addWidget(head);

    if (!dm.fftDenikDgDav.isActive())
        dm.fftDenikDgDav.open();
    // Unlike the earlier batches, this grid is not made by readOnlyList, because the loaded rows
    // may be corrected before the import.
    m_rows = new ui::forms::DatasetGrid(dm.fftDenikDgDav, context.prompt, this);
    m_rows->setObjectName(u"SMDBGrid1"_s);
    m_rows->setColumns(rowColumns(), "machines::TfrmDenikDgDav");
    column->addWidget(m_rows, 1);
    auto *navigator = new ui::forms::DatasetNavigator(dm.fftDenikDgDav, context.prompt, this);
    using Button = ui::kit::NavigatorActions::Button;
    // Edit, Post and Cancel are offered, but no insert or delete: the navigator lets the user
    // change a loaded row, not add or remove one.
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Edit, Button::Post, Button::Cancel});
    column->addWidget(navigator);

    auto *buttons = new QHBoxLayout;
    m_cancel = DiagnosticsPageParts::button(u"BitBtn4"_s, tr("Storno importu"), this);
    m_import = DiagnosticsPageParts::button(u"btnImport"_s, tr("Import"), this);
    // Stays off until load() has found rows and nothing that blocks the batch.
    m_import->setEnabled(false);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_import);
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmDenikDgDav::cancelImport);
    connect(m_import, &QPushButton::clicked, this, &TfrmDenikDgDav::importBatch);
    resize(1000, 700);
}

TfrmDenikDgDav::~TfrmDenikDgDav() = default;

// A dialog can get more than one show event, for instance when it is hidden and shown again. The
// flag is set before load() and not after it, because load() can open message windows that run
// their own event loop, and a show event arriving then must not start a second load.
void TfrmDenikDgDav::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
}

// Can also be called directly, and then the m_loaded guard of showEvent does not apply.
void TfrmDenikDgDav::load()
{
    if (!m_file)
        return;
    core::services::WaitCursor wait;
    DiagnosticsPageParts::runShowingFailures(m_context.prompt, [this] {
        m_load = m_batch->load(*m_file, [this](int done, int total) {
            // The bar takes whole percents, so 1 of 3 gives 33 and 2 of 3 gives 67. The factor
            // 100.0 forces a floating-point division, and a total of zero shows 0 instead of
            // dividing by it.
            m_progress->setValue(total > 0 ? int(std::lround(100.0 * done / total)) : 0);
        });
    });
    core::modules::TDMdiag &dm = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    // m_batch works through the connection and not through this dataset, so the grid shows the
    // loaded rows after a refresh.
    core::data::runShowingErrors(&m_context.prompt, [&] { dm.fftDenikDgDav.refresh(); });
    const QLocale locale;
    m_first->setText(locale.toString(m_load.first, QLocale::ShortFormat));
    m_last->setText(locale.toString(m_load.last, QLocale::ShortFormat));
    m_count->setText(QString::number(m_load.rows));
    // The label shows the size of the sum without its sign, with three decimals: a sum of -12.5
    // appears as 12.500 in the locale's notation. m_load.sum itself keeps the sign, and that value
    // goes to looksImported().
    m_sum->setText(locale.toString(std::abs(m_load.sum), 'f', 3));
    // Must stay the exact opposite of the early return in importBatch(); otherwise an enabled
    // button would do nothing.
    m_import->setEnabled(!m_load.blocked && m_load.rows > 0);
    // Given back early, since the wait cursor would otherwise last to the end of the method and
    // lie over the log shown next.
    wait.restore();
    DiagnosticsPageParts::showLog(m_context, m_load.log);
}

// Repeats the button's condition because the method is public and can be called without the
// button.
void TfrmDenikDgDav::importBatch()
{
    if (!m_file || m_load.blocked || m_load.rows == 0)
        return;
    if (m_batch->looksImported(*m_file, m_load.sum)) {
        const QString asked = tr("Aktuální dávka je pravděpodobně již naimportována!") + u"\n\r"_s
            + tr("Chcete přesto importovat?");
        // A batch that looks imported needs two confirmations. The second question is asked after
        // a yes to the first, and a no to either one clears the work table and closes the form as
        // cancelled.
        if (!m_context.prompt.confirm(asked)
            || !m_context.prompt.confirm(tr("Opravdu naimportovat?"))) {
            core::data::runShowingErrors(&m_context.prompt, [this] { m_batch->clearWork(); });
            reject();
            return;
        }
    }
    // Declared outside the lambda so that the log can still be read once the import has returned.
    diagnostics::BatchImport::Result result;
    // The progress callback below processes events in the middle of the import, so the grid is
    // locked to keep its rows from being edited meanwhile.
    m_rows->setEnabled(false);
    const bool imported = DiagnosticsPageParts::runShowingFailures(m_context.prompt, [&] {
        core::services::WaitCursor wait;
        result = m_batch->import(*m_file, m_load, [this](int done, int total) {
            m_progress->setValue(total > 0 ? int(std::lround(100.0 * done / total)) : 0);
            // Lets the bar repaint during the long run. Clicks and keys are held back by Qt for
            // later, so no button of the form can be triggered from inside the import.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    m_rows->setEnabled(true);
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    core::modules::TDMdiag &dm = modules.get<core::modules::TDMdiag>();
    // Runs before the result is checked, so the open tables are reread after a failed import too.
    // Closed tables are skipped, as a refresh is of use just where something may be showing the
    // data.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (core::data::TableDataset *table :
             {&modules.get<core::modules::TDM>().fftStroje, &dm.fftDenikDg, &dm.fftPohNastr,
              &dm.fftDenikDgDav, &dm.fftDenikDgDavH})
            if (table->isActive())
                table->refresh();
        if (dm.fftDenikDg.isActive())
            dm.fftDenikDg.last();
    });
    // The failure has already been shown; the form stays open with the batch, so the user can try
    // again or cancel.
    if (!imported)
        return;
    // An empty log means the import had nothing to report. The tidying up is done in this case
    // alone, and its problems appear as warnings that do not stop the form from closing. With
    // entries in the log, the log is shown instead and the form still closes with accept.
    if (result.log.isEmpty()) {
        m_context.prompt.message(tr("Import proběhl v pořádku."));
        const QStringList problems = m_runs->tidyUp();
        for (const QString &problem : problems)
            m_context.prompt.warning(problem);
    } else {
        DiagnosticsPageParts::showLog(m_context, result.log);
    }
    accept();
}

// Empties the work table and rereads it, so an open grid does not keep showing the dropped rows.
// An error is shown to the user and the form closes all the same.
void TfrmDenikDgDav::cancelImport()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_batch->clearWork();
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftDenikDgDav.refresh();
    });
    reject();
}

} // namespace machines
