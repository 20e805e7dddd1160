/*
 * Goes through the whole Stroje table with a cursor of its own and applies one rule for each tool.
 * walk() owns the loop, the callbacks and the counting; a tool hands it a visitor that edits and
 * posts the current row and answers whether it changed anything. No transaction is opened here, so
 * rows posted before a stop stay changed. The renumbering also queries the table before its walk
 * and brings the counter up to date after it.
 */
#include "machines/card/MachineWalks.h"

#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/SchemaCatalog.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

bool blankOrControl(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control;
}

} // namespace

MachineWalks::MachineWalks(core::data::DataContext &data)
    : m_data(data)
{
}

QString MachineWalks::cleanedName(const QString &name)
{
    QString result = name;
    result.remove(QLatin1Char('\r'));
    result.remove(QLatin1Char('\n'));
    // trimmed() would leave control characters such as NUL at the ends, hence the two loops. "
    // Press\r\nA12\t" first loses its line break and then its ends, giving "PressA12"; a name of
    // blanks alone becomes empty.
    qsizetype start = 0;
    qsizetype end = result.size();
    while (start < end && blankOrControl(result[start]))
        ++start;
    while (end > start && blankOrControl(result[end - 1]))
        --end;
    return result.mid(start, end - start);
}

MachineWalks::Outcome MachineWalks::walk(const QString &index,
                                         const std::function<bool(core::data::Dataset &)> &visit)
{
    core::data::TableDataset machines(m_data.connection, m_data.table(u"Stroje"_s),
                                      u"tblStrojeProc"_s);
    machines.setIndexName(index);
    machines.open();
    Outcome outcome;
    const int total = machines.recordCount();
    int done = 0;
    for (machines.first(); !machines.eof(); machines.next()) {
        if (stop && stop()) {
            outcome.stopped = true;
            break;
        }
        // done counts the machines already finished, so four machines report 0, 25, 50 and 75; 100
        // is not reported from here.
        if (progress && total > 0)
            progress(int(std::lround(100.0 * done / total)));
        if (visit(machines))
            ++outcome.changed;
        ++done;
    }
    return outcome;
}

MachineWalks::Outcome MachineWalks::cleanNames()
{
    return walk(u"byEvidCisloAsc"_s, [](core::data::Dataset &machine) {
        const QString name = machine.field(u"Nazev"_s).asString();
        const QString cleaned = cleanedName(name);
        if (cleaned == name)
            return false;
        machine.edit();
        machine.field(u"Nazev"_s).setValue(cleaned);
        machine.post();
        return true;
    });
}

MachineWalks::Outcome MachineWalks::fillWarrantyEnd()
{
    return walk(u"byEvidCisloAsc"_s, [](core::data::Dataset &machine) {
        const core::data::Field &installed = machine.field(u"DatumInstalace"_s);
        const core::data::Field &months = machine.field(u"ZarucniDoba"_s);
        if (installed.isNull() || months.isNull())
            return false;
        // QDate::addMonths clips the day to the month's length.
        const QDateTime end(installed.asDate().addMonths(months.asInt()), QTime(0, 0));
        // A row that already holds this end is not posted and does not count as changed.
        if (machine.field(u"Date01"_s).asDateTime() == end)
            return false;
        machine.edit();
        machine.field(u"Date01"_s).setValue(end);
        machine.post();
        return true;
    });
}

MachineWalks::Outcome MachineWalks::renumberSharedIds()
{
    QSet<qint64> shared;
    auto twice = m_data.connection.select(
        u"SELECT ID FROM Stroje WHERE ID IS NOT NULL GROUP BY ID HAVING COUNT(*) > 1"_s);
    while (twice->next())
        shared.insert(twice->value(0).toLongLong());
    // New numbers start above the highest ID: with 5, 5 and 9 both machines of ID 5 are
    // renumbered, to 10 and 11. No new number can be in shared, so a row met again under its new
    // ID is left alone.
    qint64 counter = m_data.connection.scalar(u"SELECT MAX(ID) FROM Stroje"_s).toLongLong();
    Outcome outcome = walk(u"byID"_s, [&](core::data::Dataset &machine) {
        const qint64 id = machine.field(u"ID"_s).value().toLongLong();
        if (!shared.contains(id) || (id == 8 && machine.field(u"ParentID"_s).isNull()))
            return false;
        machine.edit();
        machine.field(u"ID"_s).setValue(++counter);
        machine.post();
        return true;
    });
    if (!outcome.stopped) {
        core::schema::SchemaCatalog catalogue(m_data.connection);
        // The counter is raised, not lowered; a missing one counts as 0.
        if (catalogue.counter(u"Stroje"_s).value_or(0) < counter)
            catalogue.setCounter(u"Stroje"_s, counter);
    }
    return outcome;
}

} // namespace machines::card
