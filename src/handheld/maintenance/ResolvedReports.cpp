/*
 * Loads the resolved reports through the inherited list, where an empty machine number stands for
 * all machines. isMachineList() later tells the two cases apart from the parameters of the load,
 * so no separate flag is kept.
 */
#include "handheld/maintenance/ResolvedReports.h"

#include "handheld/maintenance/ReportTexts.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

void ResolvedReports::openAll()
{
    load(u"tblVyrHlas"_s, {{u"EvidCislo"_s, QString()}});
}

void ResolvedReports::openMachine(const QString &evidCislo)
{
    load(u"tblVyrHlas"_s, {{u"EvidCislo"_s, evidCislo}});
}

bool ResolvedReports::isMachineList() const
{
    return isOpen() && !parameters().value(u"EvidCislo"_s).toString().isEmpty();
}

QString ResolvedReports::caption() const
{
    return ReportTexts::text(ReportTexts::VyrizenaTab) + QString::number(count()) + u']';
}

} // namespace handheld::maintenance
