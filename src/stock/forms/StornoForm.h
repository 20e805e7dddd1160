#pragma once

#include "stock/forms/StockServices.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
} // namespace ui::forms

namespace stock {

// "Storno příjmu na sklad" (TfrmStornoPrijmu) and "Storno výdeje ze skladu"
// (TfrmStornoVydeje): the counter-document of a fixed receipt or issue,
// filed when the form opens, its lines shown read-only and deletable, the
// date the only head field typed into; "Fixovat", "Zrušit zápis" and the
// print of the unfixed counter-document.
class StornoForm : public QDialog
{
    Q_OBJECT

public:
    // zn: "P" or "V"; cancelled: the fixed document to cancel.
    StornoForm(core::AppContext &context, shell::Shell &shell, const StockServices &services,
               const QString &zn, qint64 cancelled, QWidget *owner = nullptr);
    ~StornoForm() override;

    void fix();
    void cancelEntry();
    void printUnfixed();

    qint64 documentNumber() const { return m_number; }
    ui::forms::DatasetGrid *lines() const { return m_lines; }
    ui::forms::DatasetNavigator *navigator() const { return m_navigator; }

private:
    void updateSum();
    // Closing, once the grid left the lines: the head's range goes.
    void leaveDocument();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    StockServices m_services;
    QString m_zn;
    qint64 m_number = 0;
    bool m_markerSet = false;
    ui::forms::DatasetGrid *m_lines = nullptr;
    ui::forms::DatasetNavigator *m_navigator = nullptr;
    QLabel *m_sum = nullptr;
    QPushButton *m_fix = nullptr;
    // Last: the widgets go first, then the document is left.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { leaveDocument(); }};
};

} // namespace stock
