/*
 * Turns a dBASE file into checked records using shapelib's DBF calls. Each row not marked as
 * deleted ends either in the records or as one line in the problems, so a bad row does not stop
 * the rest. Only a file that cannot be opened or has too few fields throws.
 */
#include "failures/imports/AlarmFileReader.h"

#include "core/text/CodePage1250.h"

#include <QCoreApplication>
#include <QFile>

#include <shapefil.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures::imports {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("failures::imports::AlarmFileReader", source);
}

struct DbfClose
{
    void operator()(DBFInfo *handle) const { DBFClose(handle); }
};

} // namespace

AlarmFileReader::Result AlarmFileReader::read(const QString &path)
{
    // The smart pointer also closes the handle when the field count check below throws.
    std::unique_ptr<DBFInfo, DbfClose> dbf(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!dbf || DBFGetFieldCount(dbf.get()) < fieldCount)
        throw std::runtime_error(
            text("Soubor %1 nelze číst jako tabulku dBASE.").arg(path).toStdString());
    Result result;
    const int count = DBFGetRecordCount(dbf.get());
    for (int row = 0; row < count; ++row) {
        if (DBFIsRecordDeleted(dbf.get(), row))
            continue;
        // The library hands out a buffer it reuses for its next read, so the value is decoded into
        // its own QString at once.
        auto field = [&](int position) -> QString {
            if (DBFIsAttributeNULL(dbf.get(), row, position))
                return {};
            return core::text::decodeCp1250(DBFReadStringAttribute(dbf.get(), row, position))
                .trimmed();
        };
        QStringList tooLong;
        // The widths of the staging table's fields.
        auto fitted = [&](int position, int width) {
            // The width is compared after trimming and in characters. A longer value is not cut;
            // its zero-based position is noted and the record is rejected below.
            QString value = field(position);
            if (value.size() > width)
                tooLong.append(QString::number(position));
            return value;
        };
        AlarmFileRecord record;
        bool numberOk = false;
        record.alarm = field(0).toUInt(&numberOk);
        // A time without its leading zeros is padded on the left: "73005" becomes "073005",
        // 07:30:05, and an empty field becomes midnight.
        const QString time = field(2).rightJustified(6, u'0');
        record.kdy = QDateTime(QDate::fromString(field(1), u"yyyyMMdd"_s),
                               QTime::fromString(time, u"HHmmss"_s));
        record.kdo = fitted(3, 15);
        if (const QString tool = fitted(4, 15); !tool.isEmpty()) {
            record.evidCislo = tool;
            record.jeNastroj = true;
        }
        if (const QString machine = fitted(5, 15); !machine.isEmpty())
            record.evidCislo = machine;
        record.rozbTyp1 = fitted(6, 7);
        record.zkrHlasSkup = fitted(7, 40);
        record.zkratka = fitted(8, 40);
        record.poznamka1 = field(9);
        record.poznamka2 = field(10);
        record.typHlas = fitted(11, 7);
        record.doba = field(12).toInt();
        record.cetnost = field(13).toInt();
        record.vyrizeno = field(14) == u"A"_s;
        // The unreadable number comes first because the other message names the alarm by it. The
        // row given here is one-based and counts deleted rows too.
        if (!numberOk || !record.kdy.isValid())
            result.problems.append(
                text("Záznam %1: číslo alarmu nebo datum a čas nelze přečíst.").arg(row + 1));
        else if (!tooLong.isEmpty())
            result.problems.append(text("Alarm %1: pole %2 je delší, než se vejde.")
                                       .arg(record.alarm)
                                       .arg(tooLong.join(u", "_s)));
        else
            result.records.append(record);
    }
    return result;
}

} // namespace failures::imports
