/*
 * Carries purchase orders into the archive tables and back, each direction inside one SaveScope
 * that is committed at the end. Both directions build their conditions with inRange and bind the
 * values of rangeValues, so the two helpers must agree on the number of placeholders. Archiving
 * picks the rows of each table by their own order number, while restoring picks detail rows
 * through the archived headers and therefore moves the headers last.
 */
#include "admin/archiving/OrderArchive.h"

#include "admin/archiving/ArchiveMove.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QString>
#include <QVariantList>

#include <iterator>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

struct OrderTable
{
    QString live;
    QString archive;
    QString number; // the column holding the order number
};

const OrderTable header{u"ObjH"_s, u"ObjHa"_s, u"CisObj"_s};
const OrderTable details[] = {
    {u"ObjR"_s, u"ObjRa"_s, u"CisObj"_s},
    {u"DokumentyObj"_s, u"DokumentyObjA"_s, u"CisObj"_s},
    {u"SchvalObj"_s, u"SchvalObjA"_s, u"IDobj"_s},
};

// Gives two placeholders with a range and none without, matching rangeValues. For SchvalObj the
// ranged text is "{IDobj} >= ? AND {IDobj} <= ?".
QString inRange(const OrderTable &table, bool ranged)
{
    return ranged ? u"{%1} >= ? AND {%1} <= ?"_s.arg(table.number) : u"1 = 1"_s;
}

QVariantList rangeValues(const std::optional<OrderArchive::Range> &range)
{
    return range ? QVariantList{range->first, range->last} : QVariantList{};
}

} // namespace

OrderArchive::OrderArchive(core::db::Connection &connection)
    : m_connection(connection)
{
}

int OrderArchive::archive(const std::optional<Range> &range, const service::RunProgress &progress)
{
    const QVariantList values = rangeValues(range);
    core::db::SaveScope scope(m_connection);
    ArchiveMove move(m_connection);
    // One header and three detail tables, each copied and deleted: eight statements.
    const int statements = 2 * (1 + int(std::size(details)));
    int done = 0;
    progress.advance(done, statements);
    // Every copy before the first deletion, which may take dependent rows along.
    const int moved =
        move.copy(header.live, header.archive, inRange(header, range.has_value()), values);
    progress.advance(++done, statements);
    for (const OrderTable &detail : details) {
        move.copy(detail.live, detail.archive, inRange(detail, range.has_value()), values);
        progress.advance(++done, statements);
    }
    move.remove(header.live, inRange(header, range.has_value()), values);
    progress.advance(++done, statements);
    // Rows that already went with their header are just not found here; rows whose number has no
    // header are deleted by this loop.
    for (const OrderTable &detail : details) {
        move.remove(detail.live, inRange(detail, range.has_value()), values);
        progress.advance(++done, statements);
    }
    scope.commit();
    return moved;
}

int OrderArchive::restore(const std::optional<Range> &range, const service::RunProgress &progress)
{
    QVariantList values = rangeValues(range);
    core::db::SaveScope scope(m_connection);
    ArchiveMove move(m_connection);
    // Only the rows of an archived header of the range go back.
    const QString headers =
        u"SELECT {CisObj} FROM {ObjHa} WHERE "_s + inRange(header, range.has_value());
    const int statements = 1 + int(std::size(details));
    int done = 0;
    progress.advance(done, statements);
    for (const OrderTable &detail : details) {
        move.move(detail.archive, detail.live, u"{%1} IN (%2)"_s.arg(detail.number, headers),
                  values);
        progress.advance(++done, statements);
    }
    // Moving the headers earlier would empty the subquery above and leave the detail rows in the
    // archive.
    const int moved =
        move.move(header.archive, header.live, inRange(header, range.has_value()), values);
    progress.advance(++done, statements);
    scope.commit();
    return moved;
}

} // namespace admin::archiving
