#include "machines/diagnostics/ReadingEntry.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

bool incrementTyped(const QString &readingType)
{
    return readingType == u"Napocet"_s;
}

ReadingEntry::ReadingEntry(core::data::Dataset &machine, core::db::Connection &connection,
                           core::Prompt &prompt, const core::Clock &clock)
    : m_machine(machine)
    , m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

void ReadingEntry::postMachine()
{
    if (m_machine.isEditing())
        m_machine.post();
}

void ReadingEntry::warnNoType()
{
    m_prompt.warning(tr("Není zadán typ odečtu!(doplňte na kartě)") + u'\n'
                     + tr("Odečet nelze zapsat!"));
}

bool ReadingEntry::mayEnter(const QString &type)
{
    postMachine();
    if (type.isEmpty()) {
        warnNoType();
        return false;
    }
    return true;
}

bool ReadingEntry::startReading(const QString &type, core::data::TableDataset &readings)
{
    if (!mayEnter(type))
        return false;
    if (!readings.isActive())
        readings.open();
    readings.append();
    readings[u"TypOdectu"_s] = type;
    return true;
}

std::optional<DiaryOpening> ReadingEntry::newReading(core::data::TableDataset &readings)
{
    const QString type = m_machine[u"TypOdectu"_s].asString();
    if (!startReading(type, readings))
        return std::nullopt;
    readings[u"EvidCislo"_s] = m_machine[u"EvidCislo"_s].asString();
    readings[u"JineEvCis"_s] = m_machine[u"JineEvidCislo"_s].asString();
    readings[u"MinStavDg"_s] = m_machine[u"StavDg"_s].value();
    DiaryOpening opening;
    opening.incrementTyped = incrementTyped(type);
    return opening;
}

DiaryOpening ReadingEntry::bulkReading(core::data::TableDataset &readings)
{
    postMachine();
    if (!readings.isActive())
        readings.open();
    readings.append();
    readings[u"TypOdectu"_s] = u"Napocet"_s;
    readings[u"DatOdectu"_s] = m_clock.today();
    DiaryOpening opening;
    opening.mode = DiaryOpening::Mode::Bulk;
    opening.incrementTyped = true;
    return opening;
}

std::optional<DiaryOpening> ReadingEntry::newOtherReading(const core::data::Dataset &state,
                                                          core::data::TableDataset &readings)
{
    const QString type = state[u"TypOdectu"_s].asString();
    if (!startReading(type, readings))
        return std::nullopt;
    readings[u"EvidCislo"_s] = state[u"EvidCislo"_s].asString();
    readings[u"Diagnostika"_s] = state[u"Diagnostika"_s].asString();
    readings[u"MinStavDg"_s] = state[u"StavDg"_s].value();
    DiaryOpening opening;
    opening.incrementTyped = incrementTyped(type);
    return opening;
}

bool ReadingEntry::hasUnresolvedReports() const
{
    return m_connection
               .scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE "_s
                           + core::schema::keyEquals(u"Hlaseni"_s, u"byDefault"_s, 0)
                           + u" AND (Vyrizeno IS NULL OR Vyrizeno = ?)"_s,
                       {m_machine[u"EvidCislo"_s].asString(), false})
               .toInt()
        > 0;
}

bool ReadingEntry::mayMove()
{
    postMachine();
    return !hasUnresolvedReports()
        || m_prompt.confirm(tr("V hlášení jsou zapsaná a nevyřízená hlášení k tomuto nástroji.")
                                + u'\n' + tr("Chcete přesto pokračovat v zápisu pohybu?"),
                            core::Prompt::Icon::Information);
}

DiaryOpening ReadingEntry::newMovement(core::data::TableDataset &movements, const QString &userName)
{
    postMachine();
    if (!movements.isActive())
        movements.open();
    movements.append();
    movements[u"EvidCislo"_s] = m_machine[u"EvidCislo"_s].asString();
    for (int type = 1; type <= 4; ++type)
        movements[u"TypStroje%1"_s.arg(type)] = m_machine[u"Typ%1"_s.arg(type)].asString();
    movements[u"KdoPoh"_s] = userName;
    movements[u"DatPoh"_s] = m_clock.today();
    movements[u"MinStav"_s] = m_machine[u"Stav"_s].asString();
    movements[u"MinKodStav"_s] = m_machine[u"KodStav"_s].asString();
    movements[u"MinPripojenK"_s] = m_machine[u"PripojenK"_s].asString();
    movements[u"StavDg"_s] = m_machine[u"StavDg"_s].value();
    return DiaryOpening{};
}

} // namespace machines::diagnostics
