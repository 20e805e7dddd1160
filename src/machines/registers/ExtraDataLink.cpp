/*
 * Sends a link either to the browser or to the program of its file type, judging by its first four
 * characters, and warns when a file cannot be opened.
 */
#include "machines/registers/ExtraDataLink.h"

#include "core/app/Prompt.h"
#include "core/services/DesktopOpener.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace machines::registers {

ExtraDataLink::ExtraDataLink(core::services::DesktopOpener &opener, core::Prompt &prompt)
    : m_opener(opener)
    , m_prompt(prompt)
{
}

bool ExtraDataLink::isAddress(const QString &link)
{
    return link.left(4).toUpper() == u"HTTP"_s;
}

void ExtraDataLink::open(const QString &link) const
{
    if (link.trimmed().isEmpty())
        return;
    if (isAddress(link)) {
        // Another scheme behind the four letters is no web address to hand on.
        const QUrl address(link.trimmed(), QUrl::StrictMode);
        const QString scheme = address.scheme().toLower();
        if (address.isValid() && (scheme == u"http"_s || scheme == u"https"_s))
            m_opener.openUrl(address);
        return;
    }
    // Reached only by links that do not begin with the four letters; the text goes on untrimmed.
    switch (m_opener.openFile(link)) {
    case core::services::DesktopOpener::Result::Opened: break;
    case core::services::DesktopOpener::Result::FileNotFound:
        m_prompt.warning(tr("Chyba! Soubor neexistuje."));
        break;
    case core::services::DesktopOpener::Result::NoAssociatedProgram:
        m_prompt.warning(tr("Chyba! K souboru není přiřazena aplikace."));
        break;
    }
}

} // namespace machines::registers
