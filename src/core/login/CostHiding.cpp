#include "core/login/CostHiding.h"

#include "core/login/RoleRights.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace core::login {

CostHiding::CostHiding(bool hideRight, bool ewoRight, const QString &installation,
                       const QStringList &ewoInstallations)
{
    const QString code = installation.trimmed();
    const bool ewoInstallation = !code.isEmpty()
        && std::any_of(ewoInstallations.begin(), ewoInstallations.end(),
                       [&code](const QString &listed) {
                           return listed.trimmed().compare(code, Qt::CaseInsensitive) == 0;
                       });
    m_hidden = hideRight || (ewoRight && ewoInstallation);
}

CostHiding CostHiding::of(const core::login::RoleRights &rights, const QString &installation,
                          const QSettings &registry)
{
    return {
        rights.right(u"SkrytNaklady"_s), rights.right(u"EditEWO"_s), installation,
        registry.value(u"CostHidingEwoInstallations"_s).toString().split(u',', Qt::SkipEmptyParts)};
}

} // namespace core::login
