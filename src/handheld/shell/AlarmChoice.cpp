/*
 * Maps the item number kept in the settings to a sound number one lower and has the alarm manager
 * play or stop that sound.
 */
#include "handheld/shell/AlarmChoice.h"

#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/TAudioManager.h"

namespace handheld::shell {

void AlarmChoice::play(bool repeat)
{
    stop();
    if (m_settings.alarmIndex <= 0) {
        // Item 0 has no sound to repeat, so the continuous switch is cleared too.
        m_settings.alarmLoop = false;
        return;
    }
    m_alarms.PlaySoundVV(m_settings.alarmIndex - 1, m_settings.alarmVolume, repeat ? 1 : 0);
}

void AlarmChoice::stop()
{
    // Items 0 and 1 both give sound 0, so the number is never negative.
    m_alarms.StopSoundVV(m_settings.alarmIndex <= 1 ? 0 : m_settings.alarmIndex - 1);
}

void AlarmChoice::choose(int index)
{
    m_settings.alarmIndex = index;
    play(false);
}

void AlarmChoice::setLoop(bool on)
{
    m_settings.alarmLoop = on;
    if (!on) {
        stop();
        return;
    }
    if (m_settings.alarmIndex <= 0)
        m_settings.alarmIndex = 1;
    play(false);
}

} // namespace handheld::shell
