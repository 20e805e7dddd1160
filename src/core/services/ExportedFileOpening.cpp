#include "core/services/ExportedFileOpening.h"

#include "core/app/Prompt.h"
#include "core/services/DesktopOpener.h"

using namespace Qt::StringLiterals;

namespace core::services {

void ExportedFileOpening::open(Prompt &prompt, DesktopOpener &opener, const QString &path)
{
    switch (opener.openFile(path)) {
    case DesktopOpener::Result::Opened: break;
    case DesktopOpener::Result::FileNotFound: prompt.error(tr("Chyba! Soubor neexistuje.")); break;
    case DesktopOpener::Result::NoAssociatedProgram:
        prompt.error(tr("Chyba! K souboru není přiřazena aplikace."));
        break;
    }
}

void ExportedFileOpening::offer(Prompt &prompt, DesktopOpener &opener, const QString &path)
{
    if (prompt.ask(tr("Chcete otevřít soubor") + path + u'?', Prompt::Buttons::YesNo,
                   Prompt::Icon::Question)
        == Prompt::Answer::Yes)
        open(prompt, opener, path);
}

} // namespace core::services
