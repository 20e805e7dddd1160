#pragma once

#include "statistics/charts/AvailableTimeUse.h"
#include "statistics/forms/ChartScreen.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace statistics {

// "Grafy využití disponibilní doby": how much of a month's available time
// recorded work used, per worker (with his work rows and a pie of his hours
// by repair type) and per team. Every "Přepočet" reads the month again.
class TfrmGrafyDispDoby : public ChartScreen
{
    Q_OBJECT

public:
    TfrmGrafyDispDoby(core::AppContext &context, QWidget *owner);

    struct Side
    {
        QComboBox *cbRok = nullptr;
        QComboBox *cbMesic = nullptr;
        QTableWidget *grid = nullptr;
        QLabel *negative = nullptr; // the windows left out
        charts::UseTable table;
        std::optional<charts::UseMonth> month;
    };
    Side side[2];
    QTableWidget *gridUdrzbyPrac = nullptr;
    QCheckBox *cbKolac = nullptr;
    QCheckBox *cbProcento = nullptr;

protected:
    void storeSettings() override;

private:
    void buildTab(int index);
    bool fill(int index);
    charts::ChartPicture draw(int index) const;
    void fillGrid(int index);
    void showWorker();
    std::optional<qint64> currentWorker() const;
};

} // namespace statistics
