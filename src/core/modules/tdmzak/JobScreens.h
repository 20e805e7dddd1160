#pragma once

#include <QStringList>

namespace core::modules::tdmzak {

// The jobs form's note: a job's check date changed, so the note is replaced
// with these lines and its page brought to the front. The jobs form plugs it
// into TDMzak; unplugged, the note goes nowhere.
class JobNoteView
{
public:
    virtual ~JobNoteView() = default;
    virtual void showCheckNote(const QStringList &lines) = 0;
};

// The maintenance register's filter: the performed maintenance was unfiltered
// for planning, so the register forgets its filter text and switches its
// filter button off. The register plugs it into TDMzak; unplugged, there is
// no register filter to clear.
class MaintenanceFilterView
{
public:
    virtual ~MaintenanceFilterView() = default;
    virtual void clearMaintenanceFilter() = 0;
    // The register's user filter as a screen that lays its own over it for a
    // while (the top ten's drill-down) takes it and gives it back: its text and
    // whether the lamp is lit; without a register, none.
    struct UserFilter
    {
        QString text;
        bool lit = false;
    };
    virtual UserFilter maintenanceUserFilter() const { return {}; }
    // A filter by code, the lamp lit; an empty text drops the user's filter
    // back to his rights.
    virtual void setMaintenanceUserFilter(const QString &text) { Q_UNUSED(text); }
};

} // namespace core::modules::tdmzak
