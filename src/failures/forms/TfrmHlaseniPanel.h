#pragma once

#include "failures/register/ReportSummary.h"

#include <QFrame>

class QLabel;
class QTextEdit;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace failures {

// "Panel+": the maintenance written from the register's current report at
// a glance, on top inside the register at its top right corner: the cost
// sums of the register's cost query, the workers with their hours, the
// material with its quantities and the note of the records. A double click
// on the strip "Provedené údržby" shows or hides the note (400 or 236 pixels
// high, the choice kept for the user); "X" or a double click on the panel
// closes it.
class TfrmHlaseniPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int lowHeight = 236;
    static constexpr int highHeight = 400;
    static constexpr int rightGap = 10;

    // Hidden when made; costs is the register's sums query (ffqNaklady).
    TfrmHlaseniPanel(core::AppContext &context, core::data::Dataset &costs, QWidget *owner);

    // The lists, sums and note of the report read again.
    void NaplnPracMat(int porHlas);
    ReportSummary &summary() { return m_summary; }
    // Placed at the owner's top right corner and shown, the note as the
    // user last left it.
    void showAtCorner();
    // The strip's double click.
    void toggleNote();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void placeAtCorner();
    void setNoteShown(bool shown);

    core::AppContext &m_context;
    core::data::Dataset &m_costs;
    ReportSummary m_summary;
    QLabel *m_strip = nullptr;
    QTextEdit *m_note = nullptr;
};

} // namespace failures
