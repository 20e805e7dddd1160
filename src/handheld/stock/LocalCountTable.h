#pragma once

#include "core/db/Connection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QLocale>

namespace core {
class Prompt;
}

namespace handheld::stock {

// The device's own stock-taking counts: table InvPoriz of the local SQLite
// file "QVX.db", so counting works without a connection. At most one row per
// material; a row lives until its count is written into a stock-taking.
class LocalCountTable
{
    Q_DECLARE_TR_FUNCTIONS(LocalCountTable)

public:
    struct Count
    {
        qint64 id = 0;
        QString sklad;
        QString umisteni;
        QString kodMat;
        double invStav = 0;
        QDateTime zmenaKdy;
        QString zmenaKdo;
        QDateTime datCasZapisu;
        QString pozn;
    };

    // The widths of the typed text columns.
    static constexpr int locationLength = 20;
    static constexpr int noteLength = 6;

    explicit LocalCountTable(QString file);

    const QString &file() const { return m_file; }
    // Opens the file, creating it and its table when missing. Throws DbError.
    void open();

    QList<Count> rows();
    // The store of the first waiting count; empty when none waits.
    QString firstStore();
    // One more piece of a material. A material already counted at another
    // location asks whether to add the piece there; No changes nothing.
    void countPiece(const QString &sklad, const QString &kodMat, const QString &umisteni,
                    const QString &user, const QDateTime &now, core::Prompt &prompt);
    void remove(qint64 id);

    // The cells of a count the stock-taking grid lets the user type over.
    enum class Cell { InvStav, Umisteni, Pozn };
    // Stores a typed cell of a count (a number in the locale's or the C
    // form); a new count is stamped as changed by the user now. A value the table cannot hold changes nothing and
    // answers why; empty when stored.
    QString edit(qint64 id, Cell cell, const QString &text, const QString &user,
                 const QDateTime &now, const QLocale &locale = {});

private:
    QString m_file;
    core::db::Connection m_connection;
};

} // namespace handheld::stock
