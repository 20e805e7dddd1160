#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock::closing {

// "Přepočet průběžných SkladStav a MatCis na počátek aktuálního účetního
// období": the running stock rows (SkladStav) and the catalogue (MatCis) set
// to the current period's results, a row without one to zeros, in one
// transaction. Only while every document lies in the one open period.
class RunningStockRecalculation
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Hooks
    {
        // The preliminary closing with its own question; false when it was
        // declined, refused or failed (it has told why), which ends the run.
        std::function<bool()> preliminaryClosing;
        // A line of the user's login journal (the text, then the period).
        std::function<void(const QString &text, const QString &period)> journal;
    };

    RunningStockRecalculation(core::db::Connection &connection, core::Prompt &prompt, Hooks hooks);

    // `PrepocetBezDotazu`: no question, no preliminary closing, no "OK".
    void setUnattended(bool unattended) { m_unattended = unattended; }

    // True when the rows were set.
    bool run();

private:
    enum class Refusal { None, NoHeader, MinusStates };

    Refusal write(const QString &period);
    void setStoreRows(const QString &period);
    void setCatalogue(const QString &period);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    Hooks m_hooks;
    bool m_unattended = false;
};

} // namespace stock::closing
