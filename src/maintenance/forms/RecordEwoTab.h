#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace maintenance::entry::followups {
class ScannerSource;
}

namespace maintenance {

// The register's tab "EWO" (TabSheet10): the record's breakdown analysis
// (DM2.nxEWO) on its pages, the causes marked as being the cause or not
// (the first cause marked goes into "Možná příčina :") and the sketch of
// the failure report. A dated analysis is changed only with the right to edit
// it or by an administrator; a record without an analysis hides the tab.
// The field rules are the entry's (EwoSelections, EwoSketch).
class RecordEwoTab : public QWidget
{
    Q_OBJECT

public:
    RecordEwoTab(core::AppContext &context, entry::followups::ScannerSource &scanner,
                 QWidget *parent = nullptr);
    ~RecordEwoTab() override;

    // TabSheet10Show / TabSheet10Hide.
    void shown();
    void hidden();
    bool readOnly() const { return m_readOnly; }
    QTabWidget *pages() const { return m_pages; }
    // dbOK1MouseUp .. dbOK6AMouseUp: cause 1-6 marked as the cause or not.
    void causeClicked(int cause, bool isCause);
    QCheckBox *causeBox(int cause, bool isCause) const;
    // The sketch page: "Přidat" with a chosen file, "Vymazat", "skenovat".
    bool addSketch(const QString &file);
    void removeSketch();
    void scanSketch();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *page(const std::vector<std::pair<QString, const char *>> &fields);
    QWidget *buildCauses();
    QWidget *buildSketch();
    void showSketch();
    bool mayEdit() const;
    void setTabShown(bool shown);

    core::AppContext &m_context;
    entry::followups::ScannerSource &m_scanner;
    QTabWidget *m_pages = nullptr;
    std::vector<std::pair<QCheckBox *, QCheckBox *>> m_causes;
    QLabel *m_sketch = nullptr;
    QPushButton *m_addSketch = nullptr;
    QPushButton *m_removeSketch = nullptr;
    QPushButton *m_scan = nullptr;
    bool m_readOnly = false;
    bool m_hiddenWithoutAnalysis = false;
};

} // namespace maintenance
