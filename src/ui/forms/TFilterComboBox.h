#pragma once

#include <QComboBox>

namespace ui::forms {

// The filter box that opens over a column's filter bar: a plain edit or a
// list of values. Enter, a pick, leaving it and a double click are reported
// to the grid.
class TFilterComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TFilterComboBox(QWidget *parent = nullptr);

    // The grid column being edited (its position), -1 for none.
    int Column = -1;

Q_SIGNALS:
    void entered();
    void left();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ui::forms
