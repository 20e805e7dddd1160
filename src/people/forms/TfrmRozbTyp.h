#pragma once

#include "ui/filters/ListFilter.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class FilterButtons;
class DatasetGrid;
class TDBFinderEdit;
} // namespace ui::forms
namespace ui::kit {
class CodeListBehaviour;
}

namespace people {

// "Číselník - rozborové Typy hlášení": the four analysis-type lists of
// failure reports (TDMdiag.fftRozbTyp1 ... 4) on tabs "Typ1" to "Typ4",
// edited from the main menu and a one-level picker for the report screens.
// Each tab applies the user's input filter of its table as it shows (a
// "today" in it resolved); level 2's team comes from the team list.
class TfrmRozbTyp : public QDialog
{
    Q_OBJECT

public:
    TfrmRozbTyp(core::AppContext &context, bool fromMenu, QWidget *owner = nullptr);
    ~TfrmRozbTyp() override;

    // As a picker of one level: the other tabs hidden, standing on code
    // (the first row when empty or unknown).
    void pickLevel(int level, const QVariant &code);

    QTabWidget *tabs() const { return m_tabs; }
    int activeLevel() const;
    core::data::Dataset &activeList() const;
    ui::forms::DatasetGrid *grid(int level) const { return m_grids[size_t(level - 1)]; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    QLabel *finderLabel() const { return m_finderLabel; }
    QLabel *inputNotice() const { return m_notice; }
    ui::forms::FilterButtons *filterLamp() const { return m_filter; }
    QPushButton *teamButton() const { return m_team; }

    // A title click: the find edit on that column.
    void titleClicked(int level, int column);
    // Level 2's team from the team list; true when one was written.
    bool chooseTeam();

    void accept() override;

private:
    void showTab(int index);
    bool applyResult(const ui::filters::FilterResult &result);
    void dropFilter();

    core::AppContext &m_context;
    std::array<std::unique_ptr<ui::kit::CodeListBehaviour>, 4> m_lists;
    std::array<ui::forms::DatasetGrid *, 4> m_grids{};
    QTabWidget *m_tabs = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_finderLabel = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QPushButton *m_team = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace people
