#pragma once

#include "people/WorkerFilter.h"
#include "ui/forms/CodeListDialog.h"

class QLabel;
class QPushButton;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class FilterButtons;
class TDBFinderEdit;
}

namespace people {

// "Pracovníci": the worker picker of the other screens, over the shared
// worker list as the caller filtered and positioned it. Rows can be ticked
// for callers that take several workers; "Tisk" (the default button) prints
// the list and closes with OK. Inactive workers stay hidden whatever filter
// is chosen, and the list shows all active workers again when it goes.
class TfrmCisPrac : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmCisPrac(shell::Shell &shell, core::AppContext &context, bool fromMenu,
                QWidget *owner = nullptr);
    ~TfrmCisPrac() override;

    ui::forms::FilterButtons *filterLamp() const { return m_filter; }
    QPushButton *printButton() const { return m_print; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    // The ticked workers' personal numbers; none ticked: the current one.
    QList<quint32> chosenWorkers() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A title click points the finder at its column when it is a stored field.
    void print();

    core::AppContext &m_context;
    WorkerFilter m_workers;
    ui::forms::FilterButtons *m_filter = nullptr;
    QPushButton *m_print = nullptr;
    QLabel *m_finderLabel = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
};

} // namespace people
