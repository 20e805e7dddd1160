/*
 * Works out the figures of one document row from stock and catalogue data. StockLookups::read
 * makes the remote queries, and RowCalculation::compute only combines their results with the
 * header and the row, so it needs no connection and can be repeated on the same look-ups. Optional
 * results stay unset when no branch supplies them, which keeps "not known" apart from zero.
 */
#include "handheld/stock/RowCalculation.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/stock/StockRules.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using core::services::Money;
using core::services::stockAfterMovement;

namespace handheld::stock {

namespace {

bool sameKey(const QVariant &stored, const QString &wanted)
{
    // Padding and case do not matter: a stored "a1 " matches a wanted "A1".
    return stored.toString().trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

StockLookups StockLookups::read(remote::RemoteDatabase &database, const QString &kodMat,
                                bool locations)
{
    const QJsonObject parameters{{u"KodMat"_s, kodMat}};
    StockLookups lookups;
    lookups.matCis = database.query(u"fftMatCis"_s, parameters);
    lookups.skladStav = database.query(u"SkladStavLU"_s, parameters);
    // Without locations this set stays empty, and locationRow then answers -1.
    if (locations)
        lookups.skladStavUmist = database.query(u"SkladStavUmistLU"_s, parameters);
    return lookups;
}

int StockLookups::stockRow(const QString &sklad) const
{
    for (int i = 0; i < skladStav.count(); ++i) {
        if (sameKey(skladStav.value(i, u"CisSklad"_s), sklad))
            return i;
    }
    return -1;
}

int StockLookups::locationRow(const QString &sklad, const QString &umisteni) const
{
    for (int i = 0; i < skladStavUmist.count(); ++i) {
        if (sameKey(skladStavUmist.value(i, u"CisSklad"_s), sklad)
            && sameKey(skladStavUmist.value(i, u"Umisteni"_s), umisteni))
            return i;
    }
    return -1;
}

RowCalculation RowCalculation::compute(const DocumentHeader &header, const DocumentRow &row,
                                       const StockLookups &lookups, bool locations)
{
    RowCalculation calc;
    if (!lookups.matCis.isEmpty()) {
        calc.specifikace = lookups.matCis.value(0, u"Specifikace"_s).toString();
        calc.jinyKodPol = lookups.matCis.value(0, u"JinyKodMat"_s).toString();
        calc.sklUcet = lookups.matCis.value(0, u"SklUcet"_s).toString();
    }
    // The price comes from the store's row even when locations are used; only the quantity is
    // replaced below.
    if (const int i = lookups.stockRow(header.sklad); i >= 0) {
        calc.stavPred = roundQuantity(lookups.skladStav.value(i, u"Mnozstvi"_s).toDouble());
        calc.aktCenaNaSkladu = Money::fromSqlValue(lookups.skladStav.value(i, u"Cena"_s));
    }
    // With locations the quantities are those of the exact location, and a missing row counts as
    // 0. A store holding 50 pieces, none of them at row.umisteni, gives stavPred 0.
    if (locations) {
        const int i = lookups.locationRow(header.sklad, row.umisteni);
        calc.stavPred =
            i >= 0 ? roundQuantity(lookups.skladStavUmist.value(i, u"Mnozstvi"_s).toDouble()) : 0.0;
        const int k = lookups.locationRow(header.sklKam, row.umisteniKam);
        calc.stavPredKam =
            k >= 0 ? roundQuantity(lookups.skladStavUmist.value(k, u"Mnozstvi"_s).toDouble()) : 0.0;
    } else if (const int k = lookups.stockRow(header.sklKam); k >= 0 && !header.sklKam.isEmpty()) {
        // Reached only for a named target store that has a stock row; otherwise stavPredKam stays
        // unset.
        calc.stavPredKam = roundQuantity(lookups.skladStav.value(k, u"Mnozstvi"_s).toDouble());
    }

    // A store without a stock row calculates from 0, while stavPred itself stays unset.
    const double before = calc.stavPred.value_or(0);
    // Any other kind leaves the value and the stock afterwards unset.
    if (header.zn == u"P" || header.zn == u"V" || header.zn == u"M") {
        calc.sumaCenaMJ = Money::product(row.quantity, row.cenaMJ);
        calc.stavPo = roundQuantity(stockAfterMovement(header.zn, before, row.quantity));
    }
    if (header.zn == u"P")
        calc.sumaFakCena = Money::product(row.quantity, row.fakCena);
    // A transfer also raises the target's stock: 4 there and 3 moved give 7. An unset target stock
    // counts as 0.
    if (header.zn == u"M")
        calc.stavPoKam = roundQuantity(calc.stavPredKam.value_or(0) + row.quantity);
    return calc;
}

} // namespace handheld::stock
