#pragma once

#include <QString>

namespace maintenance::archive {

// How the archive's prints reach the shared print state: the name the print
// dialog knows the archive list by, the dialog's archive route ("OK" with its
// period "vše" / "od-do") and the filter line the lists print, which one
// archive print borrows and hands back on every way out, errors included, so
// the live register's next print reads its own state again.
class ArchivePrintRoutes
{
public:
    static inline const QString dataset = QStringLiteral("DMarchiv.fftUdrzbyA");
    static inline const QString periodAction = QStringLiteral("btnUdrzbyA");

    // The filter line holds the archive's filter description until this
    // goes; then what it held before.
    class BorrowedFilterLine
    {
    public:
        BorrowedFilterLine(QString &line, const QString &description);
        ~BorrowedFilterLine();
        BorrowedFilterLine(const BorrowedFilterLine &) = delete;
        BorrowedFilterLine &operator=(const BorrowedFilterLine &) = delete;

    private:
        QString &m_line;
        QString m_kept;
    };
};

} // namespace maintenance::archive
