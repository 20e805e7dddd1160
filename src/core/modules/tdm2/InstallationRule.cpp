/*
 * Compares the installation codes in a workstation setting with the database's own AdrKod and
 * answers true on the first match.
 */
#include "core/modules/tdm2/InstallationRule.h"

#include "core/data/DataContext.h"
#include "core/modules/TDM.h"

#include <QSettings>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

bool installationRule(TDM &main, const QString &setting)
{
    const QSettings *registry = main.context().registry;
    const QStringList installations = registry
        ? registry->value(setting).toString().split(u',', Qt::SkipEmptyParts)
        : QStringList();
    if (installations.isEmpty())
        return false;
    data::TableDataset &param = main.fftParam;
    param.isActive() ? param.refresh() : param.open();
    if (param.isEmpty())
        return false;
    const QString here = param[u"AdrKod"_s].asString().trimmed();
    // Case and outer spaces don't count: the text "A1, b2" matches AdrKod "B2". A blank item is
    // passed over, as it would otherwise equal an empty AdrKod.
    for (const QString &installation : installations)
        if (!installation.trimmed().isEmpty()
            && here.compare(installation.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace core::modules::tdm2
