#pragma once

#include <QByteArray>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ui::forms {

// The window that shows or edits the whole of a long text, memo or picture
// field of a grid.
class TfrmBlobEditor : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBlobEditor(QWidget *parent = nullptr);

    // Text: read-only without OK. Picture: the image of the stored bytes.
    void showText(const QString &fieldName, const QString &text, bool editable, bool okVisible);
    void showPicture(const QString &fieldName, const QByteArray &picture, bool editable);

    QString text() const;
    // PNG bytes of the picture shown; empty after "Clear".
    QByteArray picture() const { return m_picture; }

    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QWidget *Panel = nullptr;
    QLabel *Image = nullptr;

private:
    void setPicture(const QByteArray &bytes);
    void load();
    void save();
    void copy();
    void paste();

    QByteArray m_picture;
};

} // namespace ui::forms
