/*
 * Lays out the period, choices and start button in one row and carries a calculation from there to
 * its reports and log. The button only emits runRequested, because the worker list lives outside
 * the group: the receiver passes it to request() and hands the result to run(). run() calculates
 * first, then fills the two row sets the group keeps for its reports, and last appends the log
 * lines to the shared listing. The outcome goes back to the caller whether or not anything was
 * printed or shown.
 */
#include "people/forms/AvailabilityControlGroup.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/FilteredListPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace people {

// Defined here, where MemDataset is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete their rows.
AvailabilityControlGroup::~AvailabilityControlGroup() = default;

AvailabilityControlGroup::AvailabilityControlGroup(core::AppContext &context, QWidget *parent)
    : QGroupBox(tr("Kontrolní výpočet"), parent)
    , m_context(context)
    , m_maintenanceRows(differenceRows(u"rxMem"_s))
    , m_planRows(differenceRows(u"rxMemPlan"_s))
{
    setObjectName(u"GroupBox1"_s);
    auto *row = new QHBoxLayout(this);
    // Both dates start at today of the context's clock, so an untouched period is the single day
    // today. The lambda captures by reference and is used only inside this constructor.
    const auto dateEditor = [&](const QString &name, const QString &caption) {
        row->addWidget(new QLabel(caption, this));
        auto *editor = new QDateEdit(context.clock.today(), this);
        editor->setObjectName(name);
        editor->setCalendarPopup(true);
        row->addWidget(editor);
        return editor;
    };
    m_from = dateEditor(u"dtOd"_s, tr("od"));
    m_to = dateEditor(u"dtDo"_s, tr("do"));
    m_plan = new QCheckBox(tr("Plán"), this);
    m_plan->setObjectName(u"chkPlan"_s);
    row->addWidget(m_plan);
    // Held in no member, since nothing reads it back: the request has a field for the plan but
    // none for maintenance.
    auto *maintenance = new QCheckBox(tr("Údržby"), this);
    maintenance->setObjectName(u"chkUdrzby"_s);
    maintenance->setChecked(true);
    maintenance->setEnabled(false);
    row->addWidget(maintenance);
    auto *start = new QPushButton(tr("Výpočet"), this);
    start->setObjectName(u"btnVypocet"_s);
    connect(start, &QPushButton::clicked, this, &AvailabilityControlGroup::runRequested);
    row->addWidget(start);
}

availability::AvailabilityControl::Request
AvailabilityControlGroup::request(QList<quint32> workers) const
{
    // The values fill Request by position (from, to, withPlan, workers). Changing the order of its
    // two dates would still compile and would swap the period's bounds.
    return {m_from->date(), m_to->date(), m_plan->isChecked(), std::move(workers)};
}

availability::AvailabilityControl::Outcome
AvailabilityControlGroup::run(const availability::AvailabilityControl::Request &request,
                              bool translated)
{
    availability::AvailabilityControl::Outcome outcome;
    {
        // The inner block ends the wait cursor's life before the reports and the modal log window
        // come up.
        core::services::WaitCursor wait;
        outcome = availability::AvailabilityControl(m_context.connection)
                      .run(request, translated, [](int, int) {
                          // Called after each worker, so windows repaint during a long run. Clicks
                          // and keys are held back until later; otherwise a second press of the
                          // button could start another calculation inside this one.
                          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                      });
    }
    // The difference reports come after the results are stored.
    const auto caption = [translated](const char *source) {
        // QT_TR_NOOP marks the literal for the translation files and leaves it unchanged, so the
        // choice between tr() and the Czech source falls here, at run time.
        return translated ? tr(source) : QString::fromUtf8(source);
    };
    if (!outcome.maintenance.isEmpty())
        printDifferences(*m_maintenanceRows, outcome.maintenance, u"rRozdil"_s,
                         caption(QT_TR_NOOP("ÚDRŽBY x Disponibilní čas")),
                         u"OsobniCislo;Datum;CasOd"_s);
    // Sorted by the difference and then by worker, while the maintenance report goes by worker,
    // day and start of the window.
    if (request.withPlan && !outcome.plan.isEmpty())
        printDifferences(*m_planRows, outcome.plan, u"rRozdilPlan"_s,
                         caption(QT_TR_NOOP("PLÁN x Disponibilní čas")), u"Rozdil;OsobniCislo"_s);
    core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing;
    // Without a listing the lines are not shown here, but the caller still gets them in
    // outcome.log.
    if (!listing)
        return outcome;
    for (const QString &line : std::as_const(outcome.log))
        listing->append(line);
    // The test is on the shared listing and not on outcome.log, so lines it already held open the
    // window too, even when this run added none.
    if (!listing->isEmpty())
        listing->showModal();
    return outcome;
}

// Only declares the fields; the set is opened in printDifferences. The names must agree with the
// ones written there, with the report columns and with the sort orders given in run().
std::unique_ptr<core::data::MemDataset>
AvailabilityControlGroup::differenceRows(const QString &name)
{
    using core::data::FieldType;
    auto rows = std::make_unique<core::data::MemDataset>(name);
    rows->declareField(u"OsobniCislo"_s, FieldType::Integer);
    rows->declareField(u"Jmeno"_s, FieldType::String, 15);
    rows->declareField(u"Prijmeni"_s, FieldType::String, 20);
    rows->declareField(u"Datum"_s, FieldType::Date);
    rows->declareField(u"CasOd"_s, FieldType::Time);
    rows->declareField(u"CasDo"_s, FieldType::Time);
    rows->declareField(u"Team"_s, FieldType::String, 5);
    rows->declareField(u"Smena"_s, FieldType::Integer);
    rows->declareField(u"Rozdil"_s, FieldType::Float);
    rows->declareField(u"PocAkci"_s, FieldType::Integer);
    rows->declareField(u"DispCas"_s, FieldType::Float);
    rows->declareField(u"CasUdr"_s, FieldType::Float);
    return rows;
}

void AvailabilityControlGroup::printDifferences(
    core::data::MemDataset &rows, const QList<availability::AvailabilityControl::Window> &windows,
    const QString &key, const QString &title, const QString &order)
{
    // Looked up before the rows are touched, so without printing services the rows of the previous
    // report stay as they were.
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    // The same set serves every run, so the old rows must go or the new report would list them
    // again. On the first call it has not been opened yet and there is nothing to empty.
    if (rows.isActive())
        rows.emptyTable();
    rows.setIndexFieldNames(order);
    rows.open();
    for (const auto &window : windows) {
        rows.append();
        rows[u"OsobniCislo"_s] = window.worker;
        rows[u"Jmeno"_s] = window.firstName;
        rows[u"Prijmeni"_s] = window.surname;
        rows[u"Datum"_s] = window.day;
        // A missing time is stored as null. Midnight is not missing: 00:00 is a valid QTime and is
        // written as a time.
        rows[u"CasOd"_s] = window.from.isValid() ? QVariant(window.from) : QVariant();
        rows[u"CasDo"_s] = window.to.isValid() ? QVariant(window.to) : QVariant();
        rows[u"Team"_s] = window.team;
        rows[u"Smena"_s] = window.shift;
        // Available time less counted hours: 7.5 available and 9 counted give -1.5, so a negative
        // value means more work than the window holds.
        rows[u"Rozdil"_s] = window.difference();
        rows[u"PocAkci"_s] = window.rows;
        rows[u"DispCas"_s] = window.available;
        rows[u"CasUdr"_s] = window.hours;
        rows.post();
    }
    const auto amount = [](const QString &field, const QString &heading) {
        return reporting::ListColumn{field, heading, 16, u"0.00"_s,
                                     Qt::AlignRight | Qt::AlignVCenter};
    };
    const auto time = [](const QString &field, const QString &heading) {
        return reporting::ListColumn{field, heading, 13, u"hh:mm"_s};
    };
    reporting::printFilteredList(*services, rows, key, title,
                                 {{u"OsobniCislo"_s, tr("Osobní č."), 14},
                                  {u"Jmeno"_s, tr("Jméno"), 18},
                                  {u"Prijmeni"_s, tr("Příjmení"), 22},
                                  {u"Datum"_s, tr("Datum"), 20},
                                  time(u"CasOd"_s, tr("Čas od")),
                                  time(u"CasDo"_s, tr("Čas do")),
                                  {u"Team"_s, tr("Team"), 10},
                                  {u"Smena"_s, tr("Směna"), 10},
                                  amount(u"Rozdil"_s, tr("Rozdíl")),
                                  {u"PocAkci"_s, tr("Akce"), 10},
                                  amount(u"DispCas"_s, tr("Disp.čas")),
                                  amount(u"CasUdr"_s, tr("Hodin"))},
                                 QPageLayout::Portrait, {u"DispCas"_s, {u"OsobniCislo"_s}});
}

} // namespace people
