/*
 * Drives the enquiry datasets fftPoptH (headers) and fftPoptR (rows) through field assignments,
 * post, edit and remove, then checks what their handlers left in the fields, the tables and the
 * prompt. A test first seeds materials, prices or rates with insertRow, then calls newEnquiry,
 * which leaves a stored header current, and then adds rows to it. Header and rows are shared
 * cursors of one module, so a second newEnquiry moves the same header object on to another record.
 * Expected values are mostly read back with scalar, so that they prove what was stored and not
 * just what the cursor shows.
 */
#include "PurchasingFixture.h"

#include "core/data/Abort.h"
#include "core/services/BusyIndicator.h"
#include "core/services/Money.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::services::Money;

namespace {

// Gives the form in which prices are bound to a column, for rows that are inserted without going
// through a dataset.
QVariant money(double value)
{
    return Money::fromDouble(value).toSqlValue();
}

// Records what the program showed: busy on, busy off.
struct BusyLog : core::services::BusyIndicator
{
    // Keeps the calls in order, so one finished check reads as {true, false} and a nested or
    // repeated one would show as a longer list.
    void setBusy(bool busy) override { states.push_back(busy); }
    std::vector<bool> states;
};

class EnquiryTest : public modulestest::PurchasingTest
{
protected:
    // The flag starts out false, so a true read later can only come from the row handlers under
    // test.
    void addMaterial(const QString &code, double price = 0)
    {
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, code},
                   {u"NazevMat"_s, QString(u"Materiál "_s + code)},
                   {u"Cena"_s, money(price)},
                   {u"JePoptavka"_s, false}});
    }

    // A new stored enquiry of partner 1, current in fftPoptH.
    core::data::TableDataset &newEnquiry(const QVariantMap &values = {})
    {
        // The header cursor may still be open from an earlier call in the same test, so it is
        // refreshed in that case and opened only the first time.
        auto &header = dm->fftPoptH;
        header.isActive() ? header.refresh() : header.open();
        header.append();
        header[u"Partner"_s] = 1;
        // QVariantMap iterates in key order, not in the order written at the call: JeCenaCM is set
        // before NabKurz. Partner is already set by then, so a caller may also override it here.
        for (auto it = values.begin(); it != values.end(); ++it)
            header[it.key()] = it.value();
        header.post();
        // The rows are read again only after the header is stored, because callers go on to append
        // rows to this header.
        auto &rows = dm->fftPoptR;
        rows.isActive() ? rows.refresh() : rows.open();
        return header;
    }

    // Leaves the new row current in fftPoptR. Callers rely on that when they edit, remove or read
    // the row straight afterwards.
    void addRow(const QString &material, double quantity)
    {
        auto &rows = dm->fftPoptR;
        rows.append();
        rows[u"KodMat"_s] = material;
        rows[u"Mnozstvi"_s] = quantity;
        rows.post();
    }

    // Reads the stored flag from the table, so no open material cursor has to be refreshed first.
    bool flagged(const QString &material)
    {
        return scalar(u"SELECT JePoptavka FROM MatCis WHERE KodMat = ?"_s, {material}).toBool();
    }
};

TEST_P(EnquiryTest, NewEnquiryDefaultsAndTheLockOfFinishedOnes)
{
    insertRow(u"ObjParam"_s, {{u"KdoPrezkum"_s, u"Ing. Malá"_s}, {u"PlatebPodm"_s, u"14 dní"_s}});
    addMaterial(u"A"_s);
    auto &header = newEnquiry();
    EXPECT_EQ(header[u"KdoVyst"_s].asString(), u"Jan Novák"_s);
    EXPECT_EQ(header[u"Zapsal"_s].asString(), u"NOVAK"_s);
    EXPECT_EQ(header[u"DatVyst"_s].asDateTime(), QDateTime(QDate(2024, 3, 26), QTime(0, 0)));
    EXPECT_EQ(header[u"KdoPrezkum"_s].asString(), u"Ing. Malá"_s);
    EXPECT_EQ(header[u"PlatebPodm"_s].asString(), u"14 dní"_s);
    addRow(u"A"_s, 1);
    addRow(u"A"_s, 2);
    // Rows are numbered within their enquiry from 1, so the second one holds 2.
    EXPECT_EQ(dm->fftPoptR[u"Por"_s].asInt(), 2);

    // A row names the first of the header's partners that is its partner.
    header.edit();
    // Partner2 and Partner3 get the same number 7 but different names, so the name shown by the
    // row tells which of them was matched.
    header[u"Partner2"_s] = 7;
    header[u"NazevPartner2"_s] = u"Druhý"_s;
    header[u"Partner3"_s] = 7;
    header[u"NazevPartner3"_s] = u"Třetí"_s;
    header.post();
    auto &rows = dm->fftPoptR;
    rows.edit();
    rows[u"Partner"_s] = 7;
    rows.post();
    EXPECT_EQ(rows[u"NazevPartnerCalc"_s].asString(), u"Druhý"_s);
    header.edit();
    header[u"JeKon"_s] = true;
    header.post();

    // Finished: no edits of header or rows; rows may still come and go.
    for (core::data::TableDataset *cursor : {&header, &dm->fftPoptR}) {
        // Cleared for each cursor, so that the message found afterwards belongs to this edit and
        // is not left from the previous one.
        prompt.clear();
        EXPECT_THROW(cursor->edit(), core::data::Abort);
        EXPECT_EQ(prompt.lastText(), u"Nelze! Poptávka je ukončena."_s);
    }
    addRow(u"A"_s, 3);
    EXPECT_EQ(dm->fftPoptR[u"Por"_s].asInt(), 3);
    dm->fftPoptR.remove();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PoptR"_s).toInt(), 2);

    // Deleting the header asks; only Yes deletes.
    prompt.queueAnswer(core::Prompt::Answer::No);
    // A refused deletion ends in Abort, not in a quiet return, so the caller can tell that the
    // record is still there.
    EXPECT_THROW(header.remove(), core::data::Abort);
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    header.remove();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PoptH"_s).toInt(), 0);
}

TEST_P(EnquiryTest, TheCatalogueFlagFollowsTheRowsOfOpenEnquiries)
{
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s})
        addMaterial(code);
    auto &other = newEnquiry();
    // The number is copied out now because newEnquiry returns the same fftPoptH each time: after
    // the next call, `other` and `header` both refer to the second enquiry.
    const QVariant otherNumber = other[u"CisPopt"_s].value();
    auto &header = newEnquiry();
    auto &rows = dm->fftPoptR;

    // The program shows itself busy while the flag is checked.
    BusyLog busy;
    modules->context().busy = &busy;
    addRow(u"A"_s, 0);
    EXPECT_EQ(busy.states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(flagged(u"A"_s)); // no quantity, no flag
    // The quantity is still 0, so exchanging A for B must not flag B either.
    rows.edit();
    rows[u"KodMat"_s] = u"B"_s;
    rows.post();
    EXPECT_FALSE(flagged(u"B"_s));
    rows.edit();
    rows[u"KodMat"_s] = u"A"_s;
    rows[u"Mnozstvi"_s] = 5.0;
    rows.post();
    EXPECT_TRUE(flagged(u"A"_s));

    // A → B: B flagged, A released (named nowhere else).
    rows.edit();
    rows[u"KodMat"_s] = u"B"_s;
    rows.post();
    EXPECT_TRUE(flagged(u"B"_s));
    EXPECT_FALSE(flagged(u"A"_s));

    // B stands in the other open enquiry too: it keeps its flag.
    insertRow(
        u"PoptR"_s,
        {{u"CisPopt"_s, otherNumber}, {u"Por"_s, 1}, {u"KodMat"_s, u"B"_s}, {u"Mnozstvi"_s, 1.0}});
    // B's row in the other enquiry was inserted straight into PoptR, so this cursor never held it.
    // B can keep its flag only if the check looks at the rows of other enquiries in the table.
    rows.edit();
    rows[u"KodMat"_s] = u"C"_s;
    rows.post();
    EXPECT_TRUE(flagged(u"C"_s));
    EXPECT_TRUE(flagged(u"B"_s));

    // Two rows of C: deleting one keeps the flag, deleting the last clears it.
    addRow(u"C"_s, 1);
    // addRow left the second C row current, so this removes that one, and first() then reaches the
    // row that remains.
    rows.remove();
    EXPECT_TRUE(flagged(u"C"_s));
    rows.first();
    rows.remove();
    EXPECT_FALSE(flagged(u"C"_s));

    // Finishing keeps materials of other open enquiries.
    addRow(u"B"_s, 1);
    addRow(u"A"_s, 1);
    // A is named only by this enquiry and B also by the other open one, so finishing this enquiry
    // releases A alone.
    header.edit();
    header[u"JeKon"_s] = true;
    header.post();
    EXPECT_FALSE(flagged(u"A"_s));
    EXPECT_TRUE(flagged(u"B"_s));
    // An assertion, since a failed locate would leave the wrong enquiry current for the edit
    // below. Once this one is finished too, no open enquiry names B and its flag falls.
    ASSERT_TRUE(header.locate(u"CisPopt"_s, {otherNumber}));
    header.edit();
    header[u"JeKon"_s] = true;
    header.post();
    EXPECT_FALSE(flagged(u"B"_s));

    // A deleted open enquiry takes its rows and their flags with it.
    newEnquiry();
    addRow(u"C"_s, 1);
    EXPECT_TRUE(flagged(u"C"_s));
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    header.remove();
    EXPECT_FALSE(flagged(u"C"_s));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PoptR WHERE KodMat = 'C'"_s).toInt(), 0);
}

TEST_P(EnquiryTest, PricesConvertBetweenTheTwoCurrencies)
{
    addMaterial(u"A"_s);
    struct Case
    {
        const char *what;
        // Written to Param.PrevodMenyEUR. With rate 25 and a home price of 100, false divides, 100
        // / 25 = 4, and true multiplies, 100 * 25 = 2500. From a foreign price the operations
        // swap: 4 * 25 = 100 and 2500 / 25 = 100.
        bool ratePerHomeUnit;
        // Goes to the header's JeCenaCM and sets the one direction of conversion: a price typed
        // into the other column leaves its counterpart empty.
        bool foreignEntered;
        double rate;
        double entered;
        double other; // the converted price; NaN: left empty
    };
    // NaN equals nothing, itself included, so the check below has to use std::isnan and not a
    // comparison.
    const double none = std::nan("");
    const Case cases[] = {
        {"home price, home units per foreign", false, false, 25, 100, 4},
        {"home price, foreign units per home", true, false, 25, 100, 2500},
        {"foreign price, home units per foreign", false, true, 25, 4, 100},
        {"foreign price, foreign units per home", true, true, 25, 2500, 100},
        {"no rate", false, false, 0, 100, none},
        {"home price typed while foreign prices are entered", false, true, 25, 100, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(u"UPDATE Param SET PrevodMenyEUR = ?"_s, {c.ratePerHomeUnit});
        newEnquiry({{u"NabKurz"_s, c.rate}, {u"JeCenaCM"_s, c.foreignEntered}});
        auto &rows = dm->fftPoptR;
        // The row is never posted: the conversion is expected as soon as the price field is set.
        rows.append();
        rows[u"KodMat"_s] = u"A"_s;
        // The description chooses the column that is typed into: a text starting with "home" means
        // NabCenaKc, otherwise NabCenaCM. "no rate" lacks that prefix and is caught by its zero
        // rate, so the wording of a new case matters.
        const bool homeTyped = std::string_view(c.what).starts_with("home") || c.rate == 0;
        rows[homeTyped ? u"NabCenaKc"_s : u"NabCenaCM"_s].setValue(Money::fromDouble(c.entered));
        const auto &other = rows[homeTyped ? u"NabCenaCM"_s : u"NabCenaKc"_s];
        if (std::isnan(c.other))
            EXPECT_TRUE(other.isNull());
        else
            EXPECT_EQ(other.asMoney(), Money::fromDouble(c.other));
        // Drops the unfinished row, so that the next case's newEnquiry does not meet a cursor
        // still in the middle of an insert.
        rows.cancel();
    }
}

TEST_P(EnquiryTest, ANewRateOrCurrencyConvertsEveryRow)
{
    addMaterial(u"A"_s);
    insertRow(u"MatDod"_s,
              {{u"KodMat"_s, u"A"_s},
               {u"Partner"_s, 1},
               {u"DodKod"_s, u"D-A"_s},
               {u"DodNazev"_s, u"Ložisko dodavatele"_s},
               {u"NabCenaKc"_s, money(50)},
               {u"NabCenaCM"_s, money(2)}});
    const QDate issued(2024, 3, 26);
    // Only the first two rates fit an EUR enquiry issued on 26 March 2024. The second also shows
    // that the currency is matched without regard to case and that the last day of the range
    // counts. The third is a year too old and the fourth is for another currency.
    for (const auto &[currency, from, to, rate] :
         {std::tuple{u"EUR"_s, QDate(2024, 1, 1), QDate(2024, 12, 31), 25.0},
          {u"eur"_s, QDate(2024, 3, 1), issued, 24.5},
          {u"EUR"_s, QDate(2023, 1, 1), QDate(2023, 12, 31), 26.0},
          {u"USD"_s, QDate(2024, 1, 1), QDate(2024, 12, 31), 23.0}})
        insertRow(u"Kurzy"_s,
                  {{u"Mena"_s, currency}, {u"Od"_s, from}, {u"Do"_s, to}, {u"Kurz"_s, rate}});
    auto &header = newEnquiry();
    auto &rows = dm->fftPoptR;
    rows.append();
    rows[u"KodMat"_s] = u"A"_s;
    // Choosing the material fills the supplier's code and price from the MatDod row of this
    // material and partner.
    EXPECT_EQ(rows[u"DodKod"_s].asString(), u"D-A"_s);
    EXPECT_EQ(rows[u"NabCenaKc"_s].asMoney(), Money::fromWhole(50));
    rows[u"Mnozstvi"_s] = 1.0;
    rows.post();
    addRow(u"A"_s, 2);
    // addRow left row 2 current. Its price becomes 80 against 50 in row 1, so the two rows need
    // different results.
    rows.edit();
    rows[u"NabCenaKc"_s].setValue(Money::fromWhole(80));
    rows.post();

    header.edit();
    header[u"NabKurz"_s] = 20.0;
    header.post();
    // The column holds whole money units, hence units() on the other side. At rate 20 row 1 gives
    // 50 / 20 = 2.5 and row 2 gives 80 / 20 = 4.
    EXPECT_EQ(scalar(u"SELECT NabCenaCM FROM PoptR WHERE Por = 1"_s).toLongLong(),
              Money::fromDouble(2.5).units());
    EXPECT_EQ(scalar(u"SELECT NabCenaCM FROM PoptR WHERE Por = 2"_s).toLongLong(),
              Money::fromWhole(4).units());

    // Two rates valid on the issue date: both told, the last one kept.
    prompt.clear();
    header.edit();
    header[u"Mena"_s] = u"EUR"_s;
    header.post();
    // An assertion, because the two lines below index into the list.
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.texts().at(0), u"Akt.kurz EUR pro přepočet je 25"_s);
    EXPECT_EQ(prompt.texts().at(1), u"Akt.kurz EUR pro přepočet je 24.5"_s);
    EXPECT_DOUBLE_EQ(header[u"NabKurz"_s].asFloat(), 24.5);
    EXPECT_EQ(scalar(u"SELECT NabCenaCM FROM PoptR WHERE Por = 2"_s).toLongLong(),
              Money::fromDouble(80 / 24.5).units());
}

TEST_P(EnquiryTest, TotalsFollowEveryRowChange)
{
    addMaterial(u"A"_s, 10);
    auto &header = newEnquiry();
    auto &rows = dm->fftPoptR;
    // The queries have no WHERE, so this works only while the test keeps a single enquiry in
    // PoptH.
    const auto totals = [&] {
        return std::pair{Money::fromSqlValue(scalar(u"SELECT KcNab FROM PoptH"_s)),
                         Money::fromSqlValue(scalar(u"SELECT KcPrum FROM PoptH"_s))};
    };
    rows.append();
    rows[u"KodMat"_s] = u"A"_s;
    rows[u"Mnozstvi"_s] = 3.0;
    rows[u"NabCenaKc"_s].setValue(Money::fromWhole(12));
    rows.post();
    // The offer counts 3 * 12 = 36 and the catalogue price 3 * 10 = 30. The header's KcNab and
    // KcPrum sum these two columns over the rows.
    EXPECT_EQ(rows[u"SumCenaKcCalc"_s].asMoney(), Money::fromWhole(36));
    EXPECT_EQ(rows[u"SumCenaMatKcCalc"_s].asMoney(), Money::fromWhole(30));
    EXPECT_EQ(totals(), std::pair(Money::fromWhole(36), Money::fromWhole(30)));
    // The open header cursor must show the new total as well, without a refresh by the caller.
    EXPECT_EQ(header[u"KcNab"_s].asMoney(), Money::fromWhole(36));

    // A free-text row has no catalogue price.
    rows.append();
    rows[u"KodMat"_s] = u"TXT1"_s;
    rows[u"Mnozstvi"_s] = 2.0;
    rows[u"NabCenaKc"_s].setValue(Money::fromWhole(5));
    rows.post();
    // The row adds 2 * 5 = 10 to KcNab, making 46, and nothing to KcPrum, which stays at 30.
    EXPECT_EQ(rows[u"SumCenaMatKcCalc"_s].asMoney(), Money());
    EXPECT_EQ(totals(), std::pair(Money::fromWhole(46), Money::fromWhole(30)));

    // Finished: rows still go, and the totals with them, to 0 after the last.
    header.edit();
    header[u"JeKon"_s] = true;
    header.post();
    rows.last();
    rows.remove();
    EXPECT_EQ(totals(), std::pair(Money::fromWhole(36), Money::fromWhole(30)));
    rows.first();
    rows.remove();
    EXPECT_EQ(totals(), std::pair(Money(), Money()));
}

} // namespace

// TEST_P only defines test bodies; without this instantiation none of the tests above would run.
VELMARIS_INSTANTIATE_BACKENDS(EnquiryTest);
