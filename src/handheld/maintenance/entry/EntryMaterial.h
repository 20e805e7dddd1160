#pragma once

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/stock/StoreChoice.h"

#include <optional>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// The entry's material: one row per material, a repeated pick adding a
// piece to it, and the stores an automatic issue may take it from.
class EntryMaterial
{
public:
    // A pick from the list ("VYBRAT", with the catalogue's price) or a scan
    // (no price). A material already listed, whatever its letter case, gets
    // one piece more at its first price.
    static void add(QList<EntryMaterialRow> &rows, const QString &kodMat, const QString &nazevMat,
                    std::optional<core::services::Money> cenaMJ);

    using Store = stock::StoreChoice::Store;
    // The user's stores an issue of the material may come from: without
    // negative stock only those holding some of any of its materials.
    // Throws RemoteError.
    static QList<Store> issueStores(remote::RemoteDatabase &database,
                                    const QList<EntryMaterialRow> &rows, bool negativeAllowed);
};

} // namespace handheld::maintenance
