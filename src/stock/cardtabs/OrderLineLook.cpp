#include "stock/cardtabs/OrderLineLook.h"

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

OrderLineLook orderLineLook(bool rejected, bool cancelled, const QString &phaseName)
{
    if (cancelled || phaseName.contains(u"STORNO"_s, Qt::CaseInsensitive))
        return OrderLineLook::Cancelled;
    return rejected ? OrderLineLook::Rejected : OrderLineLook::Plain;
}

} // namespace stock::cardtabs
