#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::db {
class Connection;
}

namespace failures::ewo {

// Who may change an analysis sheet in the register: the role's right
// EditEWO or the administrator role (with the strict installation only the
// right counts); a role above the headman cannot change a sheet once its
// analysis date is filled; nobody changes or deletes a sheet whose
// maintenance record is locked.
class EwoEditRights
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmEvidUdrEWO)

public:
    struct Role
    {
        int typUis = 0;
        bool editEwo = false;
        bool ewoCheckbox = false;
        bool strict = false;
    };

    explicit EwoEditRights(Role role);

    // The detail's editors, the phase panel and "Odstranit ".
    bool mayEdit() const;
    // "EWO NOK" and "Filtr".
    bool mayTickChecks() const;
    // "kontrola vyplnění datumů".
    bool mayRunDateCheck() const;
    // Whether the current sheet stays writable: roles 1 and 2 always, the
    // others while DatumAna is empty.
    bool sheetWritable(bool analysisDated) const;

    // Whether the maintenance record of the sheet (machine, kind, number) is
    // locked (Udrzby.Zamek).
    static bool recordLocked(const core::db::Connection &db, const QString &machine,
                             const QString &kind, const QVariant &number);
    static QString lockedText();

private:
    Role m_role;
};

} // namespace failures::ewo
