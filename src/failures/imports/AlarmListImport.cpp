/*
 * Applies a text file of alarm lines to failure reports and to the flags of machines. All lines
 * are validated first, and a single problem ends the run before anything is written; otherwise
 * they are applied in file order within one transaction. The first line of an alarm creates a
 * report and a later one updates it. HlasAlarmPosl keeps the last applied line of each alarm, so
 * that a file read again does not repeat its effects. The mode decides which column identifies a
 * machine and whether the report type is consulted.
 */
#include "failures/imports/AlarmListImport.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "failures/sync/OutsideReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QVariantMap>

#include <cerrno>
#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::imports {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("failures::imports::AlarmListImport", source);
}

// Values that cannot be parsed end here while lines are being applied. The exception leaves apply
// before its commit, so one bad value stops the whole file and not just its line.
[[noreturn]] void fail(const QString &why)
{
    throw core::data::DatasetError(text("Import neproběhl v pořádku!") + u'\n' + why);
}

// Nothing takes the place of a removed line end, so words on two lines run together: "ab\r\ncd"
// becomes "abcd".
QString withoutLineEnds(QString value)
{
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}

// An empty, negative or fractional number fails, as does one beyond 32 bits.
quint32 alarmNumber(const AlarmListLine &line)
{
    bool ok = false;
    const quint32 number = line[AlarmListLine::IDalarmu].toUInt(&ok);
    if (!ok)
        fail(text("Číslo alarmu \"%1\" není celé číslo.").arg(line[AlarmListLine::IDalarmu]));
    return number;
}

// 0 and False are no, any other number and True are yes.
bool stopState(const QString &value)
{
    if (value.compare(u"True"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"False"_s, Qt::CaseInsensitive) == 0)
        return false;
    // Numbers are read as double, so "0.00" is no and "-1" is yes. An empty value is neither and
    // fails.
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        fail(text("Stav JeStop \"%1\" nelze přečíst.").arg(value));
    return number != 0;
}

// Entries are only appended, so Popis keeps its earlier text.
QString journal(const QString &current, const QString &entry)
{
    return current + u"\n\r"_s + entry;
}

// The result is spliced into SQL as a column name, so it must remain one of these fixed literals.
// Validation, the flag update and the machine lookup must all use the same key, or a line could
// pass the check and then match no machine.
QString machineKey(AlarmListImport::Mode mode)
{
    return mode == AlarmListImport::Mode::StopOnlyByNumber ? u"EvidCislo"_s : u"JineEvidCislo"_s;
}

} // namespace

AlarmListImport::AlarmListImport(core::db::Connection &connection, const core::Clock &clock,
                                 User user)
    : m_connection(connection)
    , m_clock(clock)
    , m_user(std::move(user))
{
}

// Without a row in Param the defaults of Settings stand. A false or NULL HlasPellarJineEC selects
// StopOnlyByNumber whatever stopOnlyInstallation says; that argument counts only when the column
// is true.
AlarmListImport::Settings AlarmListImport::storedSettings(const core::db::Connection &connection,
                                                          bool stopOnlyInstallation)
{
    QSqlQuery row =
        connection.exec(u"SELECT CestaAlarmyTXT, DeleteAlarmyTXT, HlasPellarJineEC FROM Param"_s);
    Settings settings;
    if (!row.next())
        return settings;
    settings.folder = row.value(0).toString();
    settings.deleteFile = row.value(1).toBool();
    if (!row.value(2).toBool())
        settings.mode = Mode::StopOnlyByNumber;
    else if (stopOnlyInstallation)
        settings.mode = Mode::StopOnlyByOther;
    return settings;
}

AlarmListImport::Outcome AlarmListImport::run(const Settings &settings)
{
    Outcome outcome;
    const QString path = QDir(settings.folder).filePath(fileName);
    // A blank folder would mean the current directory. A missing file is no error: the outcome
    // goes back untouched, with its initial status.
    if (settings.folder.trimmed().isEmpty() || !QFileInfo::exists(path))
        return outcome;
    QFile file(path);
    // Checked before opening, because readAll below takes the whole file into memory.
    if (QFileInfo(path).size() > maxFileSize) {
        outcome.status = Outcome::Status::FileUnreadable;
        outcome.ioError = EFBIG;
        return outcome;
    }
    // Cleared so that an older error is not reported as this one. The open can also fail without
    // setting errno, and EIO then stands in for it.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.status = Outcome::Status::FileUnreadable;
        outcome.ioError = errno != 0 ? errno : EIO;
        return outcome;
    }
    outcome.lines = AlarmListReader::read(file.readAll());
    // Closed before the removal further down, since some platforms refuse to delete an open file.
    file.close();
    outcome.problems = validate(outcome.lines, settings);
    if (!outcome.problems.isEmpty()) {
        outcome.status = Outcome::Status::Problems;
        return outcome;
    }
    apply(outcome.lines, settings.mode, outcome);
    outcome.status = Outcome::Status::Imported;
    // Reached only after the changes are committed. If the file cannot be removed, the import
    // still counts as done, and the next run recognises the lines by what HlasAlarmPosl remembers.
    if (settings.deleteFile && !QFile::remove(path))
        outcome.deleteFailed = true;
    return outcome;
}

// Collects the problems of the whole list instead of stopping at the first. A line can add two,
// one for its machine and one for its type, while an overlong line adds one and skips the lookups.
// Alarm numbers, dates and stop states are not checked here; they throw later, when the line is
// applied.
QStringList AlarmListImport::validate(const QList<AlarmListLine> &lines,
                                      const Settings &settings) const
{
    const QString key = machineKey(settings.mode);
    QStringList problems;
    int number = 0;
    for (const AlarmListLine &line : lines) {
        ++number;
        if (line.text.size() > maxLineLength) {
            problems.append(text("Řádek %1 je delší než %2 znaků.").arg(number).arg(maxLineLength));
            continue;
        }
        const QString &machine = line[AlarmListLine::EvidCislo];
        if (m_connection
                .scalar(u"SELECT COUNT(*) FROM Stroje WHERE "_s + key + u" = ?"_s, {machine})
                .toInt()
            == 0)
            problems.append(key == u"EvidCislo"_s
                                ? u"Stroj č. - "_s + machine + u" neexistuje v Velmarisu!!!"_s
                                : u"Stroj jiné evid.č. - "_s + machine
                                    + u" neexistuje v Velmarisu!!!"_s);
        const QString &type = line[AlarmListLine::TypHlas];
        if (m_connection.scalar(u"SELECT COUNT(*) FROM TypHlas WHERE Typ = ?"_s, {type}).toInt()
            == 0)
            problems.append(u"Typ hlášení - "_s + type + u" neexistuje v Velmarisu!!!"_s);
    }
    return problems;
}

QList<bool> AlarmListImport::alreadyApplied(const QList<AlarmListLine> &lines) const
{
    // For each alarm, the lines up to the last one that equals the line
    // remembered for it were applied by an earlier run.
    QHash<quint32, qsizetype> lastSeen;
    // Holds the stored line of each alarm, so the table is asked once per alarm however many lines
    // it has. An alarm without a stored line is kept as an empty string and matches nothing.
    QHash<quint32, QString> remembered;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const quint32 alarm = alarmNumber(lines[i]);
        if (!remembered.contains(alarm))
            remembered.insert(
                alarm,
                m_connection
                    .scalar(u"SELECT Radek FROM HlasAlarmPosl WHERE IDalarmu = ?"_s, {alarm})
                    .toString());
        // A later match overwrites an earlier one. With B remembered and the alarm's lines A, B,
        // C, the index of B is kept, so A and B count as applied and C is new. If the remembered
        // line is not in the file, all of the alarm's lines are new.
        if (!remembered.value(alarm).isEmpty() && lines[i].text == remembered.value(alarm))
            lastSeen.insert(alarm, i);
    }
    QList<bool> applied(lines.size(), false);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto seen = lastSeen.constFind(alarmNumber(lines[i]));
        // Compares positions in the whole file, but against the alarm's own last match, so
        // interleaved lines of other alarms do not disturb each other.
        applied[i] = seen != lastSeen.cend() && i <= *seen;
    }
    return applied;
}

void AlarmListImport::apply(const QList<AlarmListLine> &lines, Mode mode, Outcome &outcome)
{
    core::db::SaveScope scope(m_connection);
    // Must be worked out before the loop, because remember overwrites the stored lines this answer
    // is based on.
    const QList<bool> applied = alreadyApplied(lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Called before the skip, so lines applied earlier count too and the last line reports
        // 100.
        if (progress)
            progress(int(std::lround(double(i + 1) * 100.0 / double(lines.size()))));
        if (applied[i])
            continue;
        applyLine(lines[i], mode, outcome);
        // Stores the raw text, the same value alreadyApplied compares. It shares the transaction
        // with the line's changes, so a line is not remembered without its effects.
        remember(alarmNumber(lines[i]), lines[i].text);
    }
    scope.commit();
}

// Keeps one row per alarm; within a run each newly applied line replaces the one before it.
void AlarmListImport::remember(quint32 alarm, const QString &line)
{
    if (m_connection.scalar(u"SELECT COUNT(*) FROM HlasAlarmPosl WHERE IDalarmu = ?"_s, {alarm})
            .toInt()
        > 0)
        m_connection.exec(u"UPDATE HlasAlarmPosl SET Radek = ? WHERE IDalarmu = ?"_s,
                          {line, alarm});
    else
        m_connection.exec(u"INSERT INTO HlasAlarmPosl (IDalarmu, Radek) VALUES (?, ?)"_s,
                          {alarm, line});
}

AlarmListImport::TypeFlags AlarmListImport::typeFlags(const QString &type) const
{
    QSqlQuery row =
        m_connection.exec(u"SELECT JeStop, JeVystraha FROM TypHlas WHERE Typ = ?"_s, {type});
    TypeFlags flags;
    if (row.next()) {
        flags.stop = row.value(0).toBool();
        // Stop wins over warning, so at most one of the two is set. An unknown type leaves both as
        // TypeFlags initialises them.
        flags.warning = !flags.stop && row.value(1).toBool();
    }
    return flags;
}

QDateTime AlarmListImport::readKdy(const QString &value, Mode mode) const
{
    QDateTime when;
    // The parts are cut out by fixed position: "2001-02-03 04:05:06" is rearranged to "03.02.2001
    // 04:05:06" and then parsed. A value without its time part therefore fails.
    if (mode == Mode::TypeAware) {
        // yyyy-mm-dd hh:nn:ss; the separators are not looked at.
        const QString reordered = value.mid(8, 2) + u'.' + value.mid(5, 2) + u'.' + value.left(4)
            + u' ' + value.mid(11, 8);
        when = QDateTime::fromString(reordered, u"dd.MM.yyyy HH:mm:ss"_s);
    } else {
        // A format has to match the whole text, so a time is not silently dropped by the shorter
        // ones. A date alone gives midnight.
        for (const QString &format : {u"d.M.yyyy H:mm:ss"_s, u"d.M.yyyy H:mm"_s, u"d.M.yyyy"_s}) {
            when = QDateTime::fromString(value.trimmed(), format);
            if (when.isValid())
                break;
        }
    }
    if (!when.isValid())
        fail(text("Datum \"%1\" nelze přečíst.").arg(value));
    return when;
}

QString AlarmListImport::takenOverEntry(const QDateTime &when) const
{
    return u"------------------- "_s + when.toString(u"dd.MM.yyyy HH:mm:ss"_s) + u", "_s
        + m_user.login + u'(' + m_user.fullName + u")  [Převzato z Norisu] -------------------"_s;
}

// Despite its name, machineColumn carries the machine's number from the file, while keyField is
// the column it is looked up in. keyField and flag go into the statement as plain text and must
// come from fixed literals. Every machine with that key is updated.
void AlarmListImport::setMachineFlag(const QString &machineColumn, const QString &keyField,
                                     const QString &flag, bool value)
{
    m_connection.exec(u"UPDATE Stroje SET "_s + flag + u" = ? WHERE "_s + keyField + u" = ?"_s,
                      {value, machineColumn});
}

void AlarmListImport::applyLine(const AlarmListLine &line, Mode mode, Outcome &outcome)
{
    const quint32 alarm = alarmNumber(line);
    const QString &machine = line[AlarmListLine::EvidCislo];
    const QString &kdo = line[AlarmListLine::Kdo];
    const QString &kdy = line[AlarmListLine::Kdy];
    const QString key = machineKey(mode);
    // Outside TypeAware the line's type has no say and each line is handled as a stop.
    const TypeFlags flags =
        mode == Mode::TypeAware ? typeFlags(line[AlarmListLine::TypHlas]) : TypeFlags{true, false};
    // Names JeVystraha even when neither flag is set; the uses of it below are guarded by typed,
    // so it is not written then.
    const QString flag = flags.stop ? u"JeStop"_s : u"JeVystraha"_s;
    const bool typed = flags.stop || flags.warning;

    // If several reports carry the alarm's number, the one with the lowest PorHlas is updated.
    QSqlQuery found = m_connection.exec(
        u"SELECT PorHlas, Popis, Vyrizeno FROM Hlaseni WHERE IDalarmu = ? ORDER BY PorHlas"_s,
        {alarm});
    if (found.next()) {
        const qint64 report = found.value(0).toLongLong();
        QString popis = found.value(1).toString();
        const bool resolved = found.value(2).toBool();
        // The three values are copied out first, because the query is released here before other
        // statements run.
        found.finish();
        QVariantMap changes;
        bool state = false;
        if (mode == Mode::TypeAware) {
            if (typed) {
                state = stopState(line[AlarmListLine::JeStop]);
                changes.insert(flag, state);
            }
            // A cancelled alarm gets only the STORNO entry: a report already resolved is not
            // marked as taken over. The flag set above is still written.
            if (withoutLineEnds(line[AlarmListLine::Popis]).startsWith(u"STORNO"_s)) {
                popis = journal(popis, u"Stav STORNO ukončil "_s + kdo + u' ' + kdy);
            } else {
                if (flags.stop)
                    popis = journal(popis, u"Stav JeStop ukončil "_s + kdo + u' ' + kdy);
                else if (flags.warning)
                    popis = journal(popis, u"Stav JeVystraha ukončil "_s + kdo + u' ' + kdy);
                // Only a report resolved before this line arrived is marked as taken over, under
                // the importing user's login. The clock is read once, so KdyPrevzal and the
                // journal entry show the same moment.
                if (resolved) {
                    const QDateTime now = m_clock.now();
                    changes.insert(u"Prevzato"_s, true);
                    changes.insert(u"KdyPrevzal"_s, now);
                    changes.insert(u"KdoPrevzal"_s, m_user.login.left(15));
                    popis = journal(popis, takenOverEntry(now));
                }
            }
        } else {
            // Here a second line for the same alarm means that the stop has ended, whatever its
            // JeStop column holds.
            changes.insert(u"JeStop"_s, false);
            popis = journal(popis, u"Stav JeStop ukončil "_s + kdo + u' ' + kdy);
        }
        changes.insert(u"Popis"_s, popis);
        QStringList sets;
        // The map is walked in key order and values() follows the same order, so each placeholder
        // meets its own value. The report number has to be appended last, for the WHERE clause.
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            sets.append(it.key() + u" = ?"_s);
        QVariantList values = changes.values();
        values.append(report);
        m_connection.exec(u"UPDATE Hlaseni SET "_s + sets.join(u", "_s) + u" WHERE PorHlas = ?"_s,
                          values);
        // The machine gets the same state as the report. A type with neither flag leaves the
        // machine alone.
        if (mode != Mode::TypeAware)
            setMachineFlag(machine, key, u"JeStop"_s, false);
        else if (typed)
            setMachineFlag(machine, key, flag, state);
        ++outcome.updated;
        return;
    }
    found.finish();

    QVariantMap fields;
    fields.insert(u"IDalarmu"_s, alarm);
    const QString &description = line[AlarmListLine::Popis];
    // Alarm 12 without a description gives "IDalarmu: 12"; with the description "Leak" it gives
    // "IDalarmu 12 : Leak".
    QString popis = u"IDalarmu: "_s + line[AlarmListLine::IDalarmu];
    if (!description.isEmpty())
        popis = u"IDalarmu "_s + line[AlarmListLine::IDalarmu] + u" : "_s + description;
    fields.insert(u"Popis"_s, popis);
    // Line ends go before the cut, so they do not use up any of the 30 characters. The short text
    // begins with the alarm's number, as Popis does.
    fields.insert(u"ZkratkaHlas"_s, withoutLineEnds(popis).left(30));
    fields.insert(u"TypHlas"_s, line[AlarmListLine::TypHlas].left(7));
    if (!kdo.isEmpty())
        fields.insert(u"Kdo"_s, kdo.left(15));
    fields.insert(u"Kdy"_s, readKdy(kdy, mode));
    if (!line[AlarmListLine::PripojenK].isEmpty())
        fields.insert(u"PripojenK"_s, line[AlarmListLine::PripojenK].left(15));
    // Stays true in the modes that do not look at the type, where a new alarm always stops its
    // machine.
    bool state = true;
    if (mode == Mode::TypeAware) {
        if (typed) {
            state = stopState(line[AlarmListLine::JeStop]);
            fields.insert(flag, state);
        }
    } else {
        fields.insert(u"JeStop"_s, true);
    }
    if (mode == Mode::TypeAware ? typed : true)
        setMachineFlag(machine, key, mode == Mode::TypeAware ? flag : u"JeStop"_s, state);
    // The report needs the machine's EvidCislo, but the file may identify it by JineEvidCislo, so
    // the number is looked up through the mode's key. Validation has already made sure that a
    // machine with this key exists.
    const QString number =
        m_connection.scalar(u"SELECT EvidCislo FROM Stroje WHERE "_s + key + u" = ?"_s, {machine})
            .toString();
    sync::insertOutsideReport(m_connection, number, fields);
    ++outcome.created;
}

} // namespace failures::imports
