#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;

namespace machines {

// The small date picker: a label saying what the date is for, a date (today
// at first), OK and Cancel. Opened through the registry as "TfrmVyberDatum"
// with the label as the call's argument; on OK the date is left in
// ShellValues::VybraneDatum.
class TfrmVyberDatum : public QDialog
{
    Q_OBJECT

public:
    TfrmVyberDatum(const QString &label, const QDate &today, QWidget *owner = nullptr);

    QDate date() const;
    void setDate(const QDate &date);
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label;
    QDateEdit *m_date;
};

} // namespace machines
