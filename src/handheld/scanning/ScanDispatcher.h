#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class Clock;
}

namespace handheld::scanning {

class ScanTarget;

// Hands a read code to the screen that asked for it (vSkenTab). Targets are
// registered by name; a name nobody registered is not offered.
class ScanDispatcher
{
public:
    explicit ScanDispatcher(const core::Clock &clock);

    void registerTarget(const QString &name, ScanTarget *target);
    bool offers(const QString &name) const { return m_targets.contains(name); }

    void setTarget(const QString &name) { m_target = name; }
    const QString &target() const { return m_target; }
    // The installation's company name (Param.Nazev) for the label rule.
    void setCompanyName(const QString &name) { m_companyName = name; }
    // Sound 0 of the confirmation sounds.
    void setSound(std::function<void()> sound) { m_sound = std::move(sound); }

    // ZpracujSken: a text decoded from the camera. True when a target took
    // it (the camera stops); false leaves the camera running.
    bool dispatchCamera(const QString &text);
    // The code of the outside scanner program: no split, sound, log or label
    // rule, and the target stays.
    bool dispatchZbar(const QString &code);

    // Memo1: the read codes, newest first; a login code without its password.
    const QStringList &log() const { return m_log; }
    bool isContinuous() const;

private:
    void playSound() const;

    const core::Clock &m_clock;
    QHash<QString, ScanTarget *> m_targets;
    QString m_target;
    QString m_companyName;
    std::function<void()> m_sound;
    QStringList m_log;
};

} // namespace handheld::scanning
