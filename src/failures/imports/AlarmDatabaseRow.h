#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace failures::imports {

// One finished alarm of the customer's alarm database, its columns taken by
// position.
struct AlarmDatabaseRow
{
    qint64 id = 0;
    QString typAlarmu;
    QVariant zamestnanecId;
    QString zamestnanecFn;
    QString zamestnanecLn;
    QVariant popisHlaseni;
    QVariant kymUkonId;
    QString kymUkonFn;
    QString kymUkonLn;
    QVariant popisReseni;
    QDateTime ukonceno;
    QString kymPotvr;
    QDateTime potvrzeno;
    QDateTime vytvoreno;
    QString bnu;
    QVariant chyba;
    QString kymUprav;
    QDateTime upraveno;

    QString zamestnanec() const { return zamestnanecFn + u' ' + zamestnanecLn; }
    QString kymUkon() const { return kymUkonFn + u' ' + kymUkonLn; }

    // Every row of the table, highest ID first. Throws std::runtime_error
    // with the database's text when the table cannot be read.
    static QList<AlarmDatabaseRow> readAll(const QSqlDatabase &database, const QString &table);
};

} // namespace failures::imports
