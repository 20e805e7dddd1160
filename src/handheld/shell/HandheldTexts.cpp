#include "handheld/shell/HandheldTexts.h"

#include <QHash>

namespace handheld::shell {

QString HandheldTexts::text(Id id)
{
    static const QHash<int, const char *> sources{
        {Nelze, QT_TRANSLATE_NOOP("HandheldTexts", "Nelze!")},
        {ZamcenoProPrihlaseni,
         QT_TRANSLATE_NOOP("HandheldTexts",
                           "Velmaris je nyní uzamčen pro přihlašování nových uživatelů")},
        {ZamklUzivatel, QT_TRANSLATE_NOOP("HandheldTexts", "Zamkl ho uživatel: ")},
        {ZamklV, QT_TRANSLATE_NOOP("HandheldTexts", " v ")},
        {CasOdemknuti, QT_TRANSLATE_NOOP("HandheldTexts", "Předpokládaný čas odemknutí v ")},
        {NedostupnaSit,
         QT_TRANSLATE_NOOP("HandheldTexts", "Nedostupná síť! Zkontrolujte připojení.")},
        {RozliseniSnimace, QT_TRANSLATE_NOOP("HandheldTexts", "Rozlišení snímače: ")},
        {AdresarFotek, QT_TRANSLATE_NOOP("HandheldTexts", "Adresář pro ukládání fotek")},
        {OpravduUkoncit, QT_TRANSLATE_NOOP("HandheldTexts", "Opravdu ukončit?")},
        {ZadejteServer, QT_TRANSLATE_NOOP("HandheldTexts", "Zadejte server URI.")},
        {Verze, QT_TRANSLATE_NOOP("HandheldTexts", "verze")},
        {NeniHandova, QT_TRANSLATE_NOOP("HandheldTexts",
                                        "Uživatel není v Velmarisu označen jako \"Handova\"!")},
        {ChybneJmenoHeslo,
         QT_TRANSLATE_NOOP("HandheldTexts", "Chybné uživatelské jméno nebo heslo!")},
        {ProbihaTestovani, QT_TRANSLATE_NOOP("HandheldTexts", "Probíhá testování...")},
        {TestOk, QT_TRANSLATE_NOOP("HandheldTexts", "Test spojení - OK")},
        {TestSelhal,
         QT_TRANSLATE_NOOP("HandheldTexts", "Test spojení - spojení se serverem se nezdařilo!")},
        {TestSpojeni, QT_TRANSLATE_NOOP("HandheldTexts", "Test spojení")},
        {NekdoJinyPorizuje,
         QT_TRANSLATE_NOOP("HandheldTexts", "(někdo jiný pořizuje skladový doklad! Zkuste znovu)")},
    };
    return tr(sources.value(id));
}

QString HandheldTexts::saveError(const QString &errorText)
{
    if (errorText.contains(QStringLiteral("Lock time out"))
        || errorText.contains(QStringLiteral("deadlock")))
        return text(NekdoJinyPorizuje);
    return errorText;
}

} // namespace handheld::shell
