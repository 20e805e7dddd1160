#pragma once

#include <QWidget>

namespace shell {

// The borderless splash window shown while the program starts. It stays
// above other windows, so it hides itself as soon as any dialog shows: a
// dialog's fields must never lie under it.
class TfrmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace shell
