/*
 * Lists the other users so that the logged one can take over deputising for one of them. The
 * dialog owns its own read-only dataset of users, separate from those of the data modules. Taking
 * over and handing back both go to a Deputising object made for that one call from the context and
 * the logged user's code, with errors shown through the prompt.
 */
#include "purchasing/forms/TfrmZastupObj.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/schema/tables/SchemaTables.h"
#include "purchasing/approval/Deputising.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

int loggedUser(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
}

} // namespace

TfrmZastupObj::TfrmZastupObj(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_users(std::make_unique<core::data::TableDataset>(context.connection,
                                                         *core::schema::findTable(u"Uis"_s)))
{
    setObjectName(u"TfrmZastupObj"_s);
    setWindowTitle(tr("Zastupování objednávek"));
    m_users->setReadOnly(true);
    // Filter texts compile as those of the data modules.
    m_users->setFilterCompiler(
        ui::forms::dataModules(context).get<core::modules::TDMobj>().fftObjH.filterCompiler());
    m_users->setIndexName(u"byCeleJmeno"_s);
    // Leaves the logged user out, as nobody stands in for himself: for user code 7 the filter
    // reads "KODUIS <> 7". Compiler, index and filter are all set before the open below.
    m_users->setFilterText(u"KODUIS <> "_s + QString::number(loggedUser(context)));
    m_users->setFiltered(true);
    core::data::runShowingErrors(&context.prompt, [this] { m_users->open(); });

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr(" Přebrat zastoupení za uživatele"), this);
    heading->setObjectName(u"LMDDockLabel1"_s);
    layout->addWidget(heading);
    m_grid = new ui::forms::DatasetGrid(*m_users, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns(
        {{u"KODUIS"_s, QT_TRANSLATE_NOOP("purchasing::TfrmZastupObj", "Kód"), 6},
         {u"CELEJMENO"_s, QT_TRANSLATE_NOOP("purchasing::TfrmZastupObj", "Uživatel"), 30}},
        "purchasing::TfrmZastupObj");
    m_grid->setReadOnly(true);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    m_takeOver = new QPushButton(tr("Převzít zastoupení"), this);
    m_takeOver->setObjectName(u"btnPrevzit"_s);
    // Hidden until a caller shows it through takeOverButton().
    m_takeOver->setVisible(false);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(m_takeOver);
    buttons->addStretch();
    buttons->addWidget(back);
    layout->addLayout(buttons);
    // The click handler returns no result, so the dialog closes as accepted whether or not the
    // takeover went through.
    connect(m_takeOver, &QPushButton::clicked, this, [this] {
        btnPrevzitClick();
        accept();
    });
    connect(back, &QPushButton::clicked, this, &TfrmZastupObj::reject);
    resize(420, 480);
}

// Defined here because the header only declares TableDataset, and unique_ptr needs the complete
// type to delete it.
TfrmZastupObj::~TfrmZastupObj() = default;

void TfrmZastupObj::btnPrevzitClick()
{
    // With the list closed or empty there is no current row to read a code from.
    if (!m_users->isActive() || m_users->isEmpty())
        return;
    const int principal = (*m_users)[u"KODUIS"_s].asInt();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        approval::Deputising deputising(m_context.connection, m_context.clock, m_context.prompt,
                                        loggedUser(m_context), m_context.baseFolder);
        // The mail link is opened only after a takeover that reports success; a refusal or an
        // error opens nothing.
        if (deputising.takeOver(principal))
            QDesktopServices::openUrl(deputising.mailLink());
    });
}

void TfrmZastupObj::btnOdebratClick()
{
    // Needs no selected row: what is handed back depends on the logged user alone.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        approval::Deputising(m_context.connection, m_context.clock, m_context.prompt,
                             loggedUser(m_context), m_context.baseFolder)
            .remove();
    });
}

} // namespace purchasing
