/*
 * Entry window for reporting hours worked on an operation, one report a line. Leaving the
 * operation box moves the entry object to that operation and shows its name, and that name later
 * decides where the worker picker starts. The worker's number is either typed or picked, and both
 * ways end in showWorkerName. writeLine then passes the numbers, date and hours on; the name
 * labels only inform the user.
 */
#include "jobs/forms/TfrmZakVyberPP.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/modules/TDMzak.h"
#include "ui/forms/ScreenServices.h"

#include <QDateEdit>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmZakVyberPP::TfrmZakVyberPP(core::AppContext &context, const core::ScreenRegistry &screens,
                               QWidget *parent)
    : QuickEntryWindow(context, screens, parent)
{
    setObjectName(u"frmZakVyberPP"_s);
    m_operation = new QLineEdit(this);
    m_operation->setObjectName(u"ePor"_s);
    // The upper bound is the largest signed 32-bit integer, and negative numbers are ruled out.
    m_operation->setValidator(new QIntValidator(0, 2147483647, m_operation));
    m_operationName = new QLabel(this);
    m_operationName->setObjectName(u"lblNazevOp"_s);
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Poř.operace"),
           {m_operation, m_operationName});

    // Starts on the day given by the application's clock, not by a direct call to the system date.
    m_date = new QDateEdit(context.clock.today(), this);
    m_date->setObjectName(u"eDatum"_s);
    m_date->setCalendarPopup(true);
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Datum"), m_date);

    m_worker = new QLineEdit(this);
    m_worker->setObjectName(u"eOsobniCislo"_s);
    m_worker->setValidator(new QIntValidator(0, 2147483647, m_worker));
    auto *pick = new QToolButton(this);
    pick->setObjectName(u"btnOsobniCislo"_s);
    pick->setText(u"…"_s);
    pick->setEnabled(screens.contains(u"TfrmTypyOperaci"_s));
    m_workerName = new QLabel(this);
    m_workerName->setObjectName(u"lblPracovnik"_s);
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Osobní č."),
           {m_worker, pick, m_workerName});
    connect(pick, &QToolButton::clicked, this, &TfrmZakVyberPP::pickWorker);
    // Qt emits editingFinished on Enter or loss of focus but not on setText, which is why
    // pickWorker calls showWorkerName itself.
    connect(m_worker, &QLineEdit::editingFinished, this, &TfrmZakVyberPP::showWorkerName);

    m_hours = new QLineEdit(this);
    m_hours->setObjectName(u"eHodin"_s);
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Hodin"), m_hours);

    // An operation that isn't found gives no name: the label is cleared, so that it can't show the
    // previous operation's name, and the box's check fails.
    onLeaving(m_operation, [this] {
        const std::optional<QString> name = entry().goToOperation(wholeNumber(m_operation));
        m_operationName->setText(name.value_or(QString()));
        return name.has_value();
    });
}

// The names in braces are quoted to suit the connection, and the number is bound as a parameter.
// If no worker has that number, the label is emptied.
void TfrmZakVyberPP::showWorkerName()
{
    core::db::Connection &connection = context().connection;
    core::data::runShowingErrors(&context().prompt, [&] {
        QSqlQuery found =
            connection.exec(core::db::quotedSql(connection,
                                                u"SELECT {Prijmeni}, {Jmeno} FROM {Pracovnici} "
                                                u"WHERE {OsobniCislo} = ?"_s),
                            {wholeNumber(m_worker)});
        m_workerName->setText(found.next()
                                  ? found.value(0).toString() + u' ' + found.value(1).toString()
                                  : QString());
    });
}

void TfrmZakVyberPP::pickWorker()
{
    // Works on the module's shared datasets, which the opened screen uses too: the row the user
    // leaves the workers on is the answer.
    core::modules::TDMzak &jobs = ui::forms::dataModules(context()).get<core::modules::TDMzak>();
    core::data::runShowingErrors(&context().prompt, [&] {
        core::data::TableDataset &types = jobs.fftTypyOperaci;
        core::data::TableDataset &workers = jobs.fftZakOpPrac;
        // Opened if needed before the positioning below, which requires an active dataset.
        if (!types.isActive())
            types.open();
        if (!workers.isActive())
            workers.open();
        // Puts the list on the operation type named like the current operation, so its workers
        // come up first. With no name, or one that isn't in the list, it starts at the first type.
        if (m_operationName->text().isEmpty()
            || !types.locate(u"Nazev"_s, {m_operationName->text()}))
            types.first();
        // Leaving the screen without a choice keeps the number already typed. The workers are
        // tested again because they may be closed or empty once the screen is gone.
        if (!screens().open(u"TfrmTypyOperaci"_s) || !workers.isActive() || workers.isEmpty())
            return;
        m_worker->setText(workers[u"OsobniCislo"_s].asString());
        showWorkerName();
    });
}

// The result of writeReport is passed straight back, so the caller learns whether the line was
// written.
bool TfrmZakVyberPP::writeLine()
{
    return entry().writeReport({.place = place(),
                                .operation = wholeNumber(m_operation),
                                .date = m_date->date(),
                                .worker = wholeNumber(m_worker),
                                .hours = number(m_hours)});
}

} // namespace jobs::forms
