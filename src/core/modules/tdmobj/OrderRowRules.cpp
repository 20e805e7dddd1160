/*
 * Keeps MatCis.ObjMnoz in step with the order rows by hooking the events of their cursor. A post
 * adds the difference between the new and the old quantity, a delete takes the row's quantity
 * back. Delivery dates take a separate path through two events: a change is noted before the post
 * and passed to DeliveryDates after it.
 */
#include "core/modules/tdmobj/OrderRowRules.h"

#include "core/app/Texts.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmobj/FreshReads.h"

#include <algorithm>
#include <utility>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

OrderRowRules::OrderRowRules(TDMobj &dm)
    : m_dm(dm)
    , m_material(dm)
    , m_dates(dm)
{
    data::TableDataset &rows = dm.fftObjR;
    m_write = std::make_unique<data::PostScope>(rows, dm.context().connection);
    followDeliveryDate(rows, m_rowDateChanged);
    followDeliveryDate(dm.tblObjRproc, m_copiedDateChanged);
    rows.events.onNewRecord += [this](data::Dataset &row) { newRow(row); };
    rows.events.beforePost += [this](data::Dataset &row) { beforePost(row); };
    rows.events.beforeDelete += [this](data::Dataset &row) { beforeDelete(row); };
    // The supplier is taken only when choose accepts the code, and for the Partner of the header,
    // so fftObjH has to stand on the order this row belongs to.
    rows[u"KodMat"_s].onChange += [this](data::Field &code) {
        if (m_material.choose(code, true, true))
            m_material.takeSupplier(code.dataset(), m_dm.fftObjH[u"Partner"_s].value(), true);
    };
}

// The handlers keep a reference to the flag, so it must live as long as they can be called. Each
// cursor has a flag of its own, which keeps a post on one from reporting a change on the other.
void OrderRowRules::followDeliveryDate(data::Dataset &cursor, bool &changed)
{
    cursor.events.beforePost += [&changed](data::Dataset &row) {
        const data::Field &date = row[u"Termin"_s];
        // A new row counts as changed once it has a date. On a stored row any difference counts,
        // clearing the date included.
        changed = row.state() == data::Dataset::State::Insert ? !date.isNull()
                                                              : date.value() != date.oldValue();
    };
    cursor.events.afterPost += [this, &changed](data::Dataset &row) {
        // The flag is reset before the call, so a post made from within rowDateStored does not
        // start with a stale true.
        if (std::exchange(changed, false))
            m_dates.rowDateStored(row);
    };
}

// Defined here because the header only declares PostScope, and the unique_ptr needs the full type
// to destroy it.
OrderRowRules::~OrderRowRules() = default;

void OrderRowRules::newRow(data::Dataset &row)
{
    row[u"Por"_s] = nextRowNumber(m_dm.context().connection, u"ObjR"_s, u"CisObj"_s,
                                  m_dm.fftObjH[u"CisObj"_s].value());
    if (!m_dm.fftObjH[u"Termin"_s].isNull())
        row[u"Termin"_s] = m_dm.fftObjH[u"Termin"_s].value();
    const Texts *texts = m_dm.context().texts;
    if (!texts || texts->language() == Texts::Czech)
        row[u"Jednotka"_s] = u"ks"_s;
}

void OrderRowRules::beforePost(data::Dataset &row)
{
    const data::Field &quantity = row[u"Mnozstvi"_s];
    const double now = quantity.asFloat();
    const bool stored = row.state() != data::Dataset::State::Insert;
    const QVariant before = stored ? quantity.oldValue() : QVariant();
    const QVariant material = row[u"KodMat"_s].value();
    const QVariant previousMaterial = stored ? row[u"KodMat"_s].oldValue() : material;
    const bool moved = previousMaterial != material;
    // Edits of other fields of a stored row end here without touching MatCis. An insert has no old
    // quantity, so it goes on even with 0 and can still fill an empty CisObj.
    if (!moved && !before.isNull() && before.toDouble() == now)
        return;
    db::Connection &connection = m_dm.context().connection;
    m_write->run([&] {
        // From 10 to 15 on one material adds 5. If the row also moves from A to B, A loses 10 and
        // B gains the full 15. An old quantity that is empty or not above zero counts as nothing.
        double change = before.toDouble() > 0 ? now - before.toDouble() : now;
        if (moved) {
            // The row's quantity moves to its new material as a whole.
            data::boundWrite(connection, u"MatCis"_s,
                             u"UPDATE {MatCis} SET {ObjMnoz} = COALESCE({ObjMnoz}, 0) - ? "
                             u"WHERE {KodMat} = ?"_s,
                             {std::max(before.toDouble(), 0.0), previousMaterial});
            change = now;
        }
        // CisObj is filled only while it is empty, so a material keeps the order number it already
        // has.
        data::boundWrite(connection, u"MatCis"_s,
                         u"UPDATE {MatCis} SET {ObjMnoz} = COALESCE({ObjMnoz}, 0) + ?, "
                         u"{CisObj} = COALESCE({CisObj}, ?) WHERE {KodMat} = ?"_s,
                         {change, row[u"CisObj"_s].value(), material});
    });
}

void OrderRowRules::beforeDelete(data::Dataset &row)
{
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope write(connection);
    data::boundWrite(
        connection, u"MatCis"_s,
        u"UPDATE {MatCis} SET {ObjMnoz} = COALESCE({ObjMnoz}, 0) - ? WHERE {KodMat} = ?"_s,
        {row[u"Mnozstvi"_s].asFloat(), row[u"KodMat"_s].value()});
    // The row goes in the same transaction; the cursor's own delete then finds
    // nothing left to remove.
    data::boundWrite(connection, u"ObjR"_s,
                     u"DELETE FROM {ObjR} WHERE {CisObj} = ? AND {Por} = ?"_s,
                     {row[u"CisObj"_s].value(), row[u"Por"_s].value()});
    write.commit();
}

} // namespace core::modules::tdmobj
