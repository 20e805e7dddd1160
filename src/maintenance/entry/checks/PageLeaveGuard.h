#pragma once

#include <QString>

namespace maintenance::entry::checks {

// What a page of the entry asks before the user leaves it, so the tab that
// shows the page and the rule that judges it meet without knowing each
// other: the PM card (KontrolaPMkarty) and the EWO sub-pages.
class PageLeaveGuard
{
public:
    struct Verdict
    {
        bool allowed = true;
        // The page to bring to the front instead (empty: stay where we are).
        QString page;
        // The editor the check marked red (empty: none).
        QString control;
    };

    virtual ~PageLeaveGuard() = default;
    // page: the object name of the page being left.
    virtual Verdict leaving(const QString &page) = 0;
};

} // namespace maintenance::entry::checks
