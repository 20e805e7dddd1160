/*
 * Shows the extended values of the machine on which the shared machine list stands, in a floating
 * tool window that never edits them. A move or reset of that list leads to showMachine(), which
 * takes the current machine's number and has WarningValues load the window's own dataset. The grid
 * and the navigator both work on that dataset, so they follow together. The opacity slider is
 * independent of the data and writes each change straight to the registry under the logged user's
 * key.
 */
#include "machines/forms/TfrmExtUdaje.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"
#include "machines/extras/WarningValues.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QHBoxLayout>
#include <QSettings>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

TfrmExtUdaje::TfrmExtUdaje(core::AppContext &context, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_context(context)
{
    setObjectName(u"TfrmExtUdaje"_s);
    // Closing deletes the window, so an opener must not use a plain pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Upozorňovací externí údaje stroje"));
    resize(720, 260);
    m_values = std::make_unique<core::data::TableDataset>(
        context.connection, *core::schema::findTable(u"StrExUd"_s), u"tblStrExUd"_s);
    // The grid is read-only too, and the navigator gets only movement and refresh buttons, so no
    // path here starts an edit.
    m_values->setReadOnly(true);

    auto *layout = new QHBoxLayout(this);
    auto *column = new QVBoxLayout;
    auto *grid = new ui::forms::DatasetGrid(*m_values, context.prompt, this);
    grid->setObjectName(u"SMDBGrid1"_s);
    grid->setColumns(
        {{u"KodUdaje"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Kód údaje"), 12},
         {u"NazevUdaje"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Název údaje"), 25},
         {u"Format"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Formát"), 8},
         {u"hNum"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Num"), 8},
         {u"hBool"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Boolean"), 6},
         {u"hDate"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Date"), 10},
         {u"hStr40"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "String40"), 20},
         {u"hMemo"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Memo"), 20},
         {u"hLink"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Link"), 20},
         {u"SkupUdaju"_s, QT_TRANSLATE_NOOP("machines::TfrmExtUdaje", "Skupina údajů"), 10}},
        "machines::TfrmExtUdaje");
    grid->setReadOnly(true);
    grid->setContext(ui::forms::gridContext(context));
    grid->setLayoutName(u"TfrmExtUdaje"_s, u"SMDBGrid1"_s);
    column->addWidget(grid, 1);
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_values, context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    column->addWidget(navigator, 0, Qt::AlignLeft);
    layout->addLayout(column, 1);

    m_opacity = new QSlider(Qt::Vertical, this);
    m_opacity->setObjectName(u"TrackBar1"_s);
    // The lower limit keeps the window visible: 100 / 255 is about 0.39 opacity, while 255 gives
    // 1.0.
    m_opacity->setRange(100, 255);
    m_opacity->setToolTip(tr("Nastavení průsvitnosti okna"));
    // The stored value is set before the signal is connected, so restoring it writes nothing back
    // to the registry. For the same reason the opacity has to be applied by hand on the next line.
    // A user with no stored value starts at 255, fully opaque, and QSlider clamps a value outside
    // the range.
    m_opacity->setValue(context.registry.value(opacityKey(), 255).toInt());
    setWindowOpacity(m_opacity->value() / 255.0);
    connect(m_opacity, &QSlider::valueChanged, this, [this](int value) {
        setWindowOpacity(value / 255.0);
        m_context.registry.setValue(opacityKey(), value);
    });
    layout->addWidget(m_opacity);

    core::data::Dataset &machines = tdm(context).fftStroje;
    // The machine list belongs to the shared data module and outlives this window, so the
    // connections are tied to m_widgets' standing object and not to the window alone.
    for (auto moved : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&machines, moved, m_widgets.whileStanding(), [this] { showMachine(); });
    // Neither signal fires for the row that is already current, so the first load is done here.
    showMachine();
}

TfrmExtUdaje::~TfrmExtUdaje() = default;

void TfrmExtUdaje::closeValues()
{
    m_values->close();
}

QString TfrmExtUdaje::opacityKey() const
{
    // The user's code is part of the key: code 7 gives TfrmExtUdaje/7/Opacity.
    return u"TfrmExtUdaje/%1/Opacity"_s.arg(tdm(m_context).loggedUserCode());
}

void TfrmExtUdaje::showMachine()
{
    core::data::Dataset &machines = tdm(m_context).fftStroje;
    // A closed or empty machine list has no row to read, so the machine stays an empty string and
    // the call below still runs, which replaces the values of the previous machine.
    const QString machine = machines.isActive() && !machines.isEmpty()
        ? machines.field(u"EvidCislo"_s).asString()
        : QString();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { extras::WarningValues::show(*m_values, machine); });
}

} // namespace machines
