#pragma once

#include "core/data/ReadOnlyMode.h"
#include "machines/diagnostics/DiaryOpening.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QPushButton;
class QTabWidget;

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

// "Deník odečtů diagnostik - ostatní DG": the readings of the machines'
// other diagnostics (DMdiag.nxDGoOdecty), built like the readings diary: a
// list and its detail, and the entry of one reading of a machine's
// diagnostic, which sets the diagnostic's state. Opened by the machine card
// on the row it prepared, it closes after the save or the cancel.
class TfrmDenikDgO : public QDialog
{
    Q_OBJECT

public:
    TfrmDenikDgO(core::AppContext &context, const core::ScreenRegistry &screens,
                 diagnostics::DiaryOpening opening, bool fromCard, QWidget *owner = nullptr);
    ~TfrmDenikDgO() override;

    bool entering() const { return m_entering; }
    QTabWidget *pages() const { return m_pages; }
    ui::forms::DatasetGrid *list() const { return m_list; }
    ui::forms::FieldForm *entryForm() const { return m_entryForm; }
    QComboBox *diagnosticChoice() const { return m_diagnostic; }
    std::function<QString()> chooseExportFile;

    void newReading();
    void save();
    void cancelEntry();
    void reject() override;

private:
    QWidget *buildEntry();
    QWidget *buildList(QWidget *&detail);
    void showListMode();
    void showEntryMode();
    void enableValueEditors(bool incrementTyped);
    void stampNow();
    void pickMachine();
    void fillDiagnostics();
    void chooseDiagnostic(int index);
    void jumpToCard();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_readings;
    bool m_fromCard = false;
    bool m_entering = false;
    std::optional<core::data::ReadOnlyLift> m_writable;
    std::unique_ptr<core::services::DesktopOpener> m_opener;
    QTabWidget *m_pages = nullptr;
    QWidget *m_entryPage = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_detailPage = nullptr;
    ui::forms::FieldForm *m_entryForm = nullptr;
    QComboBox *m_diagnostic = nullptr;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_card = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace machines
