#pragma once

#include "ui/forms/RegisterWindow.h"

namespace core::data {
class TableDataset;
}

namespace people {

class AvailabilityControlGroup;

// "Evidence pracovního disponibilního času": every worker's available-time
// rows with the results of the control calculation, listed, filtered, sorted
// by a title click and exported; the control calculation over the workers of
// the listed rows, and the jump to a row in the workers register.
class TfrmEvidPracDispCas : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmEvidPracDispCas(core::AppContext &context, const core::ScreenRegistry &screens,
                        QWidget *owner = nullptr);

    core::data::TableDataset &rows() const { return m_rows; }
    AvailabilityControlGroup *controlGroup() const { return m_control; }

    // "Navigace" > "Pracovníci": the workers register on the row's worker,
    // day, start and team.
    void openWorker();
    // "Výpočet" for every worker with a row in the list as filtered.
    void runControl();
    // The list printed, narrowed to the period the print dialog asks for.
    void print();

private:
    TfrmEvidPracDispCas(core::AppContext &context, const core::ScreenRegistry &screens,
                        QWidget *owner, std::unique_ptr<core::data::TableDataset> rows);

    const core::ScreenRegistry &m_screens;
    core::data::TableDataset &m_rows;
    AvailabilityControlGroup *m_control = nullptr;
};

} // namespace people
