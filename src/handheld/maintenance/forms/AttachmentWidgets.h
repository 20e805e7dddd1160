#pragma once

#include <QObject>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;
class QWidget;

namespace handheld::maintenance {

class ReportAttachments;

// The photo places and the voice and video buttons of a screen with
// attachments (the new report, the maintenance entry), bound to its
// ReportAttachments: a place's delete button and the file button act on it
// directly; the camera and the voice buttons leave as signals, as the
// screen's text and the camera are the screen's.
class AttachmentWidgets : public QObject
{
    Q_OBJECT

public:
    // The widgets' names on the screen: the photo box's, and what the
    // screen's photo buttons (btnFoto + photos) and voice buttons
    // (btnVoice + voice) end with.
    struct Names
    {
        QString box;
        QString photos;
        QString voice;
    };

    AttachmentWidgets(ReportAttachments &attachments, const Names &names, QWidget *parent);

    // The places with their delete buttons and the camera and file buttons.
    QGroupBox *photoBox() const { return m_box; }
    QToolButton *voice() const { return m_voice; }
    QToolButton *clearVoice() const { return m_clearVoice; }
    // Hidden: no video is recorded on the handheld.
    QToolButton *video() const { return m_video; }
    QToolButton *clearVideo() const { return m_clearVideo; }
    QLabel *image(int place) const { return m_images.at(place - 1); }
    QToolButton *camera() const { return m_camera; }
    QToolButton *file() const { return m_file; }
    QToolButton *deletePhoto(int place) const { return m_deletePhoto.at(place - 1); }

    // The voice button's state and the places' pictures.
    void show();

Q_SIGNALS:
    void cameraRequested();
    void voicePressed();
    void voiceClearRequested();

private:
    void chooseFile();
    QToolButton *button(const QString &name, const QString &text, QWidget *parent);

    ReportAttachments &m_attachments;
    QGroupBox *m_box;
    QToolButton *m_voice;
    QToolButton *m_clearVoice;
    QToolButton *m_video;
    QToolButton *m_clearVideo;
    std::array<QLabel *, 2> m_images{};
    std::array<QToolButton *, 2> m_deletePhoto{};
    QToolButton *m_camera;
    QToolButton *m_file;
};

} // namespace handheld::maintenance
