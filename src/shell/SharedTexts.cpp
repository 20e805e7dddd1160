#include "shell/SharedTexts.h"

using namespace Qt::StringLiterals;

namespace shell {

void SharedTexts::UpdateStrings()
{
    strSDelConfirm = tr("Opravdu chcete smazat vybranou větu souboru  ?");
    // The break is a line feed and then a carriage return, as the texts were stored.
    strSCommitUpdates =
        tr("Ve formuláři jsou nepotvrzené změny v datech.") + u"\n\r"_s + tr(" Chcete je uložit ?");
    strSErrStartTran = tr("Start transakce byl odmítnut ze strany serveru. ") + u"\n\r"_s
        + tr("Akce nebyla provedena. Zkuste akci opakovat později.");
    strSErrAccesUIS = tr("Nelze otevřít tabulku uživatelů !");
    strSErrAccesNoUIS = tr("Zadaný uživatel nenalezen v tabulce uživatelů !");
    strsErrNullEvidCis = tr("Evidenční číslo musí být zadáno !");
    strsErrNullKod = tr("Kód musí být zadán !");
    strsErrNullNazev = tr("Název musí být zadán !");
    strsErrNullJmeno = tr("Jméno musí být zadáno !");
    strsErrPass = tr("Nesouhlasí povrzení hesla !");
    strsFindServerInfo = tr("Pracovní databáze není dostupná !") + u'\n'
        + tr("V seznamu budou nabídnuty všechny momentálně dostupné databáze.") + u'\n'
        + tr("Vyberte novou pracovní databázi !");
}

} // namespace shell
