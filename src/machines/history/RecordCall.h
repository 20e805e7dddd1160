#pragma once

#include <QString>

namespace machines::history {

// The argument that opens the performed-maintenance register on one record:
// "machine\tkind\tnumber" (the register locates it by that key and drops its
// own filter, not the rights, when that hides it).
inline QString recordCall(const QString &machine, const QString &kind, const QString &number)
{
    return machine + u'\t' + kind + u'\t' + number;
}

// The argument that opens the register on a machine's records of one kind,
// filtered with its lamp lit: "machine\tkind".
inline QString kindCall(const QString &machine, const QString &kind)
{
    return machine + u'\t' + kind;
}

} // namespace machines::history
