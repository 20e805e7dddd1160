#pragma once

#include "machines/mtbf/DowntimeFromMaintenance.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class QPlainTextEdit;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// "Zapsané údržby s prostojem": the machine's performed maintenance with a
// downtime in date order, whose downtime dates and times the user corrects
// before he ticks the records whose downtime goes to the machine's downtime
// rows. Each correction is stored as the grid leaves its row.
class TfrmUdrSprostojem : public QDialog
{
    Q_OBJECT

public:
    TfrmUdrSprostojem(core::AppContext &context, const QString &machine, QWidget *owner = nullptr);
    ~TfrmUdrSprostojem() override;

    bool isEmpty() const;
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    core::data::TableDataset &tblUdrzby() { return *m_list; }
    // The ticked records (kind, number).
    std::vector<std::pair<QString, quint32>> chosen() const;

    // "Zpětně naplnit datumy prostoje": an empty downtime date becomes the
    // record's date; the dates already there stay.
    void LMDButton38Click();
    void lOznacClick();
    void lOdznacClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_list;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPlainTextEdit *m_note = nullptr;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace machines
