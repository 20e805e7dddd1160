#pragma once

#include "admin/imports/DbfMasterImport.h"

#include <QDialog>

#include <memory>

class QProgressBar;

namespace core {
class Prompt;
}
namespace core::data {
class MemDataset;
}

namespace admin::imports {

// One of the dialogs that import or update machines, partners or the material
// catalogue from a dBASE file: the file's records above the target table, each
// with its navigator, a progress bar, "Import" and "Zpět". The grids are not
// redrawn per record during a run; the new records are listed in the shared
// log window after it.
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
    ~TfrmImportDbf() override;

    // The file's records as the upper grid shows them.
    core::data::MemDataset &fileRecords() const { return *m_file; }

private:
    void runImport();
    void fillFileRecords();

    Setup m_setup;
    DbfRecords m_records;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    std::unique_ptr<core::data::MemDataset> m_file;
    QProgressBar *m_progress;
};

} // namespace admin::imports
