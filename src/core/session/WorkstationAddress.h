#pragma once

#include <QString>

namespace core::session {

// The workstation's address as the client description shows it: the first
// IPv4 address of the computer's host name in dotted form; empty when the
// name cannot be looked up.
class WorkstationAddress
{
public:
    static QString IP_adresa();
};

} // namespace core::session
