#pragma once

namespace handheld::shell {

class TAudioManager;
struct PocketaSettings;

// The alarm controls of the settings screen: the chosen alarm ("ALARM 1" to
// "ALARM 5" are sounds 0 to 4 of the alarm manager; item 0 is no alarm), the
// continuous switch and the preview they play.
class AlarmChoice
{
public:
    AlarmChoice(TAudioManager &alarms, PocketaSettings &settings)
        : m_alarms(alarms)
        , m_settings(settings)
    {
    }

    // PustAlarm: stops, then plays the chosen alarm.
    void play(bool repeat);
    // ZastavAlarm.
    void stop();
    // A new item chosen: stop and play it once as a sample.
    void choose(int index);
    // "kontinuální alarm" ticked (with no alarm chosen, ALARM 1 is chosen) or untick.
    void setLoop(bool on);

private:
    TAudioManager &m_alarms;
    PocketaSettings &m_settings;
};

} // namespace handheld::shell
