#pragma once

#include <QWidget>

#include <memory>

class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// The "Partneři" tab of the machine register: the partners of the current
// machine (DM2.fftStrojePartneri) picked from the partner register, an
// e-mail to a partner, and the machine's lines of invoices for external
// costs (all of them, and those of the selected partner), open only while
// the tab shows. The invoice form and the maintenance register open through
// the registry once they are registered.
class MachinePartnersTab : public QWidget
{
    Q_OBJECT

public:
    MachinePartnersTab(core::AppContext &context, core::ScreenRegistry &screens,
                       core::services::DesktopOpener &opener, QWidget *parent = nullptr);
    ~MachinePartnersTab() override;

    void setOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }

    // The button of the column "Kód": the partner register as a picker.
    void SMDBGrid12EditButtonClick();
    // A click in the "E-mail" column.
    void mailClicked(int position);
    // "Faktury na externí náklady" and "Údržby" of a sub-tab's line.
    void showInvoice(core::data::TableDataset &lines);
    void showMaintenance(core::data::TableDataset &lines);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    core::data::TableDataset &machineLines() const { return *m_machineLines; }
    core::data::TableDataset &partnerLines() const { return *m_partnerLines; }
    QTabWidget *lineTabs() const { return m_lineTabs; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *linesPage(core::data::TableDataset &lines, const QString &gridName,
                       const char *const buttons[2]);

    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    core::services::DesktopOpener *m_opener;
    std::unique_ptr<core::data::TableDataset> m_machineLines;
    std::unique_ptr<core::data::TableDataset> m_partnerLines;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QTabWidget *m_lineTabs = nullptr;
};

} // namespace machines
