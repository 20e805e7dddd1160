#pragma once

#include "ui/kit/CodeListBehaviour.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/forms/WidgetsFirst.h"
#include "ui/kit/ListColumn.h"
#include "ui/kit/ListSort.h"

#include <QDialog>

#include <memory>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace ui::forms {

class DatasetGrid;
class DatasetNavigator;
class TitleSort;

// The base of every code list and picker: a grid on the list's shared dataset,
// its navigator, "OK" and "Zpět". Opened from the main menu it edits the list
// and ignores double-clicks; opened by a screen it stands on the caller's
// value and a double-click on a row closes it with OK. OK posts a pending
// edit, closing otherwise asks about it; the caller then reads the dataset's current record. The dataset is
// opened when closed and stays open.
class CodeListDialog : public QDialog
{
    Q_OBJECT

public:
    // A list's own look: form name (qualified by its namespace when it has a
    // class: the translation context of its texts), caption, key field and
    // columns.
    struct Definition
    {
        const char *formName = nullptr;
        const char *caption = nullptr;
        QString keyField;
        std::vector<kit::ListColumn> columns;
        TSMDBGrid::ExOptions gridOptions = {}; // added to the grid's own
        // The columns a title click sorts by (the list a table dataset).
        std::vector<kit::SortColumn> sort = {};
    };

    CodeListDialog(core::data::Dataset &dataset, const Definition &definition, core::Prompt &prompt,
                   QWidget *owner = nullptr);
    // A list over a cursor of the dialog's own, kept until its widgets are gone.
    CodeListDialog(std::unique_ptr<core::data::Dataset> own, const Definition &definition,
                   core::Prompt &prompt, QWidget *owner = nullptr);
    ~CodeListDialog() override;

    core::data::Dataset &dataset() const { return m_behaviour.dataset(); }
    const QString &keyField() const { return m_behaviour.keyField(); }
    void setOpenedFromMenu(bool fromMenu);
    bool openedFromMenu() const { return m_behaviour.mode() == kit::CodeListBehaviour::Mode::Menu; }
    // Stands on the caller's value (the first record when it has none).
    void positionOn(const QVariant &value) { m_behaviour.positionOn(value); }

    DatasetGrid *grid() const { return m_grid; }
    DatasetNavigator *navigator() const { return m_navigator; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *backButton() const { return m_back; }
    // The title-click sort of a list that declares one; null otherwise.
    TitleSort *titleSort() const { return m_titleSort; }

    void accept() override;
    // Zpět, Escape and the window's close button ask about a pending edit.
    void reject() override;

protected:
    // Where a list adds its own editors, below the grid.
    QVBoxLayout *body() const { return m_body; }
    kit::CodeListBehaviour &behaviour() { return m_behaviour; }
    core::Prompt &prompt() const { return m_prompt; }
    // The grid and every other widget go now: for a list whose closing steps
    // need the grid off its cursor first.
    void releaseWidgets() { m_widgets.release(); }

private:
    kit::CodeListBehaviour m_behaviour;
    core::Prompt &m_prompt;
    DatasetGrid *m_grid = nullptr;
    DatasetNavigator *m_navigator = nullptr;
    QVBoxLayout *m_body = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_back = nullptr;
    TitleSort *m_titleSort = nullptr;
    std::unique_ptr<core::data::Dataset> m_own;
    // Last: the widgets bound to the list's own cursor go before it.
    WidgetsFirst m_widgets{*this};
};

} // namespace ui::forms
