/*
 * Looks up the logged user's webcam or document folder in UisParam and lists the picture files
 * lying directly in a folder. The two steps are separate: the caller passes the path from folder()
 * to pictures(), and an unset path simply gives an empty list.
 */
#include "failures/actions/PictureStore.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "ui/kit/PictureDrag.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace failures::actions {

PictureStore::PictureStore(core::AppContext &context)
    : m_context(context)
{
}

QString PictureStore::folder(Place place) const
{
    const QString column = place == Place::Webcam ? u"WebcamPath"_s : u"DocPath"_s;
    // The column is one of the two above.
    return m_context.connection
        .scalar(u"SELECT "_s + column + u" FROM UisParam WHERE KodUIS = ?"_s,
                {m_context.modules->get<core::modules::TDM>().loggedUserCode()})
        .toString()
        .trimmed();
}

bool PictureStore::isPicture(const QString &fileName)
{
    static const QStringList endings{u"jpg"_s, u"jpeg"_s, u"png"_s, u"bmp"_s,
                                     u"gif"_s, u"tif"_s,  u"tiff"_s};
    // Only the last ending counts, in either case: "scan.JPG" passes as "jpg", "scan.jpg.txt"
    // fails as "txt".
    return endings.contains(QFileInfo(fileName).suffix().toLower());
}

QStringList PictureStore::pictures(const QString &folder)
{
    // A QDir made from an empty path means the working directory, so without this return an unset
    // folder would list the pictures lying there.
    if (folder.isEmpty())
        return {};
    QStringList found;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        if (isPicture(name))
            found << dir.filePath(name);
    return found;
}

QString PictureStore::dragFormat()
{
    return ui::kit::pictureDragFormat();
}

} // namespace failures::actions
