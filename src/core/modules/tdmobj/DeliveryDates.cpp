/*
 * Carries a delivery date from an order to its request, its enquiry and the material catalogue,
 * each path switched on by an installation setting. The order's date rewrites whole documents
 * through table cursors and opens no transaction here, so it depends on the caller's. A row's date
 * goes to the catalogue by bound SQL in a save scope of its own, and to the request through the
 * request cursors, after which the request's header is brought to the latest date of its rows. An
 * invalid date stops either path before anything is written.
 */
#include "core/modules/tdmobj/DeliveryDates.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmobj/FreshReads.h"

#include <QLocale>
#include <QScopeGuard>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

namespace {

const QString toDocumentsInstallation = u"Purchasing/OrderDatesToDocumentsInstallation"_s;
const QString materialInstallation = u"Purchasing/MaterialDeliveryDateInstallation"_s;
const QString requestInstallation = u"Purchasing/RequestDeliveryDateInstallation"_s;

// Sets field on the document found by its number in header and on all its
// rows (the header's details); closes both.
void dateToDocument(data::TableDataset &header, data::TableDataset &rows, const QVariant &number,
                    const QString &field, const QVariant &date)
{
    // Runs on every exit, also when the number is not found or a post throws, so no cursor stays
    // open on a foreign document.
    const auto closeBoth = qScopeGuard([&] {
        rows.close();
        header.close();
    });
    openFresh(header);
    if (!header.findKey({number}))
        return;
    header.edit();
    header[field] = date;
    header.post();
    // Opened only now that the header stands on the right document: as its details, the rows
    // follow the header's current record.
    openFresh(rows);
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        rows[field] = date;
        rows.post();
    }
}

} // namespace

DeliveryDates::DeliveryDates(TDMobj &dm)
    : m_dm(dm)
{
}

void DeliveryDates::orderDateChanged()
{
    const data::TableDataset &order = m_dm.fftObjH;
    const QDate date = order[u"Termin"_s].asDate();
    // A cleared date is not passed on; the linked documents keep the one they have.
    if (!date.isValid()
        || !tdm2::installationRule(m_dm.modules().get<TDM>(), toDocumentsInstallation))
        return;
    // Found by key with the number bound, never by a filter text built from it.
    if (const QVariant request = order[u"CisPozad"_s].value(); request.toLongLong() != 0)
        dateToDocument(m_dm.tblPozadHcln, m_dm.tblPozadRcln, request, u"PredpokladTermin"_s,
                       QDateTime(date, QTime(0, 0)));
    // A null number converts to 0 as well, so both mean that no enquiry is linked.
    if (const QVariant enquiry = order[u"CisPopt"_s].value(); enquiry.toLongLong() != 0)
        dateToDocument(m_dm.tblPoptHcln, m_dm.tblPoptRcln, enquiry, u"Termin"_s, date);
}

void DeliveryDates::rowDateStored(const data::Dataset &row)
{
    const QDate date = row[u"Termin"_s].asDate();
    if (!date.isValid())
        return;
    TDM &main = m_dm.modules().get<TDM>();
    if (tdm2::installationRule(main, materialInstallation))
        toMaterial(row, date);
    if (tdm2::installationRule(main, requestInstallation))
        toRequest(row, date);
}

void DeliveryDates::toMaterial(const data::Dataset &row, const QDate &date)
{
    const QDateTime when(date, QTime(0, 0));
    const QVariant material = row[u"KodMat"_s].value();
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope write(connection);
    // The two updates split the material on ObjMnoz, null counting as 0, so at most one of them
    // applies. With 10 March stored, a row date of 15 March replaces it, while 5 March or 10 March
    // changes nothing.
    data::boundWrite(connection, u"MatCis"_s,
                     u"UPDATE {MatCis} SET {Termin} = ?, {CisObj} = ? WHERE {KodMat} = ? "
                     u"AND COALESCE({ObjMnoz}, 0) > 0 AND ({Termin} IS NULL OR {Termin} < ?)"_s,
                     {when, row[u"CisObj"_s].value(), material, when});
    data::boundWrite(connection, u"MatCis"_s,
                     u"UPDATE {MatCis} SET {Termin} = NULL, {CisObj} = NULL WHERE {KodMat} = ? "
                     u"AND COALESCE({ObjMnoz}, 0) <= 0 AND ({Termin} IS NULL OR {Termin} < ?)"_s,
                     {material, when});
    write.commit();
}

void DeliveryDates::toRequest(const data::Dataset &row, const QDate &date)
{
    const QVariant request = m_dm.fftObjH[u"CisPozad"_s].value();
    if (request.toLongLong() == 0)
        return;
    data::TableDataset &headers = m_dm.fftPozadH;
    data::TableDataset &rows = m_dm.fftPozadR;
    // These cursors are left open afterwards and are opened here only when closed.
    if (!headers.isActive())
        headers.open();
    if (!headers.locate(u"CisPozad"_s, {request}))
        return;
    if (!rows.isActive())
        rows.open();
    if (!rows.locate(u"KodMat"_s, {row[u"KodMat"_s].value()}))
        return;
    try {
        // The request's own guard decides; a refusal leaves the order row stored.
        rows.edit();
        rows[u"PredpokladTermin"_s] = date;
        rows.post();
        requestHeaderFollowsRows();
    } catch (const data::Abort &) {
        // A refused edit or post can leave a cursor in edit state; cancelling drops the pending
        // change. A request row already posted is not undone when only its header is refused.
        if (rows.isEditing())
            rows.cancel();
        if (headers.isEditing())
            headers.cancel();
    }
}

void DeliveryDates::requestHeaderFollowsRows()
{
    data::TableDataset &rows = m_dm.tblPozadRproc;
    // Read again so that the row just posted through the other cursor counts.
    openFresh(rows);
    QDate latest;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QDate date = rows[u"PredpokladTermin"_s].asDate();
        // One undated row leaves the header alone: 3 May and 9 May give 9 May, but 3 May and an
        // empty date give nothing.
        if (!date.isValid())
            return;
        if (!latest.isValid() || date > latest)
            latest = date;
    }
    data::TableDataset &header = m_dm.fftPozadH;
    // No rows, or a header already on that date, means no write and no message.
    if (!latest.isValid() || header[u"PredpokladTermin"_s].asDate() == latest)
        return;
    header.edit();
    header[u"PredpokladTermin"_s] = QDateTime(latest, QTime(0, 0));
    header.post();
    m_dm.context().prompt.message(tr("Změna \"Předpokládaný termín\" v hlavičce požadavku č.")
                                  + header[u"CisPozad"_s].asString() + u" - "_s
                                  + core::data::formatDate(latest));
}

} // namespace core::modules::tdmobj
