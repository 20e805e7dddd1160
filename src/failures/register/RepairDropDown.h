#pragma once

#include <QString>

class QSettings;

namespace failures {

// The repair button's automatic drop-down: with the workstation's switch on
// (the default), the mouse coming over the button drops its menu once;
// leaving the button, a click on the form or a key press arms it again.
class RepairDropDown
{
public:
    // The switch is kept under key in the workstation's settings.
    RepairDropDown(QSettings &registry, QString key);

    bool automatic() const;
    void setAutomatic(bool on);

    // The mouse came over the button: whether its menu drops now.
    bool entered();
    void rearm() { m_armed = true; }

private:
    QSettings &m_registry;
    QString m_key;
    bool m_armed = true;
};

} // namespace failures
