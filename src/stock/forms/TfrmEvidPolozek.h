#pragma once

#include "ui/forms/RegisterWindow.h"

#include <functional>

namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}

namespace stock {

// "Evidence pohybu skladových položek": every stock document row
// (DMsklad.fftSklDokRAll), shown modally; opened for a machine its rows
// only, the user's filter narrowing that. Rows are corrected only through
// pickers.
class TfrmEvidPolozek : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // machine: the machine's number whose rows are listed; empty for all.
    TfrmEvidPolozek(core::AppContext &context, shell::Shell &shell, const QString &machine,
                    QWidget *owner = nullptr);

    core::data::TableDataset &movements() const { return m_rows; }

    // "Export Tamrel": the listed rows into the file the chooser names.
    void exportJournal();
    void setExportFileChooser(std::function<QString()> choose) { m_chooseFile = std::move(choose); }
    // "Navigace": the material card, the document, the maintenance record.
    void openMaterial();
    void openDocument();
    void openRecord();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::data::TableDataset &m_rows;
    std::function<QString()> m_chooseFile;
};

} // namespace stock
