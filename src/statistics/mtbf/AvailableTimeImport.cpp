/*
 * Imports available hours from a delimited text file, as described by a small JSON spec. run reads
 * the file and hands its bytes to runText, which parses line by line, looks up the machines of
 * each group key and writes the day's time to them. Lines with unusable content are collected as
 * messages and the import goes on, while an unreadable file or spec throws. The outcome gathers
 * the machines and the span of days touched, so the caller can recompute what depends on them.
 * StoredImport converts the grouping and spec path to and from a single setting text.
 */
#include "statistics/mtbf/AvailableTimeImport.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "machines/mtbf/AvailableTime.h"

#include <QFile>
#include <cmath>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTime>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

namespace {

QByteArray readLimited(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            AvailableTimeImport::tr("Soubor %1 nelze otevřít.").arg(path).toStdString());
    // A file of exactly the limit is still accepted. The read below is capped as well, so no more
    // than the limit is loaded even if the reported size does not match the content.
    if (file.size() > limit)
        throw std::runtime_error(
            AvailableTimeImport::tr("Soubor %1 je příliš velký.").arg(path).toStdString());
    return file.read(limit);
}

} // namespace

ImportSpec ImportSpec::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject())
        throw std::runtime_error(AvailableTimeImport::tr("Popis importu nelze přečíst: %1")
                                     .arg(error.errorString())
                                     .toStdString());
    const QJsonObject o = doc.object();
    ImportSpec spec;
    spec.sourceFile = o.value(u"file"_s).toString();
    // A missing key and an empty text both end at the default. Of a longer text only the first
    // character counts, so "||" means '|'.
    const QString separator = o.value(u"separator"_s).toString(u";"_s);
    const QString decimal = o.value(u"decimal"_s).toString(u","_s);
    spec.separator = separator.isEmpty() ? u';' : separator[0];
    spec.decimal = decimal.isEmpty() ? u',' : decimal[0];
    // A missing value, or one that is no whole number, falls back to the default given here, as do
    // the column numbers below.
    spec.firstRow = o.value(u"firstRow"_s).toInt(1);
    spec.dateFormat = o.value(u"dateFormat"_s).toString(spec.dateFormat);
    const QJsonObject columns = o.value(u"columns"_s).toObject();
    spec.groupColumn = columns.value(u"group"_s).toInt(1);
    spec.dateColumn = columns.value(u"date"_s).toInt(2);
    spec.hoursColumn = columns.value(u"hours"_s).toInt(3);
    // Rows and columns count from 1 and are used minus one as indexes in runText, so 0 or less
    // must not get through.
    for (int column : {spec.groupColumn, spec.dateColumn, spec.hoursColumn, spec.firstRow})
        if (column < 1 || column > 1000)
            throw std::runtime_error(
                AvailableTimeImport::tr("Popis importu má neplatné číslo sloupce nebo řádku.")
                    .toStdString());
    return spec;
}

QByteArray ImportSpec::toJson() const
{
    const QJsonObject columns{
        {u"group"_s, groupColumn}, {u"date"_s, dateColumn}, {u"hours"_s, hoursColumn}};
    const QJsonObject o{{u"file"_s, sourceFile},          {u"separator"_s, QString(separator)},
                        {u"firstRow"_s, firstRow},        {u"dateFormat"_s, dateFormat},
                        {u"decimal"_s, QString(decimal)}, {u"columns"_s, columns}};
    return QJsonDocument(o).toJson();
}

ImportSpec ImportSpec::load(const QString &path)
{
    return fromJson(readLimited(path, AvailableTimeImport::maxSpecSize));
}

StoredImport StoredImport::of(const QString &setting)
{
    // "1;/data/spec.json" gives Typ3 and the path after the second character. Any other first
    // character, and an empty setting, means SkMod; a setting of two characters or fewer has an
    // empty path.
    StoredImport stored;
    stored.group = setting.startsWith(u'1') ? ImportGroup::Typ3 : ImportGroup::SkMod;
    stored.specPath = setting.mid(2).trimmed();
    return stored;
}

QString StoredImport::setting() const
{
    return (group == ImportGroup::Typ3 ? u"1;"_s : u"0;"_s) + specPath;
}

AvailableTimeImport::AvailableTimeImport(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Takes the path from the caller; the sourceFile stored in the spec is not consulted here.
ImportOutcome AvailableTimeImport::run(const QString &csvPath, const ImportSpec &spec,
                                       ImportGroup group)
{
    return runText(readLimited(csvPath, maxFileSize), spec, group);
}

ImportOutcome AvailableTimeImport::runText(const QByteArray &text, const ImportSpec &spec,
                                           ImportGroup group)
{
    ImportOutcome outcome;
    // A column name cannot be a bound parameter, so it is chosen from two fixed names and joined
    // into the query below, while the key from the file is bound.
    const QString field = group == ImportGroup::Typ3 ? u"Typ3"_s : u"SkMod"_s;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    machines::mtbf::AvailableTime available(m_connection);
    QSet<QString> written;
    core::db::SaveScope scope(m_connection);
    // Counts the lines of the file as they stand, blank ones included, so that n + 1 in a message
    // is the line an editor shows. A firstRow of 2 starts at index 1 and skips one heading line.
    for (qsizetype n = spec.firstRow - 1; n < lines.size(); ++n) {
        QString line = lines[n];
        // Lines are split at the line feed alone, so files with Windows line ends leave a carriage
        // return here.
        line.remove(u'\r');
        if (line.trimmed().isEmpty())
            continue;
        // Splits at every separator; quotation marks have no special meaning.
        const QStringList cells = line.split(spec.separator);
        const auto cellAt = [&](int column) {
            // A line with too few cells gives an empty text, which the checks below treat like an
            // empty cell.
            return column <= cells.size() ? cells[column - 1].trimmed() : QString();
        };
        const QString key = cellAt(spec.groupColumn);
        const QDate day = QDate::fromString(cellAt(spec.dateColumn), spec.dateFormat);
        QString hoursText = cellAt(spec.hoursColumn);
        // A line without hours says nothing about the day: it changes nothing.
        if (hoursText.isEmpty())
            continue;
        hoursText.replace(spec.decimal, u'.');
        bool ok = false;
        const double hours = hoursText.toDouble(&ok);
        const QString where = tr("Řádek %1: ").arg(n + 1);
        if (key.isEmpty() || !day.isValid() || !ok) {
            outcome.errors << where + tr("skupina, datum nebo hodiny nelze přečíst");
            continue;
        }
        // Exactly 24 is refused too, since a QTime ends before midnight.
        if (hours < 0 || hours >= 24) {
            outcome.errors << where + tr("disponibilní čas musí být kratší než 24 hodin");
            continue;
        }
        QStringList machines;
        {
            // The inner block ends the result set before the rows are written over the same
            // connection.
            auto rows = m_connection.select(u"SELECT EvidCislo FROM Stroje WHERE "_s + field
                                                + u" = ? ORDER BY EvidCislo"_s,
                                            {key});
            while (rows->next())
                machines << rows->value(0).toString();
        }
        // A key that matches no machine is passed over without a message and does not widen the
        // span of days.
        if (machines.isEmpty())
            continue;
        // Hours become a time through milliseconds, rounded to the nearest: 7.5 gives 27000000,
        // which is 07:30.
        outcome.imported += available.fill(machines, day, day,
                                           QTime(0, 0).addMSecs(int(std::lround(hours * 3600000))));
        // A machine usually comes back for many days; the set keeps it once in the outcome, in the
        // order first met.
        for (const QString &machine : std::as_const(machines))
            if (!written.contains(machine)) {
                written.insert(machine);
                outcome.machines << machine;
            }
        // The days need not be in order in the file. An invalid date means none so far, so the
        // first day written sets both ends.
        if (!outcome.firstDay.isValid() || day < outcome.firstDay)
            outcome.firstDay = day;
        if (!outcome.lastDay.isValid() || day > outcome.lastDay)
            outcome.lastDay = day;
    }
    // Reached with refused lines as well: they do not undo the others. An exception on the way
    // skips the commit.
    scope.commit();
    return outcome;
}

} // namespace statistics::mtbf
