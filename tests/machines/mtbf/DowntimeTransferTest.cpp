/*
 * Checks how maintenance records from Udrzby become downtime rows in StrSledPro, and how the
 * failure flag of such rows is brought in line with their type. The cutting into day pieces is
 * tested directly on piecesOf(), without a database. The other tests insert records, read them
 * with records(), pass them to transfer() and compare what stops() reads back. The failure check
 * is run on rows seeded straight into StrSledPro.
 */
#include "MtbfFixture.h"

#include "machines/mtbf/DowntimeFromMaintenance.h"
#include "machines/mtbf/FailureFlagCheck.h"

using namespace Qt::StringLiterals;
using machines::mtbf::DowntimeFromMaintenance;
using machines::mtbf::FailureFlagCheck;

namespace {

class DowntimeTransferTest : public mtbftest::MtbfTest
{
protected:
    // Inserts one maintenance record, always for M1. A null endDay or a midnight end stands for a
    // record whose end was not filled in, and then hours decides the length. The type defaults to
    // P, and a null one is used to make the transfer fail. The note carries markup so that its
    // conversion to plain text can be checked.
    void record(const QString &kind, QDateTime startDay, QTime start, QDateTime endDay, QTime end,
                double hours, const QString &type = u"P"_s)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, kind},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, startDay},
                   {u"DatZacatekP"_s, startDay},
                   {u"ZacatekP"_s, start},
                   {u"DatKonecP"_s, endDay},
                   {u"KonecP"_s, end},
                   {u"Prostoj"_s, hours},
                   {u"TypProstoje"_s, type},
                   {u"Poznamka"_s, u"<b>Ložisko</b>"_s},
                   {u"PorHlas"_s, 12}});
    }
    // Reads the downtime rows back as strings in order of day and start, so whole tables can be
    // compared at once. The columns are day, start, end, length, failure flag ("F" or "-"),
    // IDprof, PorHlas and Riziko; the tests index into them by position.
    QList<QStringList> stops()
    {
        QList<QStringList> found;
        auto rows = db().select(u"SELECT VyrDat, CasProstOd, CasProstDo, DelkaProstoje, "
                                "JePorucha, IDprof, PorHlas, Riziko FROM StrSledPro "
                                "ORDER BY VyrDat, CasProstOd"_s);
        while (rows->next())
            found.append({rows->value(0).toDate().toString(u"d.M."_s),
                          rows->value(1).toTime().toString(u"hh:mm:ss"_s),
                          rows->value(2).toTime().toString(u"hh:mm:ss"_s),
                          rows->value(3).toTime().toString(u"hh:mm:ss"_s),
                          rows->value(4).toBool() ? u"F"_s : u"-"_s, rows->value(5).toString(),
                          rows->value(6).toString(), rows->value(7).toString()});
        return found;
    }
};

// The day pieces a saved record writes, midnight being a time of its own.
TEST(DowntimePieces, ADowntimeIsCutAtMidnightsAndEndsAtItsEndTime)
{
    // This is a plain TEST because piecesOf() needs no database, so it does not run once per
    // backend.
    const QDateTime day1(QDate(2025, 3, 1), QTime(0, 0));
    const auto on = [&](int days) { return day1.addDays(days); };
    struct Case
    {
        const char *what;
        QDateTime startDay;
        QTime start;
        QDateTime endDay;
        QTime end;
        double hours;
        QStringList pieces; // "day from-to length"
        // Expected value of the flag that piecesOf() sets through its second argument. Only the
        // case with both times at midnight of one day raises it.
        bool cleared = false;
    };
    // A piece that runs on into the next day ends at 23:59:59, so its length is one second short:
    // 22:00 to midnight gives 01:59:59. With no end day the end comes from start plus hours: 1
    // March 22:00 plus 28 hours is 3 March 02:00, the same three pieces as with the end given. An
    // end at midnight of the next day makes no empty piece for that day; the single piece keeps
    // 00:00:00 as its end but has the length up to 23:59:59, here 13:59:59. In the last case 24
    // hours from midnight do leave a second piece of zero length.
    const Case cases[] = {
        {"inside one day",
         on(0),
         QTime(8, 0),
         on(0),
         QTime(10, 30),
         2.5,
         {u"1.3. 08:00:00-10:30:00 02:30:00"_s}},
        {"over two midnights",
         on(0),
         QTime(22, 0),
         on(2),
         QTime(2, 0),
         28,
         {u"1.3. 22:00:00-23:59:59 01:59:59"_s, u"2.3. 00:00:00-23:59:59 23:59:59"_s,
          u"3.3. 00:00:00-02:00:00 02:00:00"_s}},
        {"the same from its start and hours",
         on(0),
         QTime(22, 0),
         QDateTime(),
         QTime(),
         28,
         {u"1.3. 22:00:00-23:59:59 01:59:59"_s, u"2.3. 00:00:00-23:59:59 23:59:59"_s,
          u"3.3. 00:00:00-02:00:00 02:00:00"_s}},
        {"to midnight of the next day: one piece up to 23:59:59",
         on(0),
         QTime(10, 0),
         on(1),
         QTime(0, 0),
         14,
         {u"1.3. 10:00:00-00:00:00 13:59:59"_s}},
        {"to midnight of the same day: nothing", on(0), QTime(10, 0), on(0), QTime(0, 0), 0, {}},
        {"both at midnight of one day: the hours alone",
         on(0),
         QTime(0, 0),
         on(0),
         QTime(0, 0),
         24,
         {u"1.3. 00:00:00-23:59:59 23:59:59"_s, u"2.3. 00:00:00-00:00:00 00:00:00"_s},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DowntimeFromMaintenance::Record record;
        record.startDay = c.startDay;
        record.start = c.start;
        record.endDay = c.endDay;
        record.end = c.end;
        record.hours = c.hours;
        // Reset for every case, so a flag raised by one case cannot carry over into the next.
        bool cleared = false;
        QStringList found;
        for (const auto &piece : DowntimeFromMaintenance::piecesOf(record, &cleared))
            found.append(piece.day.toString(u"d.M."_s) + u' ' + piece.start.toString(u"hh:mm:ss"_s)
                         + u'-' + piece.end.toString(u"hh:mm:ss"_s) + u' '
                         + piece.length.toString(u"hh:mm:ss"_s));
        EXPECT_EQ(found, c.pieces);
        EXPECT_EQ(cleared, c.cleared);
    }
}

TEST_P(DowntimeTransferTest, ARecordOverTwoMidnightsGivesThreeRowsAndASecondRunUpdatesThem)
{
    // From 22:00 on the 10th to 06:00 on the 12th is 32 hours, which crosses two midnights and so
    // needs three rows.
    record(u"R1"_s, QDateTime(QDate(2025, 5, 10), QTime(0, 0)), QTime(22, 0),
           QDateTime(QDate(2025, 5, 12), QTime(0, 0)), QTime(6, 0), 32);
    DowntimeFromMaintenance transfer(db());
    const auto records = transfer.records(u"M1"_s);
    ASSERT_EQ(records.size(), 1u);
    // The result counts rows written, not records: one record gives 3.
    EXPECT_EQ(transfer.transfer(u"M1"_s, records), 3);
    // IDprof receives the record's DruhUdrzby and PorHlas its number, the same on all three rows,
    // while only the day and the times differ.
    const QList<QStringList> expected{
        {u"10.5."_s, u"22:00:00"_s, u"23:59:59"_s, u"01:59:59"_s, u"F"_s, u"R1"_s, u"12"_s, u"A"_s},
        {u"11.5."_s, u"00:00:00"_s, u"23:59:59"_s, u"23:59:59"_s, u"F"_s, u"R1"_s, u"12"_s, u"A"_s},
        {u"12.5."_s, u"00:00:00"_s, u"06:00:00"_s, u"06:00:00"_s, u"F"_s, u"R1"_s, u"12"_s,
         u"A"_s}};
    EXPECT_EQ(stops(), expected);
    EXPECT_EQ(
        scalar(u"SELECT Popis FROM StrSledPro WHERE VyrDat = ?"_s, {QDate(2025, 5, 11)}).toString(),
        u"Ložisko"_s)
        << "the note as plain text";

    // The records were read before this change and are passed again as they are. The flag still
    // turns to "-", so transfer() takes it from CisProstoj when it runs and not from the record.
    db().exec(u"UPDATE CisProstoj SET JePorucha = ? WHERE Typ = 'P'"_s, {false});
    EXPECT_EQ(transfer.transfer(u"M1"_s, records), 3);
    EXPECT_EQ(stops().size(), 3) << "the same rows updated";
    EXPECT_EQ(stops()[0][4], u"-"_s);
}

TEST_P(DowntimeTransferTest, ARecordWithoutAnEndTimeTakesItsDowntimeAndAReversedOneWritesNothing)
{
    // With no end day and midnight as the end, the 1.5 hours of downtime decide: 08:00 plus 1.5
    // hours is 09:30.
    record(u"R1"_s, QDateTime(QDate(2025, 5, 10), QTime(0, 0)), QTime(8, 0), QDateTime(),
           QTime(0, 0), 1.5);
    // The end lies a day before the start. The record is skipped without an error, so the transfer
    // still returns 1 for the other one.
    record(u"R2"_s, QDateTime(QDate(2025, 5, 20), QTime(0, 0)), QTime(8, 0),
           QDateTime(QDate(2025, 5, 19), QTime(0, 0)), QTime(9, 0), 1);
    DowntimeFromMaintenance transfer(db());
    EXPECT_EQ(transfer.transfer(u"M1"_s, transfer.records(u"M1"_s)), 1);
    ASSERT_EQ(stops().size(), 1);
    EXPECT_EQ(stops()[0][1], u"08:00:00"_s);
    EXPECT_EQ(stops()[0][2], u"09:30:00"_s);
    EXPECT_EQ(stops()[0][3], u"01:30:00"_s);
}

TEST_P(DowntimeTransferTest, ARefusedRowWritesNoneOfTheRecordsRows)
{
    // A valid record over one midnight, which would give two rows by itself.
    record(u"R1"_s, QDateTime(QDate(2025, 5, 10), QTime(0, 0)), QTime(22, 0),
           QDateTime(QDate(2025, 5, 11), QTime(0, 0)), QTime(6, 0), 8);
    // The null type is what makes the database refuse this record's row.
    record(u"R2"_s, QDateTime(QDate(2025, 5, 12), QTime(0, 0)), QTime(8, 0), QDateTime(),
           QTime(9, 0), 1, QString());
    DowntimeFromMaintenance transfer(db());
    EXPECT_ANY_THROW(transfer.transfer(u"M1"_s, transfer.records(u"M1"_s)))
        << "a downtime row needs its type";
    // The valid R1 must leave nothing behind either, so the whole call to transfer() is all or
    // nothing, not each record by itself.
    EXPECT_TRUE(stops().isEmpty());
}

TEST_P(DowntimeTransferTest, TheFailureCheckCountsOnlyRowsThatChange)
{
    // The last two arguments are the failure flag and the downtime type. P counts as a failure
    // here, S and X do not, so the first three rows carry the wrong flag and the fourth is already
    // right.
    stop(u"M1"_s, QDate(2025, 5, 1), QTime(8, 0), QTime(9, 0), false, u"P"_s);
    stop(u"M1"_s, QDate(2025, 5, 1), QTime(10, 0), QTime(11, 0), true, u"S"_s);
    stop(u"M2"_s, QDate(2025, 5, 1), QTime(10, 0), QTime(11, 0), true, u"X"_s);
    stop(u"M2"_s, QDate(2025, 5, 2), QTime(10, 0), QTime(11, 0), true, u"P"_s);
    EXPECT_EQ(FailureFlagCheck(db()).run(), 3);
    // The first row gained the flag and the fourth kept it, while the S and X rows lost theirs.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StrSledPro WHERE JePorucha = ?"_s, {true}), 2);
    // With every flag now matching its type, a second run finds nothing to change and returns 0.
    EXPECT_EQ(FailureFlagCheck(db()).run(), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(DowntimeTransferTest);

} // namespace
