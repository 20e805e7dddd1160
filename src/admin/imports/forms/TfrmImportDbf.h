#pragma once

#include "admin/imports/DbfMasterImport.h"

#include <QDialog>

class QProgressBar;

namespace core {
class Prompt;
}

namespace admin::imports {

// One of the dialogs that import or update machines, partners or the material
// catalogue from a dBASE file: the file's records above the target table, a
// progress bar, "Import" and "Zpět". The new records are listed in the shared
// log window after the run.
class TfrmImportDbf : public QDialog
{
    Q_OBJECT

public:
    struct Setup
    {
        QString formName; // "TfrmImportSdbf"
        QString title;
        QString targetHeading; // " Stroje"
        const DbfTarget *fields = nullptr;
        core::data::TableDataset *target = nullptr;
        DbfMasterImport::AfterAdd afterAdd;
    };

    TfrmImportDbf(Setup setup, DbfRecords records, core::Prompt &prompt,
                  core::log::VypisLog *listing, QWidget *parent = nullptr);

private:
    void runImport();
    QWidget *fileGrid();

    Setup m_setup;
    DbfRecords m_records;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    QProgressBar *m_progress;
};

} // namespace admin::imports
