/*
 * One dialog carries two faces, a plain-text memo and a picture panel, and showText() or
 * showPicture() decides which is visible before it is run. A picture from any source goes through
 * setPicture(), which keeps it as PNG bytes next to the image on the label. The dialog stores
 * nothing itself: the caller reads text() or picture() after it was accepted.
 */
#include "ui/forms/TfrmBlobEditor.h"

#include "ui/grid/PngBytes.h"
#include "ui/kit/DocumentsFolder.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui::forms {

TfrmBlobEditor::TfrmBlobEditor(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(500, 400);
    auto *layout = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo);

    Panel = new QWidget(this);
    auto *panelLayout = new QHBoxLayout(Panel);
    Image = new QLabel(Panel);
    Image->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(Image, 1);
    auto *buttons = new QVBoxLayout;
    const auto button = [&](const QString &caption, void (TfrmBlobEditor::*slot)()) {
        auto *b = new QPushButton(caption, Panel);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(tr("Načíst"), &TfrmBlobEditor::load);
    button(tr("Uložit"), &TfrmBlobEditor::save);
    button(tr("Kopírovat"), &TfrmBlobEditor::copy);
    button(tr("Vložit"), &TfrmBlobEditor::paste);
    auto *clear = new QPushButton(tr("Vymazat"), Panel);
    connect(clear, &QPushButton::clicked, this, [this] { setPicture({}); });
    buttons->addWidget(clear);
    buttons->addStretch();
    panelLayout->addLayout(buttons);
    layout->addWidget(Panel);

    auto *row = new QHBoxLayout;
    row->addStretch();
    btnCancel = new QPushButton(tr("&Zrušit"), this);
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(btnCancel);
    row->addWidget(btnOK);
    layout->addLayout(row);
}

// Sets both faces and both buttons, so it also works after showPicture() on the same instance. OK
// stays enabled for read-only text when it is visible, because there it merely closes the window.
void TfrmBlobEditor::showText(const QString &fieldName, const QString &text, bool editable,
                              bool okVisible)
{
    setWindowTitle(fieldName);
    Panel->hide();
    Memo->show();
    Memo->setPlainText(text);
    btnOK->setVisible(okVisible);
    btnOK->setEnabled(editable || okVisible);
    Memo->setReadOnly(!editable);
    btnCancel->hide();
}

// With editable false OK is disabled, so its button cannot accept the dialog.
void TfrmBlobEditor::showPicture(const QString &fieldName, const QByteArray &picture, bool editable)
{
    setWindowTitle(fieldName);
    Memo->hide();
    Panel->show();
    setPicture(picture);
    btnOK->setVisible(true);
    btnOK->setEnabled(editable);
    btnCancel->show();
}

QString TfrmBlobEditor::text() const
{
    return Memo->toPlainText();
}

// Bytes that do not decode as an image, empty ones included, clear both the label and m_picture;
// the clear button relies on this by passing an empty array. Anything else is re-encoded, so a
// loaded JPEG is held as PNG.
void TfrmBlobEditor::setPicture(const QByteArray &bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        m_picture.clear();
        Image->clear();
        return;
    }
    m_picture = grid::pngBytes(image);
    Image->setPixmap(QPixmap::fromImage(image));
}

void TfrmBlobEditor::load()
{
    const QString path =
        QFileDialog::getOpenFileName(this, {}, {}, tr("Obrázky (*.png *.bmp *.jpg *.jpeg *.gif)"));
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        setPicture(file.readAll());
}

void TfrmBlobEditor::save()
{
    if (m_picture.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(
        this, {}, kit::documentsPath(), tr("Obrázky (*.png *.bmp *.jpg *.jpeg *.gif)"));
    // No format is passed, so QImage picks it from the suffix of the chosen name: "a.bmp" turns
    // the held PNG into a BMP file.
    if (!path.isEmpty())
        QImage::fromData(m_picture).save(path);
}

void TfrmBlobEditor::copy()
{
    if (!m_picture.isEmpty())
        QGuiApplication::clipboard()->setImage(QImage::fromData(m_picture));
}

void TfrmBlobEditor::paste()
{
    // A clipboard without an image gives a null QImage; returning here keeps the present picture
    // instead of clearing it.
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return;
    setPicture(grid::pngBytes(image));
}

} // namespace ui::forms
