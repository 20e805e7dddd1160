#pragma once

#include <QLineEdit>

namespace ui::forms {

// A line editor of a text field with a size: it never takes more than the
// field holds, and a key typed or a paste past the size says so beside the
// editor rather than being dropped silently.
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LimitedLineEdit(int maxLength, QWidget *parent = nullptr);

    // The words beside the editor after a cut paste.
    QString cutText() const;
    // The words beside the editor after a key typed past the size.
    QString fullText() const;

Q_SIGNALS:
    void pasteCut();
    void typedPastLimit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pasteTold();
};

} // namespace ui::forms
