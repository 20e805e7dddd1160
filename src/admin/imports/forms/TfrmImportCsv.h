#pragma once

#include "admin/imports/CsvMasterImport.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QSettings;

namespace core {
class Prompt;
}

namespace admin::imports {

// One of the dialogs that fill machines, the material catalogue or partners
// from a semicolon file: the file's column order shown on screen, the file
// named in "OpenDg" (preset to the layout's file in the base folder),
// "Otevřít CSV pro naplnění" opening it in its program, the file's code page
// (kept in the workstation's settings), "Import" adding the new keys and, for
// the material, "Refresh" updating the existing ones.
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
        // A double click on this column's name shows storeShown() (the
        // store the last stock entry used); none when empty.
        QString storeColumn = {};
        std::function<QString()> storeShown = {};
        // After a failed run, this text and the stopping line's key are
        // shown ("Kód materiálu : "); nothing when empty.
        QString stoppedKeyText = {};
    };

    TfrmImportCsv(Setup setup, core::Prompt &prompt, core::log::VypisLog *listing,
                  const QString &baseFolder, QSettings &registry, QWidget *parent = nullptr);

    QString filePath() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFile();
    void runImport(CsvMasterImport::Mode mode);
    QWidget *structurePanel();
    QWidget *codePageRow();

    Setup m_setup;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    QString m_baseFolder;
    QSettings &m_registry;
    QLineEdit *m_file;
    QProgressBar *m_progress;
    QComboBox *m_codePage = nullptr;
    QWidget *m_storeLabel = nullptr;
};

} // namespace admin::imports
