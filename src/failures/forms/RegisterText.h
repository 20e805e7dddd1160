#pragma once

#include <QCoreApplication>

namespace failures {

// A text of the failure-report register's pieces, translated in the
// register's own context so that each keeps the one translation it has.
inline QString registerText(const char *source)
{
    return QCoreApplication::translate("failures::TfrmHlaseni", source);
}

} // namespace failures
