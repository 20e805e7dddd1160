#pragma once

#include "maintenance/repairtypes/RepairTypePicker.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QTabWidget;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDM2;
}

namespace ui::forms {
class DatasetGrid;
class ListFilterButtons;
class TDBFinderEdit;
} // namespace ui::forms
namespace ui::kit {
class CodeListBehaviour;
}

namespace maintenance {

// The six repair-type levels on tabs "Typ1" to "Typ6", each a list over its
// shared dataset (DM2.fftTypOpr1 ... 6). From the main menu every level is
// edited (with the hierarchy on, levels 2 to 6 show their parent); opened
// with a request it is the picker of one level (RepairTypePicker): only that
// tab, its rows narrowed, the choice the level's current row after OK or a
// double click.
class TfrmTypyOprav : public QDialog
{
    Q_OBJECT

public:
    // request.level 0: no picker. screens: where the downtime-type list is
    // looked for (may be null).
    TfrmTypyOprav(core::AppContext &context, const core::ScreenRegistry *screens, bool fromMenu,
                  const core::requests::RepairTypeRequest &request, QWidget *owner = nullptr);
    ~TfrmTypyOprav() override;

    QTabWidget *tabs() const { return m_tabs; }
    ui::forms::DatasetGrid *grid(int level) const { return m_grids[size_t(level - 1)]; }
    QLabel *label(int level) const { return m_labels[size_t(level - 1)]; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    ui::forms::ListFilterButtons *filters() const { return m_filters; }
    const repairtypes::RepairTypePicker &picker() const { return m_picker; }
    int activeLevel() const;
    core::data::Dataset &activeList() const;

    // "Naplnit barvy" of level 2, after its question.
    void fillColours();
    // The ellipsis of level 1's downtime type.
    void chooseDowntimeType();
    // "Edit" of a label: asks for its new caption and stores it.
    void renameLabel(int level);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildLevel(int level, bool showParents);
    void showTab(int index);
    void writeColour(int level, const QVariant &colour);
    void readCaptions();
    core::data::TableDataset &level(int level) const;

    core::AppContext &m_context;
    core::modules::TDM2 &m_dm2;
    const core::ScreenRegistry *m_screens;
    bool m_fromMenu;
    repairtypes::RepairTypePicker m_picker;
    std::array<std::unique_ptr<ui::kit::CodeListBehaviour>, 6> m_lists;
    std::array<ui::forms::DatasetGrid *, 6> m_grids{};
    std::array<QLabel *, 6> m_labels{};
    QTabWidget *m_tabs;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QLabel *m_finderLabel = nullptr;
    ui::forms::ListFilterButtons *m_filters = nullptr;
    int m_current = -1;
};

} // namespace maintenance
