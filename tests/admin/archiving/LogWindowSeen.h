#pragma once

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"

#include <QList>
#include <QStringList>

namespace archivingtest {

// The shared log window of the program's data modules for the length of a
// case: it starts with the lines given and keeps the lines of each showing,
// emptied as the window empties itself when closed.
class LogWindowSeen
{
public:
    LogWindowSeen(core::data::DataModules &modules, const QStringList &lines)
        : m_modules(modules)
    {
        for (const QString &line : lines)
            listing.append(line);
        QObject::connect(&listing, &core::log::VypisLog::showRequested, &listing, [this] {
            shown.append(listing.lines());
            listing.clear();
        });
        m_modules.context().listing = &listing;
    }
    ~LogWindowSeen() { m_modules.context().listing = nullptr; }
    LogWindowSeen(const LogWindowSeen &) = delete;
    LogWindowSeen &operator=(const LogWindowSeen &) = delete;

    core::log::VypisLog listing;
    QList<QStringList> shown;

private:
    core::data::DataModules &m_modules;
};

} // namespace archivingtest
