#pragma once

#include "ui/filters/ListFilter.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
class TDBFinderEdit;
} // namespace ui::forms
namespace ui::kit {
class CodeListBehaviour;
}

namespace maintenance::forms {

// "Opravy": the repair kinds (type "Oprava") by name, from which the short
// repair entry picks its kind. Every filter, the user's stored input filter
// and the dialog's, only narrows the repairs: it is joined to the base
// condition, never put in its place. After OK the kinds stand on the choice.
class TfrmZkrDruhyUdr : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmZkrDruhyUdr(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmZkrDruhyUdr() override;

    // The condition every filter of the list is joined to.
    static QString baseFilter();
    static QString joined(const QString &filter);

    // Stands on the kind of that name; false (on the first row) when the
    // filter hides it or there is none.
    bool positionOn(const QString &kind);
    core::data::TableDataset &kinds() const { return *m_kinds; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    ui::forms::FilterButtons *filterLamp() const { return m_filter; }
    QLabel *inputNotice() const { return m_notice; }
    QLabel *finderLabel() const { return m_finderLabel; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }

    // A title click: the locate edit searches that column.
    void titleClicked(int column);
    void accept() override;

private:
    bool applyResult(const ui::filters::FilterResult &result);
    void dropFilter();

    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_kinds;
    std::unique_ptr<ui::kit::CodeListBehaviour> m_list;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::FilterButtons *m_filter = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_finderLabel = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace maintenance::forms
