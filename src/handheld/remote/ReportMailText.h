#pragma once

#include <QDateTime>
#include <QString>

namespace handheld::remote {

// What a report's mail names of it.
struct ReportMailFields
{
    QString zkratkaHlas;
    QString evidCislo;
    QString nazev;
    QString typHlas;
    QString umisteni;
    QString kdo;
    QDateTime kdy;
    QString naklStredisko;
    QString popis;
};

// The texts of a report event's mail, with the placeholder "[PorHlas]" for
// the number: the body, the long subject and the short one (machine and cost
// centre where the installation says so). The device shows them, the
// service composes its own from the stored report.
struct ReportMailText
{
    QString body;
    QString subjectLong;
    QString subjectShort;

    // suffix: the event's word after the subjects ("PŘEVZATO"), none for a
    // new report.
    static ReportMailText of(const ReportMailFields &fields, const QString &suffix,
                             bool costCentreSubject);
    // The suffix of an event ("NoveHlas", "PrevzetiHlas", "ZmenaTypResHlas").
    static QString suffixOf(const QString &event);
};

} // namespace handheld::remote
