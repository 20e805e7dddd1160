#pragma once

#include <QString>
#include <QVariantMap>

namespace maintenance::planning {

// A plan item (a row of Plan) as the planning engine builds it: dates are
// day values (0 when empty). The copies of the machine's and the kind's
// fields ride along by field name.
struct PlanItem
{
    QString machine;             // EvidCisloStroje
    QString name;                // Nazev
    QString kind;                // DruhUdrzby
    quint32 number = 0;          // PC
    QString kindType;            // TypUdr
    int level = 0;               // Stupen
    int series = 0;              // RadaStup
    QString afterKind;           // DleUdrzby
    quint32 afterNumber = 0;     // DlePC
    double date = 0;             // Datum
    double planned = 0;          // DatumP
    double changed = 0;          // DatumZmena
    double before = 0;           // DatumPuv
    double notice = 0;           // DatumHlasit
    double earliest = 0;         // DatE
    double latest = 0;           // DatO
    bool skipped = false;        // JeVynech
    bool fixedResources = false; // JeFixObs
    QString control;             // RidU
    quint32 report = 0;          // PorHlas
    quint32 toolMovement = 0;    // PorPoh
    // Scheduler event.
    double start = 0;  // DatumStart
    double finish = 0; // DatumFinish
    QString caption;   // Caption
    QVariant eventType;
    QVariant options;
    QVariant labelColour;
    QVariant message;
    // Copies of the machine's and the kind's fields, by plan field name.
    QVariantMap copies;
};

// A planned profession, worker or material row of an item: the item's key
// and, for the renumbering of kept resources, the row itself.
struct ResourceRow
{
    enum class Table { Professions, Workers, Material } table = Table::Professions;
    QString machine;   // IDstroje
    QString kind;      // IDprof
    qint64 number = 0; // ProfPC
    bool fixed = false;
    QVariantMap values; // the other fields
};

// A stop (a row of Zarazky): a date a later occurrence of the kind must
// keep.
struct PlanStop
{
    QString kind;             // IdProf
    int level = 0;            // Stupen, 0 outside the stepped series
    double date = 0;          // Datum
    double earliest = 0;      // DatE
    double latest = 0;        // DatO
    double changed = 0;       // DatumZmena
    double before = 0;        // DatumPuv
    QString byKind;           // IdProfZ
    quint32 byNumber = 0;     // PCZ
    int byLevel = 0;          // StupenZ
    quint32 number = 0;       // PC, 0 until matched
    quint32 formerNumber = 0; // PCPuv, 0 for a dependent stop
    QString control;          // RidU
    quint32 report = 0;       // PorHlas, 0 = empty
    quint32 toolMovement = 0; // PorPoh, 0 = empty
    // Closed without an item: its window lies behind every occurrence left.
    bool lapsed = false;

    bool isOpen() const { return number == 0 && !lapsed; }
    bool operator==(const PlanStop &) const = default;
};

} // namespace maintenance::planning
