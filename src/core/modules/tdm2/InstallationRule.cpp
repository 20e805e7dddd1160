#include "core/modules/tdm2/InstallationRule.h"

#include "core/data/DataContext.h"
#include "core/modules/TDM.h"

#include <QSettings>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

bool installationRule(TDM &main, const QString &setting)
{
    const QSettings *registry = main.context().registry;
    const QString installation =
        registry ? registry->value(setting).toString().trimmed() : QString();
    if (installation.isEmpty())
        return false;
    data::TableDataset &param = main.fftParam;
    param.isActive() ? param.refresh() : param.open();
    return !param.isEmpty()
        && param[u"AdrKod"_s].asString().trimmed().compare(installation, Qt::CaseInsensitive) == 0;
}

} // namespace core::modules::tdm2
