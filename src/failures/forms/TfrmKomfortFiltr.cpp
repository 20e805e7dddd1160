/*
 * Builds one filter expression from machines and modules picked by double-click. Two read-only
 * grids offer the choices and a third shows the pick-list kept by ComfortFilter. Moving to another
 * machine narrows the modules to its group and looks up its pick-list row; that row number then
 * links a double-clicked module to its machine. Applying stores the expression before the dialog
 * is accepted, so it can be read afterwards through KomfortFiltrText.
 */
#include "failures/forms/TfrmKomfortFiltr.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

// The machine and module tables are opened as datasets of this dialog, so its row moves and its
// module filter act on them alone.
TfrmKomfortFiltr::TfrmKomfortFiltr(core::AppContext &context, int koduis, QWidget *owner)
    : QDialog(owner)
    , m_filter(ui::forms::dataModules(context).context(), koduis)
{
    setObjectName(u"TfrmKomfortFiltr"_s);
    setWindowTitle(tr("KomfortFiltr"));
    const core::data::DataContext &data = ui::forms::dataModules(context).context();
    m_machines = std::make_unique<core::data::TableDataset>(
        data.connection, data.table(u"Stroje"_s), u"tblStroje"_s);
    m_machines->setIndexName(u"byEvidCisloAsc"_s);
    m_machines->setReadOnly(true);
    m_modules = std::make_unique<core::data::TableDataset>(data.connection, data.table(u"Moduly"_s),
                                                           u"tblModuly"_s);
    m_modules->setIndexName(u"byDefault"_s);
    m_modules->setReadOnly(true);
    // Only the modules get a filter compiler, because machineChanged sets a filter text on them
    // and none on the machines.
    m_modules->setFilterCompiler(data.filterCompiler);
    // A failure to open does not stop the dialog from being built, which is why machineChanged
    // tests isActive() before it reads a field.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_machines->open();
        m_modules->open();
    });

    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(u" "_s + ComfortFilter::type, this);
    caption->setObjectName(u"LMDDockLabel1"_s);
    layout->addWidget(caption);
    auto *lists = new QHBoxLayout;
    layout->addLayout(lists);
    const QString hint = tr("Dvojklik = přidání/výmaz  v KomfortFiltr");

    auto *machines = new ui::forms::DatasetGrid(*m_machines, context.prompt, this);
    machines->setObjectName(u"SMDBGrid1"_s);
    machines->setColumns(
        {{u"EvidCislo"_s, QT_TR_NOOP("Evid.č."), 12}, {u"Nazev"_s, QT_TR_NOOP("Název"), 30}},
        "failures::TfrmKomfortFiltr");
    machines->setDesignReadOnly(true);
    machines->setToolTip(hint);
    lists->addWidget(machines);
    connect(machines, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmKomfortFiltr::machineDoubleClicked);

    // The machine's modules (its module group); the tree's levels show by
    // their parent number.
    auto *modules = new ui::forms::DatasetGrid(*m_modules, context.prompt, this);
    modules->setObjectName(u"cxDBTreeList1"_s);
    modules->setColumns({{u"SkMod"_s, QT_TR_NOOP("Skupina"), 10},
                         {u"KodModul"_s, QT_TR_NOOP("Modul"), 12},
                         {u"NazevModul"_s, QT_TR_NOOP("Název modulu"), 25},
                         {u"Bod_ID"_s, QT_TR_NOOP("Bod_ID"), 6},
                         {u"BodParent_ID"_s, QT_TR_NOOP("BodParent_ID"), 6}},
                        "failures::TfrmKomfortFiltr");
    modules->setDesignReadOnly(true);
    modules->setToolTip(hint);
    lists->addWidget(modules);
    connect(modules, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &TfrmKomfortFiltr::moduleDoubleClicked);

    auto *rows = new ui::forms::DatasetGrid(m_filter.rows(), context.prompt, this);
    rows->setObjectName(u"SMDBGrid2"_s);
    rows->setColumns({{u"Soubor"_s, QT_TR_NOOP("Soubor"), 8},
                      {u"NazevUdaje"_s, QT_TR_NOOP("Údaj"), 10},
                      {u"HodnotaString"_s, QT_TR_NOOP("Hodnota"), 15},
                      {u"Popis"_s, QT_TR_NOOP("Popis"), 30}},
                     "failures::TfrmKomfortFiltr");
    // Only the Popis column may be edited; the other three identify the pick and are set by the
    // double-clicks.
    for (ui::grid::GridColumn &column : rows->columns())
        column.designReadOnly = column.fieldName != u"Popis"_s;
    rows->applyLayout();
    layout->addWidget(rows);

    auto *buttons = new QHBoxLayout;
    auto *clear = new QPushButton(tr("Vymazat filtr"), this);
    clear->setObjectName(u"btnPrevzit"_s);
    connect(clear, &QPushButton::clicked, this, [this] { m_filter.clear(); });
    auto *apply = new QPushButton(tr("Filtruj"), this);
    apply->setObjectName(u"BitBtn1"_s);
    connect(apply, &QPushButton::clicked, this, &TfrmKomfortFiltr::BitBtn1Click);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    // Leaves the expression empty. Picks already added or removed are not undone here.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    // Connected after the tables are opened, so the first machine has not been handled yet; the
    // direct call below sets its module filter and pick-list row.
    connect(m_machines.get(), &core::data::Dataset::currentChanged, this,
            &TfrmKomfortFiltr::machineChanged);
    machineChanged();
}

TfrmKomfortFiltr::~TfrmKomfortFiltr() = default;

// Keeps the module list and m_machineRow in step with the current machine. Without one, the number
// and group are empty and the row is 0.
void TfrmKomfortFiltr::machineChanged()
{
    const bool any = m_machines->isActive() && !m_machines->isEmpty();
    const QString number = any ? (*m_machines)[u"EvidCislo"_s].asString() : QString();
    const QString group = any ? (*m_machines)[u"SkMod"_s].asString() : QString();
    core::data::runShowingErrors(nullptr, [&] {
        // The group is data, so it is turned into a quoted literal before it joins the expression;
        // a quote mark inside it could otherwise break the filter. The text is set before the
        // filter is switched on.
        m_modules->setFilterText(u"[SkMod] = "_s + core::filter::LiteralReader::quotedText(group));
        m_modules->setFiltered(true);
    });
    m_machineRow = any ? m_filter.machineRow(number) : 0;
}

void TfrmKomfortFiltr::machineDoubleClicked()
{
    if (m_machines->isEmpty())
        return;
    // Toggling does not move to another machine, so machineChanged is not relied on here: the row
    // returned by the toggle is kept, ready for the next module.
    m_machineRow = m_filter.toggleMachine((*m_machines)[u"EvidCislo"_s].asString());
}

void TfrmKomfortFiltr::moduleDoubleClicked()
{
    if (m_modules->isEmpty())
        return;
    // The module is toggled under the row of the current machine, which is 0 while that machine is
    // not on the pick-list.
    m_filter.toggleModule((*m_modules)[u"KodModul"_s].asString(), m_machineRow);
}

void TfrmKomfortFiltr::BitBtn1Click()
{
    // Taken before accept(), which ends the dialog, so the caller finds the finished text. Later
    // changes to the pick-list do not alter it until this runs again.
    m_text = m_filter.expression();
    accept();
}

} // namespace failures
