#include "machines/forms/TfrmStroje.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "machines/MachineHeader.h"
#include "machines/MachineRegisterDeclaration.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

bool mayPlanRepairs(core::AppContext &context)
{
    const int role = tdm(context).loggedUserRole();
    return core::login::RoleRights::load(context.connection, role).right(u"OpravaDoPlan"_s);
}

// Fields the filter builder does not offer.
const QString hiddenFromFilter = QStringLiteral(
    "Utvar;DatZapMotoHod;DatOdecetMotoHod;SumaNakladu;IntNaklady;ExtNaklady;MatNaklady;"
    "DatumUdrzba1;DatumUdrzba2;DatumUdrzba3;DatumUdrzba4;DatumUdrzba5;PCUdrzba1;PCUdrzba2;"
    "PCUdrzba3;PCUdrzba4;PCUdrzba5;Interval1;Interval2;Interval3;Interval4;Interval5;Poznamka;"
    "Foto;KodBlokuOdstavky;T1e;T1o;T2e;T2o;T3e;T3o;T4e;T4o;T5e;T5o;JeOK;PoslPlan;PCsam1;PCsam2;"
    "PCsam3;PCsam4;PCsam5;MinInter1;MinInter2;MinInter3;MinInter4;MinInter5;DatumPlan;JePravo");

} // namespace

TfrmStroje::TfrmStroje(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : RegisterWindow(machineRegisterDeclaration(ui::forms::dataModules(context),
                                                [this] { m_repairs.run(); }),
                     context, owner)
    , m_shell(shell)
    , m_numbers(context.connection)
    , m_repairs(ui::forms::dataModules(context).get<core::modules::TDM2>().fftStrojeProf,
                tdm(context).loggedUserCode(), mayPlanRepairs(context))
{
    setWindowTitle(tr("Karta stroje"));
    setMinimumSize(958, 605);
    setKeptWhenClosed(true);
    core::modules::TDM &dm = tdm(context);
    m_shell.filters.lists.stroje = &dm.fftStroje;
    dm.setMachineNumberSource(&m_numbers);
    m_repairs.start(context.connection);
    if (!dm.fftStroje.isActive())
        dm.fftStroje.open();

    buildHeader();
    buildList();
    buildDetail();
    applyOverrides(u"frmStroje"_s, u"feStroje"_s);

    connect(&dm.fftStroje, &core::data::Dataset::currentChanged, this, &TfrmStroje::showHeader);
    connect(&dm.fftStroje, &core::data::Dataset::rowChanged, this, &TfrmStroje::showHeader);
    connect(&dm.fftStroje, &core::data::Dataset::resetDone, this, &TfrmStroje::showHeader);
    showHeader();
}

TfrmStroje::~TfrmStroje()
{
    core::modules::TDM &dm = tdm(context());
    dm.setMachineNumberSource(nullptr);
    if (m_shell.filters.lists.stroje == &dm.fftStroje)
        m_shell.filters.lists.stroje = nullptr;
}

void TfrmStroje::buildHeader()
{
    auto *header = new QWidget(this);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(header);
    m_caption->setObjectName(u"LMDDockLabel1"_s);
    m_caption->setAlignment(Qt::AlignCenter);
    column->addWidget(m_caption);

    m_panel = new QFrame(header);
    m_panel->setObjectName(u"LMDSimplePanel1"_s);
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setLineWidth(2);
    auto *row = new QHBoxLayout(m_panel);
    row->addWidget(new QLabel(tr("Evidenční číslo"), m_panel));
    ui::forms::FieldEditor *number = addEditor(m_panel, u"EvidCislo"_s);
    number->setObjectName(u"edtEvidCislo"_s);
    row->addWidget(number);
    row->addWidget(new QLabel(tr("Název"), m_panel));
    ui::forms::FieldEditor *name = addEditor(m_panel, u"Nazev"_s);
    name->setObjectName(u"edtNazev"_s);
    row->addWidget(name, 1);
    auto *previous = new QToolButton(m_panel);
    previous->setObjectName(u"LMDButton42"_s);
    previous->setArrowType(Qt::UpArrow);
    previous->setToolTip(tr("Posun na předchozí stroj (PgUp)"));
    auto *next = new QToolButton(m_panel);
    next->setObjectName(u"LMDButton43"_s);
    next->setArrowType(Qt::DownArrow);
    next->setToolTip(tr("Posun na další stroj (PgDn)"));
    row->addWidget(previous);
    row->addWidget(next);
    column->addWidget(m_panel);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, header);

    connect(previous, &QToolButton::clicked, this, &TfrmStroje::LMDButton42Click);
    connect(next, &QToolButton::clicked, this, &TfrmStroje::LMDButton43Click);
    // The window takes PgUp and PgDn before the grid scrolls with them.
    auto *up = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(up, &QShortcut::activated, this, &TfrmStroje::LMDButton42Click);
    auto *down = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(down, &QShortcut::activated, this, &TfrmStroje::LMDButton43Click);
}

void TfrmStroje::buildList()
{
    QWidget *list = page(u"TabSheet15"_s);
    core::modules::TDM &dm = tdm(context());
    ui::forms::DatasetGrid *grid = addMasterGrid(
        list, u"SMDBGrid3"_s,
        {{u"EvidCislo"_s, QT_TR_NOOP("Evidenční_č."), 15},
         {u"Nazev"_s, QT_TR_NOOP("Název"), 40},
         {u"BodOdstavky"_s, QT_TR_NOOP("Bod_odstávky"), 10},
         {u"BodOdstavkyNazevLookUp"_s, QT_TR_NOOP("Název_BO"), 20},
         {u"NaklStredisko"_s, QT_TR_NOOP("Nákl.středisko"), 10},
         {u"NaklStredNazevLookup"_s, QT_TR_NOOP("Název_NS"), 20},
         {u"JineEvidCislo"_s, QT_TR_NOOP("Jiné_evid.č."), 15},
         {u"Zkratka"_s, QT_TR_NOOP("Zkratka"), 10},
         {u"VyrCislo"_s, QT_TR_NOOP("Výrobní_č."), 15},
         {u"Umisteni"_s, QT_TR_NOOP("Umístění"), 10},
         {u"UmisteniNazevLookUp"_s, QT_TR_NOOP("Název umístění"), 20},
         {u"JeMimoProvoz"_s, QT_TR_NOOP("Mimo provoz"), 0},
         {u"JeNastroj"_s, QT_TR_NOOP("Nástroj"), 0},
         {u"JeVystraha"_s, QT_TR_NOOP("Výstraha?"), 0},
         {u"JeStop"_s, QT_TR_NOOP("STOP?"), 0},
         {u"CountGrp"_s, QT_TR_NOOP("Skupina číslování"), 9}},
        "machines::TfrmStroje");
    grid->setDesignReadOnly(true);
    connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this] { showTab(u"TabSheet1"_s); });

    auto *bar = new QWidget(list);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_count = new QLabel(bar);
    m_count->setObjectName(u"JvDBStatusLabel12"_s);
    row->addWidget(m_count);
    using Button = ui::forms::DatasetNavigator::Button;
    ui::forms::DatasetNavigator *navigator =
        addNavigator(bar, {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post,
                           Button::Refresh});
    navigator->setObjectName(u"DBNavigator13"_s);
    row->addWidget(navigator);
    auto *finderField = new QLabel(tr("Evidenční č."), bar);
    finderField->setObjectName(u"FinderField"_s);
    row->addWidget(finderField);
    row->addWidget(addFinder(bar, u"EvidCislo"_s));
    setFilter({&dm.fftStroje},
              [this](const QString &text) { m_shell.filters.OnFilterRecStroje(text); },
              u"Stroje"_s, hiddenFromFilter);
    row->addWidget(addFilterButtons(bar, u"btnFiltr2"_s));
    list->layout()->addWidget(bar);
}

void TfrmStroje::buildDetail()
{
    QWidget *detail = page(u"TabSheet1"_s);
    auto *fields = new QWidget(detail);
    auto *form = new QFormLayout(fields);
    form->addRow(tr("Zkratka"), addEditor(fields, u"Zkratka"_s));
    form->addRow(tr("Nástroj"), addEditor(fields, u"JeNastroj"_s));
    form->addRow(tr("Skupina číslování"), addEditor(fields, u"CountGrp"_s));
    detail->layout()->addWidget(fields);
    using Button = ui::forms::DatasetNavigator::Button;
    ui::forms::DatasetNavigator *navigator =
        addNavigator(detail, {Button::First, Button::Prior, Button::Next, Button::Last,
                              Button::Insert, Button::Delete, Button::Edit, Button::Post,
                              Button::Cancel, Button::Refresh});
    navigator->setObjectName(u"DBNavigator1"_s);
    detail->layout()->addWidget(addFilterButtons(detail, u"btnFiltr"_s));
    static_cast<QVBoxLayout *>(detail->layout())->addStretch();
}

void TfrmStroje::showHeader()
{
    core::data::Dataset &machines = behaviour().master();
    const MachineHeader look = MachineHeader::of(machines);
    m_caption->setText(look.caption);
    m_panel->setProperty("bevelColour", look.bevel);
    m_panel->setStyleSheet(u"QFrame#LMDSimplePanel1 { border: 2px solid %1; }"_s.arg(look.bevel.name()));
    if (m_count && machines.isActive())
        m_count->setText(u"%1 / %2"_s.arg(machines.recNo() + 1).arg(machines.fetchedCount()));
}

void TfrmStroje::LMDButton42Click()
{
    core::data::Dataset &machines = behaviour().master();
    if (machines.isActive() && !machines.isEmpty())
        machines.prior();
}

void TfrmStroje::LMDButton43Click()
{
    core::data::Dataset &machines = behaviour().master();
    if (machines.isActive() && !machines.isEmpty())
        machines.next();
}

QString TfrmStroje::TextFiltruStroju() const
{
    return filter() ? filter()->text() : QString();
}

void TfrmStroje::opened(const core::ScreenCall &call)
{
    core::modules::TDM &dm = tdm(context());
    if (!dm.fftStroje.isActive())
        dm.fftStroje.open();
    if (!dm.fftStupneUdrzby.isActive())
        dm.fftStupneUdrzby.open();
    RegisterWindow::opened(call);
    showHeader();
}

} // namespace machines
