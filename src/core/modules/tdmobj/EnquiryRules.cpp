/*
 * Ties the enquiry rules to the events of the header and row cursors. The constructor registers
 * the handlers; later control comes from the cursors, apart from direct calls to recalculate the
 * totals. Row changes first settle the catalogue's enquiry flag in a transaction, then the totals
 * are summed again from the stored rows. Finished enquiries are locked against edits of header and
 * rows alike.
 */
#include "core/modules/tdmobj/EnquiryRules.h"

#include "core/data/Guards.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/FreshReads.h"
#include "core/services/BusyScope.h"

#include <QSqlQuery>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;
using services::Money;

EnquiryRules::EnquiryRules(TDMobj &dm)
    : m_dm(dm)
    , m_issuer(dm)
    , m_material(dm)
    , m_currency(dm, dm.fftPoptH, dm.fftPoptR)
    , m_flag(dm)
{
    // The handlers capture this object, so it must stay alive and in place as long as the cursors
    // can raise events.
    data::TableDataset &headers = dm.fftPoptH;
    headers.events.onNewRecord += [this](data::Dataset &h) { m_issuer.fillNewDocument(h); };
    headers.events.beforeEdit += [this](data::Dataset &) { lockFinished(); };
    headers.events.beforeDelete += [this](data::Dataset &header) {
        // Asked first, because deleteEnquiry already removes the stored enquiry.
        data::requireDeleteYes(m_dm.context().prompt,
                               QCoreApplication::translate(
                                   "TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
        deleteEnquiry(header);
    };
    headers[u"JeKon"_s].onChange += [this](data::Field &finished) {
        const services::BusyScope busy(m_dm.context().busy);
        // Only finishing an enquiry releases its materials; switching the flag off writes nothing
        // here.
        if (!finished.asBool())
            return;
        db::SaveScope write(m_dm.context().connection);
        m_flag.releaseFinished(finished.dataset()[u"CisPopt"_s].value());
        write.commit();
    };

    data::TableDataset &rows = dm.fftPoptR;
    rows.events.beforeEdit += [this](data::Dataset &) { lockFinished(); };
    rows.events.onNewRecord += [this](data::Dataset &r) { newRow(r); };
    rows[u"KodMat"_s].onChange += [this](data::Field &code) {
        // An empty or free-text code returns false, and the supplier's code, name and prices then
        // stay as they are on the row. Here the quantity is rounded, and neither JeNeskl nor the
        // supplier's note is copied.
        if (m_material.choose(code, true, false))
            m_material.takeSupplier(code.dataset(), m_dm.fftPoptH[u"Partner"_s].value(), false);
    };
    rows.events.beforeDelete += [this](data::Dataset &row) {
        const services::BusyScope busy(m_dm.context().busy);
        db::Connection &connection = m_dm.context().connection;
        db::SaveScope write(connection);
        const QString material = row[u"KodMat"_s].asString();
        // Runs while the row is still stored; release leaves it out by its number, so it cannot
        // keep its own material flagged.
        if (!material.isEmpty())
            m_flag.release(material, row[u"CisPopt"_s].value(), row[u"Por"_s].value());
        // The row goes in the same transaction; the cursor's own delete
        // then finds nothing left to remove.
        data::boundWrite(connection, u"PoptR"_s,
                         u"DELETE FROM {PoptR} WHERE {CisPopt} = ? AND {Por} = ?"_s,
                         {row[u"CisPopt"_s].value(), row[u"Por"_s].value()});
        write.commit();
    };
    // The sum reads the table and not the cursor, so it has to wait until the delete is done.
    rows.events.afterDelete += [this](data::Dataset &) { PrepocetSum(); };
    rows.events.beforePost += [this](data::Dataset &r) { beforeRowPost(r); };
    m_rowWrite = std::make_unique<data::PostScope>(rows, dm.context().connection);
    rows.events.afterPost += [this](data::Dataset &) { PrepocetSum(); };
}

void EnquiryRules::deleteEnquiry(const data::Dataset &header)
{
    const services::BusyScope busy(m_dm.context().busy);
    db::Connection &connection = m_dm.context().connection;
    // Read once at the start, as the flags and the delete both need it.
    const QVariant enquiry = header[u"CisPopt"_s].value();
    db::SaveScope write(connection);
    // Its rows go with it: their materials are released as if deleted
    // one by one.
    m_flag.releaseFinished(enquiry);
    // The enquiry goes in the same transaction (its rows by the table's
    // cascade); the cursor's own delete then finds nothing left to remove.
    data::boundWrite(connection, u"PoptH"_s, u"DELETE FROM {PoptH} WHERE {CisPopt} = ?"_s,
                     {enquiry});
    write.commit();
}

void EnquiryRules::lockFinished()
{
    if (m_dm.fftPoptH[u"JeKon"_s].asBool())
        data::refusePlain(m_dm.context().prompt, tr("Nelze! Poptávka je ukončena."));
}

void EnquiryRules::newRow(data::Dataset &row)
{
    // The number counts stored rows only, within the header's current enquiry.
    row[u"Por"_s] = nextRowNumber(m_dm.context().connection, u"PoptR"_s, u"CisPopt"_s,
                                  m_dm.fftPoptH[u"CisPopt"_s].value());
}

void EnquiryRules::beforeRowPost(data::Dataset &row)
{
    const services::BusyScope busy(m_dm.context().busy);
    // A row without a positive quantity leaves the flags of both its old and new material alone.
    if (row[u"Mnozstvi"_s].asFloat() <= 0)
        return;
    const QString material = row[u"KodMat"_s].asString();
    // A new row has no earlier material. For a stored one, changing A to B flags B and releases A,
    // while keeping A returns below without a write.
    const QString previous = row.state() == data::Dataset::State::Insert
        ? QString()
        : row[u"KodMat"_s].oldValue().toString();
    if (!previous.isEmpty() && previous == material)
        return;
    // The flag updates go into the transaction of the row's own post, so they do not outlive a row
    // that fails to store.
    m_rowWrite->run([&] {
        m_flag.flag(material);
        if (!previous.isEmpty())
            m_flag.release(previous, row[u"CisPopt"_s].value(), row[u"Por"_s].value());
    });
}

void EnquiryRules::PrepocetSum()
{
    data::TableDataset &header = m_dm.fftPoptH;
    if (!header.isActive() || header.isEmpty())
        return;
    const QVariant enquiry = header[u"CisPopt"_s].value();
    db::Connection &connection = m_dm.context().connection;
    Money offered;
    Money catalogue;
    {
        // The left join keeps rows whose code is not in the catalogue, such as free text; an inner
        // join would drop their offered price from the total.
        QSqlQuery rows = connection.exec(
            db::quotedSql(connection,
                          u"SELECT R.{Mnozstvi}, R.{NabCenaKc}, M.{Cena} FROM {PoptR} R "
                          u"LEFT JOIN {MatCis} M ON M.{KodMat} = R.{KodMat} "
                          u"WHERE R.{CisPopt} = ?"_s),
            {enquiry});
        while (rows.next()) {
            const double quantity = rows.value(0).toDouble();
            // Multiplied row by row and then added: 2 at 10.00 and 3 at 5.00 offer 35.00.
            offered += Money::product(quantity, Money::fromSqlValue(rows.value(1)));
            catalogue += Money::product(quantity, Money::fromSqlValue(rows.value(2)));
        }
    }
    // Equal totals end here, which spares a write and a refresh after each row that changes
    // neither.
    if (header[u"KcNab"_s].asMoney() == offered && header[u"KcPrum"_s].asMoney() == catalogue)
        return;
    // A header being edited takes the totals into its pending record, to be stored by its own
    // post. An update of the table and a refresh would cut across that edit.
    if (header.isEditing()) {
        header[u"KcNab"_s].setValue(offered);
        header[u"KcPrum"_s].setValue(catalogue);
        return;
    }
    // Written past the header's cursor: the totals of a finished enquiry
    // follow its rows too, while its header is locked against edits.
    data::boundWrite(connection, u"PoptH"_s,
                     u"UPDATE {PoptH} SET {KcNab} = ?, {KcPrum} = ? WHERE {CisPopt} = ?"_s,
                     {offered.toSqlValue(), catalogue.toSqlValue(), enquiry});
    // The update bypassed the cursor, which would otherwise go on showing the old totals.
    header.refresh();
}

} // namespace core::modules::tdmobj
