#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace core {
class Prompt;
}
namespace handheld::shell {
class SoundOutput;
}

namespace handheld::maintenance {

class VoiceRecorder;

// The photos, the voice note and the video state of a new report or of a
// maintenance entry: two photo places with the chooser of the next one, the
// voice button's three states and the markers they leave in the screen's
// text. Nothing leaves the device before the save, which reads the files
// named here.
class ReportAttachments : public QObject
{
    Q_OBJECT

public:
    // The voice button's image index.
    enum class Voice { Ready = 6, Recording = 7, Recorded = 8 };
    // The video button's image index once its state is reset.
    static constexpr int videoImage = 10;
    // Whose attachments: the screen's voice file and markers.
    enum class Owner { Report, Maintenance };
    static inline const QString voiceFileName = QStringLiteral("Pocketa_Voice_Hlas.wav");
    static inline const QString maintenanceVoiceFileName = QStringLiteral("Pocketa_Voice_Udr.wav");
    static constexpr int places = 2;
    // The wait after the start beep, so that the beep is not recorded.
    static constexpr int recordDelayMs = 500;

    // folder: the user's documents folder, where the voice note is written.
    ReportAttachments(VoiceRecorder &recorder, shell::SoundOutput &sound, core::Prompt &prompt,
                      QString folder, QObject *parent = nullptr, Owner owner = Owner::Report);
    ~ReportAttachments() override;

    // The microphone's side; tests on a machine without one give their own.
    void setRecorder(VoiceRecorder &recorder) { m_recorder = &recorder; }

    // Place 1 or 2: the picture's full path, empty when the place is empty.
    QString photo(int place) const { return m_photos.at(place - 1); }
    // The place the next picture goes to.
    int place() const { return m_place; }
    // Before the camera or the file dialog: IDS_552 and false when both places
    // are filled; otherwise the next place is the first empty one.
    bool choosePlace();
    // A new picture into the chosen place; a file that is not a picture is
    // refused with a message and nothing changes.
    bool takePhoto(const QString &path);
    void deletePhoto(int place);
    // SmazFotoHlaseni, SmazFotoUdrzby.
    void clearPhotos();

    Voice voice() const { return m_voice; }
    // The save refuses to run while this is true (the button shows recording).
    bool isRecording() const { return m_voice == Voice::Recording; }
    // vHlasHlaseni: a finished note is attached.
    bool hasVoice() const { return m_hasVoice; }
    QString voiceFile() const;
    // btnVoiceHlasClick, btnVoiceUdrClick: ready starts recording, recording
    // stops it and marks the text, recorded plays the note.
    void pressVoice(QString &text);
    // btnClearVoiceHlasClick, btnClearVoiceUdrClick: asks IDS_1373; Yes
    // removes the note.
    void clearVoice(QString &text);
    // SmazHlasHlaseni, SmazHlasUdrzby: capture stopped, file deleted, marker
    // removed.
    void removeVoice(QString &text);

    // SmazVideoHlaseni, SmazVideoUdrzby: no video is recorded on the
    // handheld, so its buttons stay hidden and only a video marker in the
    // text goes.
    void resetVideo(QString &text);

    // The beep before and after a recording (800 Hz, 500 ms).
    static inline const QString beepFile = QStringLiteral(":/handheld/maintenance/beep800.wav");

Q_SIGNALS:
    void changed();

private:
    void startRecording();
    QString voiceMarker() const;

    Owner m_owner;
    VoiceRecorder *m_recorder;
    shell::SoundOutput &m_sound;
    core::Prompt &m_prompt;
    QString m_folder;
    std::array<QString, places> m_photos;
    int m_place = 1;
    Voice m_voice = Voice::Ready;
    bool m_starting = false;
    bool m_hasVoice = false;
};

} // namespace handheld::maintenance
