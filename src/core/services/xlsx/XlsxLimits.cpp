/*
 * Reads the unpacking limits, which the store gives in MiB and the struct keeps in bytes.
 */
#include "core/services/xlsx/XlsxLimits.h"

#include <QSettings>

namespace core::services {

namespace {

qint64 mebibytes(const QSettings &store, const QString &key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = store.value(key).toLongLong(&ok);
    // The fallback is already in bytes and is not multiplied; a stored 8 gives 8,388,608.
    return ok && value > 0 ? value * XlsxLimits::mebibyte : fallback;
}

} // namespace

XlsxLimits XlsxLimits::read(const QSettings &store)
{
    XlsxLimits limits;
    limits.entryBytes = mebibytes(store, QStringLiteral("Xlsx/MaxEntryMiB"), limits.entryBytes);
    limits.workbookBytes =
        mebibytes(store, QStringLiteral("Xlsx/MaxWorkbookMiB"), limits.workbookBytes);
    return limits;
}

} // namespace core::services
