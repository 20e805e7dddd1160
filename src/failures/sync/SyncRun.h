#pragma once

#include "failures/sync/MesImport.h"
#include "failures/sync/ShopFloorImport.h"
#include "failures/sync/SyncHistory.h"
#include "failures/sync/SyncSettings.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
}
namespace core::data {
class DataModules;
}

namespace failures::sync {

// One run of the customer synchronisation, by the button or the timer: the
// header line, the outside database, the mode, the problems into the history
// and one internal message. A run while another one runs is ignored; the
// running flag is cleared on every way out, an error of the mode included,
// which goes to the history and the message. A connection that fails ends
// the run with its line; the next run tries again. The shop-floor mode also
// tells a connection failure in a message, each text once.
class SyncRun
{
    Q_DECLARE_TR_FUNCTIONS(failures::sync::SyncRun)

public:
    struct User
    {
        int code = 0;
        QString login;
        QString repairKind;
    };
    // The installation's mode.
    enum class Mode {
        Mes,           // the MES table EXP_FAILURES
        ExchangeTable, // the two-way exchange table
        ShopFloor,     // the shop-floor view olo_sfc_fails
    };
    enum class Result {
        Ignored,       // another run was running
        ConnectFailed, // the outside database did not open
        Done,          // the mode ran (its rows may have problems)
        Failed,        // the mode ended with an error
    };
    struct Report
    {
        Result result = Result::Ignored;
        QString error;
        MesImport::Outcome outcome;
    };

    // The data modules are asked at every run: a re-login makes them again.
    using Modules = std::function<core::data::DataModules &()>;

    SyncRun(core::db::Connection &connection, Modules modules, const core::Clock &clock,
            SyncSettingsStore settings, SyncHistory history);

    // The user a run works for (asked at every run, a re-login changes it).
    std::function<User()> user;
    // The mode of the installation, asked at every run (MES without it).
    std::function<Mode()> mode;
    // The exchange table's name on this workstation (its default when empty).
    std::function<QString()> exchangeTable;
    // The workstation's address, which the shop-floor mode's header names.
    std::function<QString()> workstationAddress;
    // Called before each outside row, with the share done in percent.
    std::function<void(int)> progress;
    // Told when a run starts and ends (the window's blinking label).
    std::function<void(bool)> runningChanged;

    bool running() const { return m_running; }
    // The window was closed on the timer's workstation: the timer does not
    // run until it opens again.
    bool automaticStopped() const { return m_automaticStopped; }
    void setAutomaticStopped(bool stopped) { m_automaticStopped = stopped; }
    // Lets a run start again after one that never ended.
    void release();

    Report run();

    SyncSettingsStore &settings() { return m_settings; }
    SyncHistory &history() { return m_history; }

    static QString timeText(const QDateTime &at);

private:
    // The run's first line in the history; the shop-floor mode's says
    // whether the timer or a user started it, and from where.
    QString header(Mode mode, bool automatic, const User &user) const;
    void setRunning(bool running);
    void tell(const SyncSettings &settings, const User &user, Mode mode, const QStringList &lines);

    core::db::Connection &m_connection;
    Modules m_modules;
    const core::Clock &m_clock;
    SyncSettingsStore m_settings;
    SyncHistory m_history;
    // The shop-floor problems told while the synchronisation lives.
    ShopFloorImport::Memory m_shopFloor;
    // The shop-floor mode's last connection failure told in a message.
    QString m_toldConnection;
    bool m_running = false;
    bool m_automaticStopped = false;
};

} // namespace failures::sync
