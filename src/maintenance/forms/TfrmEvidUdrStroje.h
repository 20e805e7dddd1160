#pragma once

#include <QDialog>

#include <memory>

class QLabel;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class MemDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
class TDBFinderEdit;
} // namespace ui::forms

namespace maintenance::forms {

class TfrmEvidUdrStrojePages;

// "Druhy údržby": the kinds assigned to the machine current in TDM.fftStroje
// (grouped under their bars), or to every machine the machine register's
// filter shows, as a read-only list with its kind-type filters.
class TfrmEvidUdrStroje : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { OneMachine, AllMachines };

    TfrmEvidUdrStroje(core::AppContext &context, Mode mode, QWidget *owner = nullptr);
    ~TfrmEvidUdrStroje() override;

    // Under "TfrmEvidUdrStroje": from its menu item every machine of the
    // register's filter, opened by a screen the current machine.
    static void registerScreen(core::ScreenRegistry &screens, core::AppContext &context);

    core::data::MemDataset &rows() const { return *m_rows; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The kind-type filters of the drop-down; an empty type shows all.
    void filterByType(const QString &type);
    // "export": the visible grid's columns through the export wizard.
    void exportList();

    ui::forms::FilterButtons *filterButtons() const { return m_filters; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    TfrmEvidUdrStrojePages *pages() const { return m_pages; }

private:
    void VypisUdrzby();
    void VypisUdrzbyVsechnyStroje();
    void showCount();

    core::AppContext &m_context;
    Mode m_mode;
    std::unique_ptr<core::data::MemDataset> m_rows;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QLabel *m_machine = nullptr;
    TfrmEvidUdrStrojePages *m_pages = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QLabel *m_finderTitle = nullptr;
    QLabel *m_counter = nullptr;
};

} // namespace maintenance::forms
