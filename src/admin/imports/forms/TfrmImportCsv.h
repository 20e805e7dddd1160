#pragma once

#include "admin/imports/CsvMasterImport.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;

namespace core {
class Prompt;
}

namespace admin::imports {

// One of the dialogs that fill machines, the material catalogue or partners
// from a semicolon file: the file's column order shown on screen, the file
// named in "OpenDg" (preset to the layout's file in the base folder),
// "Otevřít CSV pro naplnění" opening it in its program, "Import" adding the
// new keys and, for the material, "Refresh" updating the existing ones.
class TfrmImportCsv : public QDialog
{
    Q_OBJECT

public:
    struct Setup
    {
        QString formName; // "TfrmImportStroju"
        QString title;
        QString subject; // "strojů", "číselníku materiálu", "partnerů"
        const CsvLayout *layout = nullptr;
        core::data::TableDataset *target = nullptr;
        CsvMasterImport::AfterAdd afterAdd;
        bool refresh = false; // offers "Refresh"
    };

    TfrmImportCsv(Setup setup, core::Prompt &prompt, core::log::VypisLog *listing,
                  const QString &baseFolder, QWidget *parent = nullptr);

    QString filePath() const;

private:
    void fillFile();
    void runImport(CsvMasterImport::Mode mode);
    QWidget *structurePanel() const;

    Setup m_setup;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    QString m_baseFolder;
    QLineEdit *m_file;
    QProgressBar *m_progress;
};

} // namespace admin::imports
