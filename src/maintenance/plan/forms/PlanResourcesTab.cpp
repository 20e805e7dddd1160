/*
 * Shows and edits the professions and workers planned for the current plan row. Showing the tab
 * opens the two datasets when there is a plan row, and hiding it posts pending edits and closes
 * them, so the rows are loaded only while visible. The ellipsis buttons open pickers through the
 * screen registry and write the choice back into the same datasets. The event handlers on those
 * datasets apply to other users of the data module as well, because the datasets are shared.
 */
#include "maintenance/plan/forms/PlanResourcesTab.h"

#include "core/app/AppContext.h"
#include "core/db/Connection.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/plan/HoursToMinutes.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "machines/MachineRegisterDeclaration.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "maintenance/plan/PlanWorkerChoice.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// Makes a text literal for a filter expression by doubling inner quotes, so O'Hara becomes
// 'O''Hara' and cannot end the literal early.
QString quoted(const QString &text)
{
    QString inner = text;
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

} // namespace

PlanResourcesTab::PlanResourcesTab(core::AppContext &context, shell::Shell &shell, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(MachineTabs::PlanResources);
    core::modules::TDM &dm = tdm(context);
    // Hours move the minutes, whichever screen writes them.
    core::modules::plan::addHoursToMinutes(dm.fftPlanProfsForm);
    core::modules::plan::addHoursToMinutes(dm.fftPlanPracForm);
    // A worker needs a profession above it; the refusal is silent.
    dm.fftPlanPracForm.events.beforeInsert +=
        [&professions = dm.fftPlanProfsForm](core::data::Dataset &) {
            // Thrown from beforeInsert, so the insert stops before a new row exists. The
            // professions are held by reference and are checked anew at each attempt.
            if (!plan::PlanWorkerChoice::mayInsertWorker(professions))
                throw core::data::Abort();
        };

    auto *column = new QVBoxLayout(this);
    addPlanKindHeader(this, column, u"DBEdit2"_s, dm.fftPlanDetail);
    // Both lists and the report button sit in one widget, so showEvent can disable them together
    // while the header above stays as it is.
    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    m_professions = addResourceList(body, m_body, tr(" Profese"), dm.fftPlanProfsForm,
                                    u"RxDBGrid3"_s, u"DBNavigator7"_s,
                                    {{u"KodProfs"_s, QT_TR_NOOP("Kód profese"), 10},
                                     {u"NazevProfsLookUp"_s, QT_TR_NOOP("Název"), 25},
                                     {u"PocPrac"_s, QT_TR_NOOP("Poč.prac."), 0},
                                     {u"Hodiny"_s, QT_TR_NOOP("ČlovHodin celkem"), 0},
                                     {u"Minuty"_s, QT_TR_NOOP("<=> Minuty celkem"), 0},
                                     {u"ZodProfese"_s, nullptr, 0}},
                                    "machines::PlanResourcesTab", context.prompt);
    m_workers = addResourceList(body, m_body, tr(" Pracovníci pod profesí"), dm.fftPlanPracForm,
                                u"SMDBGrid10"_s, u"DBNavigator20"_s,
                                {{u"OsobniCislo"_s, QT_TR_NOOP("Osobní č."), 10},
                                 {u"PrijmeniLookUp"_s, QT_TR_NOOP("Příjmení"), 20},
                                 {u"JmenoLookUp"_s, QT_TR_NOOP("Jméno"), 15},
                                 {u"Hodiny"_s, QT_TR_NOOP("ČlovHodin"), 0},
                                 {u"Minuty"_s, QT_TR_NOOP("<=> Minuty"), 0},
                                 {u"NazevProfsLookUp"_s, QT_TR_NOOP("Profese"), 20},
                                 {u"ZodOsoba"_s, QT_TR_NOOP("Zod.osoba"), 0},
                                 {u"TypPrace"_s, QT_TR_NOOP("Typ práce"), 10}},
                                "machines::PlanResourcesTab", context.prompt);
    // The daily work reports of the planned worker, once their screen exists.
    auto *reports = new QPushButton(tr("Přiřazený prac.výkaz"), m_body);
    reports->setObjectName(u"LMDButton14"_s);
    reports->setStyleSheet(u"background-color: lime"_s);
    body->addWidget(reports);
    connect(reports, &QPushButton::clicked, this, &PlanResourcesTab::LMDButton32Click);
    m_reports = reports;
    column->addWidget(m_body, 1);

    // Professions have one field with a picker, workers two. A field the grid does not have gives
    // index -1 and is skipped.
    for (auto [grid, fields] : {std::pair{m_professions, QStringList{u"KodProfs"_s}},
                                std::pair{m_workers, QStringList{u"OsobniCislo"_s, u"TypPrace"_s}}})
        for (const QString &field : fields)
            if (const int index = grid->columns().indexOfField(field); index >= 0)
                grid->columns()[index].ellipsisButton = true;
    if (const int index = m_professions->columns().indexOfField(u"NazevProfsLookUp"_s); index >= 0)
        m_professions->columns()[index].designReadOnly = true;
    // Hours up to a day as a time, above it as a number; posted when left.
    for (auto [grid, rows] : {std::pair{m_professions, &dm.fftPlanProfsForm},
                              std::pair{m_workers, &dm.fftPlanPracForm}})
        if (const int hours = grid->columnOf(u"Hodiny"_s); hours >= 0)
            grid->setItemDelegateForColumn(
                hours,
                new ui::forms::HoursDelegate((*rows)[u"Hodiny"_s], context.prompt,
                                             ui::forms::HoursDelegate::Minutes::FollowByRule,
                                             grid));
    // One picker column is enough to know what was clicked, so the position is dropped here. The
    // workers have two, so their handler turns the position into a field name first.
    connect(m_professions, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &PlanResourcesTab::RxDBGrid3EditButtonClick);
    connect(m_workers, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_workers->columnAt(position))
            SMDBGrid10EditButtonClick(c->fieldName);
    });
}

// Without a current plan row the body is disabled and the datasets stay closed, since there is
// nothing they could belong to.
void PlanResourcesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::modules::TDM &dm = tdm(m_context);
    const bool row = dm.fftPlanDetail.isActive() && !dm.fftPlanDetail.isEmpty();
    m_body->setEnabled(row);
    // The button is a child of m_body, so it can be pressed only when the body is enabled too.
    m_reports->setEnabled(m_shell.screens.contains(u"TfrmZplanDoDenVyk"_s));
    if (!row)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Professions open before the workers listed under them; hideEvent posts and closes in the
        // opposite order.
        for (core::data::Dataset *d : {&dm.fftPlanProfsForm, &dm.fftPlanPracForm})
            if (!d->isActive())
                d->open();
    });
}

// Tests again what the button needs, since the method is public and can be called without a click.
// It also needs a worker row for the opened screen to refer to.
void PlanResourcesTab::LMDButton32Click()
{
    core::modules::TDM &dm = tdm(m_context);
    if (!m_shell.screens.contains(u"TfrmZplanDoDenVyk"_s) || !dm.fftPlanPracForm.isActive()
        || dm.fftPlanPracForm.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The dialog's plan mode: the reports of this planned worker row.
        m_shell.screens.open(u"TfrmZplanDoDenVyk"_s, u"plan"_s);
    });
}

// Unsaved edits are posted before the datasets close, the worker row ahead of the profession it
// stands under.
void PlanResourcesTab::hideEvent(QHideEvent *event)
{
    core::modules::TDM &dm = tdm(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (core::data::Dataset *d : {&dm.fftPlanPracForm, &dm.fftPlanProfsForm})
            if (d->isEditing())
                d->post();
    });
    // Closing lies outside the guarded block, so both datasets close even after a post has failed
    // and its error was shown.
    dm.fftPlanPracForm.close();
    dm.fftPlanProfsForm.close();
    QWidget::hideEvent(event);
}

// Replaces the code of the current profession, or adds the first row when there is none. Closing
// the picker without a choice changes nothing.
void PlanResourcesTab::RxDBGrid3EditButtonClick()
{
    core::modules::TDM &dm = tdm(m_context);
    core::requests::CodePickerRequest request;
    request.standOn = true;
    // The picker is asked to stand on the current code; with no professions the position stays
    // unset.
    if (!dm.fftPlanProfsForm.isEmpty())
        request.position = dm.fftPlanProfsForm[u"KodProfs"_s].asString();
    QStringList chosen;
    if (!m_shell.screens.open(u"TfrmCisProfs"_s, request.toArgument(), &chosen) || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &row = dm.fftPlanProfsForm;
        // An empty dataset has no row to edit, so a new one is appended. Only the first chosen
        // code is used and the row is posted at once.
        if (row.isEmpty())
            row.append();
        else
            row.edit();
        row[u"KodProfs"_s].setValue(chosen.first());
        row.post();
    });
}

// Tells the two picker columns apart by field name, ignoring case; other fields do nothing.
void PlanResourcesTab::SMDBGrid10EditButtonClick(const QString &field)
{
    core::modules::TDM &dm = tdm(m_context);
    if (field.compare(u"TypPrace"_s, Qt::CaseInsensitive) == 0) {
        auto &types = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftTypyPrace;
        if (!m_shell.screens.contains(u"TfrmCisTypyPrace"_s) || dm.fftPlanPracForm.isEmpty())
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!types.isActive())
                types.open();
            // The choice comes back through the current row of the shared work type table, not as
            // a result. If the table stood on A and stands on B after the screen, B is written; if
            // it still stands on A, the worker row is not touched.
            const QString before = types[u"Typ"_s].asString();
            m_shell.screens.open(u"TfrmCisTypyPrace"_s,
                                 dm.fftPlanPracForm[u"TypPrace"_s].asString());
            if (!types.isEmpty() && types[u"Typ"_s].asString() != before) {
                // The row is left in edit state, so the user can still cancel; hideEvent posts it
                // at the latest.
                dm.fftPlanPracForm.edit();
                dm.fftPlanPracForm[u"TypPrace"_s].setValue(types[u"Typ"_s].value());
            }
        });
        return;
    }
    if (field.compare(u"OsobniCislo"_s, Qt::CaseInsensitive) != 0)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const QString profession = dm.fftPlanProfsForm.isEmpty()
            ? QString()
            : dm.fftPlanProfsForm[u"KodProfs"_s].asString();
        // The profession's active workers, within the user's worker rights.
        core::requests::WorkerPickerRequest request;
        request.filter = core::requests::WorkerPickerRequest::Filter::Rights;
        // For a profession coded 12 the text is (KodProfs='12') AND (JeNeaktivni=False).
        request.text = u"(KodProfs="_s + quoted(profession) + u") AND (JeNeaktivni=False)"_s;
        request.standOn = true;
        if (!dm.fftPlanPracForm.isEmpty())
            request.position = dm.fftPlanPracForm[u"OsobniCislo"_s].asString();
        QStringList ticked;
        if (!m_shell.screens.open(u"TfrmCisPrac"_s, request.toArgument(), &ticked)
            || ticked.isEmpty())
            return;
        // The ticked numbers arrive as text and are turned into the unsigned numbers that take
        // expects, so 0042 becomes 42.
        QList<quint32> chosen;
        for (const QString &worker : std::as_const(ticked))
            chosen << worker.toUInt();
        // The datasets go in as plan row, professions, workers. The callback looks up a worker's
        // own profession in the database, with the number bound as a parameter.
        plan::PlanWorkerChoice::take(
            {dm.fftPlanDetail, dm.fftPlanProfsForm, dm.fftPlanPracForm}, chosen,
            [this](quint32 worker) {
                return m_context.connection
                    .scalar(u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker})
                    .toString();
            });
    });
}

} // namespace machines
