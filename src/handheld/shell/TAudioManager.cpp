/*
 * Keeps an ordered list of sound files and plays them through the sound output, found by position
 * or by name. Positions are not stable: deleting an entry moves the later ones down by one, so an
 * index from AddSound may then mean another sound. Deleting or playing by an index past the end
 * does nothing, while a negative one throws AudioManagerError.
 */
#include "handheld/shell/TAudioManager.h"

#include "handheld/shell/SoundOutput.h"

#include "core/app/Prompt.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace handheld::shell {

TAudioManager::TAudioManager(SoundOutput &output, core::Prompt &prompt)
    : m_output(output)
    , m_prompt(prompt)
{
}

TAudioManager::~TAudioManager() = default;

QString TAudioManager::outOfBounds(int index)
{
    return u"List index out of bounds (%1)"_s.arg(index);
}

int TAudioManager::AddSound(const QString &ASoundFile)
{
    auto sound = std::make_shared<TSoundRec>();
    sound->SFilename = ASoundFile;
    // Only the last suffix is cut for SName: "snd/alarm.new.wav" gives SNameExt "alarm.new.wav"
    // and SName "alarm.new".
    const QFileInfo info(ASoundFile);
    sound->SNameExt = info.fileName();
    sound->SName = info.completeBaseName();
    m_sounds.append(sound);
    return int(m_sounds.size()) - 1;
}

void TAudioManager::DeleteSound(int AIndex)
{
    if (AIndex >= GetSoundsCount())
        return;
    if (AIndex < 0)
        throw AudioManagerError(u"[TAudioManager.DeleteSound] : "_s + outOfBounds(AIndex));
    m_sounds.removeAt(AIndex);
}

// The first match wins, ignoring case. Of two sounds with the same name the later one is reached
// by name only after the first is deleted.
int TAudioManager::indexOf(const QString &name) const
{
    for (int i = 0; i < GetSoundsCount(); ++i) {
        if (m_sounds.at(i)->SName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TAudioManager::DeleteSound(const QString &AName)
{
    if (const int index = indexOf(AName); index >= 0)
        m_sounds.removeAt(index);
}

void TAudioManager::PlaySound(int AIndex)
{
    if (AIndex >= GetSoundsCount())
        return;
    if (AIndex < 0)
        throw AudioManagerError(u"[Unknown Name] : "_s + outOfBounds(AIndex));
    m_output.play(m_sounds.at(AIndex)->SFilename, m_output.maxVolume(), false);
}

void TAudioManager::PlaySound(const QString &AName)
{
    if (const int index = indexOf(AName); index >= 0)
        m_output.play(m_sounds.at(index)->SFilename, m_output.maxVolume(), false);
}

// The list keeps ownership; the pointer must not be used after the entry is deleted.
const TSoundRec *TAudioManager::GetSoundFromIndex(int Aindex) const
{
    if (Aindex < 0 || Aindex >= GetSoundsCount())
        return nullptr;
    return m_sounds.at(Aindex).get();
}

void TAudioManager::PlaySoundVV(int AIndex, int vVolume, int vLoop)
{
    if (AIndex < 0 || AIndex >= GetSoundsCount())
        return;
    // The volume is passed on unchanged, so the caller keeps it between 1 and GetMaxVolumeVV; any
    // nonzero vLoop repeats until stopped.
    m_output.play(m_sounds.at(AIndex)->SFilename, vVolume, vLoop != 0);
}

// The index is ignored because the output plays one sound at a time.
void TAudioManager::StopSoundVV(int)
{
    m_output.stop();
    m_prompt.message(u"STOP"_s, core::Prompt::Icon::None);
}

int TAudioManager::GetMaxVolumeVV() const
{
    return m_output.maxVolume();
}

} // namespace handheld::shell
