#pragma once

#include "ui/filters/ListFilter.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QToolButton;
class QWidget;

namespace core {
class Prompt;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
}
namespace ui::kit {
class ListFilter;
struct QuickFilter;
} // namespace ui::kit

namespace ui::forms {

class TSMDBGrid;
class TnxFilterDialog;

// How a list's filter buttons look; only the names and the stored-filter
// button's caption differ between lists.
struct FilterLook
{
    QString lamp = QStringLiteral("btnFiltr");
    // The stored-filter button's object name; empty: the lamp's name + "Stored".
    QString stored;
    // Its caption, translated by the list; empty: "Uložené".
    QString storedCaption;
    // Without it, the lamp alone.
    bool withStored = true;
    // The stored filters offer the user's input filters among them.
    bool inputFiltersOffered = true;
    // A list over a memory table: its own dialog is the memory tables' twin.
    bool memoryList = false;
};

// The "Filtr" lamp of a list and its stored-filter button: a click on the lit
// lamp drops the filter, otherwise the filter dialog opens and the lamp lights
// only when the list took the filter; a chosen stored filter is applied the
// same way and the list stays on its record when the filter still shows it.
// The lamp always shows the filter (ui::kit::ListFilter), never the click.
// Without the program's filter services (no main window) only dropping is
// offered.
class FilterButtons : public QObject
{
    Q_OBJECT

public:
    // A list's own filter and dialog; the list is set with setList, or the
    // dialog's table and the filter's rule by the list itself.
    FilterButtons(core::AppContext &context, QWidget *owner, FilterLook look = {});
    // Buttons on a filter and dialog the list shares with its other buttons
    // (a register with a lamp on several pages); dialog may be null.
    FilterButtons(core::AppContext &context, kit::ListFilter &filter, TnxFilterDialog *dialog,
                  QWidget *owner, FilterLook look = {});
    ~FilterButtons() override;

    // A plain "Filtr" button for a screen whose click applies what the screen
    // chose (a stored combination of filters), not a list's lamp.
    static QPushButton *applyButton(QWidget *owner);

    kit::ListFilter &filter() const { return *m_filter; }
    TnxFilterDialog *dialog() const { return m_dialog; }
    QPushButton *lamp() const { return m_lamp; }
    QPushButton *filterButton() const { return m_lamp; }
    QPushButton *storedButton() const { return m_stored; }
    // The drop-down beside the lamp; null without quick filters.
    QToolButton *quickButton() const { return m_quick; }
    // The lamp and the stored button in a row, for the caller's layout.
    QHBoxLayout *row();
    core::data::Dataset *list() const;

    bool lit() const;
    void setLit(bool lit);
    // The dataset (and grid) the buttons act on from now, taking the filter as
    // the dialog built it; the lamp goes off.
    void setList(core::data::Dataset &list, TSMDBGrid *grid);
    // A list with its own rule (rights, a base filter, a tree): apply takes a
    // confirmed filter, true when taken; drop goes back to the list's base.
    void setList(core::data::Dataset &list, TSMDBGrid *grid, filters::ListFilter::Target apply,
                 std::function<void()> drop);
    // The dialog's dataset and grid alone; the rule stays.
    void bindDialog(core::data::Dataset &list, TSMDBGrid *grid);
    // The user's input filter of the list's table; true when applied, else
    // the lamp goes off.
    bool applyInputFilter();
    // The stored filters; true when one was chosen and the list took it.
    bool openStored();
    // What a click on the lamp does.
    void clickLamp();
    void drop();
    void setVisible(bool visible);
    void setInputFiltersOffered(bool offered) { m_look.inputFiltersOffered = offered; }
    // A drop-down beside the lamp (the lamp's name + "Menu") with the list's
    // quick filters, captions in context: apply takes a chosen filter's text
    // (true when the list took it) and the lamp then lights; a click on the
    // lit lamp drops it like any other filter.
    void setQuickFilters(const std::vector<kit::QuickFilter> &filters, const char *context,
                         std::function<bool(const QString &)> apply);

Q_SIGNALS:
    // A lamp click or a stored choice was handled; lit: the lamp after it.
    void filterChosen(bool lit);

private:
    void build(QWidget *owner);
    void showLit(bool lit);

    core::Prompt &m_prompt;
    std::unique_ptr<kit::ListFilter> m_ownFilter;
    kit::ListFilter *m_filter;
    TnxFilterDialog *m_dialog = nullptr;
    FilterLook m_look;
    QPushButton *m_lamp = nullptr;
    QPushButton *m_stored = nullptr;
    QToolButton *m_quick = nullptr;
    std::function<bool(const QString &)> m_quickApply;
    QPointer<QHBoxLayout> m_row;
};

} // namespace ui::forms
