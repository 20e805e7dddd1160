/*
 * Repairs Udrzby and the worker and profession rows that hang on it, in three steps that depend on
 * their order. Records without a machine go first, so the last step no longer finds them as the
 * owner of any worker row. Blank professions are filled next, because the last step looks up
 * profession rows by that value. Each step reads the tables afresh and so sees what the previous
 * one wrote.
 */
#include "admin/service/RecordConsistency.h"

#include "admin/service/KindCatalogue.h"
#include "admin/service/RowWrite.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace admin::service {

namespace {

// The maintenance key of a record and of its rows, compared exactly.
QString recordKey(const QVariant &machine, const QVariant &kind, const QVariant &sequence)
{
    // The separator keeps neighbouring parts apart: machine "12" with kind "3" and machine "1"
    // with kind "23" would otherwise give the same key. The sequence goes through a number, so
    // NULL and 0 are equal here, as are a NULL and an empty machine.
    return machine.toString() + QChar(0x1f) + kind.toString() + QChar(0x1f)
        + QString::number(sequence.toLongLong());
}

bool isZeroDate(const QVariant &value)
{
    // Compares the date part only, whatever the time. A NULL date is invalid, not equal to this
    // day, and therefore is not treated as a zero date.
    return value.toDateTime().date() == QDate(1899, 12, 30);
}

} // namespace

RecordConsistency::RecordConsistency(core::db::Connection &connection, core::log::VypisLog &log,
                                     RunProgress progress)
    : m_connection(connection)
    , m_log(log)
    , m_progress(std::move(progress))
{
}

void RecordConsistency::run()
{
    deleteRecordsWithoutMachine();
    fillProfessions();
    linkProfessions();
}

void RecordConsistency::deleteRecordsWithoutMachine()
{
    const QString without = u"EvidCisloStroje IS NULL OR EvidCisloStroje = ''"_s;
    const int count =
        m_connection.scalar(u"SELECT COUNT(*) FROM Udrzby WHERE "_s + without).toInt();
    // Returns before logging, so a database with nothing to delete gets no line with a zero.
    if (count == 0)
        return;
    m_log.append(u"Delete Udrzby bez EvidCisloStroje : "_s + QString::number(count));
    m_connection.exec(u"DELETE FROM Udrzby WHERE "_s + without);
}

void RecordConsistency::fillProfessions()
{
    // Own profession of each worker by personal number; a number missing here later yields an
    // empty string, the same as a worker with no profession.
    QHash<qint64, QString> professionOf;
    {
        const auto workers = m_connection.select(u"SELECT OsobniCislo, KodProfs FROM Pracovnici"_s);
        while (workers->next())
            professionOf.insert(workers->value(0).toLongLong(), workers->value(1).toString());
    }
    struct Row
    {
        qint64 id;
        QVariant machine, kind, sequence, person, date;
        QString profession;
    };
    // All rows are copied out before the loop below, which updates and deletes in the same table;
    // the select is finished by then.
    QList<Row> rows;
    {
        const auto found = m_connection.select(
            u"SELECT %1, IDstroje, IDprof, ProfPC, OsobniCislo, Datum, KodProfs FROM UdrzbyPrac"_s
                .arg(rowId));
        while (found->next())
            rows.append({found->value(0).toLongLong(), found->value(1), found->value(2),
                         found->value(3), found->value(4), found->value(5),
                         found->value(6).toString()});
    }
    // Who already works on a record in which profession.
    const auto workKey = [](const Row &row, const QString &profession) -> QString {
        // Extends the record key by worker and profession. The profession is compared exactly
        // here, while linkProfessions ignores its letter case.
        return recordKey(row.machine, row.kind, row.sequence) + QChar(0x1f)
            + QString::number(row.person.toLongLong()) + QChar(0x1f) + profession;
    };
    // Filled from all rows before any change, so a blank row is recognised as a duplicate even
    // when the row with the profession comes later in the list.
    QSet<QString> held;
    for (const Row &row : rows)
        held.insert(workKey(row, row.profession));
    for (const Row &row : rows) {
        if (!row.profession.isEmpty())
            continue;
        const QString profession = professionOf.value(row.person.toLongLong());
        // A worker without a profession of his own is left for the user.
        if (profession.isEmpty())
            continue;
        // The worker already has a row with this profession on the same record, so filling the
        // blank one would duplicate it. With rows "EL" and "" for one worker whose own profession
        // is "EL", the blank row is deleted.
        if (held.contains(workKey(row, profession))) {
            deleteRow(m_connection, u"UdrzbyPrac"_s, row.id);
            continue;
        }
        m_log.append(u"Doplněna profese \""_s + profession + u"\" do UdrzbyPrac ["_s
                     + dateText(row.date) + u" "_s + row.machine.toString() + u" "_s
                     + row.kind.toString() + u" "_s + QString::number(row.sequence.toLongLong())
                     + u"]"_s);
        setColumns(m_connection, u"UdrzbyPrac"_s, row.id, {{u"KodProfs"_s, profession}});
        // Remembers the filled row: of two blank rows of one worker on one record, the first is
        // filled and the second is then deleted as its duplicate.
        held.insert(workKey(row, profession));
    }
}

void RecordConsistency::linkProfessions()
{
    // Record dates by maintenance key. The map serves both as the test whether a record exists and
    // as the source of the date for worker and profession rows.
    QHash<QString, QVariant> recordDates;
    {
        const auto records =
            m_connection.select(u"SELECT EvidCisloStroje, DruhUdrzby, ProfPC, Datum FROM Udrzby"_s);
        while (records->next())
            recordDates.insert(recordKey(records->value(0), records->value(1), records->value(2)),
                               records->value(3));
    }
    // Profession rows by record and profession, letter case aside.
    QSet<QString> professions;
    {
        const auto rows =
            m_connection.select(u"SELECT IDstroje, IDprof, ProfPC, KodProfs FROM UdrzbyProfs"_s);
        while (rows->next())
            professions.insert(recordKey(rows->value(0), rows->value(1), rows->value(2))
                               + QChar(0x1f) + rows->value(3).toString().toCaseFolded());
    }
    struct Row
    {
        qint64 id;
        QVariant machine, kind, sequence, person, date;
        QString profession;
    };
    // Copied out in full for the same reason as in fillProfessions, and ordered by row number so
    // that the log lists the repairs in a stable order.
    QList<Row> rows;
    {
        const auto found = m_connection.select(
            u"SELECT %1, IDstroje, IDprof, ProfPC, OsobniCislo, Datum, KodProfs FROM UdrzbyPrac "
            u"ORDER BY %1"_s.arg(rowId));
        while (found->next())
            rows.append({found->value(0).toLongLong(), found->value(1), found->value(2),
                         found->value(3), found->value(4), found->value(5),
                         found->value(6).toString()});
    }
    const qint64 total = rows.size();
    qint64 counter = 1;
    for (Row &row : rows) {
        // May throw RunStopped between two rows; the changes made so far are then left to the
        // caller's transaction.
        m_progress.advance(counter, total);
        const QString key = recordKey(row.machine, row.kind, row.sequence);
        const auto record = recordDates.constFind(key);
        // Done before the profession test, so rows that need no other repair get their date too,
        // and the log text below shows the new one. Without a record there is no date to take, and
        // the row keeps its zero date.
        if (isZeroDate(row.date) && record != recordDates.cend()) {
            row.date = record.value();
            setColumns(m_connection, u"UdrzbyPrac"_s, row.id, {{u"Datum"_s, row.date}});
        }
        const QString professionKey = key + QChar(0x1f) + row.profession.toCaseFolded();
        // An existing profession row settles the worker row, whether or not a record was found for
        // it.
        if (professions.contains(professionKey)) {
            ++counter;
            continue;
        }
        // The common end of both log messages, built while the row still exists and after its date
        // was repaired.
        const QString tail = QString::number(row.person.toLongLong()) + u" Profese "_s
            + row.profession + u" ["_s + dateText(row.date) + u" "_s + row.machine.toString()
            + u" "_s + row.kind.toString() + u" "_s + QString::number(row.sequence.toLongLong())
            + u"]"_s;
        if (record != recordDates.cend()) {
            m_connection.exec(
                u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Datum) "
                u"VALUES (?, ?, ?, ?, ?)"_s,
                {row.machine, row.kind, row.sequence, row.profession, record.value()});
            // The next worker row of the same record and profession finds this key and inserts
            // nothing more: workers with "EL" and "el" on one record lead to a single new row,
            // spelled as in the first.
            professions.insert(professionKey);
            m_log.append(tr("Doplněna věta UdrzbyProfs, pro kterou byla nalezena věta UdrzbyPrac "
                            ": OsobniCislo ")
                         + tail);
            ++counter;
        } else {
            m_log.append(tr("Vymazána věta UdrzbyPrac, pro kterou se nenalezla věta Udrzby : "
                            "OsobniCislo ")
                         + tail);
            deleteRow(m_connection, u"UdrzbyPrac"_s, row.id);
        }
    }
}

} // namespace admin::service
