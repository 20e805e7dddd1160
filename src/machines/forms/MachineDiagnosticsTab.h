#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class QTabWidget;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class ListFilterButtons;
} // namespace ui::forms

namespace machines::diagnostics {
class DiagnosticSlots;
class DiaryTools;
class ReadingEntry;
} // namespace machines::diagnostics

namespace machines {

class DiagnosticStatePanel;
class DiaryOpeners;
class OtherDiagnosticsPage;
class ToolLinksPage;
class ToolMovementsPage;

// The machine card's "Diag." tab: the machine's reading type, tool state and
// attachment, implicit repair kind and three diagnostic slots above; below,
// the reading diary with its tools, the tool movements, the three tool links
// and the other diagnostics. Readings and movements are written by their own
// forms (TfrmDenikDg, TfrmDenikDgO, TfrmPohNastr): the tab inserts the row
// they complete and opens them through the registry; their buttons stay off
// while no such form is registered.
class MachineDiagnosticsTab : public QWidget
{
    Q_OBJECT

public:
    struct Card
    {
        // Makes a machine the register's current one (also in its tree).
        std::function<bool(const QString &number)> showMachine;
        // Shows a tab of the register by its name ("TabSheet1").
        std::function<void(const QString &tab)> showTab;
        // The machines of the register's list while its filter is on; empty
        // otherwise.
        std::function<QStringList()> filteredMachines;
        // The machines the register's list shows (its filter, the user's
        // rights).
        std::function<QStringList()> listedMachines;
        std::function<bool()> showAttachedTools;
        // The gate before a service action (ServisniProcedura).
        std::function<bool(const QString &origin)> serviceGate;
    };

    MachineDiagnosticsTab(core::AppContext &context, const core::ScreenRegistry &screens, Card card,
                          QWidget *parent = nullptr);
    ~MachineDiagnosticsTab() override;

    QTabWidget *pages() const { return m_pages; }
    ui::forms::DatasetGrid *diaryGrid() const { return m_diary; }
    core::data::TableDataset &machineTools() const { return *m_machineTools; }
    core::data::TableDataset &toolMachines() const { return *m_toolMachines; }
    core::data::TableDataset &toolProducts() const { return *m_toolProducts; }

    // The handlers, as the buttons run them.
    void newReading();
    void readingDetail();
    void bulkReading();
    void newOtherReading();
    void otherReadingDetail();
    // "Stroj -> Nástroj": the tools of the machine.
    ToolLinksPage *toolsOfMachine() const { return m_toolsOfMachine; }
    // The upper part: slots, reading type, repair kind.
    DiagnosticStatePanel *statePanel() const { return m_state; }
    // "Deník pohybů".
    ToolMovementsPage *movementsPage() const { return m_movementsPage; }
    void averageIncrement();
    void repairChain();
    void deleteLastReading();
    void deleteLastOtherReading();
    void recalculateChains();
    // "Export Celý soubor": every reading of every machine.
    void exportAllReadings();
    // "Advanced data export" of the diary (other false) or of the readings of
    // the selected other diagnostic.
    void advancedExport(bool other);

    // Where an export is written when the user keeps no print folder (a save
    // dialog unless replaced), and how the written file is opened.
    void setExportFileChooser(std::function<QString(const QString &suggested)> choose)
    {
        m_chooseFile = std::move(choose);
    }
    void setFileOpener(std::function<void(const QString &path)> open)
    {
        m_openFile = std::move(open);
    }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildDiary();
    void makeLinkTables();
    // "Smazat poslední": the question, the service gate, then remove().
    void deleteLast(const core::data::TableDataset &readings, const QString &machine,
                    const QString &origin, const std::function<void()> &remove);
    bool isTool() const;
    QString exportPath(const QString &machine);
    void updateButtons();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    Card m_card;
    std::unique_ptr<diagnostics::DiagnosticSlots> m_slots;
    std::unique_ptr<diagnostics::ReadingEntry> m_entry;
    std::unique_ptr<diagnostics::DiaryTools> m_tools;
    std::unique_ptr<DiaryOpeners> m_openers;
    std::unique_ptr<core::data::TableDataset> m_machineTools;
    std::unique_ptr<core::data::TableDataset> m_toolMachines;
    std::unique_ptr<core::data::TableDataset> m_toolProducts;
    QTabWidget *m_pages = nullptr;
    ui::forms::DatasetGrid *m_diary = nullptr;
    ui::forms::ListFilterButtons *m_diaryFilter = nullptr;
    ToolLinksPage *m_toolsOfMachine = nullptr;
    ToolMovementsPage *m_movementsPage = nullptr;
    DiagnosticStatePanel *m_state = nullptr;
    OtherDiagnosticsPage *m_otherPage = nullptr;
    QPushButton *m_bulkReading = nullptr;
    QPushButton *m_newReading = nullptr;
    QPushButton *m_readingDetail = nullptr;
    std::function<QString(const QString &)> m_chooseFile;
    std::function<void(const QString &)> m_openFile;
};

} // namespace machines
