#pragma once

#include "handheld/remote/RemoteRows.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::shell {

struct HandheldUser;

// The plan of one machine ("PLÁN" of the machine's detail bar) and the
// workers of one of its rows.
class MachinePlan
{
    Q_DECLARE_TR_FUNCTIONS(MachinePlan)

public:
    enum class Page { Plan, MultiDay };

    struct Lists
    {
        remote::RemoteRows plan;     // rows to record
        remote::RemoteRows personal; // the user's own rows
        remote::RemoteRows multiDay; // open multi-day work
        QString planCaption;
        QString personalCaption;
        QString multiDayCaption;
        Page page = Page::Plan; // the page activated
    };

    MachinePlan(remote::RemoteDatabase &database, core::Prompt &prompt);

    // btnPlanStrojeClick: nothing without the plan right or without planned
    // work (both said); the remote errors are thrown.
    std::optional<Lists> open(const QString &evidCislo, const HandheldUser &user) const;
    // btnPlanPracClick: the message listing the row's workers.
    QString workers(const QString &evidCisloStroje, const QString &druhUdrzby,
                    const QVariant &pc) const;

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
};

} // namespace handheld::shell
