#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::modules {
class TDM;
}

namespace maintenance::performed {

// The lock of a performed maintenance record (Udrzby.Zamek with its locker
// UISzamek): set and lifted one record at a time by the lock box, or set for
// every listed record at once. Each change is one statement that holds only
// while the record still is as the user saw it, so two users never both lock
// or unlock it; an unlock is noted in the user's open login row.
class RecordLock
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    RecordLock(core::modules::TDM &dm, core::Prompt &prompt, const core::Clock &clock);

    // The lock box clicked on the current record: the right checked, the
    // question asked, the lock changed. False when nothing changed.
    bool toggle();

    // "Hromadné zamknutí": every listed unlocked record locked by the user,
    // in one transaction; records already locked keep their locker. The
    // number of records locked, or -1 when the user said No. progress gets
    // the percent done between chunks of records (it may throw: nothing is
    // then locked).
    int lockListed(const std::function<void(int)> &progress = {});

    // The login row's text of an unlocked record.
    static QString unlockNote();

private:
    int authorCode() const;
    bool mayChange(bool locking, int author, int locker) const;

    core::modules::TDM &m_dm;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
};

} // namespace maintenance::performed
