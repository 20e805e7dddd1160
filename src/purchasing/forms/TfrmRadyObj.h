#pragma once

#include "core/data/EventListeners.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>

namespace core {
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// "Řady objednávek": the order series with their users and rights, their
// approval chains and, per series, the numbering formula and the budgets.
class TfrmRadyObj : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmRadyObj(core::AppContext &context, const core::ScreenRegistry &screens,
                QWidget *owner = nullptr);
    ~TfrmRadyObj() override;

    ui::forms::DatasetGrid *seriesGrid() const { return m_series; }
    ui::forms::DatasetGrid *usersGrid() const { return m_users; }
    ui::forms::DatasetGrid *approversGrid() const { return m_approvers; }

    // The "..." of the formula: pending edits saved, the formula editor.
    void editFormula();
    // "Budget řady" of the current series.
    void editBudget();
    // "neaktivní? (nezobrazovat)" / "Aktivní?" of the current series.
    void toggleActive();
    // "Zobrazit i neaktivní" / "Opět skrýt neaktivní".
    void showInactive(bool shown);

private:
    // The series' pending edit stored, then the screen for the series.
    void openForSeries(const QString &screen);
    void chooseUser(core::data::TableDataset &rows, const QString &field);

    const core::ScreenRegistry &m_screens;
    ui::forms::DatasetGrid *m_series = nullptr;
    ui::forms::DatasetGrid *m_users = nullptr;
    ui::forms::DatasetGrid *m_approvers = nullptr;
    std::unique_ptr<core::data::TableDataset> m_centres;
    std::unique_ptr<core::data::TableDataset> m_linkable;
    // A link to the series' own numbering is asked about.
    core::data::Subscription m_ownLink;
};

} // namespace purchasing
