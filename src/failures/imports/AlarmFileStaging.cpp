/*
 * Brings alarms in by two separate steps. The first copies the file's records into HlasImpRuc
 * under the given KodUIS and then removes the file; the second turns one such line into a row of
 * Hlaseni and deletes the line. The pair KodUIS and IDalarm ties the steps together. A report with
 * the same alarm number stops both of them, whoever staged the line.
 */
#include "failures/imports/AlarmFileStaging.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "failures/imports/AlarmFileReader.h"
#include "failures/sync/OutsideReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace failures::imports {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("failures::imports::AlarmFileStaging", source);
}

} // namespace

AlarmFileStaging::AlarmFileStaging(core::db::Connection &connection)
    : m_connection(connection)
{
}

AlarmFileStaging::Outcome AlarmFileStaging::stage(const QString &folder, int kodUis)
{
    Outcome outcome;
    const QString path = QDir(folder).filePath(fileName);
    // The blank folder is tested on its own because an empty QDir path means the current
    // directory, where a file of that name could be picked up by mistake.
    if (folder.trimmed().isEmpty() || !QFile::exists(path)) {
        outcome.missing = true;
        return outcome;
    }
    // The whole file is parsed before the transaction opens, so a file that throws here has
    // touched nothing in the database.
    AlarmFileReader::Result read = AlarmFileReader::read(path);
    outcome.problems = read.problems;
    core::db::SaveScope scope(m_connection);
    qsizetype number = 0;
    for (const AlarmFileRecord &record : std::as_const(read.records)) {
        // The count goes up before the division, and skipped records count too: three records
        // report 33, 67 and 100.
        if (progress)
            progress(int(std::lround(double(++number) * 100.0 / double(read.records.size()))));
        // Staged lines are looked up for this KodUIS alone, so another user may hold the same
        // alarm. A number repeated within the file is caught here as well, since the first
        // record's insert is already visible on this connection; the second one counts as skipped.
        const bool staged = m_connection
                                .scalar(u"SELECT COUNT(*) FROM HlasImpRuc WHERE KodUIS = ? AND "
                                        u"IDalarm = ?"_s,
                                        {kodUis, record.alarm})
                                .toInt()
            > 0;
        const bool reported =
            m_connection
                .scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = ?"_s, {record.alarm})
                .toInt()
            > 0;
        if (staged || reported) {
            ++outcome.skipped;
            continue;
        }
        // Only the two remarks turn into NULL when empty; the other texts are bound as they were
        // read.
        m_connection.exec(
            u"INSERT INTO HlasImpRuc (KodUIS, IDalarm, Kdy, Kdo, EvidCislo, JeNastroj, RozbTyp1, "
            u"ZkrHlasSkup, Zkratka, Poznamka1, Poznamka2, TypHlas, Doba, Cetnost, Vyrizeno) "
            u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {kodUis, record.alarm, record.kdy, record.kdo, record.evidCislo, record.jeNastroj,
             record.rozbTyp1, record.zkrHlasSkup, record.zkratka,
             record.poznamka1.isEmpty() ? QVariant() : QVariant(record.poznamka1),
             record.poznamka2.isEmpty() ? QVariant() : QVariant(record.poznamka2), record.typHlas,
             record.doba, record.cetnost, record.vyrizeno});
        ++outcome.staged;
    }
    // The commit must come before the removal. If the program stops between the two, the file is
    // still there and its staged records are skipped next time; the other way round they would be
    // lost. A failed removal is therefore only flagged, not thrown.
    scope.commit();
    outcome.deleteFailed = !QFile::remove(path);
    return outcome;
}

// The lookups and checks all run before the transaction opens, so when one of them throws, the
// staged line stays and can be tried again.
qint64 AlarmFileStaging::importLine(int kodUis, quint32 alarm, const QDateTime &now)
{
    QSqlQuery line = m_connection.exec(
        u"SELECT Kdy, Kdo, EvidCislo, PuvEvidCislo, RozbTyp1, ZkrHlasSkup, Zkratka, Poznamka1, "
        u"Poznamka2, TypHlas, Doba, Cetnost, Vyrizeno FROM HlasImpRuc WHERE KodUIS = ? AND "
        u"IDalarm = ?"_s,
        {kodUis, alarm});
    if (!line.next())
        throw core::data::DatasetError(text("Řádek importu již neexistuje."));
    const QDateTime kdy = line.value(0).toDateTime();
    const QString machine = line.value(2).toString();
    const QString original = line.value(3).toString();
    const QString zkratka = line.value(6).toString();
    const int doba = line.value(10).toInt();
    const int cetnost = line.value(11).toInt();
    const bool resolved = line.value(12).toBool();
    QVariantMap fields;
    fields.insert(u"IDalarmu"_s, alarm);
    fields.insert(u"Kdy"_s, kdy);
    fields.insert(u"ProstojOd"_s, now);
    fields.insert(u"Kdo"_s, line.value(1));
    fields.insert(u"RozbTyp1"_s, line.value(4));
    // Staging accepts up to 40 characters here, so the text may be cut to 30; Popis below carries
    // it whole.
    fields.insert(u"ZkratkaHlas"_s, zkratka.left(30));
    fields.insert(u"TypHlas"_s, line.value(9));
    fields.insert(u"RozbTyp2"_s, QString::number(doba).left(7));
    fields.insert(u"RozbTyp3"_s, QString::number(cetnost).left(15));
    QString popis = u"IDalarm : "_s + QString::number(alarm) + u"\nKdy import : "_s
        + now.toString(u"dd.MM.yyyy HH:mm:ss"_s);
    if (!original.isEmpty())
        popis += u"\nPuvEvidCislo : "_s + original;
    popis += u"\nZkrHlasSkup : "_s + line.value(5).toString();
    popis += u"\nZkratka : "_s + zkratka;
    popis += u"\nPoznamka1 : \n"_s + line.value(7).toString();
    popis += u"\nPoznamka2 : \n"_s + line.value(8).toString();
    popis += u"\nDoba : "_s + QString::number(doba);
    popis += u"\nCetnost : "_s + QString::number(cetnost);
    fields.insert(u"Popis"_s, popis);
    if (resolved) {
        // The end is the start plus Doba in minutes: 90 minutes from 08:00 give 09:30 and 1.5
        // hours. The cast to 64 bits comes before the multiplication, so a large Doba cannot
        // overflow an int.
        const QDateTime done = kdy.addSecs(qint64(doba) * 60);
        const double hours = double(kdy.secsTo(done)) / 3600.0;
        fields.insert(u"KdyVyr"_s, done);
        fields.insert(u"Vyrizeno"_s, true);
        fields.insert(u"Dat1Reakce"_s, done);
        fields.insert(u"DobaStart"_s, hours);
        fields.insert(u"ReDoba"_s, hours);
    }
    // Releases the query before further statements run on the connection; its values can no longer
    // be read after this.
    line.finish();

    if (m_connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE EvidCislo = ?"_s, {machine}).toInt()
        == 0)
        throw core::data::DatasetError(text("Stroj neexistuje!"));
    // MIN over no rows is NULL, which means no report yet. With several reports, the message names
    // the lowest number.
    const QVariant existing =
        m_connection.scalar(u"SELECT MIN(PorHlas) FROM Hlaseni WHERE IDalarmu = ?"_s, {alarm});
    if (!existing.isNull())
        throw core::data::DatasetError(
            text("Alarm č. %1 již má hlášení č. %2.").arg(alarm).arg(existing.toLongLong()));

    core::db::SaveScope scope(m_connection);
    const qint64 report = sync::insertOutsideReport(m_connection, machine, fields);
    m_connection.exec(u"DELETE FROM HlasImpRuc WHERE KodUIS = ? AND IDalarm = ?"_s,
                      {kodUis, alarm});
    scope.commit();
    return report;
}

} // namespace failures::imports
