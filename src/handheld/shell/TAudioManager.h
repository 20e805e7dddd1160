#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

namespace core {
class Prompt;
}

namespace handheld::shell {

class SoundOutput;

// One sound of a manager.
struct TSoundRec
{
    QString SFilename; // the path as added
    QString SName;     // file name without folder and extension: the by-name key
    QString SNameExt;  // file name with extension
    int SID = 0;       // a platform sound pool's id; unused here
};

// A failure of the manager's own steps, its message led by the operation's prefix.
class AudioManagerError : public std::runtime_error
{
public:
    explicit AudioManagerError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A small list of sound files played by position or by name; playing is
// asynchronous and never blocks the screen.
class TAudioManager
{
public:
    TAudioManager(SoundOutput &output, core::Prompt &prompt);
    ~TAudioManager();

    int AddSound(const QString &ASoundFile);
    void DeleteSound(int AIndex);
    void DeleteSound(const QString &AName);
    void PlaySound(int AIndex);
    void PlaySound(const QString &AName);
    int GetSoundsCount() const { return int(m_sounds.size()); }
    const TSoundRec *GetSoundFromIndex(int Aindex) const;
    // The alarm variant: volume and loop as the output supports them.
    void PlaySoundVV(int AIndex, int vVolume, int vLoop);
    // Stops whatever this app plays and says "STOP".
    void StopSoundVV(int AIndex);
    int GetMaxVolumeVV() const;

private:
    int indexOf(const QString &name) const;
    static QString outOfBounds(int index);

    SoundOutput &m_output;
    core::Prompt &m_prompt;
    QList<std::shared_ptr<TSoundRec>> m_sounds; // fSoundsList
};

} // namespace handheld::shell
