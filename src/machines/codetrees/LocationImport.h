#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace core::db {
class Connection;
}

namespace machines::codetrees {

// The import of a location tree from a text file: a header line, then one
// location a line as "parent;code;name" (the name is the rest of the line,
// further ";" included). A code already among the locations is skipped; a
// parent that is neither stored nor imported puts the location at the top
// level. Any bad line (a NUL byte, parents in a ring) or a file without one
// readable line stops the import with nothing imported: the whole file is
// one transaction.
class LocationImport
{
    Q_DECLARE_TR_FUNCTIONS(machines::codetrees::LocationImport)

public:
    struct Row
    {
        QString parent;
        QString code;
        QString name;
    };
    class Error : public std::runtime_error
    {
    public:
        Error(int line, const QString &text);
        int line() const { return m_line; }
        const QString &text() const { return m_text; }

    private:
        int m_line;
        QString m_text;
    };

    // The file's lines as the launcher's text files are read: code page
    // 1250, CR LF or LF. Throws Error (line 0) when it cannot be read.
    static QStringList readLines(const QString &path);
    // The rows of the lines (the first is the header), without those whose
    // code is empty or already known. Throws Error naming the first bad line.
    static QList<Row> parse(const QStringList &lines, const QStringList &known);

    explicit LocationImport(core::db::Connection &connection);
    // Imports the lines; returns how many locations were added.
    // progress(done, total) is called per stored row.
    int run(const QStringList &lines, const std::function<void(int, int)> &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace machines::codetrees
