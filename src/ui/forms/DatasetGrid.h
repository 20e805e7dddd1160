#pragma once

#include "ui/forms/TSMDBGrid.h"
#include "ui/kit/ListColumn.h"

#include <functional>
#include <vector>

namespace core {
class Prompt;
}

namespace ui::forms {

// The grid of a list screen: the program's data grid on one dataset, with the
// list's columns from a column table, yes/no fields as check boxes, pictures
// drawn in their cells, and rows a user may tick. Under a main window with a
// GridContextSource it also keeps the user's layout ("<form>.<grid>.grd",
// restored when first shown, saved when it goes), shows the filter bar and
// exports to Excel from its popup.
class DatasetGrid : public TSMDBGrid
{
    Q_OBJECT

public:
    DatasetGrid(core::data::Dataset &dataset, core::Prompt &prompt, QWidget *parent = nullptr);

    // These columns first and in this order, every other one hidden; titles
    // translated in the given context, widths in characters.
    void setColumns(const std::vector<kit::ListColumn> &columns, const char *context);
    core::data::Dataset &dataset() const { return *TSMDBGrid::dataset(); }
    // The model column of a field, -1 when the dataset has none.
    int columnOf(const QString &fieldName) const;

    // The columns of these fields are not edited in the grid.
    void setReadOnlyFields(const QStringList &fields);

    // Rows can be ticked by check boxes; tickedValues() answers a field's
    // values of the ticked rows in the order ticked (the dataset stays put).
    void setTickable(bool tickable);
    QStringList tickedValues(const QString &fieldName) const;

    // Asks where the popup's export writes (a save dialog unless replaced);
    // an empty answer cancels.
    void setExportFileChooser(std::function<QString()> choose)
    {
        m_chooseExportFile = std::move(choose);
    }

    // The popup's export: the rows to the chosen XLSX file (".xlsx" added
    // when missing); a failure is shown. The file written; empty when
    // cancelled or failed.
    QString exportToChosenFile();

    // Takes the user's layout now rather than when the grid is first shown
    // (a grid on a page the window does not open on); once only.
    void restoreUserLayout();

protected:
    void showEvent(QShowEvent *event) override;

Q_SIGNALS:
    // A double-click on a record row.
    void rowDoubleClicked(int row);

private:
    void joinProgram();
    QString layoutGridName() const;

    std::function<QString()> m_chooseExportFile;
};

} // namespace ui::forms
