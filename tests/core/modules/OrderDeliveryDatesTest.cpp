/*
 * Follows a delivery date from a purchase order to the documents and materials connected with it.
 * The fixture builds one request, one enquiry and one order with matching rows, and opens the
 * order's header and row datasets. The tests then post dates through those datasets and read the
 * request, the enquiry and MatCis back from the database. How far a date travels depends on
 * settings, which the tests switch on themselves.
 */
#include "PurchasingFixture.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class OrderDeliveryDatesTest : public modulestest::PurchasingTest
{
protected:
    void SetUp() override
    {
        PurchasingTest::SetUp();
        if (IsSkipped())
            return;
        for (const QString &code : {u"A"_s, u"B"_s})
            insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, code}});
        insertRow(u"PozadH"_s, {{u"KdoVyst"_s, u"Jan Novák"_s}, {u"KdoVystKodUis"_s, 5}});
        // The number is assigned on insert, so it is read back as the highest one; this holds as
        // long as the row just inserted is the newest.
        request = scalar(u"SELECT MAX(CisPozad) FROM PozadH"_s).toInt();
        insertRow(u"PoptH"_s, {{u"Partner"_s, 1}});
        enquiry = scalar(u"SELECT MAX(CisPopt) FROM PoptH"_s).toInt();
        // Row 1 carries material A and row 2 material B in the request, the enquiry and the order
        // alike, so each order row has one counterpart in both.
        for (const auto &[por, material] : {std::pair{1, u"A"_s}, {2, u"B"_s}}) {
            insertRow(u"PozadR"_s,
                      {{u"CisPozad"_s, request},
                       {u"Por"_s, por},
                       {u"KodMat"_s, material},
                       {u"Mnozstvi"_s, 1.0}});
            insertRow(u"PoptR"_s,
                      {{u"CisPopt"_s, enquiry},
                       {u"Por"_s, por},
                       {u"KodMat"_s, material},
                       {u"Mnozstvi"_s, 1.0}});
        }
        insertRow(u"ObjH"_s,
                  {{u"Partner"_s, 1},
                   {u"CisPozad"_s, request},
                   {u"CisPopt"_s, enquiry},
                   {u"DatVyst"_s, QDateTime(QDate(2024, 3, 26), QTime(0, 0))}});
        order = scalar(u"SELECT MAX(CisObj) FROM ObjH"_s).toInt();
        for (const auto &[por, material] : {std::pair{1, u"A"_s}, {2, u"B"_s}})
            insertRow(u"ObjR"_s,
                      {{u"CisObj"_s, order},
                       {u"Por"_s, por},
                       {u"KodMat"_s, material},
                       {u"Mnozstvi"_s, 2.0}});
        // Opened only after the inserts, so that the cursors find the order and its two rows.
        dm->fftObjH.open();
        dm->fftObjR.open();
    }

    // Changes the date of one order row through the dataset, since an SQL update would bypass the
    // rules under test. A failed assertion leaves only this helper, not the calling test.
    void setRowDate(int por, const QDate &date)
    {
        auto &rows = dm->fftObjR;
        ASSERT_TRUE(rows.locate(u"Por"_s, {por}));
        rows.edit();
        rows[u"Termin"_s] = date;
        rows.post();
    }

    // Compares by day, dropping the time. A NULL in the database becomes an invalid QDate, which
    // is how the tests recognise a date that was never set.
    QDate stored(const QString &sql, const QVariant &key) { return scalar(sql, {key}).toDate(); }

    int request = 0;
    int enquiry = 0;
    int order = 0;
};

TEST_P(OrderDeliveryDatesTest, AnOrderDateReachesItsRequestAndEnquiry)
{
    auto &header = dm->fftObjH;
    const auto setOrderDate = [&](const QDate &date) {
        header.edit();
        header[u"Termin"_s] = date;
        header.post();
    };
    // Without the setting the header date still reaches the order's own rows, but the request
    // stays undated.
    setOrderDate(QDate(2024, 4, 10));
    EXPECT_EQ(stored(u"SELECT Termin FROM ObjR WHERE Por = ?"_s, 2), QDate(2024, 4, 10));
    EXPECT_FALSE(
        stored(u"SELECT PredpokladTermin FROM PozadH WHERE CisPozad = ?"_s, request).isValid());

    settings.setValue(u"Purchasing/OrderDatesToDocumentsInstallation"_s, u"K1"_s);
    const QDate date(2024, 4, 15);
    setOrderDate(date);
    EXPECT_EQ(stored(u"SELECT PredpokladTermin FROM PozadH WHERE CisPozad = ?"_s, request), date);
    // Two matches mean that both request rows took the date along with their header; the enquiry
    // is checked the same way below.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PozadR WHERE PredpokladTermin = ?"_s, {date}).toInt(),
              2);
    EXPECT_EQ(stored(u"SELECT Termin FROM PoptH WHERE CisPopt = ?"_s, enquiry), date);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PoptR WHERE Termin = ?"_s, {date}).toInt(), 2);
}

// A row date is copied to its material when it is later than the one the material has, and only
// while some quantity is on order.
TEST_P(OrderDeliveryDatesTest, ALaterRowDateReachesTheMaterialOnOrder)
{
    settings.setValue(u"Purchasing/MaterialDeliveryDateInstallation"_s, u"K1"_s);
    // B starts with nothing on order but with a date and order 7, so that the clearing tested at
    // the end has something to remove.
    db().exec(u"UPDATE MatCis SET ObjMnoz = 0, Termin = ?, CisObj = 7 WHERE KodMat = 'B'"_s,
              {QDateTime(QDate(2024, 4, 1), QTime(0, 0))});
    db().exec(u"UPDATE MatCis SET ObjMnoz = 2 WHERE KodMat = 'A'"_s);
    const QString material = u"SELECT Termin FROM MatCis WHERE KodMat = ?"_s;
    setRowDate(1, QDate(2024, 4, 20));
    EXPECT_EQ(scalar(material, {u"A"_s}).toDateTime().date(), QDate(2024, 4, 20));
    EXPECT_EQ(scalar(u"SELECT CisObj FROM MatCis WHERE KodMat = 'A'"_s).toInt(), order);
    setRowDate(1, QDate(2024, 4, 12)); // earlier: the material keeps its date
    EXPECT_EQ(scalar(material, {u"A"_s}).toDateTime().date(), QDate(2024, 4, 20));

    // Nothing on order: a later row date clears the material's date and order.
    setRowDate(2, QDate(2024, 4, 20));
    EXPECT_TRUE(scalar(material, {u"B"_s}).isNull());
    EXPECT_TRUE(scalar(u"SELECT CisObj FROM MatCis WHERE KodMat = 'B'"_s).isNull());
}

// Each order row dates the matching request row. The request header follows once its rows are
// dated, and takes the later date.
TEST_P(OrderDeliveryDatesTest, RowDatesSetTheExpectedDatesOfTheRequest)
{
    settings.setValue(u"Purchasing/RequestDeliveryDateInstallation"_s, u"K1"_s);
    setRowDate(1, QDate(2024, 4, 20));
    EXPECT_EQ(stored(u"SELECT PredpokladTermin FROM PozadR WHERE Por = ?"_s, 1),
              QDate(2024, 4, 20));
    // Row 2 has no date yet, so the header stays empty and nobody is told.
    EXPECT_FALSE(
        stored(u"SELECT PredpokladTermin FROM PozadH WHERE CisPozad = ?"_s, request).isValid());
    EXPECT_TRUE(prompt.texts().isEmpty());
    setRowDate(2, QDate(2024, 4, 22));
    // With 20 April and 22 April on the two rows the header becomes 22 April, and the change is
    // announced exactly once.
    EXPECT_EQ(scalar(u"SELECT PredpokladTermin FROM PozadH"_s).toDateTime().date(),
              QDate(2024, 4, 22));
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.lastText().startsWith(
        u"Změna \"Předpokládaný termín\" v hlavičce požadavku č.%1 - "_s.arg(request)));

    // A finished request refuses; the order row keeps its date.
    db().exec(u"UPDATE PozadH SET JeUkonceno = ?"_s, {true});
    // The finished flag was set by SQL, so the open request dataset has to be reloaded to see it.
    dm->fftPozadH.refresh();
    prompt.clear();
    setRowDate(2, QDate(2024, 4, 25));
    EXPECT_EQ(prompt.lastText(), u"Nelze! Požadavek je ukončen."_s);
    // The refusal stops only the copy: the order row is saved with 25 April while the request row
    // remains at 22 April.
    EXPECT_EQ(stored(u"SELECT Termin FROM ObjR WHERE Por = ?"_s, 2), QDate(2024, 4, 25));
    EXPECT_EQ(stored(u"SELECT PredpokladTermin FROM PozadR WHERE Por = ?"_s, 2),
              QDate(2024, 4, 22));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(OrderDeliveryDatesTest);
