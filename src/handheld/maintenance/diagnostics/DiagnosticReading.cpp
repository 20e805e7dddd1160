/*
 * Lists the diagnostics of a machine and stores one reading for the chosen one. load() fills the
 * list that an entry's index refers to, so it has to run before save(). save() checks the entry,
 * asks the user and then writes within one transaction, through writeOwn() or writeFurther()
 * depending on where the diagnostic is kept. Both read the previous state again, derive state and
 * increment with values(), insert the reading and update the current state.
 */
#include "handheld/maintenance/diagnostics/DiagnosticReading.h"

#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldTexts.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;
using handheld::remote::assigned;
using Kind = handheld::remote::RemoteField::Kind;

namespace handheld::maintenance {

namespace {

QDateTime toSeconds(QDateTime when)
{
    // Drops the milliseconds, so 14:05:09.730 becomes 14:05:09.
    when.setTime(QTime(when.time().hour(), when.time().minute(), when.time().second()));
    return when;
}

} // namespace

QString DiagnosticReading::Diagnostic::item() const
{
    return u'[' + code + u"] "_s + type;
}

// With a previous state of 120, typing 150 for a "Stav" reading gives state 150 and increment 30,
// and typing 30 for any other type gives the same pair. A typed state below the previous one gives
// a negative increment.
DiagnosticReading::Values DiagnosticReading::values(const QString &type, double previous,
                                                    double typed)
{
    if (type == stateType)
        return {typed, typed - previous};
    return {previous + typed, typed};
}

DiagnosticReading::DiagnosticReading(remote::RemoteDatabase &database, core::Prompt &prompt,
                                     const core::Clock &clock, QLocale locale)
    : m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_locale(std::move(locale))
    , m_frame(database, prompt)
{
}

void DiagnosticReading::load(const QString &evidCislo, const QString &diagnostika,
                             const QString &typOdectu)
{
    // Cleared before the check below, so that an empty machine number leaves an empty list and not
    // the diagnostics of the previous machine.
    m_diagnostics.clear();
    if (evidCislo.isEmpty())
        return;
    // The own diagnostic is marked with true, which later decides the tables its reading goes to.
    // It is added before the query, so it keeps index 0 whenever it exists.
    if (!diagnostika.isEmpty() && !typOdectu.isEmpty())
        m_diagnostics.append({diagnostika, typOdectu, true});
    const remote::RemoteRows rows =
        m_database.query(u"tblDGoStavy"_s, {{u"EvidCislo"_s, evidCislo}});
    for (int i = 0; i < rows.count(); ++i)
        m_diagnostics.append({rows.value(i, u"Diagnostika"_s).toString(),
                              rows.value(i, u"TypOdectu"_s).toString(), false});
}

QStringList DiagnosticReading::items() const
{
    QStringList items;
    for (const Diagnostic &diagnostic : m_diagnostics)
        items << diagnostic.item();
    return items;
}

QString DiagnosticReading::valueLabel(const QString &type)
{
    return type == stateType ? tr("Stav") : tr("Dávka");
}

DiagnosticReading::Missing DiagnosticReading::missing(const Entry &entry) const
{
    // The index is checked against the list as loaded now, so one left from a longer list counts
    // as missing, as does the default of -1.
    return {.machine = entry.evidCislo.isEmpty(),
            .diagnostic = entry.diagnostic < 0 || entry.diagnostic >= m_diagnostics.size(),
            .value = entry.value.trimmed().isEmpty(),
            .date = !entry.date.isValid()};
}

bool DiagnosticReading::save(const Entry &entry, const QString &loginName)
{
    // The time is tested separately because Missing has no label for it.
    if (missing(entry).any() || !entry.time.isValid()) {
        m_prompt.message(shell::HandheldTexts::text(shell::HandheldTexts::NevyplneneUdaje));
        return false;
    }
    if (!m_frame.ask())
        return false;
    // The index was checked above, which at() needs. The copy keeps the chosen diagnostic
    // independent of the list while the transaction runs.
    const Diagnostic diagnostic = m_diagnostics.at(entry.diagnostic);
    // The number is parsed inside the transaction function, so a bad one is thrown as a
    // RemoteError and takes the same way out as a failed write.
    const bool stored = m_frame.runTransaction(
        [&] {
            bool ok = false;
            // Parsed by the rules of the given locale: under a Czech one "12,5" is read as 12.5.
            const double typed = m_locale.toDouble(entry.value.trimmed(), &ok);
            if (!ok)
                throw remote::RemoteError(tr("'%1' není platné číslo.").arg(entry.value.trimmed()));
            if (diagnostic.own)
                writeOwn(entry, diagnostic, typed, loginName);
            else
                writeFurther(entry, diagnostic, typed, loginName);
        },
        tr("Diagnostiku se nepodařilo zapsat!", "IDS_331"));
    if (stored)
        m_prompt.message(tr("Diagnostika byla úspěšně zapsána.", "IDS_330"));
    return stored;
}

void DiagnosticReading::writeOwn(const Entry &entry, const Diagnostic &diagnostic, double typed,
                                 const QString &loginName)
{
    // The state before this reading as it stands now, inside the transaction.
    const remote::RemoteRows machine =
        m_database.query(u"tblStrojeKod"_s, {{u"EvidCislo"_s, entry.evidCislo}});
    if (machine.count() == 0)
        throw remote::RemoteError(tr("Stroj %1 nenalezen.").arg(entry.evidCislo));
    const QString evidCislo = machine.value(0, u"EvidCislo"_s).toString();
    // A machine that has no state yet reads as 0, so its first reading counts from zero.
    const double previous = machine.value(0, u"StavDg"_s).toDouble();
    // The class name is needed here, since the new variable hides the function of the same name.
    const Values values = DiagnosticReading::values(diagnostic.type, previous, typed);
    const QDateTime now = toSeconds(m_clock.now());

    remote::RecordWriter writer;
    writer.updateTableName = u"DenikDg"_s;
    writer.primaryKey = u"EvidCislo;PorOdectu;CisDavky"_s;
    // The value returned by the insert is kept, because the machine's row refers to this reading
    // through PorOdectu.
    const QVariant number = writer.postInsert(
        m_database,
        {assigned(u"EvidCislo"_s, Kind::Text, evidCislo),
         assigned(u"JineEvCis"_s, Kind::Text, machine.value(0, u"JineEvidCislo"_s)),
         assigned(u"MinStavDg"_s, Kind::Number, previous),
         assigned(u"TypOdectu"_s, Kind::Text, diagnostic.type),
         assigned(u"StavDg"_s, Kind::Number, values.state),
         assigned(u"DavkaDg"_s, Kind::Number, values.increment),
         assigned(u"DatOdectu"_s, Kind::Date, entry.date),
         assigned(u"CasOdectu"_s, Kind::Time, entry.time),
         assigned(u"Kdo"_s, Kind::Text, loginName), assigned(u"Kdy"_s, Kind::DateTime, now)});

    // The same writer is used again, so table and key must be set anew before the update, or it
    // would still name DenikDg.
    writer.updateTableName = u"Stroje"_s;
    writer.primaryKey = u"EvidCislo"_s;
    remote::RemoteRecord state{
        {u"EvidCislo"_s, Kind::Text, evidCislo, evidCislo, false},
        assigned(u"StavDg"_s, Kind::Number, values.state),
        assigned(u"DatZapDg"_s, Kind::DateTime, now),
        assigned(u"DatCasOdectu"_s, Kind::DateTime, QDateTime(entry.date, entry.time))};
    // Without a positive number PorOdectu is left out of the update, not overwritten with 0.
    if (number.toLongLong() > 0)
        state << assigned(u"PorOdectu"_s, Kind::Number, number);
    writer.postUpdate(m_database, state);
}

void DiagnosticReading::writeFurther(const Entry &entry, const Diagnostic &diagnostic, double typed,
                                     const QString &loginName)
{
    // The chosen diagnostic's own row gives the previous state.
    const remote::RemoteRows rows =
        m_database.query(u"tblDGoStavy"_s, {{u"EvidCislo"_s, entry.evidCislo}});
    int row = -1;
    // The search stops at the first row with the chosen code. If the row has gone since load(),
    // row stays -1 and the error below ends the save before anything is written.
    for (int i = 0; i < rows.count() && row < 0; ++i) {
        if (rows.value(i, u"Diagnostika"_s).toString() == diagnostic.code)
            row = i;
    }
    if (row < 0)
        throw remote::RemoteError(tr("Diagnostika %1 nenalezena.").arg(diagnostic.code));
    const QString evidCislo = rows.value(row, u"EvidCislo"_s).toString();
    const double previous = rows.value(row, u"StavDg"_s).toDouble();
    const Values values = DiagnosticReading::values(diagnostic.type, previous, typed);

    remote::RecordWriter writer;
    writer.updateTableName = u"DGoOdecty"_s;
    writer.primaryKey = u"EvidCislo;Diagnostika;PorOdectu"_s;
    // The returned value is not used, because the DGoStavy update below carries no reading number.
    writer.postInsert(m_database,
                      {assigned(u"EvidCislo"_s, Kind::Text, evidCislo),
                       assigned(u"Diagnostika"_s, Kind::Text, diagnostic.code),
                       assigned(u"DatOdectu"_s, Kind::Date, entry.date),
                       assigned(u"CasOdectu"_s, Kind::Time, entry.time),
                       assigned(u"TypOdectu"_s, Kind::Text, diagnostic.type),
                       assigned(u"MinStavDg"_s, Kind::Number, previous),
                       assigned(u"StavDg"_s, Kind::Number, values.state),
                       assigned(u"DavkaDg"_s, Kind::Number, values.increment),
                       assigned(u"Kdo"_s, Kind::Text, loginName),
                       assigned(u"Kdy"_s, Kind::DateTime, toSeconds(m_clock.now()))});

    writer.updateTableName = u"DGoStavy"_s;
    writer.primaryKey = u"EvidCislo;Diagnostika"_s;
    // Both key columns are given, since one machine can have several diagnostics and only the
    // chosen one may get the new state.
    writer.postUpdate(
        m_database,
        {{u"EvidCislo"_s, Kind::Text, evidCislo, evidCislo, false},
         {u"Diagnostika"_s, Kind::Text, diagnostic.code, diagnostic.code, false},
         assigned(u"StavDg"_s, Kind::Number, values.state),
         assigned(u"DatCasOdectu"_s, Kind::DateTime, QDateTime(entry.date, entry.time))});
}

} // namespace handheld::maintenance
