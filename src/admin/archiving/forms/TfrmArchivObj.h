#pragma once

#include "admin/archiving/forms/ArchiveSelectionDialog.h"

class QSpinBox;

namespace admin::archiving {

// "Archivace" of purchase orders: the orders of a number range with their
// rows, documents and approval steps into the archive, or ("ARCHIV") the
// archived ones of the range back; the opener fixes the direction.
class TfrmArchivObj : public ArchiveSelectionDialog
{
    Q_OBJECT

public:
    enum class Direction { Archive, Restore };

    TfrmArchivObj(core::AppContext &context, Direction direction, QWidget *owner = nullptr);

    QSpinBox *fromEdit() const { return rangeFrom(); }
    QSpinBox *toEdit() const { return rangeTo(); }

protected:
    void applySelection() override;
    // "Archivace" or "Dearchivace", after two questions.
    void archiveSelection() override;
    // Orders are not deleted here.
    void removeCurrent() override { }

private:
    Direction m_direction;
};

} // namespace admin::archiving
