#pragma once

#include "jobs/forms/QuickEntryWindow.h"

class QDateEdit;

namespace jobs::forms {

// "Vyhledat" of "Opis pracovních výkazů": a work report a line, of the typed
// operation, worker, date and hours.
class TfrmZakVyberPP : public QuickEntryWindow
{
    Q_OBJECT

public:
    TfrmZakVyberPP(core::AppContext &context, const core::ScreenRegistry &screens, QWidget *parent);

    QLineEdit *operationInput() const { return m_operation; }
    QLabel *operationName() const { return m_operationName; }
    QDateEdit *dateInput() const { return m_date; }
    QLineEdit *workerInput() const { return m_worker; }
    QLabel *workerName() const { return m_workerName; }
    QLineEdit *hoursInput() const { return m_hours; }
    // The button of "Osobní č.": a worker of the operation's type.
    void pickWorker();

protected:
    bool writeLine() override;

private:
    void showWorkerName();

    QLineEdit *m_operation = nullptr;
    QLabel *m_operationName = nullptr;
    QDateEdit *m_date = nullptr;
    QLineEdit *m_worker = nullptr;
    QLabel *m_workerName = nullptr;
    QLineEdit *m_hours = nullptr;
};

} // namespace jobs::forms
