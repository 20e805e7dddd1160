/*
 * Imports locations from a semicolon-separated text file into the Umisteni table. readLines()
 * turns the file into decoded lines, parse() checks them and drops codes already stored, and run()
 * inserts the remaining rows and then links them to their parents. Checking is finished before the
 * first write, so a faulty line stops the import with the table untouched. Errors carry the number
 * of the line in the file, or 0 when they concern the file as a whole.
 */
#include "machines/codetrees/LocationImport.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/text/CodePage1250.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

namespace machines::codetrees {

namespace {

// The limits count QString characters; parse() refuses longer texts and does not cut them.
constexpr int codeSize = 25;
constexpr int nameSize = 100;

} // namespace

LocationImport::Error::Error(int line, const QString &text)
    : std::runtime_error(text.toStdString())
    , m_line(line)
    , m_text(text)
{
}

// The file is opened without text translation, so line ends of both kinds are handled here. An
// empty file gives an empty list.
QStringList LocationImport::readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(0, tr("Soubor %1 nelze otevřít: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll() returns what it could read and does not report a failure itself, so the error
    // state has to be asked.
    if (file.error() != QFileDevice::NoError)
        throw Error(0, tr("Soubor %1 nelze přečíst: %2").arg(path, file.errorString()));
    // A NUL byte is no text: decoding would cut or smuggle the codes.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        const int number = int(bytes.left(nul).count('\n')) + 1;
        throw Error(number, tr("Řádek %1 obsahuje nulový znak, soubor není text.").arg(number));
    }
    // Without this "a\nb\n" would split into three lines, the last one empty. Only one final line
    // feed is removed.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    QStringList lines;
    if (bytes.isEmpty())
        return lines;
    for (QByteArray &line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(core::text::decodeCp1250(line));
    }
    return lines;
}

// The codes in known are those already in the table. Codes are compared exactly as written, with
// no trimming or case folding.
QList<LocationImport::Row> LocationImport::parse(const QStringList &lines, const QStringList &known)
{
    const QSet<QString> stored(known.cbegin(), known.cend());
    QHash<QString, int> imported; // code -> index in rows
    QList<int> numbers;
    QList<Row> rows;
    bool anyRead = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int number = i + 1;
        if (line.trimmed().isEmpty())
            continue;
        // Only the first two semicolons separate: "A;B;C;D" splits into "A", "B" and "C;D", so the
        // last part may contain more of them.
        const qsizetype first = line.indexOf(u';');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u';', first + 1);
        if (second < 0)
            throw Error(number,
                        tr("Řádek %1 nemá kód nadřízeného místa, kód a název oddělené "
                           "středníkem.")
                            .arg(number));
        // Set before the skip below, so a file whose locations are all stored already gives an
        // empty result and not an error.
        anyRead = true;
        Row row{line.left(first), line.mid(first + 1, second - first - 1), line.mid(second + 1)};
        // Stored codes are skipped before the other checks, so a missing or overlong name on such
        // a line does not stop the import.
        if (row.code.isEmpty() || stored.contains(row.code))
            continue;
        if (row.parent.isEmpty())
            throw Error(number, tr("Řádek %1 nemá kód nadřízeného místa.").arg(number));
        if (row.name.isEmpty())
            throw Error(number, tr("Řádek %1 nemá název.").arg(number));
        if (row.code.size() > codeSize || row.parent.size() > codeSize)
            throw Error(number,
                        tr("Řádek %1: kód je delší než %2 znaků.").arg(number).arg(codeSize));
        if (row.name.size() > nameSize)
            throw Error(number,
                        tr("Řádek %1: název je delší než %2 znaků.").arg(number).arg(nameSize));
        if (imported.contains(row.code))
            throw Error(number,
                        tr("Řádek %1: kód %2 je v souboru dvakrát.").arg(number).arg(row.code));
        // The index is where the row is about to be placed; the parent walk below uses it to get
        // from a code to its row.
        imported.insert(row.code, int(rows.size()));
        numbers.append(number);
        rows.append(std::move(row));
    }
    if (!anyRead)
        throw Error(0, tr("Soubor neobsahuje žádný řádek s místem."));
    // Parents among the imported rows must end at a stored or unknown code;
    // a ring would leave its locations under none of the tree's roots.
    QList<int> state(rows.size(), 0); // 0 unseen, 1 on the current walk, 2 ends well
    // Follows parents from each row until the walk leaves the file or meets a row already settled.
    // If row 0 points to 1, 1 to 2, and 2 to a code outside the file, all three end well. If 1
    // points back to 0, the walk meets state 1 again and throws. Settled rows are not walked
    // twice.
    for (int start = 0; start < rows.size(); ++start) {
        QList<int> walk;
        int at = start;
        while (at >= 0 && state[at] == 0) {
            state[at] = 1;
            walk.append(at);
            at = imported.value(rows[at].parent, -1);
        }
        if (at >= 0 && state[at] == 1)
            throw Error(numbers[at],
                        tr("Řádek %1: místo %2 je samo sobě nadřízeným přes "
                           "řádky souboru.")
                            .arg(numbers[at])
                            .arg(rows[at].code));
        for (int done : walk)
            state[done] = 2;
    }
    return rows;
}

LocationImport::LocationImport(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Returns the number of locations inserted, which leaves out lines skipped by parse().
int LocationImport::run(const QStringList &lines, const std::function<void(int, int)> &progress)
{
    QHash<QString, qint64> ids;
    {
        const auto stored = m_connection.select(u"SELECT Kod, Bod_ID FROM Umisteni"_s);
        while (stored->next())
            ids.insert(stored->value(0).toString(), stored->value(1).toLongLong());
    }
    const QList<Row> rows = parse(lines, ids.keys());
    core::db::SaveScope scope(m_connection);
    // Each row is reported twice, once when inserted and once when linked: 3 rows count up to 6.
    const int total = int(rows.size()) * 2;
    int done = 0;
    // All rows go in before any parent is set, because a line may name a parent that appears only
    // further down the file.
    for (const Row &row : rows) {
        m_connection.exec(u"INSERT INTO Umisteni (Kod, Nazev) VALUES (?, ?)"_s,
                          {row.code, row.name});
        if (progress)
            progress(++done, total);
    }
    {
        // Read again to learn the keys of the rows just inserted; the older codes are in the map
        // already.
        const auto stored = m_connection.select(u"SELECT Kod, Bod_ID FROM Umisteni"_s);
        while (stored->next())
            ids.insert(stored->value(0).toString(), stored->value(1).toLongLong());
    }
    // By now the map covers stored and imported codes alike, so a parent may come from either.
    for (const Row &row : rows) {
        // An unknown parent leaves the location at the top level.
        const qint64 parent = ids.value(row.parent, 0);
        m_connection.exec(u"UPDATE Umisteni SET BodParent_ID = ? WHERE Bod_ID = ?"_s,
                          {parent, ids.value(row.code)});
        if (progress)
            progress(++done, total);
    }
    // An exception from a statement or from the progress callback leaves before this point, and
    // the inserts and links are not committed.
    scope.commit();
    return int(rows.size());
}

} // namespace machines::codetrees
