#pragma once

#include "ui/kit/ListColumn.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::forms {

// A tab of lists hanging on the current kind ("Profese/Prac.", " Materiál ",
// "Úkony"): under the kind's name, each list with its heading, grid and
// navigator. Showing the tab disables it for a locked kind and refreshes (or
// opens) its lists; hiding it moves the grids to their first column and
// closes the lists that are open only while it shows. Every rule of the rows
// is the data layer's.
class KindListTab : public QWidget
{
    Q_OBJECT

public:
    struct List
    {
        const char *heading = nullptr; // translated in this class's context
        core::data::Dataset *dataset = nullptr;
        std::vector<ui::kit::ListColumn> columns;
        bool onlyWhileShown = false;
        // A text of the current row edited below the grid (empty: none).
        QString memoField = {};
        const char *memoCaption = nullptr;
    };

    KindListTab(core::AppContext &context, const QString &name, std::vector<List> lists,
                QWidget *parent = nullptr);

    ui::forms::DatasetGrid *grid(int list) const { return m_grids.at(list); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    std::vector<List> m_lists;
    std::vector<ui::forms::DatasetGrid *> m_grids;
    QWidget *m_body;
    QLabel *m_kind;
};

} // namespace maintenance::forms
