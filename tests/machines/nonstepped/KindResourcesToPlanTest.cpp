/*
 * Runs machines::copyKindResourcesToPlan against a database for the instantiated backends and
 * reads the three plan tables back as text. The fixture fills the source tables for two kinds, K1
 * and K2, so an expected list for K1 also shows that K2's rows stayed out. rows() joins the fields
 * with '|' in row id order, which lets one comparison check content and insertion order together;
 * the dates are checked apart, in SQL.
 */
#include "DatabaseTest.h"
#include "MakeTables.h"

#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"
#include "machines/KindResourcesToPlan.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class KindResourcesToPlanTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        testsupport::makeTables(db(),
                                {u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s,
                                 u"StupneUdrzbyMat"_s, u"PlanProfs"_s, u"PlanPrac"_s,
                                 u"PlanMat"_s});
        // Kind K1: two professions, workers under them (one named by the
        // profession's code in other case, one under a profession the kind
        // lacks), two materials; K2's resources must stay out.
        db().exec(u"INSERT INTO StupneUdrzbyProfs (IDprof, KodProfs, Hodiny, PocPrac, ZodProfese)"
                  " VALUES ('K1', 'MECH', 3, 2, ?), ('K1', 'ELE', 1.5, 1, ?),"
                  " ('K2', 'ELE', 9, 9, ?)"_s,
                  {false, true, false});
        // The workers go in as MECH 30, ele 12, ELE 11 and are expected back as ELE 11, ELE 12,
        // MECH 30, so the order cannot come from the insertion. The 'ele' worker comes out under
        // 'ELE', the spelling of the profession row.
        db().exec(u"INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo, Hodiny, Popis,"
                  " ZodOsoba, TypPrace) VALUES ('K1', 'MECH', 30, 3, 'kontrola', ?, 'P'),"
                  " ('K1', 'ele', 12, 1, NULL, ?, NULL), ('K1', 'ELE', 11, 0.5, 'vymena', ?, 'S'),"
                  " ('K1', 'SVAR', 40, 2, NULL, ?, NULL), ('K2', 'ELE', 50, 9, NULL, ?, NULL)"_s,
                  {false, true, false, false, false});
        // MAT2 goes in before MAT1, so finding MAT1 first in the plan shows that the copy sorts by
        // code.
        db().exec(u"INSERT INTO StupneUdrzbyMat (IDprof, KodMat, Mnozstvi, KodModul, SkMod)"
                  " VALUES ('K1', 'MAT2', 4, NULL, NULL), ('K1', 'MAT1', 2.5, 'MOD', 'S1'),"
                  " ('K2', 'MAT9', 9, NULL, NULL)"_s);
    }

    // The rows of a table in the order they were inserted, fields joined by '|'.
    QStringList rows(const QString &table, const QString &fields)
    {
        QStringList out;
        const auto r = db().select(
            u"SELECT %1 FROM %2 ORDER BY %3"_s.arg(fields, table, core::schema::sqlnames::rowId));
        while (r->next()) {
            QStringList values;
            // The commas in the field list give the column count, so pass plain column names: an
            // expression with a comma of its own would make the loop read past the last column.
            for (int i = 0; i < fields.count(u',') + 1; ++i) {
                const QVariant v = r->value(i);
                // NULL becomes "-", which keeps it apart from an empty text and from 0. A Boolean
                // becomes 1 or 0, as its own text would be "true" or "false" and would not match a
                // backend that returns a number.
                values << (v.isNull()                          ? u"-"_s
                               : v.typeId() == QMetaType::Bool ? QString::number(v.toInt())
                                                               : v.toString());
            }
            out << values.join(u'|');
        }
        return out;
    }

    const QDateTime planned{QDate(2025, 3, 10), QTime(0, 0)};
};

TEST_P(KindResourcesToPlanTest, CopiesTheKindsResourcesInTheirOrderKeyedAndDatedByTheItem)
{
    machines::copyKindResourcesToPlan(db(), u"M1"_s, u"K1"_s, 4, planned);

    EXPECT_EQ(rows(u"PlanProfs"_s,
                   u"IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac, "
                   u"ZodProfese"_s),
              (QStringList{u"M1|K1|4|ELE|1.5|1|1"_s, u"M1|K1|4|MECH|3|2|0"_s}));
    EXPECT_EQ(rows(u"PlanPrac"_s,
                   u"IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Hodiny, "
                   u"Popis, ZodOsoba, TypPrace"_s),
              (QStringList{u"M1|K1|4|ELE|11|0.5|vymena|0|S"_s, u"M1|K1|4|ELE|12|1|-|1|-"_s,
                           u"M1|K1|4|MECH|30|3|kontrola|0|P"_s}));
    EXPECT_EQ(rows(u"PlanMat"_s, u"IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, KodModul, SkMod"_s),
              (QStringList{u"M1|K1|4|MAT1|2.5|MOD|S1"_s, u"M1|K1|4|MAT2|4|-|-"_s}));
    // Datum is compared in SQL with a bound value, so the result does not hang on how a backend
    // writes a date as text. The counts 2, 3 and 2 are all the rows copied, so not one row has
    // another date.
    for (const QString &table : {u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s})
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE Datum = ?"_s, {planned})
                      .toInt(),
                  table == u"PlanPrac"_s ? 3 : 2)
            << table.toStdString();
}

TEST_P(KindResourcesToPlanTest, AKindWithoutResourcesAddsNothing)
{
    // K3 occurs in none of the three source tables.
    machines::copyKindResourcesToPlan(db(), u"M1"_s, u"K3"_s, 1, planned);
    for (const QString &table : {u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s})
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM "_s + table).toInt(), 0)
            << table.toStdString();
}

VELMARIS_INSTANTIATE_BACKENDS(KindResourcesToPlanTest);

} // namespace
