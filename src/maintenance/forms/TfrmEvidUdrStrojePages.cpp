/*
 * Shows the texts and the photo of the dataset's current row on three read-only tabs. The
 * dataset's currentChanged signal drives show(), which refills all the pages, and a resize redraws
 * the photo alone. The dataset is only referenced, so it must outlive its use here.
 */
#include "maintenance/forms/TfrmEvidUdrStrojePages.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/text/StoredText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

QPlainTextEdit *readOnlyText(const QString &name, QWidget *parent)
{
    auto *text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    return text;
}

} // namespace

TfrmEvidUdrStrojePages::TfrmEvidUdrStrojePages(core::data::Dataset &rows, QWidget *parent)
    : QTabWidget(parent)
    , m_rows(rows)
{
    setObjectName(u"PageControl1"_s);
    auto *description = new QWidget(this);
    auto *column = new QVBoxLayout(description);
    auto *shortRow = new QHBoxLayout;
    shortRow->addWidget(new QLabel(tr("Popis40"), description));
    m_short = new QLineEdit(description);
    m_short->setObjectName(u"edtPopis40"_s);
    m_short->setReadOnly(true);
    shortRow->addWidget(m_short, 1);
    column->addLayout(shortRow);
    m_description = readOnlyText(u"memPopis"_s, description);
    column->addWidget(m_description, 1);
    addTab(description, tr("Popis údržby"));
    m_preparation = readOnlyText(u"memPopisPriprava"_s, this);
    addTab(m_preparation, tr("Popis přípravy"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(u"imgFoto"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    // With a pixmap set, a label asks for at least the pixmap's size. The tiny explicit minimum
    // lets the page shrink again after a large photo.
    m_picture->setMinimumSize(1, 1);
    addTab(m_picture, tr("Foto"));
    connect(&rows, &core::data::Dataset::currentChanged, this, &TfrmEvidUdrStrojePages::show);
    // This is the private show() of this class, which hides QWidget::show() and fills the pages
    // for the row already current.
    show();
}

void TfrmEvidUdrStrojePages::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    // The pixmap was scaled for the old label size, so it is scaled again from the stored bytes.
    showPicture();
}

void TfrmEvidUdrStrojePages::show()
{
    // Without a current row the fields are not read and the pages are emptied.
    const bool any = m_rows.isActive() && !m_rows.isEmpty();
    m_short->setText(any ? m_rows[u"Popis40"_s].asString() : QString());
    m_description->setPlainText(
        any ? core::text::plainTextOf(m_rows[u"Popis"_s].asString()) : QString());
    m_preparation->setPlainText(
        any ? core::text::plainTextOf(m_rows[u"PopisPriprava"_s].asString()) : QString());
    showPicture();
}

void TfrmEvidUdrStrojePages::showPicture()
{
    QPixmap picture;
    // Empty or unreadable image data leaves the pixmap null, and the label is then cleared.
    if (m_rows.isActive() && !m_rows.isEmpty())
        picture.loadFromData(m_rows[u"Foto"_s].value().toByteArray());
    // Stretched to the page, keeping its proportions.
    m_picture->setPixmap(picture.isNull() ? QPixmap()
                                          : picture.scaled(m_picture->size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
}

} // namespace maintenance::forms
