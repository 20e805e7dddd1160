#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

namespace core::data {
class TableDataset;
}
namespace core::log {
class VypisLog;
}
namespace core::schema {
struct TableDef;
}

namespace admin::imports {

// "SELECT COUNT(*) ..." of the rows whose field equals the bound value,
// compared as the first index led by that field compares it, so the index
// serves the look-up (a plain comparison would read the whole table).
QString storedCountSql(const core::schema::TableDef &table, const QString &field);

// How one column of a master-data file is read and written.
struct ImportColumn
{
    enum class Kind { Text, Money, Number, Integer, Date };
    enum class WhenEmpty {
        SkipLine,   // the key, and the name where a record needs one
        Keep,       // the new record keeps its default
        WriteEmpty, // written as an empty text
    };
    QString field;
    QString name;            // the column's name on the dialog and in the header
    const char *description; // its description there, untranslated
    Kind kind = Kind::Text;
    WhenEmpty whenEmpty = WhenEmpty::Keep;
};

// The fixed column order of a semicolon file: one header line, positional
// columns without quoting; the first column is the key.
struct CsvLayout
{
    QString fileName; // "ImportS.csv"
    std::vector<ImportColumn> columns;
    // The last column takes the rest of the line, semicolons included; else
    // it ends at the next semicolon.
    bool lastColumnTakesRest = true;
};

// Fills a master table from a semicolon file kept elsewhere (a spreadsheet
// saved as CSV), through the table's shared dataset so its defaults, checks
// and journal run. A line whose key is empty or already stored (earlier lines
// of the same file included) is skipped. A value that does not read, a text
// longer than its field or a record the dataset refuses stops the run at that
// line: the lines before it stay, that line leaves nothing, and the log names
// the line and the column.
class CsvMasterImport
{
    Q_DECLARE_TR_FUNCTIONS(admin::imports::CsvMasterImport)

public:
    enum class Encoding { Cp1250, Utf8 };
    enum class Mode {
        Add,     // new keys only
        Refresh, // existing keys only: their fields updated, nothing added
    };
    struct Result
    {
        int added = 0;
        int updated = 0;
        int stoppedAtLine = 0;   // 0: the whole file was read
        QString stoppedKey = {}; // the key column of the line that stopped the run
        bool opened = true;      // false: the file could not be read
    };
    // Run on the record just added (the dataset stands on it, posted), with
    // the line's texts by column; its writes belong to the line.
    using AfterAdd = std::function<void(const QStringList &columns)>;

    CsvMasterImport(core::data::TableDataset &target, CsvLayout layout, core::log::VypisLog &log);

    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    void setAfterAdd(AfterAdd afterAdd) { m_afterAdd = std::move(afterAdd); }
    void setProgress(std::function<void(int percent)> progress)
    {
        m_progress = std::move(progress);
    }

    Result run(const QString &path, Mode mode = Mode::Add);
    Result runContent(const QByteArray &content, Mode mode = Mode::Add);

    // Files larger than this are refused unread.
    static constexpr qint64 maxFileBytes = 512ll * 1024 * 1024;

private:
    // The line's columns by the layout; a column not followed by ";" is
    // absent (empty), the last one as the layout says.
    QStringList columnsOf(const QString &line) const;
    // Checks and converts every non-empty column; false (logged) on the first
    // that does not read or does not fit.
    bool valuesOf(int lineNumber, const QStringList &columns, std::vector<QVariant> &values) const;
    void write(const QStringList &columns, const std::vector<QVariant> &values, Mode mode);

    core::data::TableDataset &m_target;
    CsvLayout m_layout;
    core::log::VypisLog &m_log;
    Encoding m_encoding = Encoding::Cp1250;
    AfterAdd m_afterAdd;
    std::function<void(int)> m_progress;
};

} // namespace admin::imports
