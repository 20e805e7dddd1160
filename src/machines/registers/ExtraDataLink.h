#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::services {
class DesktopOpener;
}

namespace machines::registers {

// The link of an extra data item opened from its cell: an address whose
// first four characters are "HTTP" in any case goes to the browser (only as
// an http or https address), anything else is a file opened with the program
// of its type; a missing file or a type without a program is told and
// nothing opens.
class ExtraDataLink
{
    Q_DECLARE_TR_FUNCTIONS(machines::registers::ExtraDataLink)

public:
    ExtraDataLink(core::services::DesktopOpener &opener, core::Prompt &prompt);

    static bool isAddress(const QString &link);
    void open(const QString &link) const;

private:
    core::services::DesktopOpener &m_opener;
    core::Prompt &m_prompt;
};

} // namespace machines::registers
