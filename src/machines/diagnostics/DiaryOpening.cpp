#include "machines/diagnostics/DiaryOpening.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

const QString entry = u"entry"_s;
const QString bulk = u"bulk"_s;
const QString detail = u"detail"_s;

} // namespace

QString DiaryOpening::toArgument() const
{
    switch (mode) {
    case Mode::Bulk:
        return bulk;
    case Mode::Detail:
        return detail + u':' + QString::number(row);
    case Mode::Entry:
        break;
    }
    return entry + (incrementTyped ? u":increment"_s : u":state"_s);
}

DiaryOpening DiaryOpening::fromArgument(const QString &argument)
{
    DiaryOpening opening;
    const QStringList parts = argument.split(u':');
    if (parts.value(0) == bulk) {
        opening.mode = Mode::Bulk;
        opening.incrementTyped = true;
    } else if (parts.value(0) == detail) {
        opening.mode = Mode::Detail;
        opening.row = parts.value(1).toLongLong();
    } else {
        opening.incrementTyped = parts.value(1) == u"increment"_s;
    }
    return opening;
}

} // namespace machines::diagnostics
