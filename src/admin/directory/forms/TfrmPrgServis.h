#pragma once

#include "admin/directory/ServiceCodeCheck.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace admin::directory {

// The service-code prompt in front of the service actions.
class TfrmPrgServis : public QDialog
{
    Q_OBJECT

public:
    TfrmPrgServis(ServiceCodeCheck check, QWidget *owner = nullptr);

    QLineEdit *eHeslo() const { return m_code; }
    QPushButton *btnPlanAll() const { return m_ok; }

private:
    ServiceCodeCheck m_check;
    QLineEdit *m_code;
    QPushButton *m_ok;
};

} // namespace admin::directory
