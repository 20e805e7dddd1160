/*
 * Turns a purchase request into a new enquiry with make(), or attaches one to the current enquiry
 * with link(). Both lock the request, run the checks, copy the header values with takeHeader() and
 * append the rows with addRows(), all inside one SaveScope that is committed last. Headers and
 * rows go through the datasets fftPoptH and fftPoptR, so the helpers depend on the enquiry being
 * the current record there. Documents and the processed mark are handled by make() alone.
 */
#include "purchasing/requests/RequestToEnquiry.h"

#include "core/data/AfterRollback.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "purchasing/requests/ConversionSteps.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

RequestToEnquiry::RequestToEnquiry(core::modules::TDMobj &dm)
    : m_dm(dm)
{
}

// MIN() picks the lowest code if several partners match, and gives NULL if none does, which
// toInt() turns into 0.
int RequestToEnquiry::placeholderPartner(const core::db::Connection &connection)
{
    return connection
        .scalar(u"SELECT MIN(Kod) FROM Partneri WHERE UPPER(KodABRA) = ?"_s, {u"PARTNER"_s})
        .toInt();
}

qint64 RequestToEnquiry::make(qint64 request, int partner, int slots, bool multiPartner)
{
    // Tested before the transaction is opened, so a wrong slot count touches nothing in the
    // database.
    if (slots < 1 || slots > maxSlots)
        throw core::data::DatasetError(tr("MAX je 5 dopytov!"));
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &enquiries = m_dm.fftPoptH;
    core::db::SaveScope scope(
        connection,
        core::data::rereadCursors({&enquiries, &m_dm.fftPoptR, &m_dm.fftPozadH, &m_dm.fftPozadR}));
    lockDocument(connection, u"PozadH"_s, u"CisPozad"_s, request, u"CisPozad"_s,
                 tr("Požadavek nebyl nalezen."));
    // In the multi-partner installation the enquiries share the placeholder partner, so the same
    // partner and request may occur together repeatedly and the check is skipped.
    if (!multiPartner)
        refuseDuplicate(request, partner);
    requireKnownMaterials(connection, u"PozadR"_s, u"CisPozad"_s, request);
    // The header has to be posted before the rows and documents are added, since they belong to it
    // and its CisPopt is read from the posted record.
    fillHeader(request, partner, slots);
    const qint64 enquiry = enquiries[u"CisPopt"_s].asLargeInt();
    // Each pass copies all the request's rows for one slot: 4 rows and 3 slots give 12 enquiry
    // rows.
    for (int slot = 0; slot < slots; ++slot)
        addRows(request, slot, slots);
    // Outside the slot loop, so the document links are copied once however many slots there are.
    connection.exec(u"INSERT INTO DokumentyPopt (CisPopt, FileName, FilePopis, FilePath) "
                    "SELECT ?, FileName, FilePopis, FilePath FROM DokumentyPozad "
                    "WHERE CisPozad = ?"_s,
                    {enquiry, request});
    connection.exec(u"UPDATE PozadH SET Zpracovano = ?, ZpracovanoDate = ? WHERE CisPozad = ?"_s,
                    {true, enquiries[u"DatVyst"_s].value(), request});
    scope.commit();
    return enquiry;
}

void RequestToEnquiry::fillHeader(qint64 request, int partner, int slots)
{
    core::data::TableDataset &enquiries = m_dm.fftPoptH;
    if (!enquiries.isActive())
        enquiries.open();
    enquiries.append();
    enquiries[u"Partner"_s] = partner;
    takeHeader(request);
    if (slots > 1) {
        enquiries[u"PocetPartner"_s] = slots;
        // Slot k gets code 999999 - (k - 1), so Partner1 is 999999 and Partner3 is 999997.
        // addRows() counts slots from 0 and has to arrive at the same codes, or rows would not
        // match their slot.
        for (int k = 1; k <= slots; ++k) {
            enquiries[u"Partner"_s + QString::number(k)] = firstSlotCode - (k - 1);
            enquiries[u"NazevPartner"_s + QString::number(k)] = u"Partner"_s + QString::number(k);
        }
    }
    enquiries.post();
}

void RequestToEnquiry::refuseDuplicate(qint64 request, const QVariant &partner) const
{
    if (!m_dm.context()
             .connection
             .scalar(u"SELECT CisPopt FROM PoptH WHERE CisPozad = ? AND Partner = ?"_s,
                     {request, partner})
             .isNull())
        throw core::data::DatasetError(QCoreApplication::translate(
            "TfrmPoptavky", "Duplicitní poptávka Partner - Požadavek!"));
}

// Needs the enquiry header in append or edit mode and leaves the posting to the caller. Partner is
// not among the copied fields, so the enquiry keeps its own.
void RequestToEnquiry::takeHeader(qint64 request)
{
    core::data::TableDataset &enquiries = m_dm.fftPoptH;
    // Names as the table spells them (PostgreSQL answers them in lower case).
    const QStringList copied = {u"TxtPred"_s,   u"TxtPo"_s,    u"ZvlPozn"_s,    u"Zkratka"_s,
                                u"TypObj"_s,    u"DoKdyOdp"_s, u"TypOperace"_s, u"Zabezpeceni"_s,
                                u"EvidCislo"_s, u"NaklStred"_s};
    QSqlQuery header = m_dm.context().connection.exec(
        u"SELECT "_s + copied.join(u", "_s) + u", Termin FROM PozadH WHERE CisPozad = ?"_s,
        {request});
    header.next();
    enquiries[u"CisPozad"_s] = request;
    // Values are read by position, in the order of the copied list. Termin is selected after the
    // ten copied fields, hence its index copied.size(), and is assigned only when filled.
    for (int i = 0; i < copied.size(); ++i)
        enquiries[copied[i]] = header.value(i);
    if (filled(header.value(copied.size())))
        enquiries[u"Termin"_s] = header.value(copied.size());
}

void RequestToEnquiry::link(qint64 request, bool multiPartner)
{
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &enquiry = m_dm.fftPoptH;
    // Posts pending edits before the transaction starts, so they stay stored even if the link is
    // then refused.
    if (enquiry.isEditing())
        enquiry.post();
    core::db::SaveScope scope(connection, core::data::rereadCursors({&enquiry, &m_dm.fftPoptR}));
    lockDocument(connection, u"PozadH"_s, u"CisPozad"_s, request, u"CisPozad"_s,
                 tr("Požadavek nebyl nalezen."));
    if (!multiPartner)
        refuseDuplicate(request, enquiry[u"Partner"_s].value());
    requireKnownMaterials(connection, u"PozadR"_s, u"CisPozad"_s, request);
    enquiry.edit();
    takeHeader(request);
    enquiry.post();
    // With a slot count of 1 the rows get no slot code of their own.
    addRows(request, 0, 1);
    scope.commit();
}

void RequestToEnquiry::addRows(qint64 request, int slot, int slots)
{
    core::data::TableDataset &rows = m_dm.fftPoptR;
    if (!rows.isActive())
        rows.open();
    QSqlQuery from = m_dm.context().connection.exec(
        u"SELECT Jednotka, JeNeskl, KodMat, Mnozstvi, NazevMat, Termin, Popis FROM PozadR "
        "WHERE CisPozad = ? ORDER BY Por"_s,
        {request});
    while (from.next()) {
        rows.append();
        // Slot 1, the second one, gets 999998, the same code as Partner2 in the header.
        if (slots > 1)
            rows[u"Partner"_s] = firstSlotCode - slot;
        rows[u"Jednotka"_s] = from.value(0);
        rows[u"JeNeskl"_s] = from.value(1).toBool();
        // The material rule takes the header partner's offer.
        rows[u"KodMat"_s] = from.value(2);
        // Quantity and name are assigned after KodMat, so the request's values are the last ones
        // written to these fields.
        rows[u"Mnozstvi"_s] = from.value(3);
        rows[u"NazevMat"_s] = from.value(4);
        if (filled(from.value(5)))
            rows[u"Termin"_s] = from.value(5);
        if (filled(from.value(6)))
            rows[u"Popis"_s] = from.value(6);
        rows.post();
    }
}

} // namespace purchasing::requests
