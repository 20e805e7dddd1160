/*
 * Shows the lines of all requests in a register window, with find, an export to an Excel file and
 * a jump to the request a line belongs to. The lines come from the purchasing module's shared
 * fftPozadRAll, which the constructor opens or refreshes. The base class supplies the grid and the
 * filter, and closing the window takes a lit filter off the shared dataset again.
 */
#include "purchasing/forms/TfrmEvidPozadR.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/TfrmPozadavky.h"
#include "purchasing/requests/RequestLineRegister.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

core::modules::TDMobj &purchasingModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>();
}

} // namespace

TfrmEvidPozadR::TfrmEvidPozadR(core::AppContext &context, const core::ScreenRegistry &screens,
                               QWidget *owner)
    : RegisterWindow(requests::RequestLineRegister::declaration(purchasingModule(context)), context,
                     owner)
    , m_screens(screens)
{
    setObjectName(u"TfrmEvidPozadR"_s);
    setWindowTitle(tr("Evidence řádků požadavků"));
    core::data::TableDataset &lines = purchasingModule(context).fftPozadRAll;
    // The dataset may already be open from elsewhere; a refresh then brings it up to date instead
    // of opening it twice.
    core::data::runShowingErrors(&context.prompt,
                                 [&lines] { lines.isActive() ? lines.refresh() : lines.open(); });
    QHBoxLayout *bar = listBarRow();
    m_find = new QPushButton(tr("Najít"), listBar());
    m_find->setObjectName(u"LMDButton15"_s);
    connect(m_find, &QPushButton::clicked, this, [this] {
        // The constructor's parameter hides the context() method, hence this->context(); the
        // parameter itself is not captured.
        ui::forms::GridFindDialog::run(*masterGrid(), this->context().prompt, this);
    });
    bar->addWidget(m_find);
    auto *exporting = new QPushButton(tr("export"), listBar());
    exporting->setObjectName(u"BitBtn3"_s);
    connect(exporting, &QPushButton::clicked, this, &TfrmEvidPozadR::exportLines);
    bar->addWidget(exporting);
    m_request = new QPushButton(tr("Požadavek"), listBar());
    m_request->setObjectName(u"LMDButton1"_s);
    connect(m_request, &QPushButton::clicked, this, &TfrmEvidPozadR::jumpToRequest);
    bar->addWidget(m_request);
    auto *close = new QPushButton(tr("Zavřít"), listBar());
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(close);
    // A double click on a record does the same as the request button.
    connect(masterGrid(), &ui::forms::TSMDBGrid::recordDoubleClicked, this,
            &TfrmEvidPozadR::jumpToRequest);
    setMinimumSize(732, 486);
    resize(1000, 600);
}

void TfrmEvidPozadR::closeEvent(QCloseEvent *event)
{
    // The base class may refuse the close, so the filter is dropped only after it has run and left
    // the event accepted.
    RegisterWindow::closeEvent(event);
    // The shared list loses the register's filter with the window.
    if (event->isAccepted() && filter() && filter()->lit())
        core::data::runShowingErrors(&context().prompt, [this] { filter()->drop(true); });
}

void TfrmEvidPozadR::jumpToRequest()
{
    core::data::TableDataset &lines = purchasingModule(context()).fftPozadRAll;
    // A closed or empty list has no current line, so there is nothing to open.
    if (!lines.isActive() || lines.isEmpty())
        return;
    // The target form builds the argument itself from the request number and the material code,
    // which keeps its format in one place. Changes to that format belong in TfrmPozadavky.
    m_screens.open(u"TfrmPozadavky"_s,
                   TfrmPozadavky::jumpArgument(lines[u"CisPozad"_s].asLargeInt(),
                                               lines[u"KodMat"_s].asString()));
}

void TfrmEvidPozadR::exportLines()
{
    const QString path =
        QFileDialog::getSaveFileName(this, {}, u"PozadR.xlsx"_s, tr("Excel soubory (*.xlsx)"));
    // An empty path means the user cancelled the file dialog; nothing is written.
    if (path.isEmpty())
        return;
    // The grid does the export, and an error such as a file that can't be written is shown through
    // the prompt.
    core::data::runShowingErrors(&context().prompt, [&] { masterGrid()->ExportToExcel(path); });
}

} // namespace purchasing
