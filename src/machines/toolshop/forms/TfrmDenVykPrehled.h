#pragma once

#include "machines/toolshop/DailyReportEntry.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace machines::toolshop::forms {

class ReportHeaderPanel;
class ReportRowsPanel;

// "Přehled - denní pracovní výkaz pracovníka nástrojárny": the stored reports,
// one of them corrected on its detail, and "Fixovat změny", which carries the
// corrections into the plan through the report's links.
class TfrmDenVykPrehled : public QDialog
{
    Q_OBJECT

public:
    TfrmDenVykPrehled(core::AppContext &context, const core::ScreenRegistry &screens,
                      QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_pages; }
    ui::forms::DatasetGrid *reportsGrid() const { return m_reports; }
    ReportRowsPanel *rows() const { return m_rows; }
    QPushButton *fixButton() const { return m_fix; }

    // "Fixovat změny"
    void fixChanges();
    // "Tisk": the current report, to the preview.
    void printReport();
    QPushButton *printButton() const { return m_print; }

private:
    core::AppContext &m_context;
    DailyReportEntry m_entry;
    QTabWidget *m_pages = nullptr;
    ui::forms::DatasetGrid *m_reports = nullptr;
    ReportHeaderPanel *m_header = nullptr;
    ReportRowsPanel *m_rows = nullptr;
    QPushButton *m_fix = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace machines::toolshop::forms
