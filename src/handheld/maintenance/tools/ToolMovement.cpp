#include "handheld/maintenance/tools/ToolMovement.h"

#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

#include <cmath>

using namespace Qt::StringLiterals;
using handheld::remote::assigned;
using Kind = handheld::remote::RemoteField::Kind;

namespace handheld::maintenance {

ToolMovement::ToolMovement(remote::RemoteDatabase &database, core::Prompt &prompt,
                           const core::Clock &clock, const QString &state)
    : m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_state(state)
    , m_frame(database, prompt)
{
}

double ToolMovement::hoursBetween(const QDateTime &previous, const QDateTime &now)
{
    return std::round(previous.secsTo(now) / 36.0) / 100;
}

bool ToolMovement::readKind()
{
    try {
        const auto kinds = m_database.query(u"tblCisDrPnastrStav"_s, {{u"Stav"_s, m_state}});
        if (kinds.count() > 0) {
            m_code = kinds.value(0, u"KodStav"_s).toString();
            return true;
        }
    } catch (const remote::RemoteError &error) {
        m_prompt.error(error.text());
        return false;
    }
    m_prompt.message(tr("Žádný stav „%1“ v číselníku druhů pohybů nástroje").arg(m_state));
    return false;
}

bool ToolMovement::ask(const QString &question)
{
    return m_frame.ask(question);
}

std::optional<ToolMovement::Tool> ToolMovement::tool(const QString &evidCislo)
{
    remote::RemoteRows rows;
    try {
        rows = m_database.query(u"tblStrojeKod"_s, {{u"EvidCislo"_s, evidCislo}});
    } catch (const remote::RemoteError &error) {
        m_prompt.error(error.text());
        return std::nullopt;
    }
    if (rows.count() == 0) {
        m_prompt.message(tr("Nástroj nenalezen! ") + evidCislo);
        return std::nullopt;
    }
    Tool tool{rows.value(0, u"EvidCislo"_s).toString(), rows.value(0, u"Stav"_s).toString(),
              rows.value(0, u"KodStav"_s).toString(), rows.value(0, u"PripojenK"_s).toString(),
              rows.value(0, u"DatCasPoh"_s).toDateTime()};
    if (tool.stav == m_state) {
        m_prompt.message(tr("Aktuální Stav nástroje ") + u'"' + m_state + u'"'
                         + tr(" je shodný se zapisovaným pohybem.") + u"\n\r"_s
                         + tr("Pohyb nelze zapsat!"));
        return std::nullopt;
    }
    return tool;
}

bool ToolMovement::write(const Tool &tool, const QString &minPripojenK, const QString &pripojenK,
                         const QString &loginName)
{
    QDateTime now = m_clock.now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    remote::RemoteRecord movement{
        assigned(u"EvidCislo"_s, Kind::Text, tool.evidCislo),
        assigned(u"KdoPoh"_s, Kind::Text, loginName),
        assigned(u"DatPoh"_s, Kind::Date, now.date()),
        assigned(u"CasPoh"_s, Kind::Time, now.time()),
        assigned(u"MinStav"_s, Kind::Text, tool.stav),
        assigned(u"MinKodStav"_s, Kind::Text, tool.kodStav),
        assigned(u"Stav"_s, Kind::Text, m_state),
        assigned(u"KodStav"_s, Kind::Text, m_code),
        assigned(u"MinPripojenK"_s, Kind::Text, minPripojenK),
        assigned(u"PripojenK"_s, Kind::Text, pripojenK),
    };
    if (tool.datCasPoh.isValid()) {
        movement << assigned(u"MinDatCasPoh"_s, Kind::DateTime, tool.datCasPoh)
                 << assigned(u"Trvani"_s, Kind::Number, hoursBetween(tool.datCasPoh, now));
    }
    QVariant number;
    // The tool keeps the number the database gave the movement.
    const bool written = m_frame.runTransaction(
        [&] {
            remote::RecordWriter writer;
            writer.updateTableName = u"PohNastr"_s;
            writer.primaryKey = u"EvidCislo;PorPoh"_s;
            number = writer.postInsert(m_database, movement);
            writer.updateTableName = u"Stroje"_s;
            writer.primaryKey = u"EvidCislo"_s;
            writer.postUpdate(m_database,
                              {{u"EvidCislo"_s, Kind::Text, tool.evidCislo, tool.evidCislo, false},
                               assigned(u"PorPohybu"_s, Kind::Number, number),
                               assigned(u"DatCasPoh"_s, Kind::DateTime, now),
                               assigned(u"Stav"_s, Kind::Text, m_state),
                               assigned(u"KodStav"_s, Kind::Text, m_code),
                               assigned(u"PripojenK"_s, Kind::Text, pripojenK)});
        },
        {});
    if (!written)
        return false;
    m_lastMovement = number;
    m_prompt.message(u"OK"_s);
    return true;
}

} // namespace handheld::maintenance
