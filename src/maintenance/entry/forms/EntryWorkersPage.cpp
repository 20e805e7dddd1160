/*
 * Shows the professions of a maintenance record above the workers of the current profession and
 * runs the commands that fill, copy and sum their work. Both grids work on TDM2 tables, and the
 * handlers act on the current rows of those tables. A profession has to exist before workers can
 * be picked, and its code can be changed only while m_workerRules allows it, which is checked
 * before the picker opens as well as during validation. The calculations themselves are left to
 * the rule objects and to the shared tools.
 */
#include "maintenance/entry/forms/EntryWorkersPage.h"
#include "maintenance/entry/forms/EntryWorkerTools.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/requests/CodePickerRequest.h"
#include "core/requests/WorkerPickerRequest.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// Makes a text literal for a filter expression. Apostrophes inside are doubled so that they do not
// end the literal: A'B becomes 'A''B', and an empty text becomes two apostrophes.
QString quoted(const QString &text)
{
    QString inner = text;
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

} // namespace

// The tools are held by reference and are used by button handlers long after construction, so they
// have to outlive the page.
EntryWorkersPage::EntryWorkersPage(core::AppContext &context, shell::Shell &shell,
                                   EntryWorkerTools &tools, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_tools(tools)
    , m_workerRules(ui::forms::dataModules(context), context.prompt)
    , m_times(ui::forms::dataModules(context), context.prompt)
    , m_sums(ui::forms::dataModules(context), context.prompt)
{
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    setObjectName(EntryTabs::Workers);
    auto *column = new QVBoxLayout(this);
    m_professions = machines::addResourceList(
        column, this, tr(" Profese"), dm2.fftUdrzbyProfs, u"SMDBGrid3"_s, u"DBNavigator4"_s,
        {{u"KodProfs"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Kód profese"),
          10},
         {u"ProfsNazevLookUp"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Název"),
          25},
         {u"PocPrac"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "Poč.prac."), 0},
         {u"Hodiny"_s, QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "ČlovHodin celkem"),
          0},
         {u"Minuty"_s,
          QT_TRANSLATE_NOOP("maintenance::entry::TfrmZapisUdrzby", "<=> Minuty celkem"), 0},
         {u"ZodProfese"_s, nullptr, 0}},
        EntryTabs::translationContext, m_context.prompt);
    // The profession column is left out because the grid above already names the profession these
    // workers belong to.
    m_workers = machines::addResourceList(column, this, tr(" Pracovníci pod profesí"),
                                          dm2.fftUdrzbyPrac, u"SMDBGrid1"_s, u"DBNavigator2"_s,
                                          EntryWorkerTools::columns(false),
                                          EntryTabs::translationContext, m_context.prompt);
    // Profession hours up to a day as a time, above as a number.
    if (const int hours = m_professions->columnOf(u"Hodiny"_s); hours >= 0)
        m_professions->setItemDelegateForColumn(
            hours,
            new ui::forms::HoursDelegate(dm2.fftUdrzbyProfs[u"Hodiny"_s], m_context.prompt,
                                         ui::forms::HoursDelegate::Minutes::FollowByRule,
                                         m_professions));
    // The ellipsis goes on one column of each grid, the one that holds the code to be picked.
    for (auto [grid, name] :
         {std::pair{m_professions, u"KodProfs"_s}, std::pair{m_workers, u"OsobniCislo"_s}})
        if (const int index = grid->columns().indexOfField(name); index >= 0)
            grid->columns()[index].ellipsisButton = true;
    // A worker is chosen with the picker only.
    if (const int index = m_workers->columns().indexOfField(u"OsobniCislo"_s); index >= 0)
        m_workers->columns()[index].designReadOnly = true;
    // The handler captures this page, so the subscription is kept in a member. Writing the same
    // code again passes without asking the rule; a different code is refused by throwing Abort
    // while the rule forbids the change.
    m_codeGuard = dm2.fftUdrzbyProfs[u"KodProfs"_s].onValidate.attach(
        [this](core::data::Field &code, const QVariant &value) {
            if (value != code.value() && !m_workerRules.professionCodeEditable())
                throw core::data::Abort();
        });
    // The slot takes no position, since KodProfs is the one column of this grid that gets an
    // ellipsis here. A second ellipsis column would need a check like the one in the worker grid's
    // slot.
    connect(m_professions, &ui::forms::TSMDBGrid::editButtonClicked, this,
            &EntryWorkersPage::SMDBGrid3EditButtonClick);
    connect(m_workers, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_workers->columnAt(position))
            SMDBGrid1EditButtonClick(c->fieldName);
    });
    buildButtons(column);
}

// The fill of the current worker stands on a line of its own; the other buttons share one row.
// Whether the pattern button is enabled is decided once, here, so a screen registered later does
// not enable it.
void EntryWorkersPage::buildButtons(QBoxLayout *column)
{
    auto *fill = new QPushButton(
        tr("Naplnění délky práce aktuálního pracovníka podle délky trvání údržby"), this);
    fill->setObjectName(u"btnNaplPrac1"_s);
    connect(fill, &QPushButton::clicked, this, &EntryWorkersPage::btnNaplPrac1Click);
    column->addWidget(fill);
    auto *buttons = new QHBoxLayout;
    // The handler may be a lambda or a member function of the page; either way this page is the
    // receiver, and the made button is returned for further settings.
    const auto button = [&](const QString &name, const QString &caption, auto handler) {
        return EntryWorkerTools::addButton(*buttons, this, name, caption, this, handler);
    };
    button(u"btnNaplnitDleVzoru"_s, tr("Naplnit dle vzoru"), [this] { m_tools.fillFromPattern(); });
    // The pattern editor is a screen of its own, not registered yet.
    button(u"btnNastavitVzor"_s, tr("Nastavit vzor"), &EntryWorkersPage::setPattern)
        ->setEnabled(m_shell.screens.contains(u"TfrmUdrzbyPracVzor"_s));
    button(u"btnKopieDoProstoje"_s, tr("Kopie do prostoje"),
           &EntryWorkersPage::copyWorkerToDowntime);
    button(u"LMDButton10"_s, tr("Naplnění délky práce všech pracovníků podle délky trvání údržby"),
           [this] { m_tools.fillByDuration(WorkDurationFill::Rows::AllProfessions); });
    button(u"btnSum1"_s, tr("SUM 1"), [this] { btnSum1Click(); });
    button(u"btnSum2"_s, tr("SUM 2"), &EntryWorkersPage::btnSum2Click)
        ->setToolTip(tr("sumarizace s průnikem intervalů"));
    buttons->addStretch(1);
    column->addLayout(buttons);
}

void EntryWorkersPage::btnNaplPrac1Click()
{
    // Runs on the page's own worker rules, unlike the fill of all professions, which goes through
    // the shared tools.
    core::data::runShowingErrors(
        &m_context.prompt, [this] { m_workerRules.btnNaplPrac1Click(m_tools.startCaption()); });
}

void EntryWorkersPage::SMDBGrid1EditButtonClick(const QString &field)
{
    if (field.compare(u"OsobniCislo"_s, Qt::CaseInsensitive) != 0)
        return;
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    // Without a profession there is no code to filter the workers by.
    if (dm2.fftUdrzbyProfs.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An open edit of the profession is saved before its code is read for the filter and
        // workers are put under it. If the post throws, the picker is not opened.
        if (dm2.fftUdrzbyProfs.isEditing())
            dm2.fftUdrzbyProfs.post();
        // The profession's workers only.
        core::requests::WorkerPickerRequest request;
        request.filter = core::requests::WorkerPickerRequest::Filter::User;
        // For the profession code E1 the filter reads KodProfs='E1'.
        request.text = u"KodProfs="_s + quoted(dm2.fftUdrzbyProfs[u"KodProfs"_s].asString());
        request.standOn = true;
        // With no worker yet under the profession, the request keeps its default position.
        if (!dm2.fftUdrzbyPrac.isEmpty())
            request.position = dm2.fftUdrzbyPrac[u"OsobniCislo"_s].asString();
        const QList<quint32> chosen = m_tools.pick(request);
        if (!chosen.isEmpty())
            m_workerRules.takeChosen(chosen);
    });
}

void EntryWorkersPage::SMDBGrid3EditButtonClick()
{
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    auto &dm = modules.get<core::modules::TDM>();
    auto &dm2 = modules.get<core::modules::TDM2>();
    // The same rule as in m_codeGuard, asked first so that the user is not offered a choice that
    // validation would then refuse.
    if (!m_workerRules.professionCodeEditable())
        return;
    core::data::TableDataset &row = dm2.fftUdrzbyProfs;
    core::requests::CodePickerRequest request;
    request.standOn = true;
    if (!row.isEmpty())
        request.position = row[u"KodProfs"_s].asString();
    QStringList chosen;
    // A closed picker and an accepted one without a choice end the same way, before the dataset is
    // touched.
    if (!m_shell.screens.open(u"TfrmCisProfs"_s, request.toArgument(), &chosen) || chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An empty table gets a new row. A row already being edited is left in that state, so
        // values entered but not yet saved are kept, and otherwise the current row is opened for
        // editing.
        if (row.isEmpty())
            row.append();
        else if (!row.isEditing())
            row.edit();
        row[u"KodProfs"_s].setValue(chosen.first());
        row.post();
        // When this row is flagged as the responsible profession, the maintenance record holds its
        // code too. Both have to change together, or the record would go on naming the old
        // profession.
        if (row[u"ZodProfese"_s].asBool()) {
            core::data::TableDataset &record = dm.fftUdrzbyAll;
            if (!record.isEditing())
                record.edit();
            record[u"ZodProfese"_s] = row[u"KodProfs"_s].value();
            record.post();
            // The post ends the editing of the record, so it is opened again and the rest of the
            // entry can go on writing to it.
            record.edit();
        }
    });
}

void EntryWorkersPage::copyWorkerToDowntime()
{
    core::data::runShowingErrors(&m_context.prompt, [this] { m_times.copyWorkerToDowntime(); });
}

void EntryWorkersPage::setPattern()
{
    // The editor gets no argument and its result is not used.
    m_shell.screens.open(u"TfrmUdrzbyPracVzor"_s);
}

void EntryWorkersPage::btnSum1Click()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_sums.sum1(true); });
}

void EntryWorkersPage::btnSum2Click()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { m_sums.sum2(); });
}

} // namespace maintenance::entry
