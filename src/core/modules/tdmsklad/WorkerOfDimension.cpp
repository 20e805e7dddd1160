#include "core/modules/tdmsklad/WorkerOfDimension.h"

#include "core/data/Field.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/InstallationRule.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;

QString workerOfDimension(TDM &main, tdm::LookupSources &lookUps, const data::Field &dim4)
{
    bool number = false;
    const qint64 personal = dim4.asString().trimmed().toLongLong(&number);
    // The settings are read only for a number: most rows hold a text there.
    if (!number || !tdm2::installationRule(main, u"Stock/WorkerInDim4Installation"_s))
        return {};
    return lookUps.workerName(personal);
}

} // namespace core::modules::tdmsklad
