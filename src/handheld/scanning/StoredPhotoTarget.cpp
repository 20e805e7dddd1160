/*
 * Puts a new photo on the current machine or material and shows the one already stored. A photo
 * file is read, shown and, after a yes, sent to the database as Base64 text; a refusal or a failed
 * save goes back to the stored photo through showStored(). The kind picks the query and its key
 * name, while the view supplies the key.
 */
#include "handheld/scanning/StoredPhotoTarget.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"

#include "core/app/Prompt.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace handheld::scanning {

StoredPhotoTarget::StoredPhotoTarget(Kind kind, remote::RemoteDatabase &database,
                                     StoredPhotoView &view, core::Prompt &prompt)
    : m_kind(kind)
    , m_database(database)
    , m_view(view)
    , m_prompt(prompt)
{
}

void StoredPhotoTarget::takePhoto(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives empty bytes and so a null image; it ends in the same
    // message as a file that is no picture.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QImage photo = QImage::fromData(bytes);
    if (photo.isNull()) {
        m_prompt.error(tr("Fotografii nelze načíst: %1").arg(path));
        return;
    }
    m_view.showPhoto(photo);
    if (!m_prompt.confirm(tr("Chcete opravdu uložit?"))) {
        // Cleared first, so the refused photo doesn't stay on view if loading the stored one
        // fails.
        m_view.showPhoto({});
        showStored();
        return;
    }
    const bool machine = m_kind == Kind::Machine;
    try {
        // The file goes as the camera wrote it, without a second compression.
        m_database.query(machine ? u"tblStrojeFotoEdit"_s : u"tblMaterialFotoEdit"_s,
                         {{machine ? u"vEvidCislo"_s : u"vKodMat"_s, m_view.currentKey()},
                          {u"vFoto"_s, QString::fromLatin1(bytes.toBase64())}});
    } catch (const remote::RemoteError &error) {
        m_prompt.error(error.text());
        showStored();
        return;
    }
    m_prompt.message(u"OK"_s);
}

void StoredPhotoTarget::showStored()
{
    const bool machine = m_kind == Kind::Machine;
    try {
        const auto rows =
            m_database.query(machine ? u"tblStrojeFoto"_s : u"tblMaterialFoto"_s,
                             {{machine ? u"EvidCislo"_s : u"KodMat"_s, m_view.currentKey()}});
        const QByteArray stored =
            QByteArray::fromBase64(rows.value(0, u"Foto"_s).toString().toLatin1());
        // An empty field decodes to a null image, which clears the picture.
        m_view.showPhoto(QImage::fromData(stored));
    } catch (const remote::RemoteError &error) {
        m_prompt.error(error.text());
    }
}

} // namespace handheld::scanning
