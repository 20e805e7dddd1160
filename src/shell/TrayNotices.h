#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

namespace shell {

// The notice items of the tray icon's menu ("Nové hlášení", `TrayNewHlas`):
// hidden at rest; while any of them shows, the icon blinks.
class TrayNotices : public QObject
{
    Q_OBJECT

public:
    static inline const QString TrayNewHlas = QStringLiteral("TrayNewHlas");
    static constexpr int blinkInterval = 500;

    explicit TrayNotices(QObject *parent = nullptr);

    bool isShown(const QString &item) const { return m_shown.contains(item); }
    bool animating() const { return !m_shown.isEmpty(); }
    // Whether the icon shows its alternate picture now.
    bool blinkPhase() const { return m_phase; }

    // The report timer found new reports.
    void show(const QString &item);
    // Hides the item; the icon stops blinking unless another item shows.
    void hide(const QString &item);

    // The item "Nové hlášení" chosen: hides it and opens the new reports.
    void TrayNewHlasClick();
    // Opens the report form with the user's default filter and its report view.
    std::function<void()> openNewReports;

    // The blink timer's job.
    void blink();

Q_SIGNALS:
    void changed();

private:
    QSet<QString> m_shown;
    QTimer m_blink;
    bool m_phase = false;
};

} // namespace shell
