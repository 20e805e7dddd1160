#pragma once

#include "admin/archiving/forms/ArchiveSelectionDialog.h"

class QSpinBox;
class QTabWidget;
class QWidget;

namespace admin::archiving {

// "Archivace" of jobs: the finished jobs of the periods up to a month, with
// their rows and the capacity rows of those months, into the archive.
class TfrmArchivZak : public ArchiveSelectionDialog
{
    Q_OBJECT

public:
    explicit TfrmArchivZak(core::AppContext &context, QWidget *owner = nullptr);

    QSpinBox *yearEdit() const { return m_year; }
    QSpinBox *monthEdit() const { return m_month; }
    QTabWidget *pages() const { return m_pages; }
    QTabWidget *archivePages() const { return m_archivePages; }

protected:
    // "OK": the jobs ended up to the month, refused from the open period on.
    void applySelection() override;
    void archiveSelection() override;
    // Jobs are not deleted here.
    void removeCurrent() override { }

private:
    QString period() const;
    // "Archiv": the archived jobs with their rows, the daily and the monthly
    // capacity, read-only.
    QWidget *archivePage();
    void showArchive();

    QTabWidget *m_pages = nullptr;
    QTabWidget *m_archivePages = nullptr;

    QSpinBox *m_year = nullptr;
    QSpinBox *m_month = nullptr;
};

} // namespace admin::archiving
