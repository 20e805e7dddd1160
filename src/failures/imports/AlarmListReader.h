#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace failures::imports {

// One line of the ERP alarm file: eight columns, as they stand in the file.
struct AlarmListLine
{
    enum Column { IDalarmu, EvidCislo, TypHlas, Kdo, Kdy, JeStop, Popis, PripojenK, Count };

    std::array<QString, Count> columns;
    QString text; // the whole line, how the import recognises a line it applied

    const QString &operator[](Column column) const { return columns[column]; }
};

// Splits the alarm file ("Alarmy.txt"): code page 1250, one alarm per line,
// no header. Each of the first seven columns is taken only when a ";" follows
// it; the eighth keeps the rest of the line, further ";" included. Nothing is
// trimmed, missing columns stay empty.
class AlarmListReader
{
public:
    static AlarmListLine splitLine(const QString &line);
    static QList<AlarmListLine> read(QByteArrayView bytes);
    static QStringList titles();
};

} // namespace failures::imports
