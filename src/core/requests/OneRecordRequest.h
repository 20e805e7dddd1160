#pragma once

#include <QString>

namespace core::requests {

// What a screen asks of the register of performed maintenance for a
// read-only user's correction of one record, through the command of that
// name: the open register narrowed to the record of a machine, kind and
// profession row (only that record writable), or, with restore, the user's
// list and read-only mode back. Travels as a small JSON object in the call's
// argument; an empty or unreadable argument asks for the restore.
struct OneRecordRequest
{
    static inline const QString commandName = QStringLiteral("TfrmUdrzbyJedenZaznam");

    QString machine;
    QString kind;
    int pc = 0;
    bool restore = false;

    QString toArgument() const;
    static OneRecordRequest fromArgument(const QString &argument);
};

} // namespace core::requests
