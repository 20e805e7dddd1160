#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class TDBFinderEdit;
class FilterButtons;
} // namespace ui::forms

namespace purchasing {

// "Evidence hodnocení partnerů": every archived evaluation of every partner,
// read-only, with the user's input filter of "PartHodArch", the filter lamp,
// stored filters, locate, find and export.
class TfrmEvidPartHod : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmEvidPartHod(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmEvidPartHod() override;

    core::data::TableDataset &archive() const { return *m_archive; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    bool filterLit() const;

private:
    void closeArchive();

    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_archive;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    QLabel *m_locateTitle = nullptr;
    QLabel *m_count = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
    // Last: the grid leaves the archive, then it is closed.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { closeArchive(); }};
};

} // namespace purchasing
