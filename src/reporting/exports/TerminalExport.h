#pragma once

#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace reporting {

// The files of the mobile warehouse terminal, written into one folder:
// "KARTY.TXT" (stock rows, then the materials without any stock row, store
// "MatCis"), "SKLADY.TXT" (POLSKL "0" for a store with one location),
// "LOKACE.TXT", "LOKACE_POL.TXT", "SKLADNICI.TXT" (each storekeeper once)
// and "PravaSklady.TXT". Values joined by ";", CR LF, code page 1250, dates
// d.m.yyyy, the decimal comma, no header. Each file is written under a
// temporary name and renamed when complete, so the terminal never reads half
// a file.
class TerminalExport
{
public:
    struct Outcome
    {
        QStringList files; // written, in order
        int unwritten = 0; // characters code page 1250 could not hold as they are
    };

    explicit TerminalExport(const core::db::Connection &connection);

    // Throws std::runtime_error naming a file that cannot be written; the
    // files before it stay written.
    Outcome write(const QString &folder) const;

    // A value as the files write it.
    static QString valueText(const QVariant &value);

private:
    const core::db::Connection &m_connection;
};

} // namespace reporting
