#pragma once

#include "shell/ProgressPanel.h"

#include <QList>
#include <QStringList>

namespace archivingtest {

// What the main window's progress strip showed while it was shown: each step
// label and bar position as it changed.
class ProgressSeen
{
public:
    explicit ProgressSeen(shell::ProgressPanel &panel)
        : m_panel(panel)
        , m_watch(QObject::connect(&panel, &shell::ProgressPanel::changed, [this] {
            if (!m_panel.isShown())
                return;
            if (steps.isEmpty() || steps.last() != m_panel.level())
                steps << m_panel.level();
            if (bar.isEmpty() || bar.last() != m_panel.position())
                bar << m_panel.position();
        }))
    {
    }
    ~ProgressSeen() { QObject::disconnect(m_watch); }

    QStringList steps;
    QList<int> bar;

private:
    shell::ProgressPanel &m_panel;
    QMetaObject::Connection m_watch;
};

} // namespace archivingtest
