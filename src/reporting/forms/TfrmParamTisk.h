#pragma once

#include "reporting/reports/ReportOutput.h"

#include <QDialog>
#include <QHash>

class QDateEdit;
class QDateTimeEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace reporting {

// "Výběr pro tisk": the period choice, the dates and the one OK button of the
// print that shows the dialog. No close box: it ends through that button.
class TfrmParamTisk : public QDialog, public ParamTiskUi
{
    Q_OBJECT

public:
    explicit TfrmParamTisk(QWidget *parent = nullptr);

    void showModal(ParamTisk &dialog) override;

    // For tests driving the window.
    QRadioButton *vse() const { return m_vse; }
    QRadioButton *odDo() const { return m_odDo; }
    QDateEdit *datumOD() const { return m_from; }
    QDateEdit *datumDO() const { return m_to; }
    QPushButton *button(const QString &action) const { return m_buttons.value(action); }

private:
    void bind();
    void retranslate();

    ParamTisk *m_dialog = nullptr;
    QGroupBox *m_period;
    QRadioButton *m_vse;
    QRadioButton *m_odDo;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QDateTimeEdit *m_fromTime;
    QDateTimeEdit *m_toTime;
    QHash<QString, QPushButton *> m_buttons;
    bool m_binding = false;
};

} // namespace reporting
