#include "maintenance/forms/TfrmEvidUdrStroje.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/kinds/MachineKindsList.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The filters of the kind-type menu, for one machine (its bar stays in
// view) and for all machines.
struct TypeFilter
{
    const char *name;
    const char *caption;
    const char *oneMachine;
    const char *allMachines;
};

constexpr TypeFilter typeFilters[] = {
    {"Opravy", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Stupňovitá"),
     "(TypUdr='Stupnovita' AND RidU='KAL') OR (TypUdr='Stupňovitá')",
     "TypUdr='Stupnovita' AND RidU='KAL'"},
    {"Nestupovit1", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Nestupňovitá"),
     "TypUdr='Nestupnovita'", "TypUdr='Nestupnovita'"},
    {"Oprava1", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Oprava"),
     "TypUdr='Oprava'", "TypUdr='Oprava'"},
    {"Diagnostika1", QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Diagnostika"),
     "(TypUdr='Stupnovita' AND RidU='DG') OR (TypUdr='Diagnostika')",
     "TypUdr='Stupnovita' AND RidU='DG'"},
};

} // namespace

TfrmEvidUdrStroje::TfrmEvidUdrStroje(core::AppContext &context, Mode mode, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_mode(mode)
    , m_rows(std::make_unique<core::data::MemDataset>(u"memUdrzbyStroje"_s))
{
    setObjectName(u"TfrmEvidUdrStroje"_s);
    setWindowTitle(tr("Druhy údržby"));
    setMinimumSize(750, 550);
    setModal(true);
    core::data::DataContext &data = ui::forms::dataModules(context).context();
    kinds::MachineKindsList(context.connection, data.table(u"StupneUdrzby"_s)).declare(*m_rows);
    m_rows->setFilterCompiler(data.filterCompiler);
    m_rows->open();

    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_machine = new QLabel(this);
    m_machine->setObjectName(u"lblStroj"_s);
    bar->addWidget(m_machine, 1);
    auto *types = new QToolButton(this);
    types->setObjectName(u"btnTypy"_s);
    types->setText(tr("Typ údržby"));
    types->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(types);
    for (const TypeFilter &filter : typeFilters) {
        QAction *item = menu->addAction(tr(filter.caption));
        item->setObjectName(QString::fromLatin1(filter.name));
        connect(item, &QAction::triggered, this,
                [this, &filter] { filterByType(QString::fromUtf8(filter.caption)); });
    }
    types->setMenu(menu);
    bar->addWidget(types);
    auto *all = new QPushButton(tr("Filtr"), this);
    all->setObjectName(u"btnFiltr"_s);
    all->setToolTip(tr("Vše"));
    connect(all, &QPushButton::clicked, this, [this] { filterByType({}); });
    bar->addWidget(all);
    column->addLayout(bar);

    m_grid = new ui::forms::DatasetGrid(*m_rows, context.prompt, this);
    m_grid->setObjectName(mode == Mode::OneMachine ? u"GridUdrzbyStroje"_s
                                                   : u"GridUdrzbyStrojeAll"_s);
    std::vector<ui::kit::ListColumn> columns;
    if (mode == Mode::OneMachine)
        columns.push_back({u"Udrzba"_s, "_"});
    else
        columns.insert(
            columns.end(),
            {{u"EvidCisloStroje"_s,
              QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Evid.č.")},
             {u"NazevStroje"_s,
              QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Název stroje")},
             {u"Udrzba"_s, "_"}});
    columns.insert(
        columns.end(),
        {{u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Název")},
         {u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Poslední")},
         {u"TypUdr"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ_údržby")},
         {u"Interval"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Interval(dny)")},
         {u"DniPred"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Hlásit před(dny)")},
         {u"Te"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Tol.polePřed")},
         {u"To"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Tol.polePo")},
         {u"Diagnostika"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Diagnostika")},
         {u"RidU"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Řízení údr.")},
         {u"PeriodaDg"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "PeriodaDg")},
         {u"TolerDg"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "ToleranceDg")},
         {u"DnuNaPerDg"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Přibl.rychlostPer(dny)")},
         {u"ImplHodin"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Trvání(hod)")},
         {u"Prostoj"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Prostoj(hod)")},
         {u"TypProstoje"_s,
          QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Typ prostoje")},
         {u"KodModul"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Modul")},
         {u"SkMod"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Skupina modulu")},
         {u"Zamek"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Zámek")},
         {u"Popis40"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Popis40")},
         {u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::forms::TfrmEvidUdrStroje", "Popis")}});
    m_grid->setColumns(columns, "maintenance::forms::TfrmEvidUdrStroje");
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(m_grid, 1);

    core::data::runShowingErrors(&context.prompt, [this] {
        m_mode == Mode::OneMachine ? VypisUdrzby() : VypisUdrzbyVsechnyStroje();
    });
}

TfrmEvidUdrStroje::~TfrmEvidUdrStroje() = default;

void TfrmEvidUdrStroje::registerScreen(core::ScreenRegistry &screens, core::AppContext &context)
{
    screens.add({u"TfrmEvidUdrStroje"_s,
                 core::ScreenKind::Dialog,
                 u"Evidencedruhdreb1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmEvidUdrStroje(
                         context, call.fromMenu ? Mode::AllMachines : Mode::OneMachine, call.owner);
                 },
                 {}});
}

void TfrmEvidUdrStroje::VypisUdrzby()
{
    const core::data::TableDataset &machines = tdm(m_context).fftStroje;
    if (!machines.isActive() || machines.isEmpty())
        return;
    const QString number = machines[u"EvidCislo"_s].asString();
    m_machine->setText(u'[' + number + u"] "_s + machines[u"Nazev"_s].asString());
    core::data::DataContext &data = ui::forms::dataModules(m_context).context();
    kinds::MachineKindsList(m_context.connection, data.table(u"StupneUdrzby"_s))
        .oneMachine(*m_rows, number);
}

void TfrmEvidUdrStroje::VypisUdrzbyVsechnyStroje()
{
    core::services::WaitCursor wait;
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    if (!machines.isActive())
        machines.open();
    // The register's filter chooses the machines; without one, every machine.
    QStringList shown;
    if (machines.isFiltered()) {
        const auto back = machines.bookmark();
        for (machines.first(); !machines.eof(); machines.next())
            shown << machines[u"EvidCislo"_s].asString();
        machines.gotoBookmark(back);
        if (shown.isEmpty())
            return;
    }
    core::data::DataContext &data = ui::forms::dataModules(m_context).context();
    kinds::MachineKindsList(m_context.connection, data.table(u"StupneUdrzby"_s))
        .manyMachines(*m_rows, shown);
}

void TfrmEvidUdrStroje::filterByType(const QString &type)
{
    const TypeFilter *chosen = nullptr;
    for (const TypeFilter &filter : typeFilters)
        if (type == QString::fromUtf8(filter.caption))
            chosen = &filter;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!chosen) {
            m_rows->setFiltered(false);
            m_rows->setFilterText({});
            return;
        }
        m_rows->setFilterText(QString::fromUtf8(m_mode == Mode::OneMachine ? chosen->oneMachine
                                                                           : chosen->allMachines));
        m_rows->setFiltered(true);
    });
}

} // namespace maintenance::forms
