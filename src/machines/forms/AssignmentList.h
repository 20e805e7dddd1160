#pragma once

#include "core/data/EventListeners.h"
#include "ui/forms/CodeListDialog.h"

#include <utility>
#include <vector>

class QMenu;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class ListFilterButtons;
}

namespace machines {

namespace deployment {
class AssignmentFill;
}

// A list of approved combinations ("Číselník Výrobek - Nástroj", "Číselník
// Nástroj - Stroj" and, as a subclass, the product-tool-machine list): its
// filter, the product and tool or machine pickers of its cells, and the
// narrowing a caller asks for, with the codes bound, never quoted into a
// filter text. Without the plan right it is read only.
class AssignmentList : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    // What a caller hands the list by name: the codes it is narrowed to and
    // the row to stand on. Travels as a small JSON object.
    struct Request
    {
        std::vector<std::pair<QString, QString>> codes; // field, code
        QString positionField;
        QString position;
        // New rows of the list start with the codes.
        bool preset = false;
        QString toArgument() const;
        static Request fromArgument(const QString &argument);
    };

    static const Definition productTools;
    static const Definition toolMachines;

    AssignmentList(core::AppContext &context, const core::ScreenRegistry &screens,
                   core::data::TableDataset &list, const Definition &definition,
                   QWidget *owner = nullptr);
    ~AssignmentList() override;

    // Narrows the list and stands on the asked row (the first without it).
    void narrow(const Request &request);
    QMenu *gridMenu() const { return m_gridMenu; }
    ui::forms::ListFilterButtons *filterButtons() const { return m_filters; }

    void pickProduct();
    void pickMachine(const QString &field);

protected:
    core::AppContext &context() const { return m_context; }
    const core::ScreenRegistry &screens() const { return m_screens; }
    core::data::TableDataset &list() const { return m_list; }
    // A bulk fill of the lists, one transaction: the list read again, "OK"
    // when it ran through.
    void runFill(const std::function<void(deployment::AssignmentFill &)> &work);
    // A list that starts new rows with the caller's codes takes them here.
    virtual void presetNewRows(const std::vector<std::pair<QString, QString>> &codes);
    // Adds the "…" of the named cells to the pickers of the base.
    void attachCells(std::vector<std::pair<QString, std::function<void()>>> cells);

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_list;
    QMenu *m_gridMenu = nullptr;
    ui::forms::ListFilterButtons *m_filters = nullptr;
    std::vector<std::pair<QString, std::function<void()>>> m_cells;
};

// The three lists under their menu items, and as pickers by name.
void registerAssignmentLists(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace machines
