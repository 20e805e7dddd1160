#pragma once

#include "statistics/charts/PmCmCiHours.h"
#include "statistics/forms/ChartScreen.h"

#include <vector>

class QButtonGroup;
class QTableWidget;

namespace statistics {

// "Grafy Tavrin": the maintenance workers' hours of a period split into
// preventive (PM), corrective (CM) and improvement (CI) work: one worker at
// a time (1), per profession (2), the department's pie (3) and all workers
// side by side (4). Choosing a chart type recalculates at once.
class TfrmGrafTavrin : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafTavrin(core::AppContext &context, QWidget *owner);

    QButtonGroup *rgGraf = nullptr; // chart types 1 to 4 as 0 to 3
    QTableWidget *gridGraf = nullptr;
    QPushButton *btnSeznam = nullptr; // "seznam": the list printed
    const std::vector<charts::CategoryRow> &rows() const { return m_rows; }
    const std::vector<charts::CategorySlice> &slices() const { return m_slices; }

private:
    void fillCategories();
    bool fill();
    charts::ChartPicture draw() const;
    void fillGrid();
    QString periodText() const;
    QString listTitle() const;
    void printList();

    std::vector<charts::CategoryHours> m_hours;
    std::vector<charts::CategoryRow> m_rows;
    std::vector<charts::CategorySlice> m_slices;
};

} // namespace statistics
