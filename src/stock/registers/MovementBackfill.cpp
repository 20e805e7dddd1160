/*
 * Fills stock accounts and cost centres of movement rows with UPDATE statements whose new values
 * are subqueries on the row itself. One helper builds each statement from the optional list
 * filter, an extra condition and a test that the value really changes. The chosen updates run in a
 * fixed order in one transaction, and a later one overwrites what an earlier one set.
 */
#include "stock/registers/MovementBackfill.h"

#include "core/data/FilterExpression.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace stock::registers {

namespace {

// The row's machine's cost centre.
const QString machineCentre =
    u"(SELECT s.NaklStredisko FROM Stroje s WHERE s.EvidCislo = SklDokR.IDstroje)"_s;
// Begins at FROM so that it serves both the lookup of the centre and the EXISTS tests.
const QString recordOfRow =
    u"FROM Udrzby u WHERE u.EvidCisloStroje = SklDokR.IDstroje AND u.DruhUdrzby = SklDokR.IDprof "
    "AND u.ProfPC = SklDokR.ProfPC"_s;

// The column would change: one side empty and the other not, or both set and unequal.
QString differs(const QString &column, const QString &value)
{
    // With both sides NULL the first part is false and the second NULL, so WHERE skips the row; a
    // plain <> would also miss the rows where just one side is NULL.
    return u"(("_s + column + u" IS NULL) <> ("_s + value + u" IS NULL) OR "_s + column + u" <> "_s
        + value + u")"_s;
}

} // namespace

MovementBackfill::MovementBackfill(core::db::Connection &connection)
    : m_connection(connection)
{
}

void MovementBackfill::run(const Choice &choice, const core::data::FilterExpression *listed)
{
    if (!choice.any())
        return;
    // The parentheses keep an OR inside the filter from taking in the conditions added after it.
    const QString where = listed ? u"("_s + listed->sql() + u") AND "_s : QString();
    const QVariantList values = listed ? listed->values() : QVariantList();
    const auto update = [&](const QString &column, const QString &value,
                            const QString &extra = {}) {
        m_connection.exec(u"UPDATE SklDokR SET "_s + column + u" = "_s + value + u" WHERE "_s
                              + where + extra + differs(column, value),
                          values);
    };
    core::db::Transaction transaction(m_connection);
    if (choice.stockAccount)
        update(u"SklUcet"_s, u"(SELECT m.SklUcet FROM MatCis m WHERE m.KodMat = SklDokR.KodPol)"_s);
    if (choice.costCentre) {
        // With a record: its cost centre, else the machine's.
        update(u"NaklStred"_s,
               u"COALESCE((SELECT NULLIF(u.NaklStredisko, '') "_s + recordOfRow + u"), "_s
                   + machineCentre + u")"_s,
               u"EXISTS (SELECT 1 "_s + recordOfRow + u") AND "_s);
        // Without one: the machine's, when it has one.
        update(u"NaklStred"_s, machineCentre,
               u"NOT EXISTS (SELECT 1 "_s + recordOfRow + u") AND "_s + u"COALESCE("_s
                   + machineCentre + u", '') <> '' AND "_s);
    }
    // Runs last, so the machine's centre wins over the one from the record.
    if (choice.costCentreByMachine)
        update(u"NaklStred"_s, machineCentre);
    transaction.commit();
}

} // namespace stock::registers
