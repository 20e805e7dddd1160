/*
 * Adds three controls to a register window's list bar and connects them to the job screen, to the
 * grid's export signal and to a stored report made for each print command. What is printed comes
 * from the caller's Print: its key, layout and run function. The job button's handler captures
 * this object, and the registry and the rows are held by reference, so they must stay alive while
 * the buttons can be pressed.
 */
#include "jobs/forms/RecordRegisterCommands.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Dataset.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/StoredReport.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace jobs::forms {

RecordRegisterCommands::RecordRegisterCommands(ui::forms::RegisterWindow &window,
                                               core::AppContext &context,
                                               const core::ScreenRegistry &screens,
                                               core::data::Dataset &rows, Print print)
    : m_screens(screens)
    , m_rows(rows)
{
    QWidget *bar = window.listBar();
    QHBoxLayout *row = window.listBarRow();
    m_job = new QPushButton(tr("Zakázka"), bar);
    m_job->setObjectName(u"btnZakazka"_s);
    m_job->setToolTip(tr("Odskok na zakázku"));
    // Asked once, here: the button stays disabled for the window's life if the job screen is not
    // registered by now.
    m_job->setEnabled(screens.contains(u"TfrmZakazky"_s));
    QObject::connect(m_job, &QPushButton::clicked, bar, [this] { openJob(); });
    row->addWidget(m_job);

    auto *exporting = new QPushButton(tr("export"), bar);
    exporting->setObjectName(u"BitBtn3"_s);
    row->addWidget(exporting);
    QObject::connect(exporting, &QPushButton::clicked, window.masterGrid(),
                     &ui::forms::DatasetGrid::exportRequested);

    m_print = new QToolButton(bar);
    m_print->setObjectName(u"btnTisk"_s);
    m_print->setText(tr("Tisk"));
    m_print->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_print);
    QAction *list = menu->addAction(print.item);
    menu->addSeparator();
    QAction *design = menu->addAction(tr("Editace vlastní šablony"));
    QAction *reset = menu->addAction(tr("Nastavit zpět původní šablonu"));
    m_print->setMenu(menu);
    row->addWidget(m_print);
    // The print services are read when used: they are rebuilt with the modules.
    const auto withReport = [&context,
                             print](const std::function<void(reporting::StoredReport &)> &use) {
        // Without print services the menu commands do nothing.
        if (!reporting::printsOf(context))
            return;
        core::data::runShowingErrors(&context.prompt, [&] {
            // Each command makes its own report, which ends with the call, so the function given
            // must not keep the reference. The lambda holds a copy of print, since the parameter
            // is gone once the constructor returns.
            reporting::StoredReport report(*reporting::printsOf(context), print.key, print.builtIn);
            use(report);
        });
    };
    QObject::connect(list, &QAction::triggered, m_print,
                     [withReport, run = print.run] { withReport(run); });
    QObject::connect(design, &QAction::triggered, m_print, [withReport, start = print.designer] {
        withReport([start](reporting::StoredReport &report) { report.editTemplate(start); });
    });
    QObject::connect(reset, &QAction::triggered, m_print, [withReport] {
        withReport([](reporting::StoredReport &report) { report.resetTemplate(); });
    });
}

void RecordRegisterCommands::openJob()
{
    QString job;
    // On a closed or empty list there is no row to read: the job stays empty, and the argument
    // function is not asked either.
    if (m_rows.isActive() && !m_rows.isEmpty())
        job = m_jobArgument ? m_jobArgument() : m_rows[u"CisZak"_s].asString();
    m_screens.open(u"TfrmZakazky"_s, job);
}

} // namespace jobs::forms
