#pragma once

#include "admin/archiving/forms/ArchiveSelectionDialog.h"

class QDateEdit;

namespace admin::archiving {

// "Archivace provedených údržeb": the performed maintenance of a period
// moved into the archive for good, each record with all its detail rows, or
// the current record deleted with its rows.
class TfrmArchivU : public ArchiveSelectionDialog
{
    Q_OBJECT

public:
    explicit TfrmArchivU(core::AppContext &context, QWidget *owner = nullptr);

    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }
    // "Najít": the grid's find over the list.
    QPushButton *findButton() const { return m_find; }

protected:
    // "OK": the list shows the records of the period.
    void applySelection() override;
    // After three questions, the records of the period.
    void archiveSelection() override;
    // The current record deleted, not archived.
    void removeCurrent() override;

private:
    void enableRun(bool enabled);
    void refreshShared();

    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QPushButton *m_find = nullptr;
};

} // namespace admin::archiving
