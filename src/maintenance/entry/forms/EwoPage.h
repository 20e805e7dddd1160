#pragma once

#include "maintenance/entry/followups/CountermeasureReports.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QMenu;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace ui::forms {
class FieldEditor;
}

namespace maintenance::entry::followups {
class ScannerSource;
}

namespace maintenance::entry {

// The entry's tab "EWO": the record's breakdown analysis with its time line,
// its countermeasures (marks, owners, the reports made of them) and its
// sketch. The rules live in followups (EwoTimeLine, EwoSelections,
// CountermeasureReports, EwoSketch) and checks (EwoPhaseGuard); the page
// binds them to its editors.
class EwoPage : public QWidget
{
    Q_OBJECT

public:
    // A worker picked in the workers list: surname and first name.
    using WorkerPick = std::function<std::optional<std::pair<QString, QString>>()>;

    EwoPage(core::AppContext &context, followups::ScannerSource &scanner, WorkerPick pickWorker,
            QWidget *parent = nullptr);
    ~EwoPage() override;

    // TabSheet8Show / TabSheet8Hide.
    void shown();
    void hidden();
    // The calendar of a time-line editor opened.
    void calendarOpened(const QString &field);
    // The context menu of Demontaz, Vyskladnen or Montaz: its item's text,
    // and the item chosen.
    QString fillCaption() const;
    void fillFromDiagnosis(const QString &field);
    // Double clicks on countermeasure n (1-6) and on its owner.
    void countermeasureDoubleClicked(int n);
    void ownerDoubleClicked(int n);
    // "VYTVOŘIT HLÁŠENÍ".
    void btnVytvorHlasClick();
    const followups::CountermeasureReports::Marks &marks() const { return m_marks; }
    QTabWidget *subPages() const { return m_subPages; }
    // The extended panels (one installation) show.
    bool extended() const { return m_extended; }
    ui::forms::FieldEditor *editorOf(const QString &field) const;
    // The sketch's sub-page: "Přidat" with a chosen file, "Vymazat", "skenovat".
    bool addSketch(const QString &file);
    void removeSketch();
    void scanSketch();
    void setScanner(followups::ScannerSource &scanner) { m_scanner = &scanner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildDescriptionPage();
    QWidget *buildCountermeasurePage();
    QWidget *buildSketchPage();
    ui::forms::FieldEditor *editor(const QString &field, const QString &name, QWidget *parent);
    void paintMarks();
    void subPageChanged(int index);
    void showSketch();
    void categoryClicked(QCheckBox *box, const QString &type, bool checked);
    // A phase's minutes left: the phases against the repair's time.
    void phaseLeft(const QString &phase);
    void run(const std::function<void()> &action);

    core::AppContext &m_context;
    followups::ScannerSource *m_scanner;
    WorkerPick m_pickWorker;
    QTabWidget *m_subPages = nullptr;
    int m_lastSubPage = 0;
    bool m_extended = false;
    followups::CountermeasureReports::Marks m_marks{};
    std::vector<ui::forms::FieldEditor *> m_editors;
    std::vector<QWidget *> m_extendedPanels;
    std::vector<std::pair<QCheckBox *, QString>> m_categories;
    QLabel *m_sketch = nullptr;
};

} // namespace maintenance::entry
