/*
 * Builds the photo, voice and video controls and keeps them in step with the ReportAttachments
 * they are given, which hold the state. Presses on delete and file go to the attachments, while
 * camera and voice presses go out as signals. Each change there comes back through changed() to
 * show(), which redraws the voice button and the photo places, so no handler here updates a widget
 * itself.
 */
#include "handheld/maintenance/forms/AttachmentWidgets.h"

#include "handheld/maintenance/ReportAttachments.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

constexpr int photoHeight = 160;

} // namespace

// The box is initialised ahead of the camera and file buttons because they take it as their
// parent; initialisation follows the declaration order in the class, so m_box must stay declared
// above them.
AttachmentWidgets::AttachmentWidgets(ReportAttachments &attachments, const Names &names,
                                     QWidget *parent)
    : QObject(parent)
    , m_attachments(attachments)
    , m_box(new QGroupBox(tr("Foto"), parent))
    , m_voice(button(u"btnVoice"_s + names.voice, {}, parent))
    , m_clearVoice(button(u"btnClearVoice"_s + names.voice, u"✕"_s, parent))
    , m_video(button(u"btnVideo"_s + names.voice, tr("VIDEO"), parent))
    , m_clearVideo(button(u"btnClearVideo"_s + names.voice, u"✕"_s, parent))
    , m_camera(button(u"btnFoto"_s + names.photos, tr("FOTO"), m_box))
    , m_file(button(u"btnFotoVyber"_s + names.photos, tr("SOUBOR"), m_box))
{
    m_box->setObjectName(names.box);
    m_video->setProperty("imageIndex", ReportAttachments::videoImage);
    m_video->hide();
    m_clearVideo->hide();
    auto *layout = new QGridLayout(m_box);
    // Places count from 1 in ReportAttachments and in the object names, but from 0 in the arrays:
    // i = 0 gives btnDelFoto1 and deletePhoto(1). The arrays hold two entries and at() throws
    // beyond them, so raising the number of places means enlarging them too.
    for (int i = 0; i < ReportAttachments::places; ++i) {
        auto *image = new QLabel(m_box);
        image->setObjectName(u"CameraImage%1"_s.arg(i + 1) + names.photos);
        image->setAlignment(Qt::AlignCenter);
        image->setFixedHeight(photoHeight);
        image->hide();
        m_images.at(i) = image;
        QToolButton *remove = button(u"btnDelFoto%1"_s.arg(i + 1) + names.photos, u"✕"_s, m_box);
        m_deletePhoto.at(i) = remove;
        layout->addWidget(image, 0, i);
        layout->addWidget(remove, 1, i);
        connect(remove, &QToolButton::clicked, this,
                [this, i] { m_attachments.deletePhoto(i + 1); });
    }
    layout->addWidget(m_camera, 2, 0);
    layout->addWidget(m_file, 2, 1);
    connect(m_camera, &QToolButton::clicked, this, &AttachmentWidgets::cameraRequested);
    connect(m_file, &QToolButton::clicked, this, &AttachmentWidgets::chooseFile);
    connect(m_voice, &QToolButton::clicked, this, &AttachmentWidgets::voicePressed);
    connect(m_clearVoice, &QToolButton::clicked, this, &AttachmentWidgets::voiceClearRequested);
    connect(&m_attachments, &ReportAttachments::changed, this, &AttachmentWidgets::show);
    // changed() has not fired yet, so the first state is drawn by hand.
    show();
}

QToolButton *AttachmentWidgets::button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setMinimumSize(40, 40);
    return button;
}

void AttachmentWidgets::show()
{
    // Any state other than Ready and Recording gets the playback caption.
    const ReportAttachments::Voice voice = m_attachments.voice();
    m_voice->setProperty("imageIndex", int(voice));
    m_voice->setText(voice == ReportAttachments::Voice::Ready           ? tr("HLAS")
                         : voice == ReportAttachments::Voice::Recording ? tr("STOP")
                                                                        : tr("PŘEHRÁT"));
    m_clearVoice->setVisible(m_attachments.hasVoice());
    for (int place = 1; place <= ReportAttachments::places; ++place) {
        QLabel *image = m_images.at(place - 1);
        const QString path = m_attachments.photo(place);
        if (path.isEmpty()) {
            image->clear();
            image->setProperty("path", QString());
            image->hide();
            continue;
        }
        // The label remembers the path it shows, so a change that concerns only the voice does not
        // read and scale the photos again.
        if (image->property("path").toString() != path) {
            QImageReader reader(path);
            // Applies the orientation stored in the image file; without it a photo taken with the
            // device turned could lie on its side.
            reader.setAutoTransform(true);
            // Scaling by height keeps the proportions: 1600 x 1200 becomes 213 x 160.
            image->setPixmap(QPixmap::fromImage(reader.read())
                                 .scaledToHeight(photoHeight, Qt::SmoothTransformation));
            image->setProperty("path", path);
        }
        image->show();
    }
}

void AttachmentWidgets::chooseFile()
{
    // The place is settled before the dialog opens, as takePhoto() receives only a path.
    // Cancelling the dialog yields an empty path and leaves the attachments as they are.
    if (!m_attachments.choosePlace())
        return;
    const QString path = QFileDialog::getOpenFileName(
        m_box, tr("Fotografie"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        tr("Obrázky (*.jpg *.jpeg *.png *.bmp);;Všechny soubory (*)"));
    if (!path.isEmpty())
        m_attachments.takePhoto(path);
}

} // namespace handheld::maintenance
