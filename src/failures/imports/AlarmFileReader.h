#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace failures::imports {

// One record of the alarm system's dBASE file, its fields taken by position.
struct AlarmFileRecord
{
    quint32 alarm = 0;
    QDateTime kdy;
    QString kdo;
    QString evidCislo;
    bool jeNastroj = false; // the number is a tool's (position 4)
    QString rozbTyp1;
    QString zkrHlasSkup;
    QString zkratka;
    QString poznamka1;
    QString poznamka2;
    QString typHlas;
    int doba = 0;
    int cetnost = 0;
    bool vyrizeno = false;
};

// Reads "QvxHlas.dbf": fifteen fields by position (alarm, date, time as
// hhmmss, who, tool, machine, analysis type, group, abbreviation, two
// remarks, report type, minutes, frequency, "A" when resolved). Texts are
// code page 1250. A record whose value does not fit the staging table is
// left out and named in problems.
class AlarmFileReader
{
public:
    struct Result
    {
        QList<AlarmFileRecord> records;
        QStringList problems;
    };

    static constexpr int fieldCount = 15;

    // Throws std::runtime_error when the file cannot be opened as a dBASE
    // table of at least fifteen fields.
    static Result read(const QString &path);
};

} // namespace failures::imports
