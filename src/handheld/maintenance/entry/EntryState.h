#pragma once

#include "handheld/maintenance/entry/EntryItem.h"

#include "core/services/Money.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <array>
#include <optional>

namespace handheld::maintenance {

// One task of the entry (memUkonyUdrzby): copied from the kind's template,
// answered on the screen.
struct EntryTask
{
    QString idProf;
    QString kodUkon;
    QString nazevUkon;
    QString format; // "Boolean", "Num", "String40", "Date" or "Memo"
    std::optional<double> hNum;
    bool hBool = false;
    QDate hDate;
    QString hStr40;
    QString hMemo;
    QString pozn;
    bool foto = false;
    std::optional<double> realMin; // set when the task is ended with the timer
    double planMin = 0;

    // The answer of the row's own Format is given (a row of another Format
    // has none to give and counts as answered).
    bool answered() const;
};

// One material of the entry (memUdrzbyMat).
struct EntryMaterialRow
{
    QString kodMat;
    QString nazevMat;
    double mnozstvi = 0;
    core::services::Money cenaMJ;
};

// A chosen worker of the entry: the combo's item and what its choice read.
// His hourly rate stays on the server, where the save reads it.
struct EntryWorker
{
    QString item; // "[OsobniCislo] Prijmeni Jmeno"; empty = none chosen
    QString kodProfs;
    QString aktTeam;
};

// Everything typed into the repair and prevention entry, handed whole to the
// save. Dates and times are missing while invalid.
struct EntryState
{
    enum class Mode { Repair, Prevention };
    // What the save does to the linked report (ComboBoxHlasOpr).
    enum class ReportAction { Resolve = 0, Postpone = 1 };

    QString evidCislo;
    QString nazev;
    Mode mode = Mode::Repair;
    bool multiDay = false;             // cbVicedenni
    bool multiDayContinuation = false; // cbVicedenni checked and disabled
    bool multiDayEnd = false;          // cbVicedenniKonec (shown with the continuation)

    QString druhOpravy;     // the machine's kind accepted for a repair
    QString implOsOpr;      // the user's own repair kind
    QString planDruhUdrzby; // the plan row of a prevention
    int planPC = 0;

    QString porHlas; // the linked report, empty = none
    ReportAction reportAction = ReportAction::Resolve;
    QDateTime kdyHlas;

    QDate odDate;
    QTime odTime;
    QDate doDate;
    QTime doTime;

    QString typProstoje; // the chosen item "[Typ] Nazev", empty = none
    QDate prostojOd;
    QTime prostojCasOd;
    QDate prostojDo;
    QTime prostojCasDo;

    std::array<EntryWorker, 3> workers;
    std::array<QString, 6> repairTypes; // the chosen items "[code] name"
    QString note;

    QList<EntryTask> tasks;
    QList<EntryMaterialRow> material;

    int signaturePoints = 0; // points drawn on the signature pad
    QString signatureFile;   // "PodpisPocketa.png" when signed
    QImage signature;        // the drawn signature the save stores (PodpisImage)
    QString podpisUIS;       // the signer's name where a signature names him
    bool voiceRecording = false;
    std::array<QString, 2> photos; // the files of photos 1 and 2, empty = none
    QString voiceFile;             // the recorded voice note, empty = none
    // On the server: the photos and voice note the device sent for this save.
    QList<EntryItem> items;

    // Automatic issue: the store the choice panel set.
    QString sklad;
    QString druhPohybuVydej;

    // The kind the entry is recorded under: the plan row's for a prevention,
    // else the machine's accepted kind, else the user's own.
    QString kind() const;
};

} // namespace handheld::maintenance
