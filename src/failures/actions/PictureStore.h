#pragma once

#include <QString>
#include <QStringList>

namespace core {
struct AppContext;
}

namespace failures::actions {

// The picture store ("Webcam úložiště"): the picture files of the user's
// webcam folder (UisParam.WebcamPath) or of his network store
// (UisParam.DocPath), which a report's documents take by a drag.
class PictureStore
{
public:
    enum class Place { Webcam, Network };

    explicit PictureStore(core::AppContext &context);

    // The folder of the place for the logged user; empty when not set.
    QString folder(Place place) const;
    // The picture files of a folder by name; none when it is missing.
    static QStringList pictures(const QString &folder);
    static bool isPicture(const QString &fileName);

    // What a drag from the store carries: the picture's full path.
    static QString dragFormat();

private:
    core::AppContext &m_context;
};

} // namespace failures::actions
