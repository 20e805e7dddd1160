/*
 * Looks up the values that follow-up orders show through their keys, in the list of orders to send
 * and in the export of approved orders. SetUp stores one machine, one report on it, one partner
 * and one transport, then two orders: known carries the keys of those rows, unknown carries keys
 * without a row. Both tests find the orders again by CisObj, so the two ids kept in the fixture
 * tie the expected values to the rows. A key that leads nowhere must give an empty value and still
 * leave the order in the result.
 */
#include "FollowUpFixture.h"

#include "purchasing/followup/ApprovedOrderExport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using purchasing::followup::FollowUpMode;

namespace {

class FollowUpLookUpTest : public purchasingtest::FollowUpTest
{
protected:
    void SetUp() override
    {
        FollowUpTest::SetUp();
        // A skip or a fatal failure leaves just the function it happens in, so the base SetUp
        // returns here normally. Without this check the inserts would run on a fixture that is not
        // ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"LIS-1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"NaklStredisko"_s, u"S100"_s}});
        // The orders below are given no machine, just PorHlas. Report 41 leads to LIS-1, and that
        // machine leads to its cost centre S100, so the export's centre needs both steps.
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"LIS-1"_s},
                   {u"PorHlas"_s, 41},
                   {u"ZkratkaHlas"_s, u"Netěsní válec"_s}});
        db().exec(u"UPDATE Partneri SET Zkratka = ?, Fax = ?, KodABRA = ?, "
                  u"DnuFakturaPoDodavce = ? WHERE Kod = ?"_s,
                  {u"DOD"_s, u"+420 5 1234"_s, u"AB-7"_s, 14, supplier});
        insertRow(u"CisDoprava"_s, {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Pošta"_s}});
        grant(issuing, u"JeOdesPoSchv"_s);
        known = approvedOrder(issuing,
                              {{u"Partner"_s, supplier},
                               {u"PorHlas"_s, 41},
                               {u"Doprava"_s, u"P"_s},
                               {u"DatumPrij"_s, QDate(2025, 3, 3)},
                               {u"DatVyst"_s, QDateTime(QDate(2025, 3, 1), QTime())}});
        // Keys that lead nowhere.
        unknown = approvedOrder(issuing,
                                {{u"Partner"_s, supplier + 100},
                                 {u"PorHlas"_s, 999},
                                 {u"Doprava"_s, u"X"_s},
                                 {u"PlanDatumDodani"_s, QDate(2025, 3, 10)},
                                 {u"DatVyst"_s, QDateTime(QDate(2025, 3, 2), QTime())}});
    }

    qint64 known = 0;
    qint64 unknown = 0;
};

TEST_P(FollowUpLookUpTest, TheListLooksUpThePartnerAndTheReportByKey)
{
    auto sending = list(FollowUpMode::Send);
    core::data::TableDataset &orders = sending->orders();
    struct Case
    {
        qint64 order;
        QString machine, report, partner, fax;
        QVariant days;
        QDate invoiced;
    };
    // The planned invoice date adds the partner's days to a date of the order: received on 3 March
    // 2025 plus 14 days gives 17 March. The other order has no receipt, so its planned delivery of
    // 10 March counts, plus 0 days.
    const Case cases[] = {
        {known, u"LIS-1"_s, u"Netěsní válec"_s, u"DOD"_s, u"+420 5 1234"_s, 14, QDate(2025, 3, 17)},
        // Not found: empty, and the planned invoice date counts no days.
        {unknown, {}, {}, {}, {}, {}, QDate(2025, 3, 10)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        // Locating moves the dataset to the order; if it failed, the checks below would read some
        // other row.
        ASSERT_TRUE(orders.locate(u"CisObj"_s, {c.order}));
        EXPECT_EQ(orders[u"StrojLookUp"_s].asString(), c.machine);
        EXPECT_EQ(orders[u"ZkratkaHlasLookUp"_s].asString(), c.report);
        EXPECT_EQ(orders[u"ZkratkaPartnerLookUp"_s].asString(), c.partner);
        EXPECT_EQ(orders[u"FaxLookUp"_s].asString(), c.fax);
        // An invalid QVariant turns into 0, so the case without a partner expects 0 here.
        EXPECT_EQ(orders[u"DnuFakturaPoDodavceCalc"_s].value().toInt(), c.days.toInt());
        EXPECT_EQ(orders[u"PlanDatumFaktCalc"_s].asDate(), c.invoiced);
    }
}

TEST_P(FollowUpLookUpTest, TheExportLooksUpTheMachinesCostCentreAndTheTransport)
{
    QTemporaryDir target;
    db().exec(u"UPDATE Param SET CestaExpObj = ?, NewCisDavkyObj = ?"_s, {target.path(), 1});
    purchasing::followup::ApprovedOrderExport exporter(db(), data->modules.context().filterCompiler,
                                                       lookUp(), prompt);
    QHash<qint64, QStringList> seen;
    // The writer collects the rows instead of writing a file, and returns the path as if it had.
    // Row sets without the transport field are passed over.
    exporter.setWriter([&](const QString &path, const QString &, core::data::Dataset &rows,
                           const purchasing::followup::ApprovedOrderExport::Columns &) {
        if (!rows.findField(u"DopravaLookUp"_s))
            return path;
        for (rows.first(); !rows.eof(); rows.next())
            seen.insert(rows[u"CisObj"_s].asLargeInt(),
                        {rows[u"StrojLookUp"_s].asString(), rows[u"StrediskoLokUp"_s].asString(),
                         rows[u"VlKodPartnerLookUp"_s].asString(),
                         rows[u"DopravaLookUp"_s].asString()});
        return path;
    });
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(exporter.run({.month = 3, .year = 2025})) << prompt.lastText().toStdString();
    EXPECT_EQ(seen.value(known), (QStringList{u"LIS-1"_s, u"S100"_s, u"AB-7"_s, u"Pošta"_s}));
    // Four empty strings, not an empty list: value() gives an empty list for a missing key, so
    // this also fails if the export dropped the order.
    EXPECT_EQ(seen.value(unknown), (QStringList{{}, {}, {}, {}}));
}

VELMARIS_INSTANTIATE_BACKENDS(FollowUpLookUpTest);

} // namespace
