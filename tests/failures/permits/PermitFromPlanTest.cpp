/*
 * Writes permits from maintenance plan rows through PermitFromPlan::save and reads the stored rows
 * back with plain SQL. The fixture seeds five plan rows, three of them free, and the tests choose
 * which of these to pass. Together they cover a full write, a partial write that passes over taken
 * rows, and a refusal that leaves the tables empty. Report numbers come from the returned Written
 * value, which ties each report to its plan row and permit.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "failures/permits/PermitFromPlan.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using failures::permits::PermitFromPlan;

namespace {

// Plan rows of kind "M1" (2 hours, "Mazání") on L-01, L-02 and L-03, free
// to write; L-04 already has report 90, L-05 is skipped. Worker 7. The
// reports made for prevention are of type "PREV".
class PermitFromPlanTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base ends just the base's own function, so it has to be
        // asked for here before any table is made.
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::makeTables(db(),
                                {u"Hlaseni"_s, u"PovolenkyHlas"_s, u"PovolenkyHlasJou"_s,
                                 u"PovolenkyHlasPrac"_s, u"PovolenkyHlasPartneri"_s,
                                 u"Pracovnici"_s, u"Partneri"_s, u"Plan"_s, u"StupneUdrzby"_s,
                                 u"Param"_s});
        insertRow(u"Param"_s, {{u"TypHlasProPrevenci"_s, u"PREV"_s}});
        // The description and the 2 hours come back in the text of each report, so changing them
        // here changes the expected texts below.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"M1"_s},
                   {u"Interval"_s, 30},
                   {u"Popis40"_s, u"Mazání"_s},
                   {u"ImplHodin"_s, 2}});
        for (int n = 1; n <= 5; ++n) {
            QVariantMap row{{u"EvidCisloStroje"_s, u"L-0%1"_s.arg(n)},
                            {u"Nazev"_s, u"Lis %1"_s.arg(n)},
                            {u"DruhUdrzby"_s, u"M1"_s},
                            {u"PC"_s, 4},
                            {u"JeKzapisu"_s, true},
                            {u"JeVynech"_s, n == 5},
                            {u"NaklStredisko"_s, u"S1"_s},
                            {u"Umisteni"_s, u"Hala A"_s}};
            // The other rows are inserted without a PorHlas, which is what leaves them open to a
            // report.
            if (n == 4)
                row[u"PorHlas"_s] = 90;
            insertRow(u"Plan"_s, row);
        }
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    }

    PermitFromPlan creation() { return PermitFromPlan(db(), clock, u"NOVAK"_s); }
    QVariant value(const QString &sql) { return db().scalar(sql); }
    // The three values match the seeded row: row(2) is L-02, M1, 4.
    static PermitFromPlan::Row row(int n) { return {u"L-0%1"_s.arg(n), u"M1"_s, 4}; }

    core::FixedClock clock{QDateTime(QDate(2024, 5, 6), QTime(7, 30))};
};

TEST_P(PermitFromPlanTest, ThreePlanRowsGiveThreeReportsOnThePermit)
{
    const PermitFromPlan::Written written =
        creation().save({{row(1), row(2), row(3)}, u"EL"_s, u"A7"_s, {7}, {}});
    // The loop below indexes reports 0 to 2, so a wrong size has to stop the test here.
    ASSERT_EQ(written.reports.size(), 3);
    EXPECT_EQ(value(u"SELECT PocHlas FROM PovolenkyHlas"_s).toInt(), 3);
    EXPECT_EQ(value(u"SELECT TypOpr2 FROM PovolenkyHlas"_s).toString(), u"A7"_s);
    EXPECT_FALSE(value(u"SELECT JeFix FROM PovolenkyHlas"_s).toBool());
    // The permit's remark is made from the worker's surname and first name, though save was given
    // just the number 7.
    EXPECT_EQ(value(u"SELECT Poznamka FROM PovolenkyHlas"_s).toString(), u"Dvořák Petr"_s);
    // Reports come back in the order the rows were passed: reports[0] belongs to L-01, reports[2]
    // to L-03.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString report = QString::number(written.reports[i]);
        QSqlQuery stored = db().exec(
            u"SELECT EvidCislo, Nazev, Zdroj, CisPovolenky, Popis, ZkratkaHlas, TypHlas, Kdo, "
            "KdoAna4, NaklStredisko, Umisteni, Vyrizeno, Odsunuto FROM Hlaseni WHERE PorHlas = "_s
            + report);
        ASSERT_TRUE(stored.next());
        EXPECT_EQ(stored.value(0).toString(), row(i + 1).machine);
        EXPECT_EQ(stored.value(1).toString(), u"Lis %1"_s.arg(i + 1));
        EXPECT_EQ(stored.value(2).toString(), u"AutProPrevenci"_s);
        EXPECT_EQ(stored.value(3).toLongLong(), written.permit);
        EXPECT_EQ(stored.value(4).toString(),
                  u"Mazání\n\rŽádáme o povolení preventivní údržby M1 v délce 2 hodin"_s);
        // The short text is the full text without its line break, cut at 30 characters, hence the
        // end in the middle of a word.
        EXPECT_EQ(stored.value(5).toString(), u"MazáníŽádáme o povolení preven"_s);
        EXPECT_EQ(stored.value(6).toString(), u"PREV"_s);
        EXPECT_EQ(stored.value(7).toString(), u"NOVAK"_s);
        EXPECT_EQ(stored.value(8).toString(), u"M1"_s);
        EXPECT_EQ(stored.value(9).toString(), u"S1"_s);
        EXPECT_EQ(stored.value(10).toString(), u"Hala A"_s);
        EXPECT_FALSE(stored.value(11).toBool());
        EXPECT_FALSE(stored.value(12).toBool());
        // The plan row is linked to its own report, never to the permit.
        EXPECT_EQ(value(u"SELECT PorHlas FROM Plan WHERE EvidCisloStroje = '"_s + row(i + 1).machine
                        + u"'"_s)
                      .toString(),
                  report);
    }
}

TEST_P(PermitFromPlanTest, RowsNoLongerFreeAreLeftAlone)
{
    // L-04 got a report and L-05 is skipped: only L-01 is written.
    const PermitFromPlan::Written written =
        creation().save({{row(4), row(1), row(5)}, u"EL"_s, u"A7"_s, {}, {}});
    // Taken rows are passed over without an error, and the returned rows tell the caller which
    // ones were written.
    ASSERT_EQ(written.rows.size(), 1);
    EXPECT_EQ(written.rows[0].machine, u"L-01"_s);
    // The 90 on L-04 is just a number in Plan with no row in Hlaseni, so the single report counted
    // is the new one.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT PorHlas FROM Plan WHERE EvidCisloStroje = 'L-04'"_s).toInt(), 90);
    // The permit counts the one report written, not the three rows asked for.
    EXPECT_EQ(value(u"SELECT PocHlas FROM PovolenkyHlas"_s).toInt(), 1);
}

TEST_P(PermitFromPlanTest, NoFreeRowWritesNothing)
{
    EXPECT_THROW(creation().save({{row(4), row(5)}, u"EL"_s, u"A7"_s, {7}, {}}),
                 core::data::DatasetError);
    // Worker 7 was passed too, so an empty crew table shows that the refusal leaves no part of the
    // permit behind.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PovolenkyHlas"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PovolenkyHlasPrac"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 0);
}

// TEST_P bodies run only when their suite is instantiated with parameters.
VELMARIS_INSTANTIATE_BACKENDS(PermitFromPlanTest);

} // namespace
