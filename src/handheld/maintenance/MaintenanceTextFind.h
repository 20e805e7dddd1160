#pragma once

#include "handheld/shell/DirectionalFind.h"

namespace handheld::maintenance {

class RemoteList;

// The find row of a machine's performed maintenance (TabUdrzbyS): the text
// anywhere in a record's description, kind, organisational fields, repair
// types, author or note, whatever the letter case, as plain characters.
class MaintenanceTextFind
{
public:
    static shell::DirectionalFind::Result find(const RemoteList &records, const QString &text,
                                               shell::DirectionalFind::Direction direction);
};

} // namespace handheld::maintenance
