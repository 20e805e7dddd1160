#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

namespace core {
class Prompt;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
}

namespace ui::forms {

class TSMDBGrid;
class TnxFilterDialog;

// The "Filtr" lamp and the stored-filter button ("Otevřít předdefinované
// filtry") of a list, acting on one dataset at a time: a click on the lit lamp
// drops the filter; otherwise the filter dialog opens and the lamp lights only
// when a filter was applied. Without the program's filter services (no main
// window) only dropping is offered.
class ListFilterButtons : public QObject
{
    Q_OBJECT

public:
    ListFilterButtons(core::AppContext &context, QWidget *owner);

    QPushButton *filterButton() const { return m_filter; }
    QPushButton *storedButton() const { return m_stored; }
    core::data::Dataset *list() const { return m_list; }

    // The dataset (and grid) the buttons act on from now; the lamp goes off.
    void setList(core::data::Dataset &list, TSMDBGrid *grid);
    // The user's input filter of the list's table; the lamp shows whether one
    // was applied.
    bool applyInputFilter();
    // The list's filter off (text and options cleared), the lamp off.
    void drop();
    void setVisible(bool visible);

private:
    void showLit(bool lit);
    void toggled(bool on);
    void openStored();

    core::Prompt &m_prompt;
    QPointer<core::data::Dataset> m_list;
    QPushButton *m_filter;
    QPushButton *m_stored;
    TnxFilterDialog *m_dialog = nullptr;
};

} // namespace ui::forms
