/*
 * Turns picked items into rows of the document that is current in the shared datasets of TDMobj.
 * The document kind selects the header and row tables, and takesRows tells a caller beforehand
 * whether the header is ready. add settles pending edits, then appends and posts the items one by
 * one, taking names, units and stock limits from MatCis.
 */
#include "purchasing/requests/DocumentRowPickers.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMobj.h"
#include "core/services/BusyScope.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

namespace {

std::optional<double> number(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

DocumentRowPickers::DocumentRowPickers(core::modules::TDMobj &dm, Document document)
    : m_dm(dm)
    , m_document(document)
{
}

// With maximum 100, minimum 20 and stock 90 the answer is 10: stock above the minimum is still
// filled up. An empty stock counts as 0 in the subtraction, and without a maximum the answer is 1.
double DocumentRowPickers::fillUpQuantity(std::optional<double> maximum,
                                          std::optional<double> minimum,
                                          std::optional<double> stock)
{
    // std::optional compares an empty value below every number.
    if (maximum > minimum && maximum > stock)
        return std::nearbyint((*maximum - stock.value_or(0)) * 10000) / 10000;
    return 1;
}

QString DocumentRowPickers::stockLineFilter(Stores stores, const QString &store)
{
    switch (stores) {
    case Stores::One:
        // Quotes in the store's code are doubled to keep the filter's text literal whole: A'1 is
        // written as 'A''1'.
        return u"[CisSklad] ='"_s + QString(store).replace(u"'"_s, u"''"_s)
            + u"' AND [Mnozstvi]>0 AND JeNeaktivni=false"_s;
    case Stores::All: return u"JeNeaktivni=false"_s;
    case Stores::Unfiltered: break;
    }
    return {};
}

bool DocumentRowPickers::storesKeepLocations() const
{
    return m_dm.context().connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
}

core::data::TableDataset &DocumentRowPickers::header() const
{
    switch (m_document) {
    case Document::Order: return m_dm.fftObjH;
    case Document::Request: return m_dm.fftPozadH;
    case Document::Enquiry: break;
    }
    return m_dm.fftPoptH;
}

core::data::TableDataset &DocumentRowPickers::rows() const
{
    switch (m_document) {
    case Document::Order: return m_dm.fftObjR;
    case Document::Request: return m_dm.fftPozadR;
    case Document::Enquiry: break;
    }
    return m_dm.fftPoptR;
}

bool DocumentRowPickers::takesRows() const
{
    const core::data::TableDataset &document = header();
    if (!document.isActive() || document.isEmpty())
        return false;
    return m_document == Document::Request ? !document[u"CisPozad"_s].isNull()
                                           : !document[u"Partner"_s].isNull();
}

QString DocumentRowPickers::machine() const
{
    const core::data::TableDataset &document = header();
    if (!document.isActive() || document.isEmpty())
        return {};
    // A machine number made of blanks counts as none.
    return document[u"EvidCislo"_s].asString().trimmed();
}

void DocumentRowPickers::add(const std::vector<Item> &items)
{
    const core::services::BusyScope busy(m_dm.context().busy);
    core::data::TableDataset &document = header();
    // The new rows belong to this header, so its pending changes are stored before them.
    if (document.isEditing())
        document.post();
    core::data::TableDataset &lines = rows();
    if (!lines.isActive())
        lines.open();
    // A row still being edited is posted before the first append moves off it.
    if (lines.isEditing())
        lines.post();
    const core::db::Connection &connection = m_dm.context().connection;
    for (const Item &item : items) {
        QSqlQuery material = connection.exec(
            u"SELECT NazevMat, Jednotka, JeNeskl, MaxLimit, MinLimit, Mnozstvi FROM MatCis "
            "WHERE KodMat = ?"_s,
            {item.material});
        const bool known = material.next();
        lines.append();
        // The material rule brings the catalogue's values and, for orders
        // and enquiries, the header partner's offer; an unknown code stops.
        lines[u"KodMat"_s] = item.material;
        // Set after KodMat, so that the picked name replaces the one the material rule brought.
        // The catalogue's name is used only when the item has none.
        lines[u"NazevMat"_s] = item.name.isNull() && known ? material.value(0) : item.name;
        // An empty unit in the catalogue must not wipe out the one already in the row.
        if (known && !material.value(1).toString().isEmpty())
            lines[u"Jednotka"_s] = material.value(1);
        if (known && m_document == Document::Order)
            lines[u"JeNeskl"_s] = material.value(2).toBool();
        // A given quantity wins, then the fill-up of a known material, then 1. A stock line's 1
        // stays 1 even where the fill-up would be 10.
        double quantity = 1;
        if (item.quantity)
            quantity = *item.quantity;
        else if (known)
            quantity = fillUpQuantity(number(material.value(3)), number(material.value(4)),
                                      number(material.value(5)));
        lines[u"Mnozstvi"_s] = quantity;
        lines.post();
    }
}

} // namespace purchasing::requests
