/*
 * Creates the tables the report screens use, then fills the code lists with a few fixed rows, so a
 * test can predict what each list offers. The tables have to come before the inserts. Param and
 * CisUisGroup are not among the names passed to makeTables, so both must already exist when this
 * is called.
 */
#include "ReportListsSeed.h"

#include "HandheldServer.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace handheldtest {

void seedReportLists(core::db::Connection &c)
{
    makeTables(c, {u"TypHlas"_s, u"CisTypRes"_s, u"RozbTyp1"_s, u"Pracovnici"_s, u"PracRights"_s,
                   u"CisEwoKdy"_s, u"DokumentyHla"_s, u"Pocketa"_s, u"EWOhlas"_s,
                   u"Typ1"_s, u"FiltrPager"_s, u"SznPager"_s, u"UISgroupH"_s, u"UISgroupR"_s,
                   u"UISposition"_s});
    c.exec(u"INSERT INTO TypHlas (Typ, Nazev, JeEWO) VALUES ('EL', 'Elektro', ?), "
           "('MECH', 'Mechanika', ?), ('EWO', 'Analýza EWO', ?)"_s,
           {false, false, true});
    c.exec(u"INSERT INTO CisTypRes (Typ, Nazev) VALUES ('R1', 'Výměna dílu')"_s);
    c.exec(u"INSERT INTO RozbTyp1 (Typ, Nazev) VALUES ('A', 'Opotřebení')"_s);
    struct Worker
    {
        int number;
        QString surname;
        QString kodProfs;
        bool maintenance;
        bool inactive;
    };
    // Workers 104 to 106 each break one condition: 104 is not in maintenance, 105 is inactive and
    // 106 has no KodProfs. The other three meet them all.
    const QList<Worker> workers{
        {101, u"Novák"_s, u"U1"_s, true, false},  {102, u"Dvořák"_s, u"U2"_s, true, false},
        {103, u"Malý"_s, u"U3"_s, true, false},  {104, u"Bílý"_s, u"V1"_s, false, false},
        {105, u"Starý"_s, u"U5"_s, true, true},   {106, u"Nový"_s, {}, true, false},
    };
    for (const Worker &w : workers)
        c.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs, JePracUdrzby, "
               "JeNeaktivni) VALUES (?, ?, 'Jan', ?, ?, ?)"_s,
               {w.number, w.surname, w.kodProfs, w.maintenance, w.inactive});
    c.exec(u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (102, 1), (103, 4)"_s);
    c.exec(u"INSERT INTO CisEwoKdy (Kdy) VALUES ('Při startu'), ('Za chodu')"_s);
    c.exec(u"INSERT INTO CisUisGroup (Typ, Nazev) VALUES ('Operator', 'XX;Seřídit stroj')"_s);
    // There is no WHERE, so the filter is switched on in every row of Param.
    c.exec(u"UPDATE Param SET JeFiltrPrac = ?"_s, {true});
}

} // namespace handheldtest
