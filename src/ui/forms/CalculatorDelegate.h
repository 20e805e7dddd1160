#pragma once

#include "ui/forms/FieldDelegate.h"

#include <QFrame>

#include <functional>

class QLabel;

namespace ui::kit {
class Calculator;
}

namespace ui::forms {

// A pocket calculator dropped under a number editor: its keys clicked or
// typed, "=" shows the result, Enter hands it over, Esc closes it unused.
class CalculatorPopup : public QFrame
{
    Q_OBJECT

public:
    CalculatorPopup(double start, QWidget *parent);
    ~CalculatorPopup() override;

    QString display() const;
    void press(QChar key);
    // Hands the result over and closes; nothing after an error.
    void finish();

    std::function<void(double)> chosen;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<kit::Calculator> m_calculator;
    QLabel *m_display = nullptr;
};

// The number cell of a grid column typed with a calculator at hand: the
// field's number editor with a calculator button whose result fills the
// cell. Enter in the cell writes the row and moves on to the next column as
// Tab does.
class CalculatorDelegate : public FieldDelegate
{
    Q_OBJECT

public:
    explicit CalculatorDelegate(kit::FieldEditorSpec spec, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // The editor lies over the cell one pixel in, two pixels wider and higher.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The popup of an editor made here, opened on the editor's value.
    static CalculatorPopup *openCalculator(QWidget *editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ui::forms
