#pragma once

#include "core/data/FilterExpression.h"
#include "shell/UserFilterRights.h"

#include <QCoreApplication>
#include <QHash>

namespace core {
class Prompt;
}

namespace shell {

// The shared lists whose records the user's rights limit. The data modules
// that own them set the pointers as they are created; a list not set yet is
// skipped.
struct RecordFilterLists
{
    core::data::Dataset *stroje = nullptr;       // the machine register's table
    core::data::Dataset *strojeHier = nullptr;   // the machine register's tree table
    core::data::Dataset *strojeVyber = nullptr;  // the machine and tool pickers
    core::data::Dataset *hlaseni = nullptr;      // failure reports
    core::data::Dataset *hlaseniTimer = nullptr; // failure reports the report timer counts
    core::data::Dataset *udrzby = nullptr;       // performed maintenance
    core::data::Dataset *udrzbyA = nullptr;      // archived performed maintenance
    core::data::Dataset *plan = nullptr;         // plan rows
    core::data::Dataset *prac = nullptr;         // workers
};

// The per-user record filters of the lists. Each takes the caller's filter
// (may be empty) and sets the list's filter: an administrator, or a user
// whose list is not restricted, gets the caller's filter alone; a restricted
// user gets the caller's filter and the list's own rights filter, both
// required. Filtering itself is switched on by the caller.
class RecordFilters
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static inline const QString outOfOperation = QStringLiteral("JeMimoProvoz = false");

    // base compiles one filter text of a list (the data modules' compiler).
    RecordFilters(core::Prompt &prompt, core::data::FilterCompiler base);

    RecordFilterLists lists;

    // The logged user's rights; set at login and again at a new login.
    void setUser(UserFilterRights rights) { m_rights = std::move(rights); }
    const UserFilterRights &user() const { return m_rights; }

    void OnFilterRecStroje(const QString &vFiltrStroj);
    void OnFilterRecStrojeVyber(const QString &vFiltrStrojVyber);
    void OnFilterRecHlaseni(const QString &vFiltrHlas);
    void OnFilterRecHlaseniTimer(const QString &vFiltrHlas);
    void OnFilterRecUdrzby(const QString &vFiltrUdrzby);
    // The archive of performed maintenance, under the same rights.
    void OnFilterRecUdrzbyA(const QString &vFiltrUdrzby);
    void OnFilterRecPlan(const QString &vFiltrPlan);
    void OnFilterRecPrac(const QString &vFiltrPrac);

private:
    struct Rule
    {
        bool restricted;
        QString rightsFilter;
        bool hideOutOfOperation;
    };
    Rule machineRule(bool hideOutOfOperation) const;
    void apply(core::data::Dataset *list, const QString &callerFilter, const Rule &rule);
    void bind(core::data::Dataset &list, const QString &text,
              const core::data::FilterCompiler &compiler, const core::data::FilterOptions &options,
              const QString &binding);

    core::Prompt &m_prompt;
    core::data::FilterCompiler m_base;
    UserFilterRights m_rights;
    QHash<const core::data::Dataset *, QString> m_bindings; // what each list's compiler adds
};

} // namespace shell
