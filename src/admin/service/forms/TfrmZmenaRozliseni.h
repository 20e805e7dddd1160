#pragma once

#include <QDialog>
#include <QSize>

class QButtonGroup;

namespace admin::service {

// "New resolution": the box the oversized photos are shrunk to fit.
class TfrmZmenaRozliseni : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmZmenaRozliseni(QWidget *parent = nullptr);

    QButtonGroup *rgResolution() const { return m_choices; }
    QSize box() const;

private:
    QButtonGroup *m_choices = nullptr;
};

} // namespace admin::service
