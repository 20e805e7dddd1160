#pragma once

#include "admin/directory/CurrencyConversion.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {
class Prompt;
}
namespace shell {
class ProgressPanel;
}

namespace admin::directory {

// The base-currency conversion: the current currency, the new one and the
// rate; OK runs one conversion per opening.
class TfrmPrevodMeny : public QDialog
{
    Q_OBJECT

public:
    TfrmPrevodMeny(core::db::Connection &connection, core::Prompt &prompt,
                   shell::ProgressPanel &progress, QWidget *owner = nullptr);

    QLineEdit *currentCurrency() const { return m_current; }
    QComboBox *newCurrency() const { return m_new; }
    QLineEdit *rate() const { return m_rate; }
    QPushButton *okButton() const { return m_ok; }

private:
    void convert();

    CurrencyConversion m_conversion;
    core::Prompt &m_prompt;
    shell::ProgressPanel &m_progress;
    QLineEdit *m_current;
    QComboBox *m_new;
    QLineEdit *m_rate;
    QPushButton *m_ok;
};

} // namespace admin::directory
