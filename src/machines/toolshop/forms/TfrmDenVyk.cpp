/*
 * Runs the entry of one worker's daily report from a new header to the fixed report. The steps
 * themselves are done by m_entry, and this dialog decides when each may run: begin() at
 * construction, start() to open the rows, then readyToFix(), the linking dialog and fix(). Each
 * button first commits the editors, because m_entry works on the datasets and not on the widgets.
 * Database errors in the steps up to the linking are shown and leave the dialog open.
 */
#include "machines/toolshop/forms/TfrmDenVyk.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "machines/toolshop/forms/ReportHeaderPanel.h"
#include "machines/toolshop/forms/ReportRowsPanel.h"
#include "machines/toolshop/forms/TfrmPriradDenVyk.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/WindowPlacement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

TfrmDenVyk::TfrmDenVyk(core::AppContext &context, const core::ScreenRegistry &screens,
                       const QVariant &worker, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_entry(ui::forms::dataModules(context), context.prompt)
{
    setObjectName(u"TfrmDenVyk"_s);
    setWindowTitle(tr("Denní pracovní výkaz pracovníka nástrojárny"));
    // The title bar comes without a close button, and keyPressEvent() swallows Escape, so the
    // entry is normally left through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumSize(698, 505);
    resize(1000, 600);
    // Done before the panels exist, so that the header panel's first refresh already finds the
    // state begin() has left.
    core::data::runShowingErrors(&context.prompt,
                                 [&] { m_entry.begin(worker, context.clock.now().date()); });

    auto *column = new QVBoxLayout(this);
    m_header = new ReportHeaderPanel(context, this);
    column->addWidget(m_header);
    m_start = new QPushButton(tr("přiřadit položky pracovního výkazu"), this);
    m_start->setObjectName(u"btnPriradit"_s);
    column->addWidget(m_start, 0, Qt::AlignLeft);
    m_rows = new ReportRowsPanel(context, screens, u"TfrmDenVyk"_s, this);
    column->addWidget(m_rows, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(tr("Zrušit zápis"), this);
    m_cancel->setObjectName(u"btnZrusit"_s);
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    m_fix = new QPushButton(tr("Fixovat"), this);
    m_fix->setObjectName(u"btnFixovat"_s);
    m_fix->setDefault(true);
    buttons->addWidget(m_fix);
    column->addLayout(buttons);
    // The rows stay locked until startEntry() or fixReport() has succeeded with the header.
    enableRows(false);

    connect(m_start, &QPushButton::clicked, this, &TfrmDenVyk::startEntry);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmDenVyk::cancelEntry);
    connect(m_fix, &QPushButton::clicked, this, &TfrmDenVyk::fixReport);
    new ui::forms::WindowPlacement(*this, context.registry);
}

void TfrmDenVyk::reject()
{
    // Only a header still being inserted is dropped; in another state it is left alone.
    // startEntry() and cancelEntry() call QDialog::reject() directly and so bypass this step.
    core::data::TableDataset &header =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftDenVykH;
    if (header.state() == core::data::Dataset::State::Insert)
        header.cancel();
    QDialog::reject();
}

void TfrmDenVyk::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmDenVyk::enableRows(bool enabled)
{
    m_rows->grid()->setEnabled(enabled);
    m_rows->navigator()->setEnabled(enabled);
}

void TfrmDenVyk::startEntry()
{
    ui::forms::FieldEditor::commitAll(*this);
    bool started = false;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { started = m_entry.start(); }))
        return;
    // An error returns above and keeps the dialog open for another try, while a plain false from
    // start() closes it.
    if (!started) {
        QDialog::reject();
        return;
    }
    enableRows(true);
    m_header->refresh();
}

void TfrmDenVyk::cancelEntry()
{
    ui::forms::FieldEditor::commitAll(*this);
    // Stays false if cancel() fails, so the dialog closes only when cancel() finished and agreed
    // to it.
    bool closes = false;
    if (core::data::runShowingErrors(&m_context.prompt, [&] { closes = m_entry.cancel(); })
        && closes)
        QDialog::reject();
}

void TfrmDenVyk::fixReport()
{
    ui::forms::FieldEditor::commitAll(*this);
    bool ready = false;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { ready = m_entry.readyToFix(); })
        || !ready)
        return;
    // The rows are opened before the linking, so if the user comes back from it without OK, they
    // can be edited and fixed again.
    enableRows(true);
    TfrmPriradDenVyk linking(m_context, RowLinking::Mode::Collecting, this);
    if (linking.exec() != QDialog::Accepted)
        return;
    // Runs only after the linking was accepted, as the links gathered there are needed by then; a
    // false result keeps the dialog open.
    if (m_entry.fix())
        accept();
}

} // namespace machines::toolshop::forms
