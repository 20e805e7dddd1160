#include "core/modules/tdm2/SettingsRows.h"

#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

namespace core::modules::tdm2 {

namespace {

QVariant columnOf(data::TableDataset &row, const QString &field)
{
    if (!row.isActive())
        row.open();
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
