#pragma once

#include "reporting/engine/Aggregates.h"
#include "reporting/engine/ElementPainter.h"
#include "reporting/engine/ReportEvents.h"

#include <QCoreApplication>
#include <QHash>

#include <map>
#include <memory>

class QPagedPaintDevice;

namespace reporting {

class ReportData;

// Lays a report out on pages. A first pass counts the pages (and the pages of
// each group whose page numbers restart), a second paints each page and lets
// it go, so memory does not grow with the length of the report.
class ReportEngine
{
    Q_DECLARE_TR_FUNCTIONS(reporting::ReportEngine)

public:
    ReportEngine(const ReportLayout &layout, ReportData *data,
                 const QHash<QString, ReportData *> &sources, const ReportEvents &events,
                 QDateTime printed);
    ~ReportEngine();

    int countPages();
    // Counts, then paints every page on the device; returns the page count.
    int paint(QPagedPaintDevice &device);

private:
    void run();
    void startPage(bool restartNumbers);
    void finishPage();
    void printBand(const ReportBand &band, ReportData *data, bool isBody = true);
    void printSubreport(const SubreportSpec &spec, ReportData *master);
    void openGroup(size_t level);
    void closeGroups(size_t fromLevel);
    double groupHeight(size_t level);
    void setPageVariable(ElementPrint &element) const;
    BandPrint prepare(const ReportBand &band, ReportData *data, Aggregates *aggregates);
    Aggregates &aggregatesOf(const ReportLayout &layout);
    double bodyBottom() const;
    QVariantList groupValues() const;

    const ReportLayout &m_layout;
    ReportData *m_data;
    const QHash<QString, ReportData *> &m_sources;
    const ReportEvents &m_events;
    ElementPainter m_painter;
    std::map<const ReportLayout *, std::unique_ptr<Aggregates>> m_aggregates;
    const ReportLayout *m_current = nullptr; // the layout whose bands print now

    // The pass.
    QPagedPaintDevice *m_device = nullptr;
    QPainter *m_qpainter = nullptr;
    bool m_counting = true;
    PrintInfo m_info;
    std::vector<int> m_segmentPages; // pages of each run of page numbers, from the count
    size_t m_segment = 0;
    int m_pages = 0;
    bool m_pageOpen = false;
    bool m_pageHasRows = false;
    double m_y = 0;
    double m_bodyTop = 0; // below the page header
};

} // namespace reporting
