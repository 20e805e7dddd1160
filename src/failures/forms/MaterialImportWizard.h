#pragma once

#include "failures/register/MaterialImportMapping.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QLineEdit;
class QSpinBox;

namespace core {
class Prompt;
}

namespace failures {

// The import wizard of a failure report's material (SMIWizardDlg1): the
// workbook, the first row of data and, for each field of the material, the
// column ("A", "B", ...) it is taken from; an empty column leaves the field
// out. The columns can be saved to a mapping file and loaded from
// one. OK checks what was entered and keeps the dialog open with a message
// until it holds.
class MaterialImportWizard : public QDialog
{
    Q_OBJECT

public:
    MaterialImportWizard(core::Prompt &prompt, QWidget *parent);

    // The workbook and the mapping entered; valid once the dialog was accepted.
    QString path() const;
    MaterialImportMapping mapping() const;
    void accept() override;

    // The mapping file to save (true) or load; empty:
    // none. A file dialog unless replaced.
    void setMappingFileChooser(std::function<QString(bool save)> choose)
    {
        m_chooseMappingFile = std::move(choose);
    }

private:
    void saveMappingFile();
    void loadMappingFile();

    core::Prompt &m_prompt;
    QLineEdit *m_file = nullptr;
    QSpinBox *m_firstRow = nullptr;
    QHash<QString, QLineEdit *> m_columns; // by field
    std::function<QString(bool save)> m_chooseMappingFile;
};

} // namespace failures
