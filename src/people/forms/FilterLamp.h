#pragma once

#include "ui/filters/ListFilter.h"

#include <QObject>

#include <functional>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class TSMDBGrid;
class TnxFilterDialog;
} // namespace ui::forms

namespace people {

// The "Filtr" lamp and "Otevřít předdefinované filtry" of a list that is no
// register: a click on the lit lamp drops the filter (drop), otherwise the
// filter dialog opens and a confirmed filter goes to the list (apply), the
// lamp lighting only when the list took it. A stored filter is applied the
// same way. Without the program's filter services only dropping is offered.
class FilterLamp : public QObject
{
    Q_OBJECT

public:
    FilterLamp(core::AppContext &context, core::data::Dataset &list, ui::forms::TSMDBGrid *grid,
               QWidget *parent, ui::filters::ListFilter::Target apply, std::function<void()> drop);

    QHBoxLayout *row() const { return m_row; }
    QPushButton *lamp() const { return m_lamp; }
    QPushButton *storedButton() const { return m_stored; }
    ui::forms::TnxFilterDialog *dialog() const { return m_dialog; }
    bool lit() const;
    void setLit(bool lit);
    // Another list behind the same buttons (a tab of several lists).
    void setList(core::data::Dataset &list, ui::forms::TSMDBGrid *grid);
    // The user's input filter of the list's table; true when applied.
    bool applyInputFilter();
    // The stored filters; true when one was chosen and applied. Input filters
    // are offered among them when set.
    bool openStored();
    void setInputFiltersOffered(bool offered) { m_inputFiltersOffered = offered; }

private:
    void clicked();

    ui::filters::ListFilter::Target m_apply;
    std::function<void()> m_drop;
    QHBoxLayout *m_row = nullptr;
    QPushButton *m_lamp = nullptr;
    QPushButton *m_stored = nullptr;
    ui::forms::TnxFilterDialog *m_dialog = nullptr;
    bool m_inputFiltersOffered = false;
};

} // namespace people
