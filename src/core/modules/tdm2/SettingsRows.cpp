/*
 * Reads one column of a settings row; both public functions go through columnOf, which opens the
 * cursor and turns an empty table into a null QVariant before any field is read.
 */
#include "core/modules/tdm2/SettingsRows.h"

#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/CursorUse.h"

namespace core::modules::tdm2 {

namespace {

QVariant columnOf(data::TableDataset &row, const QString &field)
{
    ensureOpen(row);
    return row.isEmpty() ? QVariant() : row[field].value();
}

} // namespace

QVariant setting(TDM &main, const QString &field)
{
    return columnOf(main.fftParam, field);
}

QVariant userSetting(TDM2 &dm, const QString &field)
{
    return columnOf(dm.fftUisParam, field);
}

} // namespace core::modules::tdm2
