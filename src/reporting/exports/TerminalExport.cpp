/*
 * Exports stock, stores, locations and storekeepers' rights as text files in code page 1250, with
 * fields parted by semicolons and lines ended by CR LF. write pairs each query with a list of
 * Column descriptions; LineFile turns each row into a line by that list and puts the file in place
 * only at commit. An exception stops the run: the file in progress keeps its earlier content,
 * while those already committed stay new. valueText, the common text form of a value, also serves
 * the failure reports' XML.
 */
#include "reporting/exports/TerminalExport.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/text/CodePage1250.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>

#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

// A column of a file: the query's column, or a fixed text; cut to its width.
struct Column
{
    int source = -1; // the query's column; -1: fixed
    int width = 0;   // 0: as it is
    QString fixed;
    bool storeKind = false; // a store's single-location flag as POLSKL
};

Column from(int source, int width = 0)
{
    return {source, width, {}};
}

Column fixed(const QString &text)
{
    return {-1, 0, text};
}

// "0" for a store that keeps a single location, else "1".
Column storeKind(int source)
{
    return {source, 0, {}, true};
}

class LineFile
{
public:
    explicit LineFile(const QString &path)
        : m_file(path)
        , m_path(path)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write " + path.toStdString());
    }

    // Builds one line from a row, one field per column description, in the order of the list.
    // Characters are counted for the cut before encoding.
    void add(const core::db::ResultRows &row, const std::vector<Column> &columns, int *unwritten)
    {
        QString line;
        for (size_t i = 0; i < columns.size(); ++i) {
            const Column &c = columns[i];
            QString text;
            // Fixed columns are settled first, because their source of -1 must not reach
            // row.value.
            if (c.source < 0)
                text = c.fixed;
            else if (c.storeKind)
                text = row.value(c.source).toBool() ? u"0"_s : u"1"_s;
            else
                text = TerminalExport::valueText(row.value(c.source));
            // With width 40, a text of 45 characters keeps its first 40; shorter ones are not
            // padded.
            if (c.width > 0 && text.size() > c.width)
                text.truncate(c.width);
            if (i > 0)
                line += u';';
            line += text;
        }
        m_buffer += core::text::encodeCp1250(line, unwritten);
        m_buffer += "\r\n";
        // The shift binds before the comparison: past 1,048,576 bytes the buffer goes to the file,
        // so a long table does not gather in memory.
        if (m_buffer.size() > 1 << 20)
            flush();
    }

    void commit()
    {
        // The last lines are still in the buffer and would be missing from the file without this.
        flush();
        if (!m_file.commit())
            throw std::runtime_error("cannot write " + m_path.toStdString());
    }

private:
    void flush()
    {
        // A short write counts as a failure too, and the exception keeps the file from being
        // committed.
        if (m_file.write(m_buffer) != m_buffer.size())
            throw std::runtime_error("cannot write " + m_path.toStdString());
        m_buffer.clear();
    }

    QSaveFile m_file;
    QString m_path;
    QByteArray m_buffer;
};

} // namespace

TerminalExport::TerminalExport(const core::db::Connection &connection)
    : m_connection(connection)
{
}

QString TerminalExport::valueText(const QVariant &value)
{
    // Tested before the type, so a null number gives an empty text and not "0".
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::Double:
    case QMetaType::Float: {
        // Six decimals at most, without trailing zeros; "0" for zero.
        QString text = QString::number(value.toDouble(), 'f', 6);
        // There are always six decimals here, so the point stops the loop and zeros before it
        // survive: "100.000000" becomes "100." and then "100", "12.500000" becomes "12.5" and
        // finally "12,5".
        qsizetype end = text.size();
        while (text.at(end - 1) == u'0')
            --end;
        if (text.at(end - 1) == u'.')
            --end;
        text.truncate(end);
        return text.replace(u'.', u',');
    }
    case QMetaType::QDate: return value.toDate().toString(u"d.M.yyyy"_s);
    // Hours have no leading zero, minutes and seconds do: 7:05:09.
    case QMetaType::QDateTime: return value.toDateTime().toString(u"d.M.yyyy H:mm:ss"_s);
    default: return value.toString();
    }
}

TerminalExport::Outcome TerminalExport::write(const QString &folder) const
{
    Outcome outcome;
    const QDir dir(folder);
    // Kept apart from single because one file can take several queries. All of them hand on the
    // same unwritten counter.
    const auto run = [&](LineFile &file, const QString &sql, const std::vector<Column> &columns) {
        auto rows = m_connection.select(sql);
        while (rows->next())
            file.add(*rows, columns, &outcome.unwritten);
    };
    const auto single = [&](const QString &name, const QString &sql,
                            const std::vector<Column> &columns) {
        LineFile file(dir.filePath(name));
        run(file, sql, columns);
        file.commit();
        // Reached only after the commit, so the list names finished files only.
        outcome.files << name;
    };

    {
        // The stock rows, then the catalogue's materials that have none (the
        // stock's codes read once, not searched again for each material: a
        // NOT IN over a million codes outgrows PostgreSQL's hashed subquery,
        // a NOT EXISTS finds no index of SQLite's in the codes' collation).
        LineFile cards(dir.filePath(u"KARTY.TXT"_s));
        // The code fills the first two fields, and the left join keeps stock whose material is not
        // in the catalogue, with the name blank. This list and the next must yield the same ten
        // fields, since both write to one file.
        run(cards,
            u"SELECT s.KodMat, m.NazevMat, m.Jednotka, s.Mnozstvi, s.CisSklad, m.Specifikace, "
            u"m.JinyKodMat FROM SkladStav s LEFT JOIN MatCis m ON m.KodMat = s.KodMat "
            u"ORDER BY s.KodMat, s.CisSklad"_s,
            {from(0, 40), from(0, 40), fixed(u"1"_s), from(1, 100), from(2, 10), fixed(u"1"_s),
             from(3), from(4, 10), from(5, 50), from(6, 40)});
        // The null test keeps just the materials without a stock row. "MatCis" stands in the
        // eighth field, where stock rows have their store number.
        run(cards,
            u"SELECT m.KodMat, m.NazevMat, m.Jednotka, m.Mnozstvi, m.Specifikace, m.JinyKodMat "
            u"FROM MatCis m LEFT JOIN (SELECT DISTINCT KodMat FROM SkladStav) s "
            u"ON s.KodMat = m.KodMat WHERE s.KodMat IS NULL "
            u"ORDER BY m.KodMat"_s,
            {from(0, 40), from(0, 40), fixed(u"1"_s), from(1, 100), from(2, 10), fixed(u"1"_s),
             from(3), fixed(u"MatCis"_s), from(4, 50), from(5, 40)});
        cards.commit();
        outcome.files << u"KARTY.TXT"_s;
    }
    single(u"SKLADY.TXT"_s,
           u"SELECT Cislo, Nazev, JednaLokaceCisSkl FROM CisSklad ORDER BY Cislo"_s,
           {from(0, 10), from(1, 100), storeKind(2)});
    single(u"LOKACE.TXT"_s, u"SELECT Kod, Nazev, Sklad FROM CisSklUmist ORDER BY Sklad, Kod"_s,
           {from(0), from(1, 100), from(2, 10)});
    // Six query columns make nine fields: the code goes out twice, and the empty fixed text holds
    // the sixth place so that later fields do not move.
    single(u"LOKACE_POL.TXT"_s,
           u"SELECT u.CisSklad, u.Umisteni, u.KodMat, m.NazevMat, m.Jednotka, u.Mnozstvi "
           u"FROM SkladStavUmist u LEFT JOIN MatCis m ON m.KodMat = u.KodMat "
           u"ORDER BY u.KodMat, u.CisSklad, u.Umisteni"_s,
           {from(0, 10), from(1), from(2, 40), from(2, 40), from(3, 100), fixed({}), from(4, 10),
            fixed(u"1"_s), from(5)});
    // Each storekeeper once, however many stores he keeps.
    single(u"SKLADNICI.TXT"_s,
           u"SELECT r.KodUIS, MIN(u.CELEJMENO) FROM SkladRights r "
           u"LEFT JOIN Uis u ON u.KodUIS = r.KodUIS GROUP BY r.KodUIS ORDER BY r.KodUIS"_s,
           {from(0), from(1, 30)});
    // One line for each right, so a storekeeper with three stores has three lines here and one in
    // SKLADNICI.TXT.
    single(u"PravaSklady.TXT"_s,
           u"SELECT KodUIS, CisSklad FROM SkladRights ORDER BY KodUIS, CisSklad"_s,
           {from(0), from(1)});
    return outcome;
}

} // namespace reporting
