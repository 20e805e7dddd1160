#include "machines/forms/SparePartsTab.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/card/SpareParts.h"
#include "machines/forms/SparePartsPrint.h"
#include "machines/forms/TfrmVyberNastroj.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

void withWaitCursor(const std::function<void()> &work)
{
    core::services::WaitCursor wait;
    try {
        work();
    } catch (...) {
        wait.restore();
        throw;
    }
}

} // namespace

SparePartsTab::SparePartsTab(core::AppContext &context, shell::Shell &shell,
                             std::function<void(const QString &)> goToMachine,
                             std::function<QString()> heading, std::function<bool()> subtreeShown,
                             QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_goToMachine(std::move(goToMachine))
    , m_heading(std::move(heading))
    , m_subtreeShown(std::move(subtreeShown))
{
    setObjectName(MachineTabs::SpareParts);
    core::data::TableDataset &parts = tdm(context).fftSoucasti;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(parts, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid13"_s);
    m_grid->setColumns({{u"EvidCislo"_s, QT_TR_NOOP("Kód materiálu"), 20},
                        {u"KodModul"_s, QT_TR_NOOP("Modul"), 12},
                        {u"Nazev"_s, QT_TR_NOOP("Název"), 30},
                        {u"Potreba"_s, QT_TR_NOOP("Potřeba"), 8},
                        {u"MnozstviMatLookUp"_s, QT_TR_NOOP("Množství na skladu"), 8},
                        {u"SkupMatLookUp"_s, QT_TR_NOOP("Skupina"), 10},
                        {u"JeKriticky"_s, QT_TR_NOOP("Kritický?"), 6},
                        {u"CenaMatLookUp"_s, QT_TR_NOOP("Skl.cena"), 10},
                        {u"NazevModulLookUp"_s, QT_TR_NOOP("Název Modulu"), 20},
                        {u"SpecifikaceCalc"_s, nullptr, 20},
                        {u"EvidCisloStroje"_s, QT_TR_NOOP("Evidenční číslo"), 15, {}, false},
                        {u"MinLimitCalc"_s, QT_TR_NOOP("Min.limit"), 8},
                        {u"MaxLimitCalc"_s, QT_TR_NOOP("Max.limit"), 8},
                        {u"ObjDobaCalc"_s, QT_TR_NOOP("Obj.doba"), 8},
                        {u"CenaPlanCalc"_s, QT_TR_NOOP("Plán.cena"), 10},
                        {u"UmisteniCalc"_s, QT_TR_NOOP("Gen.umístění"), 15},
                        {u"JinyKodMatCalc"_s, QT_TR_NOOP("Jiný kód"), 15},
                        {u"NazevMat2Calc"_s, QT_TR_NOOP("Název 2"), 20}},
                       "machines::SparePartsTab");
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &SparePartsTab::SMDBGrid13EditButtonClick);
    column->addWidget(m_grid, 1);

    auto *notes = new QHBoxLayout;
    for (const auto &[field, caption, name] :
         {std::tuple{u"PopisMatLookUp"_s, QT_TR_NOOP("Poznámka z čís. materiálu"), u"DBMemo7"_s},
          std::tuple{u"Poznamka"_s, QT_TR_NOOP("Poznámka"), u"DBMemo6"_s}}) {
        auto *box = new QVBoxLayout;
        box->addWidget(new QLabel(tr(caption), this));
        auto *editor = new ui::forms::FieldEditor(parts[field], context.prompt, this);
        editor->setObjectName(name);
        box->addWidget(editor);
        notes->addLayout(box);
    }
    column->addLayout(notes);

    auto *bar = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(u"JvDBStatusLabel4"_s);
    bar->addWidget(m_count);
    bar->addWidget(new ui::forms::DatasetNavigator(parts, context.prompt, this));
    m_addKinds = new QPushButton(tr("Přidat materiál přiřazený ve druzích údržeb"), this);
    m_addKinds->setObjectName(u"btnAdd"_s);
    connect(m_addKinds, &QPushButton::clicked, this, &SparePartsTab::btnAddClick);
    m_copy = new QPushButton(tr("Kopie dílů do jiného stroje"), this);
    m_copy->setObjectName(u"LMDButton49"_s);
    connect(m_copy, &QPushButton::clicked, this, &SparePartsTab::LMDButton49Click);
    bar->addWidget(m_addKinds);
    bar->addWidget(m_copy);
    auto *groupPrint = new QPushButton(tr("Tisk skup."), this);
    groupPrint->setObjectName(u"LMDButton24"_s);
    groupPrint->setToolTip(tr("Tisk aktuální skupiny materiálu"));
    connect(groupPrint, &QPushButton::clicked, this, &SparePartsTab::LMDButton24Click);
    bar->addWidget(groupPrint);
    auto *print = new QToolButton(this);
    print->setObjectName(u"LMDButton22"_s);
    print->setText(tr("Tisk"));
    print->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(print);
    menu->setObjectName(u"pmTiskDily"_s);
    menu->addAction(tr("Tisk"), this, &SparePartsTab::isk1Click)->setObjectName(u"isk1"_s);
    menu->addAction(tr("Editace vlastní šablony"), this, &SparePartsTab::Editacevlastnablony2Click)
        ->setObjectName(u"Editacevlastnablony2"_s);
    menu->addAction(tr("Nastavit zpět původní šablonu"), this,
                    &SparePartsTab::Nastavitzptpvodnablonu2Click)
        ->setObjectName(u"Nastavitzptpvodnablonu2"_s);
    print->setMenu(menu);
    // Printing comes with the main window's print services.
    print->setEnabled(reporting::printsOf(context) != nullptr);
    groupPrint->setEnabled(reporting::printsOf(context) != nullptr);
    bar->addWidget(print);
    bar->addStretch(1);
    column->addLayout(bar);

    for (auto signal : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone,
                        &core::data::Dataset::rowsAppended, &core::data::Dataset::rowRemoved})
        connect(&parts, signal, this, &SparePartsTab::showCount);

    m_runMachines = [](TfrmVyberNastroj &picker) { return picker.exec() == QDialog::Accepted; };
}

void SparePartsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyRights();
    const bool subtree = m_subtreeShown();
    m_addKinds->setVisible(!subtree);
    m_copy->setVisible(!subtree);
    showCount();
}

void SparePartsTab::applyRights()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::TableDataset &parts = dm.fftSoucasti;
    const bool mayEdit = core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                             .right(u"mniSklad"_s);
    m_readOnly = !mayEdit;
    if (!mayEdit && !parts.isReadOnly())
        core::data::runShowingErrors(&m_context.prompt, [&] {
            parts.close();
            parts.setReadOnly(true);
            parts.open();
        });
    m_addKinds->setEnabled(mayEdit);
    m_copy->setEnabled(mayEdit);
    for (const QString &field : {u"EvidCislo"_s, u"KodModul"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].ellipsisButton = mayEdit;
    m_grid->viewport()->update();
}

void SparePartsTab::showCount()
{
    core::data::Dataset &parts = tdm(m_context).fftSoucasti;
    if (!parts.isActive() || parts.isEmpty()) {
        m_count->clear();
        return;
    }
    m_count->setText(QString::number(parts.recNo() + 1) + u" / "_s
                     + QString::number(parts.recordCount()));
}

void SparePartsTab::SMDBGrid13EditButtonClick(int logicalIndex)
{
    if (m_readOnly)
        return;
    const ui::grid::GridColumn *column = m_grid->columnAt(logicalIndex);
    if (!column)
        return;
    if (column->fieldName.compare(u"EvidCislo"_s, Qt::CaseInsensitive) == 0)
        chooseMaterial();
    else if (column->fieldName.compare(u"KodModul"_s, Qt::CaseInsensitive) == 0)
        chooseModule();
}

void SparePartsTab::chooseMaterial()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::Dataset &parts = dm.fftSoucasti;
    if (m_readOnly || !parts.isActive() || dm.fftStroje.isEmpty())
        return;
    const core::MaterialPick chosen = core::pickMaterials(
        m_shell.screens, m_context.shellValues,
        parts.isEmpty() ? QString() : parts[u"EvidCislo"_s].asString(), {.several = true});
    if (chosen.chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        card::SpareParts spare(parts, m_context.connection);
        // Without ticks the current part takes the card's material.
        if (chosen.ticked)
            withWaitCursor([&] { spare.addMaterials(chosen.chosen); });
        else
            spare.replaceCurrent(chosen.chosen.first());
    });
}

void SparePartsTab::chooseModule()
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::Dataset &parts = dm.fftSoucasti;
    if (m_readOnly || !parts.isActive() || parts.isEmpty())
        return;
    QString group = parts[u"SkMod"_s].asString();
    if (group.isEmpty())
        group = dm.fftStroje[u"SkMod"_s].asString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_shell.screens.open(u"TfrmModuly"_s, group))
            return;
        core::data::Dataset &modules = dm.nxModuly;
        if (!modules.isActive() || modules.isEmpty())
            return;
        parts.edit();
        parts[u"KodModul"_s] = modules[u"KodModul"_s].value();
        parts[u"SkMod"_s] = modules[u"SkMod"_s].value();
        parts.post();
    });
}

void SparePartsTab::btnAddClick()
{
    core::modules::TDM &dm = tdm(m_context);
    if (m_readOnly || !dm.fftSoucasti.isActive() || dm.fftStroje.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        withWaitCursor([&] {
            card::SpareParts(dm.fftSoucasti, m_context.connection)
                .addKindsMaterial(dm.fftStroje[u"EvidCislo"_s].asString());
        });
    });
}

void SparePartsTab::LMDButton49Click()
{
    core::modules::TDM &dm = tdm(m_context);
    if (m_readOnly || !dm.fftSoucasti.isActive() || dm.fftSoucasti.isEmpty())
        return;
    const QString source = dm.fftStroje[u"EvidCislo"_s].asString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        TfrmVyberNastroj picker(m_context, m_shell, this);
        picker.setWindowTitle(tr("Výběr stroje"));
        picker.setMultiSelect(true);
        picker.positionOn({});
        if (!m_runMachines(picker))
            return;
        const QStringList ticked = picker.grid()->tickedValues(u"EvidCislo"_s);
        const QStringList targets = ticked.isEmpty() ? picker.chosenMachines() : ticked;
        if (targets.isEmpty())
            return;
        const QString question = tr("Opravdu zkopírovat díly") + u'\n' + tr("ze stroje: ") + source
            + (ticked.isEmpty() ? QString(u'\n' + tr("do stroje: ") + targets.first() + u" ?"_s)
                                : QString(tr(" [strojů ") + QString::number(ticked.size()) + u']'));
        if (!m_context.prompt.confirm(question))
            return;
        const bool overwrite = m_context.prompt.confirm(tr("Chcete přepsat již existující díly?"));
        withWaitCursor(
            [&] { card::SpareParts::copyTo(m_context.connection, source, targets, overwrite); });
        if (!ticked.isEmpty()) {
            m_context.prompt.message(tr("OK"));
            return;
        }
        if (m_context.prompt.confirm(tr("OK! Chcete přejít na stroj: ") + targets.first() + u" ?"_s)
            && m_goToMachine)
            m_goToMachine(targets.first());
    });
}

void SparePartsTab::LMDButton24Click()
{
    core::data::Dataset &parts = tdm(m_context).fftSoucasti;
    if (!reporting::printsOf(m_context) || !parts.isActive())
        return;
    const QString group = parts.isEmpty() ? QString() : parts[u"SkupMatLookUp"_s].asString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        SparePartsPrint(*reporting::printsOf(m_context))
            .printGroup(parts, group, m_heading ? m_heading() : QString());
    });
}

void SparePartsTab::isk1Click()
{
    core::data::Dataset &parts = tdm(m_context).fftSoucasti;
    if (!reporting::printsOf(m_context) || !parts.isActive())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        SparePartsPrint(*reporting::printsOf(m_context))
            .print(parts, m_heading ? m_heading() : QString());
    });
}

void SparePartsTab::Editacevlastnablony2Click()
{
    if (reporting::printsOf(m_context))
        core::data::runShowingErrors(&m_context.prompt, [this] {
            SparePartsPrint(*reporting::printsOf(m_context)).editTemplate();
        });
}

void SparePartsTab::Nastavitzptpvodnablonu2Click()
{
    if (reporting::printsOf(m_context))
        core::data::runShowingErrors(&m_context.prompt, [this] {
            SparePartsPrint(*reporting::printsOf(m_context)).resetTemplate();
        });
}

} // namespace machines
