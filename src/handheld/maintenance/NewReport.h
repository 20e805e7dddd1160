#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace handheld::remote {
class RemoteRows;
}

namespace handheld::maintenance {

// The machine values a new report copies from the current row of the
// machine list.
struct ReportMachine
{
    QString evidCislo;
    QString nazev;
    QString bodOdstavky;
    QString naklStredisko;
    QString umisteni;
    QString typ1, typ2, typ3, typ4;
    quint32 zodOsobaStroj = 0;
    quint32 zodOsobaSafety = 0;
};

// The EWO analysis form of the one installation that shows it.
struct EwoEntries
{
    QString ana1, ana2, ana3, ana4, ana5, ana6;
};

// What the new-report screen hands to its save: the entries as the user
// left them, the machine they belong to and the attached files.
struct NewReport
{
    ReportMachine machine;
    QString typHlas;                 // code of the chosen type; empty: none
    QString popis;
    std::optional<QDate> odstavenOdDate;
    std::optional<QTime> odstavenOdTime;
    QString rozbTyp1;                // code; empty: none
    QString typRes;                  // code; empty: none
    std::optional<quint32> zodOsoba; // personal number of the chosen person
    QString photo1;                  // full paths; empty: no picture
    QString photo2;
    QString voiceFile;               // empty: no voice note
    std::optional<EwoEntries> ewo;   // set only while the EWO panel is shown

    bool hasDocuments() const;
};

// The machine values of a row of the machine list (tblStroje, tblStrojeKod).
ReportMachine reportMachine(const remote::RemoteRows &rows, int row);

// The report's abbreviation: its first line, cut at 30 characters.
QString zkratkaHlas(const QString &popis);

// A document row's FileName: the file's own name, cut to the column's 25
// characters with its extension kept.
QString documentFileName(const QString &path);

// The downtime start, written only when both date and time are given.
std::optional<QDateTime> prostojOd(const std::optional<QDate> &date, const std::optional<QTime> &time);

} // namespace handheld::maintenance
