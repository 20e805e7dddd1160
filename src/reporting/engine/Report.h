#pragma once

#include "reporting/engine/ReportEvents.h"
#include "reporting/engine/ReportLayout.h"

#include <QDateTime>
#include <QHash>

class QPagedPaintDevice;

namespace reporting {

class ReportData;

// A report: its built-in layout, the layout it prints now (a stored one once
// loaded, kept for the rest of the run), its data and its callbacks. Paints on
// any paged device: a PDF file, the preview, a printer.
class Report
{
public:
    explicit Report(ReportLayout builtIn);

    const QString &key() const { return m_builtIn.name; }
    const ReportLayout &builtInLayout() const { return m_builtIn; }
    const ReportLayout &layout() const { return m_layout; }
    ReportLayout &layout() { return m_layout; }
    void setLayout(ReportLayout layout);

    // The main rows; none prints the bands once without data.
    void setData(ReportData *data) { m_data = data; }
    ReportData *data() const { return m_data; }
    // Rows of subreports, by the name their layout gives.
    void setSource(const QString &name, ReportData *data);
    ReportData *source(const QString &name) const { return m_sources.value(name); }

    ReportEvents events;

    // "Now" for the print date; the clock's time, set by whoever prints.
    void setPrintTime(const QDateTime &now) { m_printed = now; }

    int pageCount() const;
    int print(QPagedPaintDevice &device) const;
    // Writes a PDF file; false with the reason when the file cannot be written.
    bool writePdf(const QString &fileName, QString *error = nullptr) const;

private:
    ReportLayout m_builtIn;
    ReportLayout m_layout;
    ReportData *m_data = nullptr;
    QHash<QString, ReportData *> m_sources;
    QDateTime m_printed;
};

} // namespace reporting
