/*
 * Keeps an entry's material list and works out which stores can supply it. The store lookup
 * gathers store numbers from the stock of each material into a set, then filters the store list by
 * it, so the result keeps that list's order. Query errors pass to the caller.
 */
#include "handheld/maintenance/entry/EntryMaterial.h"

#include "handheld/remote/RemoteDatabase.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

void EntryMaterial::add(QList<EntryMaterialRow> &rows, const QString &kodMat,
                        const QString &nazevMat, std::optional<core::services::Money> cenaMJ)
{
    for (EntryMaterialRow &row : rows) {
        // Picking "ab1" after "AB1" raises that row to 2 pieces; its code, name and price stay
        // those of the first pick.
        if (row.kodMat.compare(kodMat, Qt::CaseInsensitive) == 0) {
            row.mnozstvi += 1;
            return;
        }
    }
    rows << EntryMaterialRow{kodMat, nazevMat, 1, cenaMJ.value_or(core::services::Money())};
}

QList<EntryMaterial::Store> EntryMaterial::issueStores(remote::RemoteDatabase &database,
                                                       const QList<EntryMaterialRow> &rows,
                                                       bool negativeAllowed)
{
    // A union: one material in stores 1 and 2 and another in 2 and 3 offers all three. Without
    // negative stock, an empty material list leaves the set empty and no store is offered.
    QSet<QString> holding;
    if (!negativeAllowed) {
        // The server answers the stock of his own stores only; the store
        // numbers are compared here, never put into a statement.
        for (const EntryMaterialRow &row : rows) {
            const remote::RemoteRows stock =
                database.query(u"tblSkladStavKontr"_s, {{u"KodMat"_s, row.kodMat}});
            for (int i = 0; i < stock.count(); ++i)
                holding.insert(stock.value(i, u"CisSklad"_s).toString());
        }
    }
    const remote::RemoteRows stores = database.query(u"tblCisSklad"_s);
    QList<Store> offered;
    for (int i = 0; i < stores.count(); ++i) {
        const QString cislo = stores.value(i, u"Cislo"_s).toString();
        if (negativeAllowed || holding.contains(cislo))
            offered << Store{cislo, stores.value(i, u"Nazev"_s).toString()};
    }
    return offered;
}

} // namespace handheld::maintenance
