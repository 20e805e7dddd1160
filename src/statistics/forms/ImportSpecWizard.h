#pragma once

#include "statistics/mtbf/AvailableTimeImport.h"

#include <QWizard>

#include <optional>

class QLineEdit;
class QSpinBox;

namespace core {
class Prompt;
}

namespace statistics {

// The import of available hours without a stored description: the user
// names the file, its columns and formats and may keep them as a description
// file for later runs.
class ImportSpecWizard : public QWizard
{
    Q_OBJECT

public:
    ImportSpecWizard(core::Prompt &prompt, QWidget *parent = nullptr);

    mtbf::ImportSpec spec() const;

    QLineEdit *sourceEdit = nullptr;
    QLineEdit *separatorEdit = nullptr;
    QSpinBox *firstRow = nullptr;
    QSpinBox *groupColumn = nullptr;
    QSpinBox *dateColumn = nullptr;
    QSpinBox *hoursColumn = nullptr;
    QLineEdit *dateFormat = nullptr;
    QLineEdit *decimalEdit = nullptr;
    // Where the description is kept; empty: not kept.
    QLineEdit *saveEdit = nullptr;

    // Shows the wizard; the description chosen (kept in its file when one
    // was named), none when the user cancelled.
    static std::optional<mtbf::ImportSpec> run(core::Prompt &prompt, QWidget *parent = nullptr);

protected:
    bool validateCurrentPage() override;

private:
    core::Prompt &m_prompt;
};

} // namespace statistics
