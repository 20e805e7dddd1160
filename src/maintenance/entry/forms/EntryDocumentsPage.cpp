/*
 * Builds the tab with the record's documents: a grid over TDM's nxDokProvUdr, an open button and
 * the DocumentTools buttons beside it. Opening, attaching and the tools all end in the one
 * EntryDocuments member, with errors shown through the context's prompt.
 */
#include "maintenance/entry/forms/EntryDocumentsPage.h"
#include "maintenance/entry/forms/DocumentTools.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

EntryDocumentsPage::EntryDocumentsPage(core::AppContext &context,
                                       core::services::DesktopOpener &opener, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_documents(ui::forms::dataModules(context), context.prompt, opener)
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    setObjectName(EntryTabs::Documents);
    auto *column = new QVBoxLayout(this);
    ui::forms::DatasetGrid *grid = machines::addResourceList(
        column, this, tr("Dokumenty"), dm.nxDokProvUdr, u"RxDBGrid5"_s, u"DBNavigator6"_s,
        {{u"FileName"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Soubor"), 25},
         {u"FilePopis"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Popis"), 40},
         {u"FilePath"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Cesta"), 60}},
        EntryTabs::translationContext, m_context.prompt);
    auto *open = new QPushButton(tr("Otevřít"), this);
    open->setObjectName(u"btnFileOpen"_s);
    // One lambda serves the button and the double click, so both open a document the same way.
    const auto openCurrent = [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] { m_documents.open(); });
    };
    connect(open, &QPushButton::clicked, this, openCurrent);
    connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, openCurrent);
    auto *line = new QHBoxLayout;
    line->addWidget(open);
    // The tools have the page as their parent, so no pointer is kept. They append their buttons to
    // the line, which is why they come after the open button and before the stretch.
    new DocumentTools(m_context, m_documents, *line, this);
    line->addStretch(1);
    column->addLayout(line);
}

int EntryDocumentsPage::attach(const QStringList &paths)
{
    // The count stays 0 when attach throws, so after a shown error the caller is told that nothing
    // was added.
    int added = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] { added = m_documents.attach(paths); });
    return added;
}

} // namespace maintenance::entry
