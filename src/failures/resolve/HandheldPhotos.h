#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace failures::resolve {

// The photos the handheld app sent for a resolved report (rows of Pocketa,
// announced by DokumentyHla rows whose description has "Pocketa" at its third
// character) are saved into the report's document folder. A photo saved gets
// its document row pointed at the file and leaves Pocketa; one that cannot be
// saved stays there. File names are base names only and never overwrite a
// file already in the folder.
class HandheldPhotos
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    HandheldPhotos(core::db::Connection &connection, core::Prompt &prompt);

    // The report folder for the user: UisParam.DocPath, else Param.DocPath,
    // + "/HLAS/HLAS_<n>/"; empty when neither is set.
    QString folder(int porHlas, int user) const;
    // The number of photos saved; with a marker ("2_Pocketa", or the older
    // app's "Pocketa" for the report's first item) only the item of that
    // document row. An item opened from the documents stays with the
    // handheld as well (Keep), but for one numbered other than 1 to 4.
    enum class Handheld { Delete, Keep };
    int save(int porHlas, int user, const QString &onlyMarker = {},
             Handheld handheld = Handheld::Delete);

    // The file name a stored path ends in, when it is a plain one.
    static QString baseName(const QString &path);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace failures::resolve
