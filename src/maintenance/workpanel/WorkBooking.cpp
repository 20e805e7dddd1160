/*
 * Books the start and the interruption of a worker's work on a maintenance record. Both read the
 * time once, ask their questions before a transaction opens, and then write through WorkRows
 * inside a SaveScope. A start reads the worker's open rows twice, once for the question and once
 * under the lock, and goes on only if both reads agree. Messages about the outcome wait for the
 * commit or rollback, so no dialog keeps the lock held.
 */
#include "maintenance/workpanel/WorkBooking.h"

#include "core/app/Prompt.h"
#include "core/db/SaveScope.h"
#include "core/data/DisplayFormat.h"
#include "maintenance/workpanel/WorkerIdentity.h"

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

namespace {

const QString lineBreak = u"\r\n"_s;

} // namespace

WorkBooking::WorkBooking(core::db::Connection &connection, const core::Clock &clock,
                         core::Prompt &prompt, bool installationA)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_rows(connection, clock)
    , m_installationA(installationA)
{
}

QString WorkBooking::otherWorkText()
{
    return tr("Máte započaté jiné nedokončené práce. Nelze.");
}

QString WorkBooking::sameMinuteText()
{
    return tr("Nelze, v tento čas již máte zapsanou práci!");
}

WorkBooking::Started WorkBooking::refuseOthers(const WorkRows::OpenRow &first)
{
    m_prompt.message(otherWorkText() + lineBreak + WorkRows::rowLines(first),
                     core::Prompt::Icon::Information);
    return {false, first.record};
}

WorkBooking::Started WorkBooking::start(const PanelRecord &record, WorkerIdentity &worker)
{
    // Taken before the question, so a slow answer does not shift it. The earlier row's end and the
    // new row's start are this same minute.
    const QDateTime now = m_rows.now();
    const quint32 number = worker.worker();
    const std::vector<WorkRows::OpenRow> seen = m_rows.openRows(number);
    // The question below can settle one open row only, so two or more are refused without asking.
    if (seen.size() >= 2)
        return refuseOthers(seen.front());
    if (seen.size() == 1
        && !m_prompt.confirm(tr("Máte započatou jinou nedokončenou práci.") + lineBreak
                             + WorkRows::rowLines(seen.front()) + lineBreak
                             + tr("Chcete přerušit tuto předchozí práci a začít novou?")))
        return {};

    bool sameMinute = false;
    {
        core::db::SaveScope scope(m_connection);
        // The lock must come before the second read; the other way round, another workstation
        // could open a row between the two.
        m_rows.lockWorker(number);
        // What another workstation opened since the question refuses the start.
        const std::vector<WorkRows::OpenRow> held = m_rows.openRows(number);
        // Whole rows are compared, so a different row counts as a change even when the number is
        // the same. None seen and one held gives a refusal naming that row; one seen and none held
        // ends quietly.
        if (held != seen) {
            scope.rollback();
            return held.empty() ? Started{} : refuseOthers(held.front());
        }
        // At most one row can be held here, because held equals seen and two were refused above.
        if (!held.empty())
            m_rows.close(held.front(), now, WorkRows::Closing::Start);
        m_rows.ensureProfession(record.key, worker.profession());
        // The earlier row closed on the user's word stays closed.
        sameMinute = m_rows.hasRowAt(record.key, number, now);
        // hasRowAt() counts closed rows too: work started here at 10:15 and interrupted within
        // that minute cannot be started again until 10:16.
        if (!sameMinute)
            m_rows.open(record.key, number, worker.profession(), now);
        scope.commit();
    }
    if (sameMinute) {
        m_prompt.message(sameMinuteText(), core::Prompt::Icon::Information);
        return {};
    }

    const QString lines = tr("Jste nově veden jako pracovník údržby") + lineBreak + tr("Stroj: ")
        + record.key.machine + u' ' + record.machineName + lineBreak + tr("Údržba: ")
        + record.key.kind + u" / "_s + core::data::formatDate(record.date) + u" / "_s
        + QString::number(record.key.pc);
    if (m_installationA) {
        m_prompt.message(lines, core::Prompt::Icon::Information);
    } else if (m_prompt.ask(lines + lineBreak + lineBreak
                                + tr("Chcete se odhlásit pro možnost přihlášení dalšího "
                                     "pracovníka?"),
                            core::Prompt::Buttons::YesNo, core::Prompt::Icon::Information)
               == core::Prompt::Answer::Yes) {
        // Only the identity is dropped. The row just opened stays open and the work runs on.
        worker.logOff();
    }
    return {true, std::nullopt};
}

void WorkBooking::interrupt(const PanelRecord &record, quint32 worker)
{
    const QDateTime now = m_rows.now();
    std::vector<WorkRows::OpenRow> mine;
    // Several workers may have open rows on one record, so the others' rows are left out.
    for (const WorkRows::OpenRow &row : m_rows.openRowsOn(record.key))
        if (row.worker == worker)
            mine.push_back(row);
    if (mine.empty()) {
        m_prompt.warning(tr("Na této údržbě nemáte žádnou započatou práci k přerušení"));
        return;
    }
    // All answers are collected before the transaction opens, and the agreed rows are then closed
    // together with the same end time.
    std::vector<WorkRows::OpenRow> agreed;
    for (const WorkRows::OpenRow &row : mine)
        if (m_prompt.confirm(tr("Opravdu přerušit práci na této údržbě?") + lineBreak
                             + tr("Stroj: ") + record.key.machine + u' ' + record.machineName
                             + lineBreak + tr("Údržba: ") + record.key.kind + u" / "_s
                             + QString::number(record.key.pc) + lineBreak + tr("Začátek práce: ")
                             + core::data::formatDate(row.day) + u' '
                             + row.from.toString(u"hh:mm"_s)))
            agreed.push_back(row);
    if (agreed.empty())
        return;
    {
        core::db::SaveScope scope(m_connection);
        for (const WorkRows::OpenRow &row : agreed)
            m_rows.close(row, now, WorkRows::Closing::Interrupt);
        scope.commit();
    }
    for (size_t i = 0; i < agreed.size(); ++i)
        m_prompt.message(tr("Na této údržbě bylo zapsáno přerušení vaší započaté práce"),
                         core::Prompt::Icon::Information);
}

} // namespace maintenance::workpanel
