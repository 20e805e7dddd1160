#pragma once

#include "ui/forms/RegisterWindow.h"

class QPushButton;

namespace core::data {
class TableDataset;
}

namespace machines::toolshop::forms {

// "Evidence řádků pracovních výkazů": the rows of all daily reports on the
// register piece, read only, with their export to a spreadsheet.
class TfrmEvidDenVykR : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidDenVykR(core::AppContext &context, QWidget *owner = nullptr);

    QPushButton *exportButton() const { return m_export; }
    // "export": the rows the list shows into a spreadsheet file, opened on request.
    void exportRows();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    core::data::TableDataset &m_rows;
    QPushButton *m_export = nullptr;
};

} // namespace machines::toolshop::forms
