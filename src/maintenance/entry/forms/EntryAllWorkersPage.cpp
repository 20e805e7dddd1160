/*
 * Shows the record's worker rows in a grid over TDM2's fftUdrzbyPrac2, with a description editor
 * below and a line of fill buttons. Cells with an ellipsis lead to SMDBGrid8EditButtonClick, which
 * opens a picker and hands the choice to m_rowEditing. The fills go to EntryWorkerTools and the
 * copy into the downtime to m_times. Grid, memo and pickers work on the same dataset, so its
 * current row is what ties them together.
 */
#include "maintenance/entry/forms/EntryAllWorkersPage.h"
#include "maintenance/entry/forms/EntryWorkerTools.h"
#include "maintenance/entry/forms/WorkerMinutesDelegate.h"
#include "ui/forms/FocusWatch.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/requests/WorkerPickerRequest.h"
#include "maintenance/entry/EntryTabs.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/HoursDelegate.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

EntryAllWorkersPage::EntryAllWorkersPage(core::AppContext &context, shell::Shell &shell,
                                         EntryWorkerTools &tools, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_tools(tools)
    , m_times(ui::forms::dataModules(context), context.prompt)
    , m_rowEditing(ui::forms::dataModules(context))
{
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    setObjectName(EntryTabs::AllWorkers);
    auto *column = new QVBoxLayout(this);
    m_grid = machines::addResourceList(
        column, this, tr(" Pracovníci"), dm2.fftUdrzbyPrac2, u"SMDBGrid8"_s, u"DBNavigator9"_s,
        EntryWorkerTools::columns(true), EntryTabs::translationContext, m_context.prompt);
    // Hours and minutes get delegates of their own, with the grid as parent; a column the grid
    // does not have is skipped.
    if (const int hours = m_grid->columnOf(u"Hodiny"_s); hours >= 0)
        m_grid->setItemDelegateForColumn(
            hours,
            new ui::forms::HoursDelegate(dm2.fftUdrzbyPrac2[u"Hodiny"_s], m_context.prompt,
                                         ui::forms::HoursDelegate::Minutes::FollowByRule, m_grid));
    if (const int minutes = m_grid->columnOf(u"Minuty"_s); minutes >= 0)
        m_grid->setItemDelegateForColumn(
            minutes,
            new WorkerMinutesDelegate(dm2.fftUdrzbyPrac2[u"Minuty"_s], m_context.prompt, m_grid));
    // SMDBGrid8EditButtonClick has a branch for each of these four fields. A name added here
    // without a branch there would show a button that does nothing.
    for (const QString &name : {u"OsobniCislo"_s, u"TypPrace"_s, u"Pripl"_s, u"DPH"_s})
        if (const int index = m_grid->columns().indexOfField(name); index >= 0)
            m_grid->columns()[index].ellipsisButton = true;
    // A worker is chosen with the picker only.
    if (const int index = m_grid->columns().indexOfField(u"OsobniCislo"_s); index >= 0)
        m_grid->columns()[index].designReadOnly = true;
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        if (const ui::grid::GridColumn *c = m_grid->columnAt(position))
            SMDBGrid8EditButtonClick(c->fieldName);
    });
    buildDescription(column);
    buildButtons(column);
}

// The row's description; a locked row's cannot be changed.
void EntryAllWorkersPage::buildDescription(QBoxLayout *column)
{
    auto &dm2 = ui::forms::dataModules(m_context).get<core::modules::TDM2>();
    auto *description =
        new ui::forms::FieldEditor(dm2.fftUdrzbyPrac2[u"Popis"_s], m_context.prompt, this);
    description->setObjectName(u"DBMemo7"_s);
    // The lock is read at each focus-in, not once here, because the current row changes while the
    // page stands. JeFix is read last: a closed or empty list has no row to ask, and the memo is
    // then writable.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(description->editor()))
        memo->installEventFilter(new ui::forms::FocusWatch(memo, QEvent::FocusIn, [memo, &dm2] {
            core::data::TableDataset &rows = dm2.fftUdrzbyPrac2;
            memo->setReadOnly(rows.isActive() && !rows.isEmpty() && rows[u"JeFix"_s].asBool());
        }));
    column->addWidget(description);
}

void EntryAllWorkersPage::buildButtons(QBoxLayout *column)
{
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &caption, auto handler) {
        return EntryWorkerTools::addButton(*buttons, this, name, caption, this, handler);
    };
    // This fill and the next differ only in the rows they are asked to reach: every worker's or
    // the current one.
    button(u"LMDButton19"_s, tr("Naplnění délky práce všech pracovníků podle délky trvání údržby"),
           [this] { m_tools.fillByDuration(WorkDurationFill::Rows::EveryWorker); });
    button(u"LMDButton9"_s,
           tr("Naplnění délky práce aktuálního pracovníka podle délky trvání údržby"),
           [this] { m_tools.fillByDuration(WorkDurationFill::Rows::CurrentRow); });
    button(u"LMDButton13"_s, tr("Naplnit dle vzoru"), [this] { m_tools.fillFromPattern(); });
    button(u"LMDButton15"_s, tr("Kopie do prostoje"), [this] {
        core::data::runShowingErrors(&m_context.prompt, [this] {
            m_times.copyWorkerToDowntime(
                ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftUdrzbyPrac2);
        });
    });
    auto *hint = new QLabel(tr("zkopírují se datumy a časy do prostoje"), this);
    buttons->addWidget(hint);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

// Field names are compared without regard to case, and a field with no picker falls through
// without effect. Workers come first because they may be picked with no row to edit, unlike the
// three code lists.
void EntryAllWorkersPage::SMDBGrid8EditButtonClick(const QString &field)
{
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    auto &dm2 = modules.get<core::modules::TDM2>();
    auto &diag = modules.get<core::modules::TDMdiag>();
    core::data::TableDataset &rows = dm2.fftUdrzbyPrac2;
    // An open list without rows still counts while it is being edited, as with a first row not yet
    // posted.
    const bool hasRow = rows.isActive() && (!rows.isEmpty() || rows.isEditing());
    // A code list put on the row's value (its first row without one).
    const auto standOn = [&](core::data::TableDataset &list, const QString &key) {
        // The list must be open before locate. With DPH 21 in the row it stands on 21 if the list
        // has it; a null, empty or unknown value puts it on the first row.
        if (!list.isActive())
            list.open();
        const QVariant value = hasRow ? rows[field].value() : QVariant();
        if (value.isNull() || value.toString().isEmpty() || !list.locate(key, {value}))
            list.first();
    };
    if (field.compare(u"OsobniCislo"_s, Qt::CaseInsensitive) == 0) {
        core::data::runShowingErrors(&m_context.prompt, [&] {
            core::requests::WorkerPickerRequest request = m_tools.inputRequest();
            request.standOn = true;
            // The picker starts at the row's worker; an empty list has none to give.
            if (hasRow && !rows.isEmpty())
                request.position = rows[u"OsobniCislo"_s].asString();
            const QList<quint32> chosen = m_tools.pick(request);
            if (!chosen.isEmpty())
                m_rowEditing.takeWorkers(rows, chosen);
        });
        return;
    }
    struct Picker
    {
        const char *field;
        const char *screen;
        core::data::TableDataset *list;
        const char *key;
    };
    // Each line pairs a grid field with the screen to open, the list behind it and that list's key
    // column: TypPrace is looked up by Typ, the other two by a column of their own name.
    const Picker pickers[] = {{"TypPrace", "TfrmCisTypyPrace", &diag.fftTypyPrace, "Typ"},
                              {"Pripl", "TfrmPracPriplatky", &diag.nxPracPriplatky, "Pripl"},
                              {"DPH", "TfrmCisDPH", &diag.nxCisDPH, "DPH"}};
    for (const Picker &picker : pickers) {
        if (field.compare(QLatin1StringView(picker.field), Qt::CaseInsensitive) != 0)
            continue;
        const QString screen = QString::fromLatin1(picker.screen);
        const QString key = QString::fromLatin1(picker.key);
        // Without a row to write into, or without the screen in the shell, the click ends with no
        // message.
        if (!hasRow || !m_shell.screens.contains(screen))
            return;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            // The list is positioned before the screen opens, and the choice is read back from its
            // current row afterwards.
            standOn(*picker.list, key);
            if (!m_shell.screens.open(screen) || picker.list->isEmpty())
                return;
            // A work type passes the list itself, a surcharge or VAT rate just the key value.
            if (key == u"Typ"_s)
                m_rowEditing.takeWorkType(rows, *picker.list);
            else
                m_rowEditing.takeCode(rows, field, (*picker.list)[key].value());
        });
        return;
    }
}

} // namespace maintenance::entry
