#pragma once

#include "ui/kit/PeriodChoice.h"

#include <QDialog>

class QButtonGroup;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance {

// The period picker: a year, an issuer and a date before a print; or, with
// its panel shown, which date a maintenance record gets.
class TfrmVyberRok : public QDialog
{
    Q_OBJECT

public:
    TfrmVyberRok(const QDate &today, const QString &issuer, QWidget *owner = nullptr);
    // Preset to today and the logged user's full name.
    static TfrmVyberRok *forLoggedUser(core::AppContext &context, QWidget *owner);

    // The date-of-entry use: caption "Zadejte datum zápisu" and the panel shown.
    void showDateOfEntry();
    // The values as the controls hold them, however the picker closed.
    ui::kit::PeriodChoice choice() const;

    QSpinBox *rok() const { return m_year; }
    QLineEdit *vydal() const { return m_issuer; }
    QDateEdit *dne() const { return m_date; }
    QButtonGroup *dateChoice() const { return m_choice; }
    QDateEdit *otherDate() const { return m_otherDate; }

private:
    ui::kit::PeriodChoice m_initial;
    QSpinBox *m_year;
    QLineEdit *m_issuer;
    QDateEdit *m_date;
    QWidget *m_panel;
    QButtonGroup *m_choice;
    QDateEdit *m_otherDate;
};

} // namespace maintenance
