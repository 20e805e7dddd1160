#pragma once

#include "failures/entry/ReportEntryMarks.h"

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures::takeover {

// The take-over of the resolved report DMdiag.fftHlaseniAll stands on.
// check() runs the checks of "Uložit"; store() writes the stamp, the journal
// block, the restart into the analyses and the maintenance records and the
// start-up downtime in one save scope; notify() sends the mail of
// "PrevzetiHlas" after the commit, a failure there keeping the take-over.
class ReportTakeOver
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit ReportTakeOver(core::AppContext &context);

    // Shows its message (or marks the editor) and answers false on the first
    // check that fails; the field to focus is left in focusField().
    bool check(entry::ReportEntryMarks &marks);
    const QString &focusField() const { return m_focus; }

    // comment: typed on the tab; bulk: the journal line of a bulk take-over.
    // Throws what failed: nothing stays written and the report is back in
    // edit state with the values typed.
    void store(const QString &comment, bool bulk = false);
    // After the commit: the downtime's message, then the mail. False when the
    // mail found no attachment folder.
    bool notify();

    int reportNumber() const { return m_porHlas; }

    // The take-over may start: resolved and not taken over as stored now.
    static bool mayStart(const core::data::TableDataset &report);

private:
    core::data::TableDataset &report() const;
    QString journal(const QString &comment, bool bulk) const;
    void restore(const QVariantMap &chosen);

    core::AppContext &m_context;
    int m_porHlas = 0;
    QString m_focus;
    QString m_downtimeMessage;
    bool m_downtimeWarns = false;
};

} // namespace failures::takeover
