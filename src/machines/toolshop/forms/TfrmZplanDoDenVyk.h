#pragma once

#include "machines/toolshop/ChargedReportRows.h"

#include <QDialog>

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines::toolshop::forms {

// "Pracovní výkazy s přiřazením": read-only, the daily report rows charged to
// the current planned worker, to the current worker row of the performed
// maintenance record or to that of the archived record.
class TfrmZplanDoDenVyk : public QDialog
{
    Q_OBJECT

public:
    // Whose current worker row the rows are charged to.
    enum class Source { Plan, Record, Archive };

    // The screen argument naming a source ("plan", "archive"; anything else
    // is the performed record).
    static Source sourceOf(const QString &argument);

    TfrmZplanDoDenVyk(core::AppContext &context, Source source, QWidget *parent = nullptr);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    core::data::QueryDataset &rows() { return m_charged.rows(); }

private:
    ChargedReportRows m_charged;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace machines::toolshop::forms
