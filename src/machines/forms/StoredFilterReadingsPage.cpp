#include "machines/forms/StoredFilterReadingsPage.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/log/VypisLog.h"
#include "core/modules/NamedTable.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/diagnostics/StoredFilterReadings.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "ui/forms/CalculatorDelegate.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TfrmUISfiltr.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

StoredFilterReadingsPage::StoredFilterReadingsPage(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_machines(std::make_unique<core::modules::NamedTable>(
          u"tblStrojeAll"_s, ui::forms::dataModules(context).context()))
{
    setObjectName(u"TabSheet4"_s);
    m_machines->setTable(u"Stroje"_s);
    core::data::TableDataset &groups = diag(context).nxFiltrDenikDg;
    static const std::vector<ui::kit::ListColumn> columns{
        {u"Por"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Poř.")},
        {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Název")},
        {u"Filtr"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Filtr")},
        {u"Diagnostika"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Diagnostika")},
        {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Typ odečtu")},
        {u"Odecet"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Odečet")},
        {u"PoslOdecet"_s,
         QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Poslední odečet diagnostiky")},
        {u"PoslDatum"_s, QT_TRANSLATE_NOOP("machines::TfrmDenikDg", "Datum posledního odeštu")}};
    auto *column = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(groups, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns(columns, "machines::TfrmDenikDg");
    const bool administrator = tdm(context).loggedUserIsAdministrator();
    m_grid->setReadOnlyFields(administrator
                                  ? QStringList{u"Diagnostika"_s, u"TypOdectu"_s, u"PoslOdecet"_s,
                                                u"PoslDatum"_s, u"Filtr"_s}
                                  : QStringList{u"Por"_s, u"Nazev"_s, u"Filtr"_s, u"Diagnostika"_s,
                                                u"TypOdectu"_s, u"PoslOdecet"_s, u"PoslDatum"_s});
    // The rows the last run of this page wrote stand out in lime; the value
    // to enter is bold on the light yellow of an information, in thousands
    // with three decimals.
    const int stamp = groups.field(u"PoslDatum"_s).index();
    const int entered = groups.field(u"Odecet"_s).index();
    groups.field(u"Odecet"_s).setDisplayFormat(u",0.000"_s);
    m_grid->setCellStyle(
        [this, &groups, stamp, entered](int row, int column, int role) -> QVariant {
            if (role == Qt::BackgroundRole && m_lastRun.isValid()
                && groups.valueAt(row, stamp).toDateTime() == m_lastRun)
                return QColor(Qt::green);
            if (column != entered)
                return {};
            if (role == Qt::BackgroundRole)
                return QColor(0xff, 0xff, 0xe1);
            if (role == Qt::FontRole) {
                QFont bold = m_grid->font();
                bold.setBold(true);
                return bold;
            }
            return {};
        });
    // The value is typed with a calculator at hand, three decimals; Enter
    // moves on as Tab does.
    ui::kit::FieldEditorSpec valueSpec = ui::kit::FieldEditorSpec::of(groups.field(u"Odecet"_s));
    valueSpec.decimals = 3;
    m_grid->setItemDelegateForColumn(entered, new ui::forms::CalculatorDelegate(valueSpec, m_grid));
    column->addWidget(m_grid, 1);
    auto *bar = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(groups, context.prompt, this);
    navigator->setObjectName(u"DBNavigator3"_s);
    using Button = ui::kit::NavigatorActions::Button;
    if (administrator)
        navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                      Button::Insert, Button::Delete, Button::Post,
                                      Button::Cancel});
    else
        navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                      Button::Post, Button::Cancel});
    bar->addWidget(navigator);
    bar->addStretch();
    m_run =
        DiagnosticsPageParts::button(u"btnFiltryHrOdecet"_s, tr("Zapsat hromadný odečet"), this);
    bar->addWidget(m_run);
    column->addLayout(bar);
    // Administrators choose a row's stored filter by the button in its cell.
    if (const int filter = m_grid->columns().indexOfField(u"Filtr"_s);
        administrator && filter >= 0) {
        m_grid->columns()[filter].ellipsisButton = true;
        m_grid->applyLayout();
    }
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *column = m_grid->columnAt(position); column
            && column->ellipsisButton
            && column->fieldName.compare(u"Filtr"_s, Qt::CaseInsensitive) == 0)
            chooseFilter();
    });
    connect(m_run, &QPushButton::clicked, this, &StoredFilterReadingsPage::runReadings);

    // A new row is numbered after the last one.
    m_numbering = groups.events.onNewRecord.attach([this](core::data::Dataset &row) {
        row[u"Por"_s] =
            m_context.connection.scalar(u"SELECT COALESCE(MAX(Por), 0) + 1 FROM FiltrDenikDg"_s);
        row[u"Filtr"_s] = QVariant(0);
    });
    // A state not above the last one asks first; No empties the value.
    m_valueCheck = groups[u"Odecet"_s].onChange.attach([this](core::data::Field &value) {
        core::data::Dataset &row = value.dataset();
        if (value.isNull()
            || !diagnostics::StoredFilterReadings::asksAboutValue(
                row[u"TypOdectu"_s].asString(), value.asFloat(), row[u"PoslOdecet"_s].value()))
            return;
        const diagnostics::StoredFilterReadings readings(m_context.connection, m_context.clock, {});
        if (!m_context.prompt.confirm(
                readings.valueQuestion(value.displayText(), row[u"PoslOdecet"_s].displayText())))
            value.clear();
    });
}

StoredFilterReadingsPage::~StoredFilterReadingsPage() = default;

void StoredFilterReadingsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &groups = diag(m_context).nxFiltrDenikDg;
        if (!groups.isActive())
            groups.open();
    });
}

void StoredFilterReadingsPage::hideEvent(QHideEvent *event)
{
    core::data::TableDataset &groups = diag(m_context).nxFiltrDenikDg;
    if (groups.isEditing())
        core::data::runShowingErrors(&m_context.prompt, [&] { groups.post(); });
    QWidget::hideEvent(event);
}

void StoredFilterReadingsPage::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    core::data::TableDataset &groups = diag(m_context).nxFiltrDenikDg;
    const QLocale locale;
    m_context.prompt.message(groups.isActive() && !groups.isEmpty() ? locale.toString(
                                 groups[u"PoslDatum"_s].value().toDateTime(), QLocale::ShortFormat)
                                                                    : QString());
    m_context.prompt.message(locale.toString(m_lastRun, QLocale::ShortFormat));
}

void StoredFilterReadingsPage::chooseFilter()
{
    core::data::TableDataset &groups = diag(m_context).nxFiltrDenikDg;
    if (groups.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (groups.isEditing())
            groups.post();
        core::modules::TDM &dm = tdm(m_context);
        core::data::TableDataset &stored = dm.fftUISfiltr;
        if (!stored.isActive())
            stored.open();
        stored.setFilterText(u"User = %1 and File = 'Stroje'"_s.arg(dm.loggedUserCode()));
        stored.setFiltered(true);
        stored.refresh();
        const int current = groups[u"Filtr"_s].asInt();
        if (current <= 0 || !stored.locate(u"Cis"_s, {current}))
            stored.first();
        ui::forms::TfrmUISfiltr picker(m_context, false, this);
        if (picker.exec() != QDialog::Accepted || stored.isEmpty())
            return;
        const int row = groups[u"Por"_s].asInt();
        diagnostics::StoredFilterReadings readings(m_context.connection, m_context.clock,
                                                   dm.loggedUserName());
        const QStringList differences =
            readings.chooseFilter(m_machines->get(), row, stored[u"Cis"_s].asInt());
        groups.refresh();
        groups.locate(u"Por"_s, {row});
        if (!differences.isEmpty())
            DiagnosticsPageParts::showLog(m_context, differences);
    });
}

void StoredFilterReadingsPage::runReadings()
{
    core::data::TableDataset &groups = diag(m_context).nxFiltrDenikDg;
    diagnostics::StoredFilterReadings::Run run;
    const bool ran = core::data::runShowingErrors(&m_context.prompt, [&] {
        if (groups.isEditing())
            groups.post();
        diagnostics::StoredFilterReadings readings(m_context.connection, m_context.clock,
                                                   tdm(m_context).loggedUserName());
        run = readings.run(m_machines->get());
        groups.refresh();
    });
    if (!ran)
        return;
    // The stamp as the table gives it back (the time to its milliseconds).
    m_lastRun = m_context.connection
                    .scalar(u"SELECT MAX(PoslDatum) FROM FiltrDenikDg WHERE PoslDatum >= ?"_s,
                            {run.stamp.addSecs(-1)})
                    .toDateTime();
    m_grid->viewport()->update();
    if (run.refused)
        m_context.prompt.warning(core::db::transactionRunningText());
    for (const QString &error : std::as_const(run.errors))
        m_context.prompt.warning(error);
    bool ask = false;
    if (!run.log.isEmpty()) {
        DiagnosticsPageParts::showLog(m_context, run.log);
        ask = run.written > 0;
    } else if (run.written > 0) {
        m_context.prompt.message(tr("Hromadný odečet proběhl v pořádku.") + u"\r\n"_s
                                 + tr("Zpracováno") + u' ' + QString::number(run.written) + u'/'
                                 + QString::number(run.rows));
        ask = true;
    } else {
        m_context.prompt.message(tr("Nic k hromadnému odečtu!"));
    }
    if (ask && m_context.prompt.confirm(tr("Chete spustit přeplánování?")) && replan)
        replan();
}

} // namespace machines
