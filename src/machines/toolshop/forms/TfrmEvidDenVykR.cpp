#include "machines/toolshop/forms/TfrmEvidDenVykR.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "machines/toolshop/ReportRowRegister.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

namespace {

core::data::TableDataset &rowsOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftDenVykRAll;
}

} // namespace

TfrmEvidDenVykR::TfrmEvidDenVykR(core::AppContext &context, QWidget *owner)
    : RegisterWindow(ReportRowRegister::declaration(rowsOf(context)), context, owner)
    , m_rows(rowsOf(context))
{
    setWindowTitle(tr("Evidence řádků pracovních výkazů"));
    resize(1100, 600);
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
    auto *close = new QPushButton(tr("&Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    listBarRow()->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    showTab(ReportRowRegister::listTab);
}

void TfrmEvidDenVykR::exportRows()
{
    if (!m_rows.isActive() || m_rows.isEmpty()) {
        context().prompt.warning(tr("Žádné položky pro export!"));
        return;
    }
    const QString file = masterGrid()->exportToChosenFile();
    if (file.isEmpty())
        return;
    if (context().prompt.confirm(tr("Chcete otevřít soubor") + u' ' + file + u'?'))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// The register's filter lasts while it is open.
void TfrmEvidDenVykR::closeEvent(QCloseEvent *event)
{
    if (filter() && filter()->lit())
        filter()->drop(true);
    RegisterWindow::closeEvent(event);
}

} // namespace machines::toolshop::forms
