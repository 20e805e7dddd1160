/*
 * Records that a tool now belongs to a machine. connect() runs its refusals first, asks the user,
 * reads the tool's row and then writes a movement and the updated row in one transaction. The old
 * state, code and machine go into the movement's Min fields beside the new ones. A RemoteError
 * from any database step ends in an error prompt and false; true is returned only after the
 * commit.
 */
#include "handheld/shell/ToolConnection.h"

#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldTexts.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

#include <cmath>

using namespace Qt::StringLiterals;
using handheld::remote::RemoteField;
using handheld::remote::assigned;
using Kind = handheld::remote::RemoteField::Kind;

namespace handheld::shell {

ToolConnection::ToolConnection(remote::RemoteDatabase &database, core::Prompt &prompt,
                               const core::Clock &clock)
    : m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

bool ToolConnection::connect(const QString &tool, const QString &machine, const QString &loginName)
{
    if (tool.isEmpty() || machine.isEmpty()) {
        m_prompt.message(tr("Vyplňte požadované údaje!"));
        return false;
    }
    // Numbers are found whatever the letter case, so "a1" and "A1" are one.
    if (tool.compare(machine, Qt::CaseInsensitive) == 0) {
        m_prompt.message(tr("Nástroj a Stroj mají stejné evid.č. NELZE!"));
        return false;
    }
    try {
        // Looked up before the question, so a missing status row ends the attempt without
        // bothering the user. Its Stav and KodStav are later written to both tables.
        const auto kinds = m_database.query(u"tblCisDrPnastrStav"_s, {{u"Stav"_s, production}});
        if (kinds.isEmpty()) {
            m_prompt.message(tr("Žádný stav „Vyroba“ v číselníku druhů pohybů nástroje"));
            return false;
        }
        if (!m_prompt.confirm(tr("Chcete opravdu připojit nástroj ") + u'"' + tool + u'"'
                              + tr(" ke stroji ") + u'"' + machine + u'"' + tr(" ?"))) {
            return false;
        }
        // Read only after the user has answered, so the state checked and copied below is not
        // older than the time the question stood open.
        const auto tools = m_database.query(u"tblStrojeKod"_s, {{u"EvidCislo"_s, tool}});
        if (tools.isEmpty()) {
            m_prompt.message(tr("Nástroj nenalezen! ") + tool);
            return false;
        }
        const QString state = tools.value(0, u"Stav"_s).toString();
        if (state == production) {
            m_prompt.message(tr("Aktuální Stav nástroje ") + u'"' + production + u'"'
                             + tr(" je shodný se zapisovaným pohybem.") + u"\n\r"_s
                             + tr("Pohyb nelze zapsat!"));
            return false;
        }

        // Taken from the row found, not from the typed text: a typed "a1" may find "A1", and the
        // stored spelling has to key the movement and the update.
        const QString toolNumber = tools.value(0, u"EvidCislo"_s).toString();
        const QString newState = kinds.value(0, u"Stav"_s).toString();
        const QString newCode = kinds.value(0, u"KodStav"_s).toString();
        // Milliseconds are dropped, so 10:15:42.730 becomes 10:15:42.000. The movement's date and
        // time and the tool's DatCasPoh all come from this one value and therefore agree.
        QDateTime now = m_clock.now();
        now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
        remote::RemoteRecord movement{
            assigned(u"EvidCislo"_s, Kind::Text, toolNumber),
            assigned(u"KdoPoh"_s, Kind::Text, loginName),
            assigned(u"DatPoh"_s, Kind::Date, now.date()),
            assigned(u"CasPoh"_s, Kind::Time, now.time()),
            assigned(u"MinStav"_s, Kind::Text, state),
            assigned(u"MinKodStav"_s, Kind::Text, tools.value(0, u"KodStav"_s)),
            assigned(u"Stav"_s, Kind::Text, newState),
            assigned(u"KodStav"_s, Kind::Text, newCode),
            assigned(u"MinPripojenK"_s, Kind::Text, tools.value(0, u"PripojenK"_s)),
            assigned(u"PripojenK"_s, Kind::Text, machine),
        };
        // Hours since the previous movement, rounded to two places: from 08:00:00 to 09:40:00 is
        // 6000 s, 1.6667 h, stored as 1.67. Without a valid previous time both fields are left out
        // of the insert.
        const QDateTime previous = tools.value(0, u"DatCasPoh"_s).toDateTime();
        if (previous.isValid()) {
            const double hours = previous.secsTo(now) / 3600.0;
            movement << assigned(u"MinDatCasPoh"_s, Kind::DateTime, previous)
                     << assigned(u"Trvani"_s, Kind::Number, std::round(hours * 100) / 100);
        }

        // The movement and the tool's row go together or not at all; the
        // tool keeps the number the database gave the movement.
        remote::RecordWriter writer;
        // Outside the inner try on purpose of order: when begin() itself throws, the outer handler
        // reports it and no rollback is tried.
        m_database.begin();
        try {
            writer.updateTableName = u"PohNastr"_s;
            writer.primaryKey = u"EvidCislo;PorPoh"_s;
            // The insert has to come first, because the number it returns goes into the tool's row
            // as PorPohybu. One writer serves both statements, so table and key are set again
            // before the update.
            const QVariant number = writer.postInsert(m_database, movement);
            writer.updateTableName = u"Stroje"_s;
            writer.primaryKey = u"EvidCislo"_s;
            writer.postUpdate(m_database,
                              {{u"EvidCislo"_s, Kind::Text, toolNumber, toolNumber, false},
                               assigned(u"PorPohybu"_s, Kind::Number, number),
                               assigned(u"DatCasPoh"_s, Kind::DateTime, now),
                               assigned(u"Stav"_s, Kind::Text, newState),
                               assigned(u"KodStav"_s, Kind::Text, newCode),
                               assigned(u"PripojenK"_s, Kind::Text, machine)});
            m_database.commit();
            // Set only once the commit has succeeded; a failed attempt leaves the number of the
            // last successful one.
            m_lastMovement = number;
        } catch (const remote::RemoteError &) {
            try {
                m_database.rollback();
            } catch (const remote::RemoteError &) {
                // The server ended the transaction with the failed statement.
            }
            // Passes on the error that broke the transaction, not one from the rollback, so the
            // outer handler shows the real cause.
            throw;
        }
    } catch (const remote::RemoteError &error) {
        m_prompt.error(HandheldTexts::saveError(error.text()));
        return false;
    }
    m_prompt.message(u"OK"_s);
    return true;
}

} // namespace handheld::shell
