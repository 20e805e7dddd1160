/*
 * Keeps the paths of up to two photos and runs the voice button through its states, keeping the
 * marker in the caller's text in step with the note. For a photo, choosePlace() sets the place
 * that takePhoto() then fills. For a voice note, pressVoice() plays a beep and sets a timer that
 * calls startRecording(); a later press stops the capture and adds the marker. m_starting covers
 * the gap between the press and the real start. Changes are announced through changed().
 */
#include "handheld/maintenance/ReportAttachments.h"

#include "handheld/maintenance/NewReportTexts.h"
#include "handheld/maintenance/VoiceRecorder.h"
#include "handheld/shell/SoundOutput.h"

#include "core/app/Prompt.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

const QString crlf = u"\r\n"_s;

} // namespace

ReportAttachments::ReportAttachments(VoiceRecorder &recorder, shell::SoundOutput &sound,
                                     core::Prompt &prompt, QString folder, QObject *parent,
                                     Owner owner)
    : QObject(parent)
    , m_owner(owner)
    , m_recorder(&recorder)
    , m_sound(sound)
    , m_prompt(prompt)
    , m_folder(std::move(folder))
{
}

ReportAttachments::~ReportAttachments()
{
    // The recorder belongs to someone else and may live on, so a running capture is ended here. A
    // start still waiting on the timer is dropped by Qt, as this object is the timer's context.
    if (m_recorder->isRecording())
        m_recorder->stop();
}

bool ReportAttachments::choosePlace()
{
    if (!m_photos.at(0).isEmpty() && !m_photos.at(1).isEmpty()) {
        m_prompt.message(NewReportTexts::text(NewReportTexts::MaxDveFotografie));
        return false;
    }
    m_place = m_photos.at(0).isEmpty() ? 1 : 2;
    return true;
}

bool ReportAttachments::takePhoto(const QString &path)
{
    QImageReader reader(path);
    if (!reader.canRead()) {
        m_prompt.message(NewReportTexts::notAPicture(path), core::Prompt::Icon::Warning);
        return false;
    }
    // Only the path is kept, not the picture, so the file has to stay where it is until it is
    // used. Places count from 1, the array from 0.
    m_photos.at(m_place - 1) = path;
    Q_EMIT changed();
    return true;
}

void ReportAttachments::deletePhoto(int place)
{
    // place must be 1 or 2; with any other value at() throws std::out_of_range.
    m_photos.at(place - 1).clear();
    Q_EMIT changed();
}

void ReportAttachments::clearPhotos()
{
    for (QString &photo : m_photos)
        photo.clear();
    Q_EMIT changed();
}

QString ReportAttachments::voiceFile() const
{
    // Each owner has one fixed file name, so a new recording goes to the same path as the one
    // before, and the two owners don't share a file within one folder.
    return QDir(m_folder).filePath(m_owner == Owner::Report ? voiceFileName
                                                            : maintenanceVoiceFileName);
}

QString ReportAttachments::voiceMarker() const
{
    return NewReportTexts::text(m_owner == Owner::Report ? NewReportTexts::HlasovaZprava
                                                         : NewReportTexts::UdrzbaHlasovaZprava);
}

void ReportAttachments::pressVoice(QString &text)
{
    switch (m_voice) {
    case Voice::Ready:
        if (!m_recorder->hasDevice()) {
            m_prompt.message(NewReportTexts::noMicrophone(), core::Prompt::Icon::Warning);
            return;
        }
        // Set before the beep, so that a second press already lands in the Recording case.
        // m_starting tells that case that the capture has not begun.
        m_voice = Voice::Recording;
        m_starting = true;
        Q_EMIT changed();
        m_sound.play(beepFile, m_sound.maxVolume(), false);
        QTimer::singleShot(recordDelayMs, this, &ReportAttachments::startRecording);
        return;
    case Voice::Recording: {
        // A press during the beep finds nothing recorded yet: the next one stops.
        if (m_starting)
            return;
        const QString error = m_recorder->stop();
        // After a failed stop the button is ready again and the text gets no marker.
        if (!error.isEmpty()) {
            m_voice = Voice::Ready;
            Q_EMIT changed();
            m_prompt.message(error, core::Prompt::Icon::Error);
            return;
        }
        m_hasVoice = true;
        const QString marker = voiceMarker();
        // A report's text ends its lines; the entry's note ends with the marker.
        if (m_owner == Owner::Report)
            text = text.isEmpty() ? QString(marker + crlf) : QString(text + crlf + marker + crlf);
        else
            text = text.isEmpty() ? marker : QString(text + crlf + marker);
        m_voice = Voice::Recorded;
        Q_EMIT changed();
        m_sound.play(beepFile, m_sound.maxVolume(), false);
        return;
    }
    // A further press only plays the note. The way back to Ready is removeVoice().
    case Voice::Recorded: m_sound.play(voiceFile(), m_sound.maxVolume(), false); return;
    }
}

void ReportAttachments::startRecording()
{
    // removeVoice() during the beep clears m_starting but does not cancel the timer, so the late
    // call has to end here.
    if (!m_starting)
        return;
    m_starting = false;
    QDir().mkpath(m_folder);
    m_recorder->start(voiceFile());
}

void ReportAttachments::clearVoice(QString &text)
{
    if (m_prompt.ask(NewReportTexts::text(NewReportTexts::VymazatHlasovouZpravu))
        == core::Prompt::Answer::Yes)
        removeVoice(text);
}

void ReportAttachments::removeVoice(QString &text)
{
    m_starting = false;
    // The capture is stopped before the file is deleted, so that the recorder is not still writing
    // to it. When there is no file, remove() just returns false.
    if (m_recorder->isRecording())
        m_recorder->stop();
    QFile::remove(voiceFile());
    m_voice = Voice::Ready;
    m_hasVoice = false;
    // Takes out each occurrence of the marker, but the line breaks added around it stay in the
    // text.
    text.remove(voiceMarker());
    Q_EMIT changed();
}

void ReportAttachments::resetVideo(QString &text)
{
    text.remove(NewReportTexts::text(m_owner == Owner::Report ? NewReportTexts::VideoZprava
                                                              : NewReportTexts::UdrzbaVideo));
    Q_EMIT changed();
}

} // namespace handheld::maintenance
