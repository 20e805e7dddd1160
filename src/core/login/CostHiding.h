#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace core::login {

class RoleRights;

// Who sees no costs on the screens of performed maintenance: a holder of
// SkrytNaklady, and in the installations the workstation setting
// "CostHidingEwoInstallations" names (Param.AdrKod codes, comma-separated)
// also a holder of EditEWO. Such a user sees no cost column, totals, print
// or archive, whatever grid layout he keeps.
class CostHiding
{
public:
    CostHiding(bool hideRight, bool ewoRight, const QString &installation,
               const QStringList &ewoInstallations);
    static CostHiding of(const core::login::RoleRights &rights, const QString &installation,
                         const QSettings &registry);

    bool hidden() const { return m_hidden; }

private:
    bool m_hidden = false;
};

} // namespace core::login
