#include "core/startup/StartupLockCheck.h"

#include "core/text/CodePage1250.h"

#include <QFile>

namespace core::startup {

StartupLockCheck::Result StartupLockCheck::check(const QString &lockFile,
                                                 const QString &overrideName, Prompt &prompt)
{
    QFile file(lockFile);
    if (!file.exists())
        return {};

    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        for (int i = 0; i < 2 && !file.atEnd(); ++i) {
            QByteArray line = file.readLine();
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            lines.append(core::text::decodeCp1250(line));
        }
    }
    const QString who = lines.value(0);
    const QString lockingUser = lines.value(1);

    const QString warning =
        tr("Velmaris je nyní uzamčen pro přihlašování nových uživatelů", "IDS_71") + u'\n'
        + tr("Zamkl ho uživatel: ", "IDS_72") + who + u'\n'
        + tr("(Pokud nejste správce a Velmaris jste nezamkl nevstupujte!!!)", "IDS_168") + u'\n'
        + tr("Začít odemykat? (jen pro znalé!)", "IDS_177");
    if (prompt.ask(warning, Prompt::Buttons::YesNo, Prompt::Icon::Warning) != Prompt::Answer::Yes)
        return {false, {}};

    const QString typed = prompt
                              .input(Prompt::defaultCaption,
                                     tr("Přihlašovací jméno", "IDS_266") + QStringLiteral(" : "))
                              .value_or(QString());
    Result result;
    if (!lockingUser.isEmpty() && typed.toUpper() != lockingUser.toUpper()) {
        // An override name left empty in the settings must not let an empty box through.
        if (overrideName.isEmpty() || typed.toUpper() != overrideName.toUpper()) {
            prompt.message(tr("Nelze spustit.", "IDS_267"), Prompt::Icon::Warning);
            return {false, {}};
        }
        result.lockOwner = lockingUser;
    }

    const QString final =
        tr("V případě neoprávněného vstupu můžete způsobit havárii servisních akcí!!!", "IDS_171")
        + u'\n' + tr("Opravdu vstoupit???", "IDS_172");
    if (prompt.ask(final, Prompt::Buttons::YesNo, Prompt::Icon::Warning) != Prompt::Answer::Yes)
        return {false, {}};
    return result;
}

} // namespace core::startup
