/*
 * Presents a report as a system tray message, with one icon that is created on first need, reused
 * afterwards and hidden by withdraw.
 */
#include "handheld/maintenance/forms/TrayReportNotice.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

namespace handheld::maintenance {

TrayReportNotice::TrayReportNotice(QObject *parent)
    : QObject(parent)
{
}

TrayReportNotice::~TrayReportNotice() = default;

void TrayReportNotice::present(const QString &name, const QString &text)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(
            QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning), this);
        // Set only at creation, so the tooltip keeps the first name presented.
        m_tray->setToolTip(name);
    }
    m_tray->show();
    m_tray->showMessage(name, text, QSystemTrayIcon::Warning);
}

void TrayReportNotice::withdraw(const QString &)
{
    // Nothing to hide if no notice was ever presented.
    if (m_tray)
        m_tray->hide();
}

} // namespace handheld::maintenance
