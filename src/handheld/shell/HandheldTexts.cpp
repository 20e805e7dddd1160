/*
 * Holds the handheld's fixed messages in one table, each under an id with its Czech source text
 * and a key, and translates a message when it is asked for. It also turns database lock errors
 * into a message the user can understand.
 */
#include "handheld/shell/HandheldTexts.h"

namespace handheld::shell {

// Translation happens on every call and not when the table is built, so a text fetched after a
// change of language comes in the new one. Text already fetched stays as it was.
QString HandheldTexts::text(Id id)
{
    // Matches the pair of strings that QT_TRANSLATE_NOOP3 expands to, the text first and the
    // comment second; the order of the members must stay so.
    struct Source
    {
        const char *text;
        // Passed to tr() as the disambiguation, so it is part of what a translation is found by:
        // changing the key or the source text here loses the existing translation.
        const char *key;
    };
    struct Entry
    {
        int id;
        Source source;
    };
    // Rows are found by id, so their order is free. Spaces and brackets at the ends of a text
    // belong to it, as in " v " or "STROJE [", because such texts are pieces to be joined with
    // others.
    static const Entry sources[]{
        {Nelze, QT_TRANSLATE_NOOP3("HandheldTexts", "Nelze!", "IDS_0")},
        {ZamcenoProPrihlaseni,
         QT_TRANSLATE_NOOP3("HandheldTexts",
                           "Velmaris je nyní uzamčen pro přihlašování nových uživatelů", "IDS_1")},
        {ZamklUzivatel, QT_TRANSLATE_NOOP3("HandheldTexts", "Zamkl ho uživatel: ", "IDS_2")},
        {ZamklV, QT_TRANSLATE_NOOP3("HandheldTexts", " v ", "IDS_3")},
        {CasOdemknuti, QT_TRANSLATE_NOOP3("HandheldTexts", "Předpokládaný čas odemknutí v ", "IDS_4")},
        {NedostupnaSit,
         QT_TRANSLATE_NOOP3("HandheldTexts", "Nedostupná síť! Zkontrolujte připojení.", "IDS_7")},
        {RozliseniSnimace, QT_TRANSLATE_NOOP3("HandheldTexts", "Rozlišení snímače: ", "IDS_43")},
        {AdresarFotek, QT_TRANSLATE_NOOP3("HandheldTexts", "Adresář pro ukládání fotek", "IDS_45")},
        {OpravduUkoncit, QT_TRANSLATE_NOOP3("HandheldTexts", "Opravdu ukončit?", "IDS_46")},
        {ZadejteServer, QT_TRANSLATE_NOOP3("HandheldTexts", "Zadejte server URI.", "IDS_87")},
        {Verze, QT_TRANSLATE_NOOP3("HandheldTexts", "verze", "IDS_89")},
        {NeniHandova, QT_TRANSLATE_NOOP3("HandheldTexts",
                                        "Uživatel není v Velmarisu označen jako \"Handova\"!", "IDS_143")},
        {ChybneJmenoHeslo,
         QT_TRANSLATE_NOOP3("HandheldTexts", "Chybné uživatelské jméno nebo heslo!", "IDS_144")},
        {ProbihaTestovani, QT_TRANSLATE_NOOP3("HandheldTexts", "Probíhá testování...", "IDS_156")},
        {TestOk, QT_TRANSLATE_NOOP3("HandheldTexts", "Test spojení - OK", "IDS_157")},
        {TestSelhal,
         QT_TRANSLATE_NOOP3("HandheldTexts", "Test spojení - spojení se serverem se nezdařilo!", "IDS_158")},
        {Nenalezen, QT_TRANSLATE_NOOP3("HandheldTexts", "nenalezen!", "IDS_176")},
        {TestSpojeni, QT_TRANSLATE_NOOP3("HandheldTexts", "Test spojení", "IDS_269")},
        {StrojeTab, QT_TRANSLATE_NOOP3("HandheldTexts", "STROJE [", "IDS_309")},
        {NevyplneneUdaje, QT_TRANSLATE_NOOP3("HandheldTexts",
                                            "Nejsou vyplněné všechny požadované údaje!", "IDS_315")},
        {OpravduUlozit, QT_TRANSLATE_NOOP3("HandheldTexts", "Chcete opravdu uložit?", "IDS_316")},
        {HlaseniC, QT_TRANSLATE_NOOP3("HandheldTexts", "Hlášení č.", "IDS_410")},
        {HlaseniUlozeno, QT_TRANSLATE_NOOP3("HandheldTexts", " v pořádku uloženo.", "IDS_411")},
        {HlaseniNeulozeno,
         QT_TRANSLATE_NOOP3("HandheldTexts", "Hlášení se nepodařilo uložit!", "IDS_412")},
        {NahravaSeHlas, QT_TRANSLATE_NOOP3("HandheldTexts",
                                          "Hlasová zpráva se stále nahrává, vypněte nahrávání.",
                                          "IDS_606")},
        {NekdoJinyPorizuje,
         QT_TRANSLATE_NOOP3("HandheldTexts", "(někdo jiný pořizuje skladový doklad! Zkuste znovu)",
                            "IDS_488")},
        {OpravduOdhlasit,
         QT_TRANSLATE_NOOP3("HandheldTexts", "Opravdu odhlásit uživatele", "IDS_1638")},
        {EvidCisloSloupec, QT_TRANSLATE_NOOP3("HandheldTexts", "         Evid.č.", "IDS_1947")},
        {NazevSloupec, QT_TRANSLATE_NOOP3("HandheldTexts", "Název", "IDS_1948")},
    };
    // A linear search; if an id were entered twice, the first row would win.
    for (const Entry &entry : sources) {
        if (entry.id == id)
            return tr(entry.source.text, entry.source.key);
    }
    // An id without a row gives an empty text and no error, so a new id needs its row in the
    // table.
    return {};
}

QString HandheldTexts::saveError(const QString &errorText)
{
    // Part of the message is enough, but the letter case must agree: "was deadlocked on lock
    // resources" contains "deadlock" and gives the text asking the user to try again.
    if (errorText.contains(QStringLiteral("Lock time out"))
        || errorText.contains(QStringLiteral("deadlock")))
        return text(NekdoJinyPorizuje);
    // Other errors are passed on unchanged and untranslated.
    return errorText;
}

} // namespace handheld::shell
