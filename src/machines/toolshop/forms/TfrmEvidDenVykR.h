#pragma once

#include "ui/forms/RegisterWindow.h"

#include <functional>

class QPushButton;
class QToolButton;

namespace core::data {
class TableDataset;
}
namespace reporting {
class Report;
}

namespace machines::toolshop::forms {

// "Evidence řádků pracovních výkazů": the rows of all daily reports on the
// register piece, read only, with their export to a spreadsheet.
class TfrmEvidDenVykR : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidDenVykR(core::AppContext &context, std::function<QString()> storedFilterName,
                    QWidget *owner = nullptr);

    QPushButton *exportButton() const { return m_export; }
    // "export": the rows the list shows into a spreadsheet file, opened on request.
    void exportRows();
    // "Řádky pracovních výkazů": the rows the list shows, with the filter and
    // the summary of hours.
    void printRows();
    QToolButton *printButton() const { return m_print; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    reporting::Report *report();

    core::data::TableDataset &m_rows;
    QPushButton *m_export = nullptr;
    QToolButton *m_print = nullptr;
};

} // namespace machines::toolshop::forms
