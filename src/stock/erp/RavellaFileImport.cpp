/*
 * Reads a tab-separated parts file into MatCis and logs the result. importFile() decodes the whole
 * file, turns each line into typed values, then updates or inserts the material and adds its
 * categories, kind and group to their code lists in the same transaction. Records are counted per
 * block, and a block's counts reach the outcome only once it is committed, so the log tells what
 * stayed in the database. A bad record comes back as a failure text in the outcome, not as an
 * exception, which lets run() log stopped runs too.
 */
#include "stock/erp/RavellaFileImport.h"

#include "stock/erp/ErpCommon.h"

#include "core/app/Clock.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/text/CodePage1250.h"
#include "stock/sap/SapNumbers.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlQuery>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace stock::erp {

namespace {

enum class Kind { Text, Number, Money, Whole, Moment };

// A column's position in the array is its position in the file, in the insert's placeholders and
// in the converted values. Moving one also changes what the indexes 0 and 1 and the list columns
// in importFile() refer to.
struct Column
{
    const char16_t *field;
    Kind kind;
};

// The file's columns in their order.
const Column columns[] = {
    {u"KodMat", Kind::Text},     {u"NazevMat", Kind::Text},     {u"Jednotka", Kind::Text},
    {u"DruhMat", Kind::Text},    {u"ArtGrp", Kind::Text},       {u"MinLimit", Kind::Number},
    {u"Mnozstvi", Kind::Number}, {u"Specifikace", Kind::Text},  {u"Kategorie1", Kind::Text},
    {u"Kategorie2", Kind::Text}, {u"Kategorie3", Kind::Text},   {u"KdeMat", Kind::Text},
    {u"Cena", Kind::Money},      {u"CisObj", Kind::Whole},      {u"Vyrobce", Kind::Text},
    {u"DatObj", Kind::Moment},   {u"DatPoslVyd", Kind::Moment},
};
constexpr int columnCount = int(std::size(columns));

// The formats are tried from the longest to the shortest, and the whole text must fit one. A text
// with hours and minutes but no seconds fails the first and matches the second; a bare date
// matches the third and gets midnight. A text that fits none throws, which stops the import at its
// line.
QDateTime moment(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &format : {u"d.M.yyyy H:mm:ss"_s, u"d.M.yyyy H:mm"_s, u"d.M.yyyy"_s}) {
        const QDateTime value = QDateTime::fromString(trimmed, format);
        if (value.isValid())
            return value;
    }
    throw std::runtime_error(QCoreApplication::translate("stock::TfmImports", "Neplatné datum: %1")
                                 .arg(text)
                                 .toStdString());
}

QVariant converted(const QString &text, Kind kind)
{
    // Text is returned before any trimming, so its spaces are kept and an empty cell stays an
    // empty text. In the other kinds a blank cell becomes NULL.
    if (kind == Kind::Text)
        return text;
    if (text.trimmed().isEmpty())
        return QVariant();
    switch (kind) {
    case Kind::Number: return sap::sapQuantity(text);
    case Kind::Money: return sap::sapMoney(text).toSqlValue();
    case Kind::Whole: {
        bool ok = false;
        // No-break spaces between the thousands would make the conversion fail, so they go first:
        // "1 234" written with one gives 1234. A sign of minus or a decimal comma is refused and
        // throws.
        const uint value = QString(text).remove(QChar(0x00A0)).trimmed().toUInt(&ok);
        if (!ok)
            throw std::runtime_error(
                QCoreApplication::translate("stock::TfmImports", "Neplatné číslo: %1")
                    .arg(text)
                    .toStdString());
        // The signed 64-bit type holds the whole range of uint.
        return qlonglong(value);
    }
    case Kind::Moment: return moment(text);
    case Kind::Text: break;
    }
    return text;
}

// A code list whose values compare ignoring case.
class CodeList
{
public:
    // All keys are read once and kept case-folded, so add() can tell known values without a query
    // for each record.
    CodeList(core::db::Connection &connection, QString table, QString key, bool named)
        : m_connection(connection)
        , m_table(std::move(table))
        , m_key(std::move(key))
        , m_named(named)
    {
        QSqlQuery rows = m_connection.exec(u"SELECT "_s + m_key + u" FROM "_s + m_table);
        while (rows.next())
            m_known.insert(rows.value(0).toString().toCaseFolded());
    }
    void add(const QString &value)
    {
        // An empty cell adds nothing, and with "Ocel" known "OCEL" is not inserted either.
        if (value.isEmpty() || m_known.contains(value.toCaseFolded()))
            return;
        // Lists with a name column get the value as both key and name.
        if (m_named)
            m_connection.exec(u"INSERT INTO "_s + m_table + u" ("_s + m_key
                                  + u", Nazev) VALUES (?, ?)"_s,
                              {value, value});
        else
            m_connection.exec(u"INSERT INTO "_s + m_table + u" ("_s + m_key + u") VALUES (?)"_s,
                              {value});
        // Remembered only after the insert went through, so a failed one is not taken for present.
        m_known.insert(value.toCaseFolded());
    }
    // After a rolled back block the list is read again.
    void reload()
    {
        // Values whose inserts were rolled back must be forgotten, or add() would skip them from
        // then on.
        m_known.clear();
        QSqlQuery rows = m_connection.exec(u"SELECT "_s + m_key + u" FROM "_s + m_table);
        while (rows.next())
            m_known.insert(rows.value(0).toString().toCaseFolded());
    }

private:
    core::db::Connection &m_connection;
    QString m_table;
    QString m_key;
    bool m_named;
    QSet<QString> m_known;
};

} // namespace

RavellaFileImport::RavellaFileImport(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

// A file that cannot be opened throws out of importFile(), and then no log entry is written.
RavellaFileImport::Outcome RavellaFileImport::run(const QString &folder)
{
    const Outcome outcome = importFile(QDir(folder).filePath(fileName));
    appendLog(folder, outcome);
    return outcome;
}

RavellaFileImport::Outcome RavellaFileImport::importFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            tr("Soubor %1 nelze otevřít: %2").arg(path, file.errorString()).toStdString());
    // Splitting at the line feed alone and then chopping a carriage return accepts both kinds of
    // line end. A final line break leaves an empty last piece, which the loop skips.
    QStringList lines = core::text::decodeCp1250(file.readAll()).split(u'\n');
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    file.close();

    QStringList fields;
    QStringList placeholders;
    QStringList assignments;
    for (const Column &column : columns) {
        const QString name = QString::fromUtf16(column.field);
        fields << m_connection.dialect().identifier(name);
        placeholders << u"?"_s;
        // The code is the key of the update's WHERE, so it is not assigned: the update has 16
        // assignments and the key as its 17th value.
        if (name != u"KodMat"_s)
            assignments << m_connection.dialect().identifier(name) + u" = ?"_s;
    }
    const QString insert = u"INSERT INTO MatCis ("_s + fields.join(u", "_s) + u") VALUES ("_s
        + placeholders.join(u", "_s) + u")"_s;
    const QString update =
        u"UPDATE MatCis SET "_s + assignments.join(u", "_s) + u" WHERE "_s + materialKey();

    CodeList lists[] = {
        {m_connection, u"Kategorie1"_s, u"Kategorie1"_s, false},
        {m_connection, u"Kategorie2"_s, u"Kategorie2"_s, false},
        {m_connection, u"Kategorie3"_s, u"Kategorie3"_s, false},
        {m_connection, u"CisDruhyMat"_s, u"Druh"_s, true},
        {m_connection, u"CisSkupMat"_s, u"Skupina"_s, true},
    };
    // The columns the code lists take, in the lists' order.
    const int listColumns[] = {8, 9, 10, 3, 4};

    Outcome outcome;
    Counters block;
    std::optional<core::db::SaveScope> scope;
    int inBlock = 0;
    // Closes the block and moves its counts to the outcome; with no open scope it adds zeros. Take
    // 2500 good records and then a bad one: blocks end at 1000 and 2000. If the bad line fails in
    // conversion, the remaining 500 are committed and 2500 count as processed; if it fails in the
    // database, those 500 are rolled back and 2000 remain.
    const auto commit = [&] {
        if (scope) {
            scope->commit();
            scope.reset();
        }
        outcome.counters.processed += block.processed;
        outcome.counters.added += block.added;
        outcome.counters.changed += block.changed;
        block = {};
        inBlock = 0;
    };
    for (int n = 1; n < lines.size(); ++n) {
        const QString &line = lines[n];
        if (line.isEmpty())
            continue;
        QVariantList values;
        try {
            const QStringList cells = line.split(u'\t');
            // A line with too few cells is filled up with empty ones, and cells past the last
            // column are ignored.
            for (int c = 0; c < columnCount; ++c)
                values << converted(c < cells.size() ? cells[c] : QString(), columns[c].kind);
            if (values[0].toString().isEmpty() || values[1].toString().isEmpty())
                throw std::runtime_error(tr("Chybí kód nebo název materiálu.").toStdString());
        } catch (const std::exception &error) {
            // The records before it are whole: they stay.
            commit();
            ++outcome.counters.errors;
            outcome.failure = tr("Řádek %1: %2").arg(n + 1).arg(QString::fromUtf8(error.what()));
            return outcome;
        }
        try {
            // The transaction opens with the first record of a block, so blank lines or a line
            // that fails conversion never open one.
            if (!scope)
                scope.emplace(m_connection);
            const QString code = values[0].toString();
            if (m_connection.scalar(u"SELECT 1 FROM MatCis WHERE "_s + materialKey(), {code})
                    .isValid()) {
                // The update takes its key last, so the code moves from the front to the end; the
                // insert takes the values as they are.
                QVariantList changed = values.mid(1);
                changed << code;
                m_connection.exec(update, changed);
                ++block.changed;
            } else {
                m_connection.exec(insert, values);
                ++block.added;
            }
            for (int l = 0; l < int(std::size(lists)); ++l)
                lists[l].add(values[listColumns[l]].toString());
            ++block.processed;
            // This commit is inside the try block, so a failure in it is handled like a failed
            // record and its block is not counted.
            if (++inBlock == commitEvery)
                commit();
        } catch (const std::exception &error) {
            // The block in progress goes back whole.
            scope.reset();
            block = {};
            for (CodeList &list : lists)
                list.reload();
            ++outcome.counters.errors;
            outcome.failure = tr("Řádek %1: %2").arg(n + 1).arg(QString::fromUtf8(error.what()));
            return outcome;
        }
    }
    // Commits the last block, which is usually shorter than a full one.
    commit();
    return outcome;
}

void RavellaFileImport::appendLog(const QString &folder, const Outcome &outcome) const
{
    QFile log(QDir(folder).filePath(logName));
    // Append mode keeps the entries of earlier runs.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(
            tr("Soubor %1 nelze zapsat: %2").arg(log.fileName(), log.errorString()).toStdString());
    const Counters &c = outcome.counters;
    const QString entry = u"Import skladu RAVELLA "_s + core::data::formatDateTime(m_clock.now())
        + u"\n"_s + u"Chyby: "_s + QString::number(c.errors) + u"\n"_s + u"Zpracováno: "_s
        + QString::number(c.processed) + u"\n"_s + u"Vynecháno: "_s + QString::number(c.skipped)
        + u"\n"_s + u"Přidáno: "_s + QString::number(c.added) + u"\n"_s + u"Změněno: "_s
        + QString::number(c.changed) + u"\n"_s + u"Smazáno: "_s + QString::number(c.deleted)
        + u"\n"_s
        // A stopped run says where.
        + (outcome.failure.isEmpty() ? QString() : outcome.failure + u"\n"_s) + QString(62, u'-')
        + u"\r\n"_s;
    if (log.write(core::text::encodeCp1250(entry)) < 0)
        throw std::runtime_error(log.errorString().toStdString());
}

} // namespace stock::erp
