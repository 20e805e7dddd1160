#pragma once

#include <QLineEdit>

namespace ui::forms {

// A line editor of a text field with a size: what the field cannot hold is
// cut as always, but a paste that loses text says so beside the editor
// rather than cutting it silently.
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LimitedLineEdit(int maxLength, QWidget *parent = nullptr);

    // The words beside the editor after a cut paste.
    QString cutText() const;

Q_SIGNALS:
    void pasteCut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pasteTold();
};

} // namespace ui::forms
