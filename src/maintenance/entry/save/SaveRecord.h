#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace maintenance::entry {

// The values of the record being saved (TDM::fftUdrzbyAll) that the save
// steps read, taken once after the record is posted.
struct SaveRecord
{
    QString machine; // EvidCisloStroje
    QString kind;    // DruhUdrzby
    int pc = 0;      // ProfPC
    QString type;    // TypUdr
    QString control; // RidU
    int level = 0;   // Stupen
    int series = 0;  // RadaStup
    QDateTime date;  // Datum
    QTime start;     // Zacatek
    QDateTime endDay;
    QTime end;
    QDateTime downtimeEndDay; // DatKonecP
    QTime downtimeEnd;        // KonecP
    QDateTime planned;        // DatumPlan
    QVariant diagnostics;     // StavDg
    QString job;              // CisZak

    static SaveRecord read(const core::data::Dataset &record);

    bool isRepair() const { return type == QLatin1String("Oprava"); }
    bool isCalendarDriven() const { return control == QLatin1String("KAL"); }
    // CisPracPri: the record's key as one text.
    QString reference() const;
};

} // namespace maintenance::entry
