#pragma once

#include "machines/toolshop/DailyReportEntry.h"

#include <QDialog>

class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace machines::toolshop::forms {

class ReportHeaderPanel;
class ReportRowsPanel;

// "Denní pracovní výkaz pracovníka nástrojárny": a new daily report of the
// worker picked before, its rows entered once the header is stored, left only
// by cancelling the entry or by fixing the report onto the plan.
class TfrmDenVyk : public QDialog
{
    Q_OBJECT

public:
    TfrmDenVyk(core::AppContext &context, const core::ScreenRegistry &screens,
               const QVariant &worker, QWidget *parent = nullptr);

    ReportHeaderPanel *header() const { return m_header; }
    ReportRowsPanel *rows() const { return m_rows; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *fixButton() const { return m_fix; }
    DailyReportEntry &entry() { return m_entry; }

    // "přiřadit položky pracovního výkazu"
    void startEntry();
    // "Zrušit zápis"
    void cancelEntry();
    // "Fixovat"
    void fixReport();

    // Closed otherwise than by its buttons (the program ending), a header
    // never stored is dropped; rows already entered stay.
    void reject() override;

protected:
    // Without a close button the form is left only through its buttons:
    // Escape does not close it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void enableRows(bool enabled);

    core::AppContext &m_context;
    DailyReportEntry m_entry;
    ReportHeaderPanel *m_header = nullptr;
    ReportRowsPanel *m_rows = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_fix = nullptr;
};

} // namespace machines::toolshop::forms
