#pragma once

#include "machines/mtbf/DowntimeFromMaintenance.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

namespace core {
class Prompt;
}
namespace core::data {
class MemDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// "Zapsané údržby s prostojem": the machine's performed maintenance with a
// downtime, ticked for the downtime rows, in date order.
class DowntimeChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    DowntimeChoiceDialog(std::vector<mtbf::DowntimeFromMaintenance::Record> records,
                         core::Prompt &prompt, QWidget *owner = nullptr);
    ~DowntimeChoiceDialog() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The ticked records, in date order.
    std::vector<mtbf::DowntimeFromMaintenance::Record> chosen() const;

private:
    std::vector<mtbf::DowntimeFromMaintenance::Record> m_records;
    std::unique_ptr<core::data::MemDataset> m_list;
    ui::forms::DatasetGrid *m_grid = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace machines
