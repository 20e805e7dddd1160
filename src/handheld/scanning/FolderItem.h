#pragma once

#include <QMetaType>
#include <QString>

namespace handheld::scanning {

// One change of a watched folder: the entry's path relative to the folder
// and what happened to it.
struct FolderItem
{
    enum class Action { New, Removed, Modified, RenamedOld, RenamedNew };

    QString name;
    Action action = Action::New;
};

// The kinds of change a folder monitor watches (TChangeType).
enum class ChangeType {
    FileName = 0x001,
    DirName = 0x002,
    Attr = 0x004,
    Size = 0x008,
    LastWriteTime = 0x010,
    LastAccessTime = 0x020,
    CreationTime = 0x040,
    SecurityAttr = 0x100,
};
Q_DECLARE_FLAGS(ChangeTypes, ChangeType)
Q_DECLARE_OPERATORS_FOR_FLAGS(ChangeTypes)

} // namespace handheld::scanning

Q_DECLARE_METATYPE(handheld::scanning::FolderItem)
