#pragma once

#include "ui/forms/RegisterWindow.h"

namespace core::data {
class TableDataset;
}
namespace jobs::capacity {
struct CapacityRowViews;
}

namespace jobs::capacity::forms {

// "Evidence OperDny/OperMes": the day and month rows the capacity planning
// writes, with the machine hours still available, and the month overview's
// print of the month rows as listed.
class TfrmEvidOperDny : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidOperDny(core::AppContext &context, QWidget *owner = nullptr);

private:
    TfrmEvidOperDny(core::AppContext &context, QWidget *owner, CapacityRowViews views);
    void addMonthsPage(core::data::TableDataset &months);
};

} // namespace jobs::capacity::forms
