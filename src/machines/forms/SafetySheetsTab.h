#pragma once

#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

class TfrmCisBezpList;

// The "BOZP" tab of the machine register: the safety sheets of the current
// machine (TDM.nxBOZP) with their pictograms, and the selected sheet's
// description. Sheets come only from the code list: its button picks,
// typing in the code is discarded.
class SafetySheetsTab : public QWidget
{
    Q_OBJECT

public:
    explicit SafetySheetsTab(core::AppContext &context, QWidget *parent = nullptr);

    // The code list shown modally (unless replaced): true on OK.
    void setListRunner(std::function<bool(TfrmCisBezpList &)> run) { m_runList = std::move(run); }

    // The code column's button: the code list as a picker.
    void SMDBGrid22EditButtonClick();
    ui::forms::DatasetGrid *grid() const { return m_grid; }

protected:
    // The list is read again each time the tab shows.
    void showEvent(QShowEvent *event) override;

private:
    void showDescription();

    core::AppContext &m_context;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPlainTextEdit *m_description = nullptr;
    std::function<bool(TfrmCisBezpList &)> m_runList;
};

} // namespace machines
