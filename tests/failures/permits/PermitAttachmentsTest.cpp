/*
 * Attaches reports, workers and partners to permits, takes them off again and creates new permits,
 * on a test database. A test runs an operation and then reads the tables back by SQL: the stored
 * count of reports, the remark with the crew's names and the journal. The journal depends on the
 * permit's past, as changes are written there only once the permit has been unfixed. Permits are
 * known by the numbers 1 and 2, which come from the order of insertion in SetUp.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "failures/permits/NewPermit.h"
#include "failures/permits/PermitAttachments.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using failures::permits::NewPermit;
using failures::permits::PermitAttachments;

namespace {

// Permit 1 (unfixed, never unfixed) and permit 2 (unfixed once); reports
// 11-14 on no permit, 15 resolved, 16 on permit 2; workers 7 (Dvořák Petr)
// and 8 (Malá Eva); partners 3 (Stavby s.r.o.) and 4; repair types "EL"
// and "EXT" of kind "EX".
class PermitAttachmentsTest : public testsupport::DatabaseTest
{
protected:
    // A skip or a fatal failure in the base ends only the base's method, so both are asked about
    // here before the database is used.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::makeTables(db(),
                                {u"Hlaseni"_s, u"PovolenkyHlas"_s, u"PovolenkyHlasJou"_s,
                                 u"PovolenkyHlasPrac"_s, u"PovolenkyHlasPartneri"_s,
                                 u"Pracovnici"_s, u"Partneri"_s, u"TypOpr1"_s});
        // The number is not set by the insert, so the order of these two calls decides it: the
        // permit never unfixed becomes 1, the other 2. A permit created later is expected to be 3.
        permit(false);
        permit(true);
        for (int number = 11; number <= 16; ++number) {
            QVariantMap row{
                {u"PorHlas"_s, number}, {u"EvidCislo"_s, u"P-7"_s}, {u"Vyrizeno"_s, number == 15}};
            if (number == 16)
                row[u"CisPovolenky"_s] = 2;
            insertRow(u"Hlaseni"_s, row);
        }
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 8}, {u"Prijmeni"_s, u"Malá"_s}, {u"Jmeno"_s, u"Eva"_s}});
        insertRow(u"Partneri"_s, {{u"Kod"_s, 3}, {u"Nazev"_s, u"Stavby s.r.o."_s}});
        insertRow(u"Partneri"_s, {{u"Kod"_s, 4}, {u"Nazev"_s, u"Elektro"_s}});
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EL"_s}, {u"Druh"_s, u"IN"_s}});
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EXT"_s}, {u"Druh"_s, u"EX"_s}});
    }

    // The count of reports is stored, not derived, so it has to agree with the rows: permit 2
    // starts with 1 for report 16, permit 1 with 0.
    void permit(bool unfixedOnce)
    {
        insertRow(u"PovolenkyHlas"_s,
                  {{u"KdoZalozil"_s, u"NOVAK"_s},
                   {u"KdyZalozil"_s, clock.now()},
                   {u"JeFix"_s, false},
                   {u"JeOdfix"_s, unfixedOnce},
                   {u"PocHlas"_s, unfixedOnce ? 1 : 0}});
    }
    PermitAttachments attachments() { return PermitAttachments(db(), clock, u"NOVAK"_s); }
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    // Reads the stored count instead of counting the reports, so that a count not brought up to
    // date shows.
    int count(int permit)
    {
        return value(u"SELECT PocHlas FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit})
            .toInt();
    }
    // Rows without a change text are left out, so a row that records nothing but an unfixing does
    // not appear in the result.
    QStringList journal(int permit)
    {
        QStringList rows;
        QSqlQuery query = db().exec(
            u"SELECT Zmeny FROM PovolenkyHlasJou WHERE CisPovolenky = ? AND Zmeny IS NOT NULL"_s,
            {permit});
        while (query.next())
            rows << query.value(0).toString();
        return rows;
    }
    QString remark(int permit)
    {
        return value(u"SELECT Poznamka FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit})
            .toString();
    }

    core::FixedClock clock{QDateTime(QDate(2024, 5, 6), QTime(7, 30))};
};

TEST_P(PermitAttachmentsTest, ThreeReportsOnAnUnfixedOncePermitMakeOneRowOfThreeLines)
{
    EXPECT_EQ(attachments().attachReports(2, {11, 12, 13}), 3);
    // One call makes one row, however many reports it takes. With several changes every line ends
    // in a line break; a single change, as in the detaching test, has none. The count goes from 1
    // to 4.
    EXPECT_EQ(journal(2),
              QStringList{u"Přidáno hlášení č.11\nPřidáno hlášení č.12\n"
                          "Přidáno hlášení č.13\n"_s});
    EXPECT_EQ(count(2), 4);
}

TEST_P(PermitAttachmentsTest, APermitNeverUnfixedKeepsNoJournal)
{
    PermitAttachments permits = attachments();
    permits.attachReports(1, {11, 12});
    permits.detachReport(1, 11);
    permits.addWorkers(1, {7});
    permits.removeWorker(1, 7);
    EXPECT_TRUE(journal(1).isEmpty());
    // journal() hides rows without a text, so the table is counted too.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PovolenkyHlasJou"_s).toInt(), 0);
}

TEST_P(PermitAttachmentsTest, OnlyReportsOnNoPermitAndUnresolvedAreAttached)
{
    // 15 is resolved, 16 on permit 2.
    EXPECT_EQ(attachments().attachReports(1, {11, 15, 16}), 1);
    // Reports that cannot be attached are passed over without an error: the call returns 1 for
    // three numbers, and 16 stays where it was.
    EXPECT_EQ(value(u"SELECT CisPovolenky FROM Hlaseni WHERE PorHlas = 16"_s).toInt(), 2);
    EXPECT_TRUE(value(u"SELECT CisPovolenky FROM Hlaseni WHERE PorHlas = 15"_s).isNull());
    EXPECT_EQ(count(1), 1);
}

TEST_P(PermitAttachmentsTest, DetachingTheLastReportCountsZero)
{
    EXPECT_TRUE(attachments().detachReport(2, 16));
    EXPECT_EQ(count(2), 0);
    EXPECT_TRUE(value(u"SELECT CisPovolenky FROM Hlaseni WHERE PorHlas = 16"_s).isNull());
    EXPECT_EQ(journal(2), QStringList{u"Odebráno hlášení č.16"_s});
    // The report is on no permit by now, so a second detaching changes nothing and says so with
    // false.
    EXPECT_FALSE(attachments().detachReport(2, 16));
}

TEST_P(PermitAttachmentsTest, WorkersKeepTheirNamesInTheRemarkOnce)
{
    PermitAttachments permits = attachments();
    EXPECT_EQ(permits.addWorkers(2, {7, 8}), 2);
    EXPECT_EQ(remark(2), u"Dvořák Petr,Malá Eva"_s);
    // A worker already on the permit is not added again: the result is 0, and neither the remark
    // nor the journal grows.
    EXPECT_EQ(permits.addWorkers(2, {7}), 0);
    EXPECT_EQ(remark(2), u"Dvořák Petr,Malá Eva"_s);
    EXPECT_TRUE(permits.removeWorker(2, 7));
    // Just the name is cut out, not the comma after it, so the remark now begins with a comma.
    EXPECT_EQ(remark(2), u",Malá Eva"_s);
    EXPECT_EQ(journal(2),
              (QStringList{u"Přidán pracovník č.7 Dvořák Petr\n"
                           "Přidán pracovník č.8 Malá Eva\n"_s,
                           u"Odebrán pracovník č.7 Dvořák Petr"_s}));
}

TEST_P(PermitAttachmentsTest, PartnersAsWorkers)
{
    PermitAttachments permits = attachments();
    EXPECT_EQ(permits.addPartners(2, {3}), 1);
    // Partner 3 is there already, so of the two only 4 is added and counted.
    EXPECT_EQ(permits.addPartners(2, {3, 4}), 1);
    EXPECT_EQ(remark(2), u"Stavby s.r.o.,Elektro"_s);
    EXPECT_TRUE(permits.removePartner(2, 3));
    EXPECT_EQ(remark(2), u",Elektro"_s);
    EXPECT_EQ(journal(2).first(), u"Přidán partner č.3 Stavby s.r.o."_s);
}

// The two functions are static and work on strings alone, so this test needs no database and is
// not run per backend.
TEST(PermitRemark, NamesAreCutAtTheColumnAndRemovedEverywhere)
{
    // Both functions start from the remark, so the removed column is not the undoing of the added
    // one. The third row shows the limit of 50 characters: 45 letters and a comma leave room for
    // "Dvoř". The last row shows that withName adds a name even if it is there, while withoutName
    // cuts every occurrence and leaves the comma.
    struct Case
    {
        QString remark, name, added, removed;
    } cases[] = {
        {{}, u"Dvořák Petr"_s, u"Dvořák Petr"_s, {}},
        {u"Malá Eva"_s, u"Dvořák Petr"_s, u"Malá Eva,Dvořák Petr"_s, u"Malá Eva"_s},
        {QString(45, u'x'), u"Dvořák Petr"_s, QString(45, u'x') + u",Dvoř"_s, QString(45, u'x')},
        {u"Malá Eva,Malá Eva"_s, u"Malá Eva"_s, u"Malá Eva,Malá Eva,Malá Eva"_s, u","_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.remark.toStdString() + " + " + c.name.toStdString());
        EXPECT_EQ(PermitAttachments::withName(c.remark, c.name), c.added);
        EXPECT_EQ(PermitAttachments::withoutName(c.remark, c.name), c.removed);
    }
}

TEST_P(PermitAttachmentsTest, AFixedPermitIsRefusedAndUnfixingJournalsFromThenOn)
{
    db().exec(u"UPDATE PovolenkyHlas SET JeFix = ? WHERE CisPovolenky = 1"_s, {true});
    PermitAttachments permits = attachments();
    // The refusal has to come before any write, so the report must still be on no permit
    // afterwards.
    EXPECT_THROW(permits.attachReports(1, {11}), core::data::DatasetError);
    EXPECT_TRUE(value(u"SELECT CisPovolenky FROM Hlaseni WHERE PorHlas = 11"_s).isNull());
    permits.unfix(1);
    EXPECT_FALSE(value(u"SELECT JeFix FROM PovolenkyHlas WHERE CisPovolenky = 1"_s).toBool());
    EXPECT_TRUE(value(u"SELECT JeOdfix FROM PovolenkyHlas WHERE CisPovolenky = 1"_s).toBool());
    // Unfixing leaves a journal row with the user's name; it is the permit's first, so the query
    // needs no further condition.
    EXPECT_EQ(value(u"SELECT KdoOdfix FROM PovolenkyHlasJou WHERE CisPovolenky = 1"_s).toString(),
              u"NOVAK"_s);
    // The permit is no longer fixed, so there is nothing to unfix and the second call is refused.
    EXPECT_THROW(permits.unfix(1), core::data::DatasetError);
    permits.attachReports(1, {11});
    // The same change on permit 1 left no trace in the earlier test; the unfixing is what turned
    // the journal on.
    EXPECT_EQ(journal(1), QStringList{u"Přidáno hlášení č.11"_s});
}

TEST_P(PermitAttachmentsTest, ANewPermitIsWrittenWholeWithItsCrew)
{
    NewPermit creation(db(), clock, u"NOVAK"_s);
    // The kind of the repair type decides: "EXT" is of kind "EX" and needs partners, "EL" of kind
    // "IN" does not, and an unknown type counts as not needing them.
    EXPECT_TRUE(creation.needsPartners(u"EXT"_s));
    EXPECT_FALSE(creation.needsPartners(u"EL"_s));
    EXPECT_FALSE(creation.needsPartners(u"??"_s));
    const qint64 permit =
        creation.save({.reports = {12, 13}, .type1 = u"EL"_s, .type2 = u"A7"_s, .workers = {8}});
    EXPECT_EQ(permit, 3);
    EXPECT_EQ(count(3), 2);
    EXPECT_EQ(remark(3), u"Malá Eva"_s);
    EXPECT_EQ(value(u"SELECT TypOpr2 FROM PovolenkyHlas WHERE CisPovolenky = 3"_s).toString(),
              u"A7"_s);
    // A new permit has not been unfixed, so its first reports and workers are not journaled.
    EXPECT_TRUE(journal(3).isEmpty());
}

TEST_P(PermitAttachmentsTest, ANewPermitOfNoAttachableReportLeavesNothing)
{
    NewPermit creation(db(), clock, u"NOVAK"_s);
    EXPECT_THROW(creation.save({.reports = {15, 16}, .type1 = u"EL"_s, .workers = {7}}),
                 core::data::DatasetError);
    // Two is the number of permits from SetUp: when none of the reports can be attached, neither
    // the permit nor its crew may remain.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PovolenkyHlas"_s).toInt(), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PovolenkyHlasPrac"_s).toInt(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(PermitAttachmentsTest);

} // namespace
