#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::services {
class DesktopOpener;
}

namespace handheld::scanning {

// The second line of a machine label opened for the user: a web address goes
// to the browser; anything else is only shown, never run.
class LinkOpening
{
    Q_DECLARE_TR_FUNCTIONS(LinkOpening)

public:
    LinkOpening(core::services::DesktopOpener &opener, core::Prompt &prompt);

    // True when the address went to the browser.
    bool open(const QString &link) const;

private:
    core::services::DesktopOpener &m_opener;
    core::Prompt &m_prompt;
};

} // namespace handheld::scanning
