#pragma once

#include "handheld/maintenance/ReportNotice.h"

#include <QObject>

class QSystemTrayIcon;

namespace handheld::maintenance {

// The desktop's notification area (QSystemTrayIcon) where the platform has
// one; elsewhere the callout alone announces.
class TrayReportNotice : public QObject, public ReportNotice
{
    Q_OBJECT

public:
    explicit TrayReportNotice(QObject *parent = nullptr);
    ~TrayReportNotice() override;

    void present(const QString &name, const QString &text) override;
    void withdraw(const QString &name) override;

private:
    QSystemTrayIcon *m_tray = nullptr;
};

} // namespace handheld::maintenance
