/*
 * Gives a maintenance record a new machine and number and carries the rows of its dependent tables
 * along. confirm asks, move does the work in one transaction, and writeLog appends the collected
 * lines to a text file. The lines gather in m_log while the rows are still found by their old key,
 * because each UPDATE takes that key away. The caller runs writeLog after its own commit, since
 * move may be only a part of a larger transaction.
 */
#include "maintenance/register/RecordMachineMove.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/text/CodePage1250.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

// The machine, kind and number of a table's key index, compared as the
// index compares them so that it serves the statement.
QString keyOf(const QString &table, const QString &index = u"byDefault"_s)
{
    // Callers bind machine, kind and number in this order. A table whose default index does not
    // begin with these three needs the name of another one, such as byUdr or byUdrzba.
    QStringList parts;
    for (int at = 0; at < 3; ++at)
        parts.append(core::schema::keyColumn(table, index, at) + u" = ?"_s);
    return parts.join(u" AND "_s);
}

const QString &ownKey()
{
    // Built at the first call and not at program start, when static data of other source files may
    // not be initialised yet.
    static const QString key = keyOf(u"Udrzby"_s, u"byMDplan"_s);
    return key;
}
const QString lfcr = u"\n\r"_s; // line feed, then carriage return

} // namespace

// What the question, the log and the record take from the record and the
// target machine.
struct RecordMachineMove::Values
{
    QString recordName; // NazevStroje
    QString date;       // Datum as shown
    qint64 issue = 0;   // SklDokl
    QString repairType2;
    QString targetName;
    QString costCentre;
    QString unit;
    QVariantList types; // Typ1-Typ4 of the target
};

RecordMachineMove::RecordMachineMove(core::db::Connection &connection, core::Prompt &prompt,
                                     const core::Clock &clock, QString baseFolder, User user)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_baseFolder(std::move(baseFolder))
    , m_user(std::move(user))
{
}

bool RecordMachineMove::mayMove(int role, const QString &writtenBy, const QString &login,
                                bool readOnly)
{
    // Roles 0 to 2 pass before readOnly is looked at. From 3 up both conditions count; the names
    // are compared without regard to case, but blanks around them make a difference.
    if (role < 3)
        return true;
    return !readOnly && writtenBy.toUpper() == login.toUpper();
}

// Used by confirm for the question and again by move, so move works with current values even if
// the data changed while the question was open.
RecordMachineMove::Values RecordMachineMove::read(const Record &record, const QString &target) const
{
    Values values;
    QSqlQuery own = m_connection.exec(
        u"SELECT NazevStroje, Datum, SklDokl, TypOpr2 FROM Udrzby WHERE "_s + ownKey(),
        {record.machine, record.kind, record.pc});
    // Without a row the texts stay empty and issue stays 0, which moveRows takes as having no
    // stock issue.
    if (own.next()) {
        values.recordName = own.value(0).toString();
        values.date = core::data::formatDate(own.value(1).toDateTime().date());
        values.issue = own.value(2).toLongLong();
        values.repairType2 = own.value(3).toString();
    }
    QSqlQuery machine =
        m_connection.exec(u"SELECT Nazev, NaklStredisko, Utvar, Typ1, Typ2, Typ3, Typ4 FROM Stroje "
                          "WHERE EvidCislo = ?"_s,
                          {target});
    if (machine.next()) {
        values.targetName = machine.value(0).toString();
        values.costCentre = machine.value(1).toString();
        values.unit = machine.value(2).toString();
        for (int i = 3; i <= 6; ++i)
            values.types.append(machine.value(i));
    }
    return values;
}

std::optional<QString> RecordMachineMove::refusal(const Record &record) const
{
    // A NULL lock reads as false and lets the record move. The caller can ask this before the
    // question; move asks it again because the record may have been locked in between.
    if (m_connection
            .scalar(u"SELECT Zamek FROM Udrzby WHERE "_s + ownKey(),
                    {record.machine, record.kind, record.pc})
            .toBool())
        return tr("Věta je zamčená. Nelze provést!");
    return std::nullopt;
}

bool RecordMachineMove::confirm(const Record &record, const QString &target)
{
    const Values values = read(record, target);
    const bool asked = m_prompt.confirm(
        tr("Chcete opravdu přesunout opravu ", "IDS_44") + record.kind + u" ("_s + values.date
        + tr(") PC:", "IDS_45") + QString::number(record.pc) + u" ?"_s + lfcr
        + tr("ze stroje: ", "IDS_46") + record.machine + u" - "_s + values.recordName + lfcr
        + tr("na stroj: ", "IDS_47") + target + u" - "_s + values.targetName);
    // A No to the first question and a Yes for a different machine both return at once. Only a Yes
    // for the same machine leads to the second question.
    if (!asked || target != record.machine)
        return asked;
    return m_prompt.confirm(tr("Oprava zůstává na stejném stroji a dostane nové PC. Pokračovat?"));
}

// Takes the first column of each row in the query's order, so the ORDER BY of the statement
// decides the order of the log lines.
QStringList RecordMachineMove::keysOf(const QString &sql, const QVariantList &values) const
{
    QStringList keys;
    QSqlQuery rows = m_connection.exec(sql, values);
    while (rows.next())
        keys.append(rows.value(0).toString());
    return keys;
}

void RecordMachineMove::appendLog(const QStringList &lines)
{
    m_log.append(lines);
}

void RecordMachineMove::writeLog()
{
    // The lines are taken out before anything is written, so a second call cannot append the same
    // move twice.
    const QStringList lines = std::exchange(m_log, {});
    if (lines.isEmpty())
        return;
    QDir(m_baseFolder).mkpath(u"Gridy"_s);
    QFile log(QDir(m_baseFolder).filePath(u"Gridy/MaintChange.txt"_s));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The file is not opened in text mode, so the line ends are stored as given here. The closing
    // one keeps the next move's head on a line of its own.
    log.write(core::text::encodeCp1250(QString(lines.join(u"\r\n"_s) + u"\r\n"_s)));
}

// The new number is one above the highest of that kind on the target: with 1, 2 and 5 there it is
// 6, and with none MAX gives NULL, which reads as 0 and yields 1. On the same machine the record's
// own number counts too, so the new one is always higher than the old. A locked record ends the
// move with an exception before any row is changed.
int RecordMachineMove::move(const Record &record, const QString &target)
{
    // Must come before the updates: afterwards the old key no longer finds the record whose name,
    // date and stock issue are needed.
    const Values values = read(record, target);
    // Each move starts with an empty log. The callback given to the scope empties it again for a
    // move that is undone, so writeLog has nothing to report then.
    m_log.clear();
    core::db::SaveScope scope(m_connection, [this] { m_log.clear(); });
    // The lock is read again inside the transaction.
    if (const std::optional<QString> refused = refusal(record))
        throw std::runtime_error(refused->toStdString());
    // The next number of the kind on the target; gaps below it stay unused.
    const int pc =
        m_connection
            .scalar(u"SELECT MAX(ProfPC) FROM Udrzby WHERE "_s
                        + core::schema::keyColumn(u"Udrzby"_s, u"byMDplan"_s, 0) + u" = ? AND "_s
                        + core::schema::keyColumn(u"Udrzby"_s, u"byMDplan"_s, 1) + u" = ?"_s,
                    {target, record.kind})
            .toInt()
        + 1;
    // Read once, so that date and time in the log's head belong to the same moment even around
    // midnight.
    const QDateTime now = m_clock.now();
    appendLog({core::data::formatDate(now.date()) + u' ' + now.time().toString(u"HH:mm:ss"_s)
                   + u" ("_s + QString::number(m_user.number) + u") "_s + m_user.fullName,
               tr("Přesun opravy ", "IDS_50") + record.kind + u" ("_s + values.date
                   + tr(") PC:", "IDS_45") + QString::number(record.pc),
               tr("ze stroje: ", "IDS_46") + record.machine + u" - "_s + values.recordName,
               tr("na stroj: ", "IDS_47") + target + u" - "_s + values.targetName,
               tr("Nové PC:", "IDS_54") + QString::number(pc)});
    // The record passed in still has the old key, by which the dependent rows are found; target
    // and pc are what they receive.
    moveRows(record, target, values, pc);
    // The record takes the target machine's data.
    QStringList sets{u"EvidCisloStroje = ?"_s, u"ProfPC = ?"_s, u"KodModul = NULL"_s};
    // Grows in step with sets: target and pc here, then one value for each copied column. The
    // assignment of NULL to KodModul has no placeholder and so no value.
    QVariantList changed{target, pc};
    // Each pair names the column of Udrzby first and its source in Stroje second. Both the SELECT
    // and the UPDATE are built from this list, so a further column needs only a pair here.
    const QList<std::pair<QString, QString>> copied{{u"NazevStroje"_s, u"Nazev"_s},
                                                    {u"NaklStredisko"_s, u"NaklStredisko"_s},
                                                    {u"BodOdstavky"_s, u"BodOdstavky"_s},
                                                    {u"Umisteni"_s, u"Umisteni"_s},
                                                    {u"CenaProstoje"_s, u"CenaProstoje"_s},
                                                    {u"JeNastroj"_s, u"JeNastroj"_s},
                                                    {u"SkMod"_s, u"SkMod"_s},
                                                    {u"ZodOsobaStroj"_s, u"ZodOsobaStroj"_s},
                                                    {u"RizikoS"_s, u"Riziko"_s},
                                                    {u"Typ1S"_s, u"Typ1"_s},
                                                    {u"Typ2S"_s, u"Typ2"_s},
                                                    {u"Typ3S"_s, u"Typ3"_s},
                                                    {u"Typ4S"_s, u"Typ4"_s}};
    QStringList columns;
    for (const auto &[own, machine] : copied)
        columns.append(machine);
    QSqlQuery machine = m_connection.exec(
        u"SELECT "_s + columns.join(u", "_s) + u" FROM Stroje WHERE EvidCislo = ?"_s, {target});
    const bool found = machine.next();
    // The query lists its columns in the order of the pairs, so value i belongs to pair i. When
    // the target is not in Stroje, every copied column becomes NULL and does not keep the old
    // machine's data.
    for (qsizetype i = 0; i < copied.size(); ++i) {
        sets.append(copied[i].first + u" = ?"_s);
        changed.append(found ? machine.value(int(i)) : QVariant());
    }
    // The WHERE still uses the old key, its three values bound after those of the SET part. From
    // here on the record is found only under target and pc.
    m_connection.exec(u"UPDATE Udrzby SET "_s + sets.join(u", "_s) + u" WHERE "_s + ownKey(),
                      changed + QVariantList{record.machine, record.kind, record.pc});
    // The job number follows the new cost centre where jobs are numbered by it.
    const QString prefix =
        m_connection.scalar(u"SELECT PevnePredcisliZakUdrzby FROM Param"_s).toString();
    // An empty or NULL prefix leaves CisZak as it is.
    if (!prefix.isEmpty()) {
        const QString number =
            m_connection
                .scalar(u"SELECT ABRA_ID FROM NaklStrediska WHERE Kod = ?"_s, {values.costCentre})
                .toString();
        // Addressed by the new key, as the record has moved already. Prefix "AB", repair type "3"
        // and number "120" give "AB3120"; anything beyond 15 characters is cut from the end, so
        // the cost centre's number is the part that suffers.
        m_connection.exec(
            u"UPDATE Udrzby SET CisZak = ? WHERE "_s + ownKey(),
            {QString(prefix + values.repairType2 + number).left(15), target, record.kind, pc});
    }
    // Closes the move's block, so that entries can be told apart in a file that only grows.
    appendLog({QString(48, u'=')});
    scope.commit();
    return pc;
}

void RecordMachineMove::moveRows(const Record &record, const QString &target, const Values &values,
                                 int pc)
{
    // Serves every table below that is found by the record's key. It stays the old key throughout,
    // and each table's rows answer to it only until their own UPDATE.
    const QVariantList key{record.machine, record.kind, record.pc};
    const QString row = core::schema::sqlnames::rowId;
    // Each table: its rows named in the log, then moved.
    const auto moveAll = [&](const QString &table, const QString &named, const QString &where,
                             const QVariantList &whereValues, const QString &sets,
                             const QVariantList &setValues) {
        // Has to run before the UPDATE, which uses the same condition and would leave nothing to
        // find. Replacing the empty match at the start of each text puts the table's name in
        // front: "B12" becomes "PMcard - B12".
        appendLog(keysOf(u"SELECT "_s + named + u" FROM "_s + table + u" WHERE "_s + where
                             + u" ORDER BY "_s + row,
                         whereValues)
                      .replaceInStrings(QRegularExpression(u"^"_s), table + u" - "_s));
        // The values of SET come first because its placeholders stand before those of WHERE.
        m_connection.exec(u"UPDATE "_s + table + u" SET "_s + sets + u" WHERE "_s + where,
                          setValues + whereValues);
    };

    // Material: the first row of each material loses its module, in key order.
    QSqlQuery material =
        m_connection.exec(u"SELECT "_s + row + u", KodMat FROM UdrzbyMat WHERE "_s
                              + keyOf(u"UdrzbyMat"_s) + u" ORDER BY KodMat, CisZadanky, KodModul"_s,
                          key);
    // Rows of one material are neighbours because the query sorts by KodMat first, so comparing
    // with the previous code is enough. Codes A, A, B give three log lines, but only the ids of
    // the first and third row go into firsts.
    QString previous;
    QStringList lines;
    QVariantList firsts;
    while (material.next()) {
        const QString code = material.value(1).toString();
        lines.append(u"UdrzbyMat - "_s + code);
        if (code != previous)
            firsts.append(material.value(0));
        previous = code;
    }
    appendLog(lines);
    // Moves all material rows, the first ones included. Those are then reached by row id, since
    // the old key no longer finds them.
    m_connection.exec(u"UPDATE UdrzbyMat SET IDstroje = ?, ProfPC = ? WHERE "_s
                          + keyOf(u"UdrzbyMat"_s),
                      QVariantList{target, pc} + key);
    // A statement takes a bounded number of values.
    constexpr qsizetype chunk = 500;
    // 1200 ids go as 500, 500 and 200. Without material the loop is not entered, so no statement
    // with an empty IN list is sent.
    for (qsizetype at = 0; at < firsts.size(); at += chunk) {
        const QVariantList ids = firsts.mid(at, chunk);
        QStringList marks(ids.size(), u"?"_s);
        m_connection.exec(u"UPDATE UdrzbyMat SET KodModul = NULL, SkMod = NULL WHERE "_s + row
                              + u" IN ("_s + marks.join(u", "_s) + u")"_s,
                          ids);
    }

    // The workers of the record's professions; one without its profession
    // row stays.
    moveAll(u"UdrzbyPrac"_s, u"OsobniCislo"_s,
            keyOf(u"UdrzbyPrac"_s) + u" AND "_s
                + core::schema::keyColumn(u"UdrzbyPrac"_s, u"byDefault"_s, 3)
                + u" IN (SELECT KodProfs FROM UdrzbyProfs WHERE "_s + keyOf(u"UdrzbyProfs"_s)
                + u")"_s,
            key + key, u"IDstroje = ?, ProfPC = ?, NaklStredisko = ?, Utvar = ?"_s,
            {target, pc, values.costCentre, values.unit});
    // Must stay after the workers: their condition looks up the professions under the old key, and
    // with these moved first it would find none and leave every worker behind.
    moveAll(u"UdrzbyProfs"_s, u"KodProfs"_s, keyOf(u"UdrzbyProfs"_s), key,
            u"IDstroje = ?, ProfPC = ?"_s, {target, pc});
    // Logged as "FEXTNRudr" and sorted by ICF, where moveAll would use the table's name and the
    // row id; hence the two statements of its own.
    appendLog(keysOf(u"SELECT ICF FROM FEXTNR WHERE "_s + keyOf(u"FEXTNR"_s, u"byUdr"_s)
                         + u" ORDER BY ICF"_s,
                     key)
                  .replaceInStrings(QRegularExpression(u"^"_s), u"FEXTNRudr - "_s));
    // Besides the key these rows take the target's cost centre and its four types, so types must
    // keep the order Typ1 to Typ4.
    m_connection.exec(u"UPDATE FEXTNR SET IDstroje = ?, ProfPC = ?, NaklStred = ?, TypS1 = ?, "
                      "TypS2 = ?, TypS3 = ?, TypS4 = ? WHERE "_s
                          + keyOf(u"FEXTNR"_s, u"byUdr"_s),
                      QVariantList{target, pc, values.costCentre} + values.types + key);
    // Only the rows change; the files that FileName refers to are not touched.
    moveAll(u"DokProvUdr"_s, u"FileName"_s, keyOf(u"DokProvUdr"_s), key,
            u"IDstroje = ?, ProfPC = ?"_s, {target, pc});
    // The stock issue of the record, when its document exists.
    if (values.issue > 0
        && m_connection.scalar(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {values.issue})
                .toInt()
            > 0) {
        // Lines and head are both found by the document number, not by machine, kind and number,
        // and take the same assignments. That is why one text and one value list serve the two
        // calls.
        const QString sets = u"IDstroje = ?, ProfPC = ?, NaklStred = ?"_s;
        const QVariantList setValues{target, pc, values.costCentre};
        moveAll(u"SklDokR"_s, u"CDokl"_s, u"CDokl = ?"_s, {values.issue}, sets, setValues);
        moveAll(u"SklDokH"_s, u"CDokl"_s, u"CDokl = ?"_s, {values.issue}, sets, setValues);
    }
    // The machine's column is spelled differently from table to table: EvidCisStroje here,
    // IDstroje or EvidCisloStroje elsewhere. keyOf takes the name from the index, but the SET text
    // has to spell it out.
    moveAll(u"StrSledPro"_s, u"TypProstoje"_s, keyOf(u"StrSledPro"_s, u"byUdrzba"_s), key,
            u"EvidCisStroje = ?, ProfPC = ?"_s, {target, pc});
    moveAll(u"UkonyUdrzby"_s, u"NazevUkon"_s, keyOf(u"UkonyUdrzby"_s), key,
            u"IDstroje = ?, ProfPC = ?"_s, {target, pc});
    // The rows of the record's breakdown analysis, PM card, hygiene checklist
    // and handheld photos go too: left behind, they would hang on a number the
    // old machine gives to its next record.
    moveAll(u"EWO"_s, u"DruhUdrzby"_s, keyOf(u"EWO"_s), key,
            u"EvidCisloStroje = ?, ProfPC = ?, NazevStroje = ?"_s, {target, pc, values.targetName});
    moveAll(u"PMcard"_s, u"CisloPM"_s, keyOf(u"PMcard"_s), key,
            u"EvidCisloStroje = ?, ProfPC = ?"_s, {target, pc});
    moveAll(u"DotazBRC"_s, u"OsobniCislo"_s, keyOf(u"DotazBRC"_s), key,
            u"IDstroje = ?, ProfPC = ?"_s, {target, pc});
    // DruhUdrzby is not set in any of these calls, because a move never changes the kind. A
    // further table keyed by machine, kind and number needs its own call here, or its rows keep
    // the old number.
    moveAll(u"Pocketa"_s, u"PorHlas"_s, keyOf(u"Pocketa"_s, u"byUdr"_s), key,
            u"IDstroje = ?, ProfPC = ?"_s, {target, pc});
}

} // namespace maintenance::performed
