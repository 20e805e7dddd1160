#include "DatabaseTest.h"
#include "MakeTables.h"

#include "core/data/SqlRowBatch.h"

#include <QDateTime>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::data::SqlRow;
using core::data::SqlRowBatch;

namespace {

class SqlRowBatchTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::makeTables(db(), {u"SkladStav"_s});
    }

    static SqlRow stockRow(const QString &kodMat, double mnozstvi)
    {
        SqlRow row(u"SkladStav"_s);
        row.set(u"KodMat"_s, kodMat).set(u"CisSklad"_s, u"S1"_s).set(u"Mnozstvi"_s, mnozstvi);
        return row;
    }

    static SqlRow change(const QString &kodMat)
    {
        SqlRow row(u"SkladStav"_s);
        row.key(u"KodMat"_s, kodMat).key(u"CisSklad"_s, u"S1"_s);
        return row;
    }

    // "KodMat Mnozstvi Umisteni" of every row, by code.
    QStringList rows()
    {
        QStringList out;
        QSqlQuery q =
            db().exec(u"SELECT KodMat, Mnozstvi, Umisteni FROM SkladStav ORDER BY KodMat"_s);
        while (q.next())
            out << q.value(0).toString() + u' ' + QString::number(q.value(1).toDouble()) + u' '
                    + q.value(2).toString();
        return out;
    }
};

TEST_P(SqlRowBatchTest, InsertsRowsOfEveryColumnSetMoreThanOneStatementHolds)
{
    // 400 rows of three values need two statements; the last two rows set
    // a column the others do not, so they go in a statement of their own.
    SqlRowBatch batch;
    QStringList expected;
    for (int i = 0; i < 400; ++i) {
        const QString code = u"M%1"_s.arg(i, 3, 10, QChar(u'0'));
        batch.insert(stockRow(code, i));
        expected << code + u' ' + QString::number(i) + u' ';
    }
    batch.insert(stockRow(u"X1"_s, 1).set(u"Umisteni"_s, u"A-1"_s));
    batch.insert(stockRow(u"X2"_s, 2).set(u"Umisteni"_s, u"A-2"_s));
    expected << u"X1 1 A-1"_s << u"X2 2 A-2"_s;
    batch.write(db());
    EXPECT_EQ(rows(), expected);
}

TEST_P(SqlRowBatchTest, RowsOfMoreValuesThanAServersStatementBindsAllGoIn)
{
    // 22,000 rows of three values pass the 65,535 values a statement binds
    // on PostgreSQL.
    SqlRowBatch batch;
    for (int i = 0; i < 22000; ++i)
        batch.insert(stockRow(u"M%1"_s.arg(i, 5, 10, QChar(u'0')), i));
    batch.write(db());
    QSqlQuery q = db().exec(u"SELECT COUNT(*), MIN(KodMat), MAX(KodMat), SUM(Mnozstvi) FROM "
                            u"SkladStav"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 22000);
    EXPECT_EQ(q.value(1).toString(), u"M00000"_s);
    EXPECT_EQ(q.value(2).toString(), u"M21999"_s);
    EXPECT_EQ(q.value(3).toDouble(), 21999.0 * 22000 / 2);
}

TEST_P(SqlRowBatchTest, InterleavedRowsOfOtherColumnsKeepTheirValuesAndTakeTheOthersDefaults)
{
    // Where such rows share one statement, a column a row leaves out must take
    // the column's default (Prijem 0) or stay empty, and no value may slide
    // into a neighbour's column.
    SqlRowBatch batch;
    batch.insert(stockRow(u"A"_s, 1).set(u"Prijem"_s, 5.0));
    batch.insert(stockRow(u"B"_s, 2).set(u"Umisteni"_s, u"B-1"_s));
    batch.insert(stockRow(u"C"_s, 3));
    batch.insert(stockRow(u"D"_s, 4).set(u"Umisteni"_s, u"D-1"_s).set(u"Prijem"_s, 7.0));
    batch.write(db());

    EXPECT_EQ(rows(), (QStringList{u"A 1 "_s, u"B 2 B-1"_s, u"C 3 "_s, u"D 4 D-1"_s}));
    QStringList received;
    QSqlQuery q = db().exec(u"SELECT KodMat, Prijem FROM SkladStav ORDER BY KodMat"_s);
    while (q.next())
        received << q.value(0).toString() + u' '
                + (q.value(1).isNull() ? u"null"_s : QString::number(q.value(1).toDouble()));
    EXPECT_EQ(received, (QStringList{u"A 5"_s, u"B 0"_s, u"C 0"_s, u"D 7"_s}));
}

TEST_P(SqlRowBatchTest, UpdatesSetEachRowsOwnColumnsAndKeepTheRest)
{
    SqlRowBatch setup;
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        setup.insert(stockRow(code, 5).set(u"Umisteni"_s, u"OLD"_s));
    setup.write(db());

    const QDateTime moved(QDate(2026, 3, 4), QTime(0, 0));
    SqlRowBatch batch;
    batch.update(change(u"A"_s).set(u"Mnozstvi"_s, 6.5).set(u"DatPoslPoh"_s, moved));
    batch.update(change(u"B"_s).set(u"Umisteni"_s, u"NEW"_s));
    // A cleared value, typed as the column is.
    batch.update(change(u"C"_s).set(u"Umisteni"_s, QVariant(QMetaType::fromType<QString>())));
    // A second change of A: its quantity wins, its location joins.
    batch.update(change(u"A"_s).set(u"Mnozstvi"_s, 7.0).set(u"Umisteni"_s, u"A2"_s));
    batch.write(db());

    EXPECT_EQ(rows(), (QStringList{u"A 7 A2"_s, u"B 5 NEW"_s, u"C 5 "_s, u"D 5 OLD"_s}));
    EXPECT_EQ(db().scalar(u"SELECT DatPoslPoh FROM SkladStav WHERE KodMat = 'A'"_s).toDateTime(),
              moved);
    EXPECT_TRUE(db().scalar(u"SELECT DatPoslPoh FROM SkladStav WHERE KodMat = 'B'"_s).isNull());
    EXPECT_TRUE(db().scalar(u"SELECT Umisteni FROM SkladStav WHERE KodMat = 'C'"_s).isNull());
}

TEST_P(SqlRowBatchTest, UpdatesMoreRowsThanOneStatementHoldsAfterTheirInserts)
{
    // Rows inserted and changed in one batch: the inserts go first.
    SqlRowBatch batch;
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        const QString code = u"M%1"_s.arg(i, 3, 10, QChar(u'0'));
        batch.insert(stockRow(code, 0));
        batch.update(change(code).set(u"Mnozstvi"_s, i * 0.5).set(u"Umisteni"_s, code));
        expected << code + u' ' + QString::number(i * 0.5) + u' ' + code;
    }
    batch.write(db());
    EXPECT_EQ(rows(), expected);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(SqlRowBatchTest);
