#pragma once

#include "core/data/ReadOnlyMode.h"
#include "machines/diagnostics/DiaryOpening.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
class FieldForm;
class FilterButtons;
} // namespace ui::forms

namespace machines {

class StoredFilterReadingsPage;

// "Deník odečtů diagnostik": the readings of the machines' counters
// (DMdiag.fftDenikDgAll). In list mode it shows the list, the detail and the
// stored-filter groups; "Zapsat nový odečet" enters one reading on the page
// "Zápis", "Hromadný odečet pro filtr nástrojů a strojů" one reading for every
// machine of the register's filter. Opened by the machine card it starts in
// the entry of the row the card prepared (one reading, or the attached tools'
// batch) and closes after the save or the cancel, or on the detail of a
// reading.
class TfrmDenikDg : public QDialog
{
    Q_OBJECT

public:
    TfrmDenikDg(core::AppContext &context, const core::ScreenRegistry &screens,
                diagnostics::DiaryOpening opening, bool fromCard, QWidget *owner = nullptr);
    ~TfrmDenikDg() override;

    enum class Entry { None, Single, AttachedTools, Filter };
    Entry entry() const { return m_entry; }
    QTabWidget *pages() const { return m_pages; }
    ui::forms::DatasetGrid *list() const { return m_list; }
    ui::forms::FieldForm *entryForm() const { return m_entryForm; }
    StoredFilterReadingsPage *storedFilters() const { return m_storedPage; }
    // Where the export writes: the file dialog unless a test sets it.
    std::function<QString()> chooseExportFile;

    void newReading();
    void save();
    void cancelEntry();
    void prepareFilterReading();
    void saveFilterReading();
    void saveAttachedTools();
    void exportToExcel();
    void jumpToCard();

    void reject() override;

    // The one-machine planning run the maintenance area registers: after a
    // reading entered from the machine card it replans the card's machine
    // when the settings ask for it, the user may plan and the machine is in
    // operation.
    static inline const QString replanCommand = QStringLiteral("PlanovatStrojPoOdectu");
    static void replanAfterCardEntry(core::AppContext &context,
                                     const core::ScreenRegistry &screens);

private:
    QWidget *buildEntry();
    QWidget *buildList();
    QWidget *buildDetail();
    void showListMode();
    void showEntryMode(Entry entry);
    void enableValueEditors(bool incrementTyped);
    void setRowsVisible(const QStringList &fields, bool visible);
    void pickMachine(bool attachedTo);
    void pickToolState();
    void pickOperator();
    void leaveEntry();
    void refreshAfterSave();
    void replanMachine();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_readings;
    bool m_fromCard = false;
    Entry m_entry = Entry::None;
    std::optional<core::data::ReadOnlyLift> m_writable;
    std::unique_ptr<core::services::DesktopOpener> m_opener;
    QTabWidget *m_pages = nullptr;
    QWidget *m_entryPage = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_detailPage = nullptr;
    StoredFilterReadingsPage *m_storedPage = nullptr;
    ui::forms::FieldForm *m_entryForm = nullptr;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    QWidget *m_filterPanel = nullptr;
    QLabel *m_filterText = nullptr;
    QLabel *m_filterCount = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_saveAttached = nullptr;
    QPushButton *m_saveFilter = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_bulk = nullptr;
    QPushButton *m_card = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_close = nullptr;
    // The machines of the register's filter the filter reading writes.
    QStringList m_filterMachines;
    QString m_filterType;
};

} // namespace machines
