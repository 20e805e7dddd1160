#pragma once

#include "ui/kit/RegisterDeclaration.h"

#include <QString>

namespace core::data {
class DataModules;
}

namespace purchasing::partners {

// The partner register's tabs by the names the declaration gives them.
struct PartnerTabs
{
    static inline const QString Detail = QStringLiteral("TabSheet1");
    static inline const QString List = QStringLiteral("TabSheet2");
    static inline const QString Documents = QStringLiteral("TabSheet3");
    static inline const QString Machines = QStringLiteral("TabSheet4");
    static inline const QString Material = QStringLiteral("TabSheet5");
    static inline const QString Orders = QStringLiteral("TabSheet6");
    static inline const QString Evaluation = QStringLiteral("TabSheet7");
    static inline const QString Kinds = QStringLiteral("TabSheet8");
};

// The partner register (TfrmPartneri) on the register piece: the shared
// partner list DM2.fftPartneri keyed by Kod, the card, the list and the
// tabs of what hangs on the partner, each opening its data while shown.
ui::kit::RegisterDeclaration partnerRegisterDeclaration(core::data::DataModules &modules);

} // namespace purchasing::partners
