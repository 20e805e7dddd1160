/*
 * Builds the MTBF dialog from two tabs that share one set of tools but have a machine table each.
 * The constructor creates the tables, then the tabs over them, loads the stored settings into the
 * tabs and at last opens the tables, taking over the machine register's filter if there is one.
 * Closing goes through done(), which writes the settings of both tabs back.
 */
#include "statistics/forms/TfrmMTBF.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfMachineTab.h"
#include "statistics/forms/MtbfPeriodTab.h"
#include "statistics/forms/MtbfSettings.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

TfrmMTBF::TfrmMTBF(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_tools(context, shell, *this)
{
    setObjectName(u"TfrmMTBF"_s);
    setWindowTitle(tr("MTBF"));
    setMinimumSize(1010, 674);
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    const core::schema::TableDef &table = dm.context().table(u"Stroje"_s);
    m_machines1 =
        std::make_unique<core::data::TableDataset>(m_context.connection, table, u"tblStroje"_s);
    // A second dataset over the same table lets each tab filter its machines without changing the
    // list of the other.
    m_machines2 =
        std::make_unique<core::data::TableDataset>(m_context.connection, table, u"tblStroje2"_s);
    auto *tabs = new QTabWidget(this);
    // The callback lets the tab close the whole dialog. accept() ends in done(), so the settings
    // are stored on this way too.
    m_machineTab = new MtbfMachineTab(m_tools, *m_machines1, [this] { accept(); });
    tabs->addTab(m_machineTab, tr("MTBF"));
    m_periodTab = new MtbfPeriodTab(m_tools, *m_machines2);
    tabs->addTab(m_periodTab, tr("MTBF II"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    const MtbfSettings settings(m_context.registry);
    m_machineTab->load(settings);
    m_periodTab->load(settings);
    openMachineTables();
}

TfrmMTBF::~TfrmMTBF() = default;

// Accepting and rejecting both arrive here, so a cancelled dialog stores its settings as well.
void TfrmMTBF::done(int result)
{
    MtbfSettings settings(m_context.registry);
    m_machineTab->store(settings);
    m_periodTab->store(settings);
    QDialog::done(result);
}

void TfrmMTBF::openMachineTables()
{
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    for (core::data::TableDataset *list : {m_machines1.get(), m_machines2.get()})
        list->setIndexName(u"byEvidCisloAsc"_s);
    m_machineTab->btnFiltr1->setList(*m_machines1, nullptr);
    m_periodTab->btnFiltr2->setList(*m_machines2, nullptr);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::Dataset &register_ = dm.fftStroje;
        // All three conditions are needed: a register that is closed, unfiltered or filtered by a
        // blank text leaves both lists unfiltered.
        const bool taken = register_.isActive() && register_.isFiltered()
            && !register_.filterText().trimmed().isEmpty();
        for (core::data::TableDataset *list : {m_machines1.get(), m_machines2.get()}) {
            // Filters read as the register reads its own.
            list->setFilterCompiler(register_.filterCompiler());
            if (taken) {
                // Text and options go in before the filter is switched on, and the list opens
                // last, already narrowed.
                list->setFilterText(register_.filterText());
                list->setFilterOptions(register_.filterOptions());
                list->setFiltered(true);
            }
            list->open();
        }
        // Reached only when both lists opened without an error. The lamps then show that a filter
        // is in force, and the checklist of the second tab gets the numbers of the machines left
        // by it.
        if (taken) {
            m_machineTab->btnFiltr1->setLit(true);
            m_periodTab->btnFiltr2->setLit(true);
            fillMachineChecklist(m_context, *m_periodTab->gridStrojeAll,
                                 MtbfTabTools::numbersOf(*m_machines2));
        }
    });
}

} // namespace statistics
