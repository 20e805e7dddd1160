#pragma once

#include "maintenance/entry/followups/EwoSketch.h"
#include "maintenance/entry/followups/SaneScanner.h"

#include <QCoreApplication>
#include <QList>
#include <QWidget>

class QLabel;
class QSlider;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures {

// The sheet's page "Náčrtek": the sketch of the sheet's report (its
// documents named "<PorHlas>.<ext>") zoomed, scanned, added from a file or
// deleted; the buttons that fit show.
class EwoSketchPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmEvidUdrEWO)

public:
    // sketchRows are the sheet's report's documents that are its sketch.
    EwoSketchPage(core::AppContext &context, core::data::TableDataset &sheets,
                  core::data::TableDataset &sketchRows, QWidget *parent);

    // The sheet's sketch shown, added from a file, scanned, deleted.
    void showSketch();
    bool addSketch(const QString &file);
    void scanSketch();
    void removeSketch();
    // The page left: its rows are not read while it does not show.
    void hidden();
    void setScanner(maintenance::entry::followups::ScannerSource &scanner) { m_scanner = &scanner; }
    QLabel *sketchView() const { return m_sketchView; }

private:
    maintenance::entry::followups::EwoSketch sketch();

    core::AppContext &m_context;
    core::data::TableDataset &m_sheets;
    core::data::TableDataset &m_sketchRows;
    maintenance::entry::followups::SaneScanner m_saneScanner;
    maintenance::entry::followups::ScannerSource *m_scanner = &m_saneScanner;
    QLabel *m_sketchView = nullptr;
    QSlider *m_zoom = nullptr;
    QList<QWidget *> m_withSketch;
    QList<QWidget *> m_withoutSketch;
};

} // namespace failures
