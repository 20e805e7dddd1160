/*
 * Converts an enquiry into a purchase order, either a new one or the current one, and closes the
 * enquiry. Both entry points run the same sequence inside one SaveScope: lock and check the
 * enquiry, post the order header, add the rows, write the totals, copy the document links, and
 * finally mark the enquiry finished. The order passes between the steps as the current record of
 * fftObjH, so the sequence must not be changed. The static helpers work by SQL alone on the other
 * enquiries of the same request.
 */
#include "purchasing/requests/OrderFromEnquiry.h"

#include "core/data/AfterRollback.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/services/Money.h"
#include "purchasing/orders/OrderTotals.h"
#include "purchasing/requests/ConversionSteps.h"
#include "purchasing/requests/EnquiryPartners.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

OrderFromEnquiry::OrderFromEnquiry(core::modules::TDMobj &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

// Judges the current record as the dataset holds it. The conversion itself repeats only the check
// for a closed enquiry, so the partner and cost centre messages come from here alone. An empty
// answer also means that there is no current enquiry.
QString OrderFromEnquiry::refusal() const
{
    const core::data::TableDataset &header = m_dm.fftPoptH;
    if (!header.isActive() || header.isEmpty())
        return {};
    if (header[u"JeKon"_s].asBool())
        return tr("Nelze! Poptávka je ukončena.");
    // A side-by-side enquiry is ordered from the partner chosen for it.
    if (header[u"PocetPartner"_s].asInt() > 1
        && EnquiryPartners::isPlaceholder(header[u"Partner"_s].asInt()))
        return tr("Vyberte partnera dvojklikom na jeho zoznam.");
    if (header[u"NaklStred"_s].asString().trimmed().isEmpty())
        return tr("Není zadané středisko!");
    return {};
}

qint64 OrderFromEnquiry::make(qint64 enquiry, const QDate &today)
{
    return convert(enquiry, today, true);
}

void OrderFromEnquiry::takeInto(qint64 enquiry, const QDate &today)
{
    convert(enquiry, today, false);
}

qint64 OrderFromEnquiry::convert(qint64 enquiry, const QDate &today, bool newOrder)
{
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &orders = m_dm.fftObjH;
    // The four datasets listed are the ones whose tables the conversion changes, through the
    // datasets or by direct SQL.
    core::db::SaveScope scope(
        connection,
        core::data::rereadCursors({&orders, &m_dm.fftObjR, &m_dm.fftPoptH, &m_dm.fftPoptR}));
    // The finished flag is read together with the lock and not from the dataset, which may be out
    // of date: of two conversions of one enquiry, the later one finds it closed and throws.
    if (lockDocument(connection, u"PoptH"_s, u"CisPopt"_s, enquiry, u"JeKon"_s,
                     tr("Poptávka nebyla nalezena."))
            .value(0)
            .toBool())
        throw core::data::DatasetError(tr("Nelze! Poptávka je ukončena."));
    requireKnownMaterials(connection, u"PoptR"_s, u"CisPopt"_s, enquiry);
    fillHeader(enquiry, newOrder);
    // The number is read only after fillHeader has posted the order; the document links and the
    // enquiry's back reference both need it.
    const qint64 order = orders[u"CisObj"_s].asLargeInt();
    addRows(enquiry);
    // Totals are written after the rows, so that the added ones are there to be counted.
    orders::OrderTotals(m_dm, m_prompt).writeTotals();
    connection.exec(u"INSERT INTO DokumentyObj (CisObj, FileName, FilePopis, FilePath) "
                    "SELECT ?, FileName, FilePopis, FilePath FROM DokumentyPopt "
                    "WHERE CisPopt = ?"_s,
                    {order, enquiry});
    connection.exec(u"UPDATE PoptH SET CisObj = ?, JeKon = ?, DatKon = ? WHERE CisPopt = ?"_s,
                    {order, true, QDateTime(today, QTime(0, 0)), enquiry});
    scope.commit();
    return order;
}

// A finished flag of NULL counts as open, and the same condition stands in closeOthers, so the
// number given here matches the enquiries closed there.
int OrderFromEnquiry::othersOpen(const core::db::Connection &connection, qint64 request,
                                 qint64 except)
{
    return connection
        .scalar(u"SELECT COUNT(*) FROM PoptH WHERE CisPozad = ? AND CisPopt <> ? AND "
                "(JeKon IS NULL OR JeKon = ?)"_s,
                {request, except, false})
        .toInt();
}

// Enquiries already finished are left out by the condition and so keep their own finish date.
void OrderFromEnquiry::closeOthers(const core::db::Connection &connection, qint64 request,
                                   qint64 except, const QDate &today)
{
    connection.exec(u"UPDATE PoptH SET JeKon = ?, DatKon = ? WHERE CisPozad = ? AND CisPopt <> ? "
                    "AND (JeKon IS NULL OR JeKon = ?)"_s,
                    {true, QDateTime(today, QTime(0, 0)), request, except, false});
}

QVariant OrderFromEnquiry::chosenTransport(const core::db::Connection &connection, qint64 enquiry)
{
    QSqlQuery header = connection.exec(
        u"SELECT PocetPartner, Partner, Partner1, Partner2, Partner3, Partner4, Partner5, "
        "DopravaP1, DopravaP2, DopravaP3, DopravaP4, DopravaP5 FROM PoptH WHERE CisPopt = ?"_s,
        {enquiry});
    if (!header.next() || header.value(0).toInt() < 2)
        return {};
    const int slots = std::min(header.value(0).toInt(), 5);
    // Column 1 is the chosen partner, 2 to 6 are the slots' partners and 7 to 11 their transport
    // modes: slot 3 compares column 4 and answers column 9. The first matching slot decides, and
    // no match gives an empty value.
    for (int slot = 1; slot <= slots; ++slot)
        if (header.value(1 + slot).toInt() == header.value(1).toInt())
            return header.value(6 + slot);
    return {};
}

void OrderFromEnquiry::fillHeader(qint64 enquiry, bool newOrder)
{
    const core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &orders = m_dm.fftObjH;
    if (!orders.isActive())
        orders.open();
    // Names as the tables spell them (PostgreSQL answers them in lower case).
    const QStringList partnerFields = {u"Nazev"_s, u"Ulice"_s, u"Mesto"_s, u"PSC"_s,
                                       u"Zeme"_s,  u"ICO"_s,   u"Tel"_s,   u"Mail"_s};
    const QStringList copied = {u"CisPozad"_s,   u"Partner"_s,     u"PlatebPodm"_s, u"CisZadanky"_s,
                                u"Smlouva"_s,    u"TxtPred"_s,     u"TxtPo"_s,      u"ZvlPozn"_s,
                                u"Zkratka"_s,    u"TypObj"_s,      u"JeCenaCM"_s,   u"Mena"_s,
                                u"TypOperace"_s, u"Zabezpeceni"_s, u"EvidCislo"_s,  u"NaklStred"_s};
    // These follow the copied fields in the same SELECT, so their values begin at index
    // copied.size(): with 16 copied fields, Termin is value 17.
    const QStringList whenSet = {u"DatZadanky"_s, u"Termin"_s, u"Projekt"_s};
    QSqlQuery header = connection.exec(u"SELECT "_s + (copied + whenSet).join(u", "_s)
                                           + u" FROM PoptH WHERE CisPopt = ?"_s,
                                       {enquiry});
    header.next();
    const QVariant partner = header.value(copied.indexOf(u"Partner"_s));
    QSqlQuery from = connection.exec(
        u"SELECT "_s + partnerFields.join(u", "_s) + u" FROM Partneri WHERE Kod = ?"_s, {partner});
    // The partner is looked up before the order is appended or put in edit, so a missing one
    // throws while the order record is still untouched.
    if (!from.next())
        throw core::data::DatasetError(tr("Partner nebyl nalezen."));
    if (newOrder)
        orders.append();
    else if (!orders.isEditing())
        orders.edit();
    // Must be read before the copying loop, which would otherwise overwrite the centre it asks
    // about. A new order takes the enquiry's centre.
    const bool ownCentre = !newOrder && !orders[u"NaklStred"_s].asString().isEmpty();
    orders[u"CisPopt"_s] = enquiry;
    // NULL values are skipped, so the order keeps what it already has in those fields.
    for (int i = 0; i < copied.size(); ++i)
        if (!header.value(i).isNull() && !(ownCentre && copied[i] == u"NaklStred"_s))
            orders[copied[i]] = header.value(i);
    // Unlike the fields above, the partner's details are written even when NULL, so that no
    // address part of an earlier partner remains on an existing order.
    for (int i = 0; i < partnerFields.size(); ++i)
        orders[partnerFields[i]] = from.value(i);
    for (int i = 0; i < whenSet.size(); ++i)
        if (const QVariant value = header.value(copied.size() + i); filled(value))
            orders[whenSet[i]] = value;
    if (const QVariant transport = chosenTransport(connection, enquiry); filled(transport))
        orders[u"Doprava"_s] = transport;
    orders.post();
}

// Needs the order header posted and current in fftObjH. Rows are appended in the enquiry's Por
// order after those already there; an enquiry with fewer than two partners, or no count, gives all
// its rows.
void OrderFromEnquiry::addRows(qint64 enquiry)
{
    core::data::TableDataset &rows = m_dm.fftObjR;
    if (!rows.isActive())
        rows.open();
    // A side-by-side enquiry orders its winner's rows only.
    QSqlQuery from = m_dm.context().connection.exec(
        u"SELECT R.JeNeskl, R.KodMat, R.NazevMat, R.DodKod, R.DodNazev, R.Jednotka, R.Mnozstvi, "
        "R.NabCenaKc, R.NabCenaCM, R.Termin, R.Popis FROM PoptR R JOIN PoptH H ON "
        "H.CisPopt = R.CisPopt WHERE R.CisPopt = ? AND (H.PocetPartner IS NULL OR "
        "H.PocetPartner < 2 OR R.Partner = H.Partner) ORDER BY R.Por"_s,
        {enquiry});
    const QStringList fields = {u"JeNeskl"_s,  u"KodMat"_s,    u"NazevMat"_s,
                                u"DodKod"_s,   u"DodNazev"_s,  u"Jednotka"_s,
                                u"Mnozstvi"_s, u"NabCenaKc"_s, u"NabCenaCM"_s};
    while (from.next()) {
        rows.append();
        // Going through toBool turns a NULL flag into false.
        rows[fields[0]] = from.value(0).toBool();
        // The list matches the SELECT by position: 1 to 6 are copied as read, 7 and 8 are the two
        // prices, and 9 and 10, the date and the description, are written below only when present.
        for (int i = 1; i < 7; ++i)
            rows[fields[i]] = from.value(i);
        // Prices come as stored money.
        for (int i = 7; i < fields.size(); ++i)
            rows[fields[i]].setValue(core::services::Money::fromSqlValue(from.value(i)));
        if (!from.value(9).isNull())
            rows[u"Termin"_s] = from.value(9);
        if (filled(from.value(10)))
            rows[u"Popis"_s] = from.value(10);
        rows.post();
    }
}

} // namespace purchasing::requests
