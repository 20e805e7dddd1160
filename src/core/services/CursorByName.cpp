#include "core/services/CursorByName.h"

#include "core/services/CursorNotFound.h"

#include <QString>

namespace core::services {

namespace {

struct NamedCursor
{
    QStringView name;
    Qt::CursorShape shape;
};

constexpr NamedCursor standardCursors[] = {
    {u"crDefault", Qt::ArrowCursor},
    {u"crArrow", Qt::ArrowCursor},
    {u"crNone", Qt::BlankCursor},
    {u"crCross", Qt::CrossCursor},
    {u"crIBeam", Qt::IBeamCursor},
    {u"crSize", Qt::SizeAllCursor},
    {u"crSizeAll", Qt::SizeAllCursor},
    {u"crSizeNESW", Qt::SizeBDiagCursor},
    {u"crSizeNS", Qt::SizeVerCursor},
    {u"crSizeNWSE", Qt::SizeFDiagCursor},
    {u"crSizeWE", Qt::SizeHorCursor},
    {u"crUpArrow", Qt::UpArrowCursor},
    {u"crHourGlass", Qt::WaitCursor},
    {u"crSQLWait", Qt::WaitCursor},
    {u"crAppStart", Qt::BusyCursor},
    {u"crDrag", Qt::DragMoveCursor},
    {u"crMultiDrag", Qt::DragCopyCursor},
    {u"crNoDrop", Qt::ForbiddenCursor},
    {u"crNo", Qt::ForbiddenCursor},
    {u"crHSplit", Qt::SplitHCursor},
    {u"crVSplit", Qt::SplitVCursor},
    {u"crHelp", Qt::WhatsThisCursor},
    {u"crHandPoint", Qt::PointingHandCursor},
};

constexpr QStringView ownPrefix = u"crMP";

// The program's own cursors under their registered names. The animated "wait"
// cursor becomes the platform's busy cursor, which the desktop animates itself.
constexpr NamedCursor ownCursors[] = {
    {u"crMPwait", Qt::BusyCursor},
};

template<std::size_t N>
const NamedCursor *find(const NamedCursor (&cursors)[N], QStringView name)
{
    for (const NamedCursor &c : cursors) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace

Qt::CursorShape CursorByName(QStringView name)
{
    if (const NamedCursor *standard = find(standardCursors, name))
        return standard->shape;
    const QString designName = name.startsWith(ownPrefix, Qt::CaseInsensitive)
        ? name.toString()
        : ownPrefix.toString() + name;
    if (const NamedCursor *own = find(ownCursors, designName))
        return own->shape;
    throw CursorNotFound();
}

} // namespace core::services
