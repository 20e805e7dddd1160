<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Anchors</name>
    <message>
        <source>Neplatná hodnota ukotvení: %1</source>
        <translation>Invalid anchors value: %1</translation>
    </message>
</context>
<context>
    <name>BelowMinimumMail</name>
    <message>
        <source>Mail není zadán!</source>
        <translation>Mail is not set!</translation>
    </message>
    <message>
        <source>Mail na podlimitní množství zapsán do souboru Mail.</source>
        <translation>Mail about below-minimum quantity written to the Mail table.</translation>
    </message>
</context>
<context>
    <name>DirectionalFind</name>
    <message>
        <source>od první věty</source>
        <translation>from the first record</translation>
    </message>
    <message>
        <source>od aktuální věty vpřed</source>
        <translation>from the current record forwards</translation>
    </message>
    <message>
        <source>od aktuální věty vzad</source>
        <translation>from the current record backwards</translation>
    </message>
    <message>
        <source>od poslední věty</source>
        <translation>from the last record</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>DocumentOpening</name>
    <message>
        <source>Tento soubor nelze otevřít (neobsahuje URL)</source>
        <translation>This file cannot be opened (it holds no URL)</translation>
    </message>
    <message>
        <source>Soubor %1 nelze zapsat.</source>
        <translation>File %1 cannot be written.</translation>
    </message>
    <message>
        <source>Hlášení neobsahuje hlasovou zprávu</source>
        <comment>IDS_1381</comment>
        <translation>The report contains no voice message</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>&quot;%1&quot; nelze porovnat s &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; cannot be compared with &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Za &quot;%1&quot; chybí porovnání.</source>
        <translation>A comparison is missing after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Neznámá položka &quot;%1&quot;.</source>
        <translation>Unknown field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; není datum.</source>
        <translation>&quot;%1&quot; is not a date.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; není text.</source>
        <translation>&quot;%1&quot; is not text.</translation>
    </message>
    <message>
        <source>Neplatná hodnota &quot;%1&quot; pro &quot;%2&quot;.</source>
        <translation>Invalid value &quot;%1&quot; for &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Operátor musí stát na začátku podmínky &quot;%1&quot;.</source>
        <translation>The operator must stand at the start of condition &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Vzor s * nebo % nelze použít pro &quot;%1&quot;.</source>
        <translation>A pattern with * or % cannot be used for &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>(znak %1)</source>
        <translation>(character %1)</translation>
    </message>
    <message>
        <source>Neukončený text v apostrofech.</source>
        <translation>Unterminated text in single quotes.</translation>
    </message>
    <message>
        <source>Neukončený název v uvozovkách.</source>
        <translation>Unterminated name in double quotes.</translation>
    </message>
    <message>
        <source>Chybí &quot;]&quot; za názvem položky.</source>
        <translation>Missing &quot;]&quot; after the field name.</translation>
    </message>
    <message>
        <source>Neznámý znak &quot;%1&quot;.</source>
        <translation>Unknown character &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Filtr je vnořen příliš hluboko.</source>
        <translation>The filter is nested too deeply.</translation>
    </message>
    <message>
        <source>Přebytečná uzavírací závorka.</source>
        <translation>Extra closing bracket.</translation>
    </message>
    <message>
        <source>Chybí uzavírací závorka.</source>
        <translation>Missing closing bracket.</translation>
    </message>
    <message>
        <source>Neznámá funkce &quot;%1&quot;.</source>
        <translation>Unknown function &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Filtr předčasně končí.</source>
        <translation>The filter ends too early.</translation>
    </message>
    <message>
        <source>Nečekané &quot;%1&quot;.</source>
        <translation>Unexpected &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; není celé číslo.</source>
        <translation>&quot;%1&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>Text filtru obsahuje znak NUL.</source>
        <translation>The filter text contains a NUL character.</translation>
    </message>
    <message>
        <source>Porovnání neobsahuje žádnou položku.</source>
        <translation>The comparison contains no field.</translation>
    </message>
</context>
<context>
    <name>FirstAdministrator</name>
    <message>
        <source>Databáze již má uživatele.</source>
        <translation>The database already has users.</translation>
    </message>
    <message>
        <source>Přihlašovací jméno musí mít 1 až 15 znaků bez &quot;@&quot; a &quot;/&quot;.</source>
        <translation>The login name must have 1 to 15 characters without &quot;@&quot; and &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Celé jméno smí mít nejvýše 30 znaků.</source>
        <translation>The full name may have at most 30 characters.</translation>
    </message>
    <message>
        <source>Nesouhlasí povrzení hesla !</source>
        <translation>The password confirmation does not match!</translation>
    </message>
</context>
<context>
    <name>HandheldLogin</name>
    <message>
        <source>Verze Velmarisu není aktuální (%1) !!! </source>
        <translation>The Velmaris version is out of date (%1) !!! </translation>
    </message>
    <message>
        <source>Některé funkce ve Pocketa nebudou správně fungovat!</source>
        <translation>Some features in Pocketa will not work properly!</translation>
    </message>
    <message>
        <source>Požádejte správce o aktualizaci verze Velmarisu.</source>
        <translation>Ask your administrator to update your version of Velmaris.</translation>
    </message>
    <message>
        <source>ZABLOKOVANÝ UŽIVATEL!!!</source>
        <translation>BLOCKED USER!!!</translation>
    </message>
</context>
<context>
    <name>HandheldTexts</name>
    <message>
        <source>Nelze!</source>
        <comment>IDS_0</comment>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Velmaris je nyní uzamčen pro přihlašování nových uživatelů</source>
        <comment>IDS_1</comment>
        <translation>Velmaris is now locked for new user logins</translation>
    </message>
    <message>
        <source>Zamkl ho uživatel: </source>
        <comment>IDS_2</comment>
        <translation>Locked by user: </translation>
    </message>
    <message>
        <source> v </source>
        <comment>IDS_3</comment>
        <translation> at </translation>
    </message>
    <message>
        <source>Předpokládaný čas odemknutí v </source>
        <comment>IDS_4</comment>
        <translation>Expected unlock time at </translation>
    </message>
    <message>
        <source>Nedostupná síť! Zkontrolujte připojení.</source>
        <comment>IDS_7</comment>
        <translation>Network not available! Check the connection.</translation>
    </message>
    <message>
        <source>Rozlišení snímače: </source>
        <comment>IDS_43</comment>
        <translation>Sensor resolution: </translation>
    </message>
    <message>
        <source>Adresář pro ukládání fotek</source>
        <comment>IDS_45</comment>
        <translation>Folder for storing photos</translation>
    </message>
    <message>
        <source>Opravdu ukončit?</source>
        <comment>IDS_46</comment>
        <translation>Really quit?</translation>
    </message>
    <message>
        <source>Zadejte server URI.</source>
        <comment>IDS_87</comment>
        <translation>Enter the server URI.</translation>
    </message>
    <message>
        <source>verze</source>
        <comment>IDS_89</comment>
        <translation>version</translation>
    </message>
    <message>
        <source>Uživatel není v Velmarisu označen jako &quot;Handova&quot;!</source>
        <comment>IDS_143</comment>
        <translation>The user is not marked as a handheld user in Velmaris!</translation>
    </message>
    <message>
        <source>Chybné uživatelské jméno nebo heslo!</source>
        <comment>IDS_144</comment>
        <translation>Wrong user name or password!</translation>
    </message>
    <message>
        <source>Probíhá testování...</source>
        <comment>IDS_156</comment>
        <translation>Testing...</translation>
    </message>
    <message>
        <source>Test spojení - OK</source>
        <comment>IDS_157</comment>
        <translation>Connection test - OK</translation>
    </message>
    <message>
        <source>Test spojení - spojení se serverem se nezdařilo!</source>
        <comment>IDS_158</comment>
        <translation>Connection test - connection to the server failed!</translation>
    </message>
    <message>
        <source>nenalezen!</source>
        <comment>IDS_176</comment>
        <translation>not found!</translation>
    </message>
    <message>
        <source>Test spojení</source>
        <comment>IDS_269</comment>
        <translation>Connection test</translation>
    </message>
    <message>
        <source>Nejsou vyplněné všechny požadované údaje!</source>
        <comment>IDS_315</comment>
        <translation>Not all required data are filled in!</translation>
    </message>
    <message>
        <source>Chcete opravdu uložit?</source>
        <comment>IDS_316</comment>
        <translation>Do you really want to save?</translation>
    </message>
    <message>
        <source>Hlášení č.</source>
        <comment>IDS_410</comment>
        <translation>Report no.</translation>
    </message>
    <message>
        <source> v pořádku uloženo.</source>
        <comment>IDS_411</comment>
        <translation> saved successfully.</translation>
    </message>
    <message>
        <source>Hlášení se nepodařilo uložit!</source>
        <comment>IDS_412</comment>
        <translation>The report could not be saved!</translation>
    </message>
    <message>
        <source>Hlasová zpráva se stále nahrává, vypněte nahrávání.</source>
        <comment>IDS_606</comment>
        <translation>The voice message is still being recorded; stop the recording.</translation>
    </message>
    <message>
        <source>Opravdu odhlásit uživatele</source>
        <comment>IDS_1638</comment>
        <translation>Really log out user</translation>
    </message>
    <message>
        <source>STROJE [</source>
        <comment>IDS_309</comment>
        <translation>MACHINES [</translation>
    </message>
    <message>
        <source>(někdo jiný pořizuje skladový doklad! Zkuste znovu)</source>
        <comment>IDS_488</comment>
        <translation>(someone else is entering a stock document! Try again)</translation>
    </message>
    <message>
        <source>         Evid.č.</source>
        <comment>IDS_1947</comment>
        <translation>         Reg.no.</translation>
    </message>
    <message>
        <source>Název</source>
        <comment>IDS_1948</comment>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>MachineClassificationImport</name>
    <message>
        <source>Řádek %1: hodnota &quot;%2&quot; je delší než %3 znaků.</source>
        <translation>Row %1: the value &quot;%2&quot; is longer than %3 characters.</translation>
    </message>
    <message>
        <source>Řádek %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
</context>
<context>
    <name>MachinePlan</name>
    <message>
        <source>Nemáte přiděleno právo : Plánování</source>
        <translation>You do not have the right : Planning</translation>
    </message>
    <message>
        <source>Žádné naplánované údržby stroje!</source>
        <translation>No planned maintenance of the machine!</translation>
    </message>
    <message>
        <source>PLÁN [</source>
        <translation>PLAN [</translation>
    </message>
    <message>
        <source>OSOBNÍ PLÁN [</source>
        <translation>PERSONAL PLAN [</translation>
    </message>
    <message>
        <source>VICEDENNÍ (NEDOKONČENÉ) ÚDRŽBY</source>
        <translation>MULTI-DAY (UNFINISHED) MAINTENANCE</translation>
    </message>
    <message>
        <source>Žádný pracovník</source>
        <translation>No worker</translation>
    </message>
    <message>
        <source>PRACOVNÍCI :</source>
        <translation>WORKERS :</translation>
    </message>
</context>
<context>
    <name>MaintenanceCosts</name>
    <message>
        <source>Chyba přepočtu nákladů!</source>
        <translation>Error while recalculating costs!</translation>
    </message>
    <message>
        <source>Datum : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Evid.č. : </source>
        <translation>Reg.no. : </translation>
    </message>
    <message>
        <source>Druh údržby : </source>
        <translation>Maintenance kind : </translation>
    </message>
    <message>
        <source>PC : </source>
        <translation>No. : </translation>
    </message>
</context>
<context>
    <name>NewReportTexts</name>
    <message>
        <source>Lze zadat max 2 fotografie.</source>
        <comment>IDS_552</comment>
        <translation>At most 2 photos can be attached.</translation>
    </message>
    <message>
        <source>Opravdu vymazat rozepsané hlášení?</source>
        <comment>IDS_575</comment>
        <translation>Really clear the report being entered?</translation>
    </message>
    <message>
        <source>[Hlášení obsahuje hlasovou zprávu]</source>
        <comment>IDS_1070</comment>
        <translation>[The report contains a voice message]</translation>
    </message>
    <message>
        <source>[Hlášení obsahuje video]</source>
        <comment>IDS_1072</comment>
        <translation>[The report contains a video]</translation>
    </message>
    <message>
        <source>Vymazat hlasovou zprávu?</source>
        <comment>IDS_1373</comment>
        <translation>Delete the voice message?</translation>
    </message>
    <message>
        <source>Vyplňte i EWO formulář</source>
        <translation>Fill in the EWO form too</translation>
    </message>
    <message>
        <source>Audio capturing device not available</source>
        <translation>Audio capturing device not available</translation>
    </message>
    <message>
        <source>Hlasová zpráva se neuložila.</source>
        <translation>The voice message was not saved.</translation>
    </message>
    <message>
        <source>Datum zadejte ve tvaru %1.</source>
        <translation>Enter the date as %1.</translation>
    </message>
    <message>
        <source>Čas zadejte ve tvaru hh:mm.</source>
        <translation>Enter the time as hh:mm.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; není obrázek.</source>
        <translation>The file &quot;%1&quot; is not a picture.</translation>
    </message>
</context>
<context>
    <name>NewReportsNotice</name>
    <message>
        <source>Nová hlášení: %1. Zobrazit?</source>
        <translation>New failure reports: %1. Show them?</translation>
    </message>
</context>
<context>
    <name>PeriodicNotices</name>
    <message>
        <source>Máte nepřečtené zprávy (%1).</source>
        <translation>You have unread messages (%1).</translation>
    </message>
    <message>
        <source>Velmaris je nyní uzamčen pro přihlašování nových uživatelů</source>
        <translation>Velmaris is now locked against logins of new users</translation>
    </message>
    <message>
        <source>Zamkl ho uživatel: </source>
        <translation>Locked by user: </translation>
    </message>
    <message>
        <source>Přepočet plánu byl dokončen.</source>
        <translation>The plan recalculation has finished.</translation>
    </message>
    <message>
        <source>Máte nové objednávky ke schválení.</source>
        <translation>You have new orders to approve.</translation>
    </message>
    <message>
        <source>Žádné objednávky ke schválení.</source>
        <translation>No orders to approve.</translation>
    </message>
    <message>
        <source>Máte nové objednávky na odeslání.</source>
        <translation>You have new orders to send.</translation>
    </message>
</context>
<context>
    <name>PlanLists</name>
    <message>
        <source>PLÁN [</source>
        <comment>IDS_95</comment>
        <translation>PLAN [</translation>
    </message>
    <message>
        <source>OSOBNÍ PLÁN [</source>
        <comment>IDS_101</comment>
        <translation>PERSONAL PLAN [</translation>
    </message>
    <message>
        <source>VICEDENNÍ (NEDOKONČENÉ) ÚDRŽBY</source>
        <comment>IDS_110</comment>
        <translation>MULTI-DAY (UNFINISHED) MAINTENANCE</translation>
    </message>
</context>
<context>
    <name>PocketaShell</name>
    <message>
        <source>požadavek návštěvy seřizovače</source>
        <translation>request for a setter&apos;s visit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Obdélník</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Zaoblený obdélník</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Elipsa</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Trojúhelník</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Kosočtverec</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Pětiúhelník</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>Šestiúhelník</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Neplatné číslo: %1</source>
        <translation>Invalid number: %1</translation>
    </message>
    <message>
        <source>Pole &apos;%1&apos; nenalezeno</source>
        <translation>Field &apos;%1&apos; not found</translation>
    </message>
</context>
<context>
    <name>RepairScreenLists</name>
    <message>
        <source>Nemáte právo přebírat hlášení!</source>
        <translation>You do not have the right to take over reports!</translation>
    </message>
</context>
<context>
    <name>ReportNotification</name>
    <message>
        <source>Chyba PorFP: </source>
        <translation>Error in rule </translation>
    </message>
    <message>
        <source> - filtr č. </source>
        <translation> - filter no. </translation>
    </message>
    <message>
        <source>Kontrola OK!</source>
        <translation>Check OK!</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Nemáte právo přebírat hlášení!</source>
        <comment>IDS_121</comment>
        <translation>You have no right to take over reports!</translation>
    </message>
    <message>
        <source>Převzetí</source>
        <comment>IDS_122</comment>
        <translation>Take-over</translation>
    </message>
    <message>
        <source>Žádná nevyřízená hlášení stroje!</source>
        <comment>IDS_230</comment>
        <translation>The machine has no pending reports!</translation>
    </message>
    <message>
        <source>VYŘÍZENÁ HLÁŠENÍ [</source>
        <comment>IDS_232</comment>
        <translation>RESOLVED REPORTS [</translation>
    </message>
    <message>
        <source>Žádná vyřízená hlášení stroje!</source>
        <comment>IDS_233</comment>
        <translation>The machine has no resolved reports!</translation>
    </message>
    <message>
        <source>NEVYŘÍZENÁ HLÁŠENÍ [</source>
        <comment>IDS_255</comment>
        <translation>PENDING REPORTS [</translation>
    </message>
    <message>
        <source>vše</source>
        <comment>IDS_265</comment>
        <translation>all</translation>
    </message>
    <message>
        <source>mnou zapsaná [</source>
        <comment>IDS_266</comment>
        <translation>entered by me [</translation>
    </message>
    <message>
        <source>stroj [</source>
        <comment>IDS_267</comment>
        <translation>machine [</translation>
    </message>
    <message>
        <source>filtr [</source>
        <comment>IDS_320</comment>
        <translation>filter [</translation>
    </message>
    <message>
        <source>Nemáte právo na tento stroj!</source>
        <comment>IDS_579</comment>
        <translation>You have no right to this machine!</translation>
    </message>
    <message>
        <source>Nemáte právo na vracení hlášení!</source>
        <comment>IDS_582</comment>
        <translation>You have no right to return reports!</translation>
    </message>
    <message>
        <source>vrátit zpět na odsunuto</source>
        <comment>IDS_583</comment>
        <translation>return to postponed</translation>
    </message>
    <message>
        <source>Chcete opravdu odsunout hlášení č.</source>
        <comment>IDS_588</comment>
        <translation>Do you really want to postpone report no.</translation>
    </message>
    <message>
        <source>) [Odsunuto] -------------------</source>
        <comment>IDS_592</comment>
        <translation>) [Postponed] -------------------</translation>
    </message>
    <message>
        <source>Změna Typu řešení z : </source>
        <comment>IDS_593</comment>
        <translation>Resolution type changed from : </translation>
    </message>
    <message>
        <source> na : </source>
        <comment>IDS_594</comment>
        <translation> to : </translation>
    </message>
    <message>
        <source> v pořádku odsunuto.</source>
        <comment>IDS_602</comment>
        <translation> postponed.</translation>
    </message>
    <message>
        <source>Chyba při odsunutí hlášení!</source>
        <comment>IDS_603</comment>
        <translation>Error postponing the report!</translation>
    </message>
    <message>
        <source>Chcete opravdu převzít hlášení č.</source>
        <comment>IDS_604</comment>
        <translation>Do you really want to take over report no.</translation>
    </message>
    <message>
        <source>) [Převzato] -------------------</source>
        <comment>IDS_608</comment>
        <translation>) [Taken over] -------------------</translation>
    </message>
    <message>
        <source> v pořádku převzato.</source>
        <comment>IDS_610</comment>
        <translation> taken over.</translation>
    </message>
    <message>
        <source>Chyba při převzatí hlášení!</source>
        <comment>IDS_611</comment>
        <translation>Error taking over the report!</translation>
    </message>
    <message>
        <source>nová nevyřízená hlášení</source>
        <comment>IDS_855</comment>
        <translation>new pending reports</translation>
    </message>
    <message>
        <source>Chcete opravdu vrátit vyřízené hlášení č.</source>
        <comment>IDS_991</comment>
        <translation>Do you really want to return resolved report no.</translation>
    </message>
    <message>
        <source>zpět na odsunuté ?</source>
        <comment>IDS_992</comment>
        <translation>to postponed ?</translation>
    </message>
    <message>
        <source>) [Nastaveno zpět Vyřízené hlášení na Odsunuté] -------------------</source>
        <comment>IDS_996</comment>
        <translation>) [Resolved report set back to Postponed] -------------------</translation>
    </message>
    <message>
        <source> v pořádku vráceno zpět na odsunuté.</source>
        <comment>IDS_997</comment>
        <translation> returned to postponed.</translation>
    </message>
    <message>
        <source>Chyba při vracení hlášení zpět na odsunuté!</source>
        <comment>IDS_998</comment>
        <translation>Error returning the report to postponed!</translation>
    </message>
    <message>
        <source>NEVYŘÍZENÁ HLÁŠENÍ</source>
        <comment>IDS_1244</comment>
        <translation>PENDING REPORTS</translation>
    </message>
    <message>
        <source>VYŘÍZENÁ HLÁŠENÍ</source>
        <comment>IDS_1245</comment>
        <translation>RESOLVED REPORTS</translation>
    </message>
</context>
<context>
    <name>ScanMessages</name>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>nenalezen!</source>
        <translation>not found!</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Úkon</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>nenalezeno!</source>
        <translation>not found!</translation>
    </message>
    <message>
        <source>QR kód neobsahuje platnou URI</source>
        <translation>The QR code holds no valid URI</translation>
    </message>
</context>
<context>
    <name>SchemaCheck</name>
    <message>
        <source>upgrade zahájen </source>
        <translation>upgrade started </translation>
    </message>
    <message>
        <source>---------- vytvořeny tabulky ----------</source>
        <translation>---------- tables created ----------</translation>
    </message>
    <message>
        <source>---------- upgradovány tabulky ----------</source>
        <translation>---------- tables upgraded ----------</translation>
    </message>
    <message>
        <source>Stará verze : </source>
        <translation>Old version : </translation>
    </message>
    <message>
        <source>Nová verze : </source>
        <translation>New version : </translation>
    </message>
    <message>
        <source>upgrade úspěšně ukončen </source>
        <translation>upgrade finished successfully </translation>
    </message>
    <message>
        <source>Struktura databáze souhlasí s verzí programu</source>
        <translation>The database structure matches the program version</translation>
    </message>
    <message>
        <source>Struktura databáze nesouhlasí. Nepodařilo se ji opravit. Zkuste znovu</source>
        <translation>The database structure does not match. It could not be repaired. Try again</translation>
    </message>
    <message>
        <source>Chyba upgrade! Chybné naplnění položek souboru. Kontaktujte servis.</source>
        <translation>Upgrade error! The file fields were filled incorrectly. Contact service.</translation>
    </message>
</context>
<context>
    <name>StartupRepairs</name>
    <message>
        <source>Nepodařilo se opravit strukturu tabulky, pravděpodobně je nyní používána.</source>
        <translation>The table structure could not be repaired; the table is probably in use now.</translation>
    </message>
    <message>
        <source>Věta ZakR CisZak: %1 Por: %2 má změněný CisVykr z: %3 na: %4 kvůli nyní hlídané duplicitě.</source>
        <translation>ZakR record CisZak: %1 Por: %2 has CisVykr changed from: %3 to: %4 because of the duplicate check now in force.</translation>
    </message>
</context>
<context>
    <name>StockDocumentSave</name>
    <message>
        <source>Podlimitní množství výdejka č.</source>
        <translation>Below-minimum quantity, issue no.</translation>
    </message>
</context>
<context>
    <name>StockScanning</name>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
</context>
<context>
    <name>StockTexts</name>
    <message>
        <source>MATERIÁL [</source>
        <translation>MATERIAL [</translation>
    </message>
    <message>
        <source>Nelze! Není dokončen zápis příjemky</source>
        <translation>Not possible! The receipt is not finished</translation>
    </message>
    <message>
        <source>Nelze! Není dokončen zápis výdejky</source>
        <translation>Not possible! The issue is not finished</translation>
    </message>
    <message>
        <source>Výběr skladu ODKUD se převádí</source>
        <translation>Choose the store to transfer FROM</translation>
    </message>
    <message>
        <source>Výběr skladu KAM se převádí</source>
        <translation>Choose the store to transfer TO</translation>
    </message>
    <message>
        <source>Žádný sklad!</source>
        <translation>No store!</translation>
    </message>
    <message>
        <source>Nelze! Není dokončen zápis převodky</source>
        <translation>Not possible! The transfer is not finished</translation>
    </message>
    <message>
        <source>Výběr skladu</source>
        <translation>Choose a store</translation>
    </message>
    <message>
        <source>Materiál již v inventuře existuje na jiném umístění [</source>
        <translation>The material is already counted at another location [</translation>
    </message>
    <message>
        <source>Chcete přičíst další kus do tohoto existujícího umístění?</source>
        <translation>Add another piece to this existing location?</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Opravdu vymazat?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Nejsou vyplněné všechny požadované údaje!</source>
        <translation>Not all required data are filled in!</translation>
    </message>
    <message>
        <source>Chcete opravdu uložit?</source>
        <translation>Do you really want to save?</translation>
    </message>
    <message>
        <source>Nelze! Shodné sklady.</source>
        <translation>Not possible! The stores are the same.</translation>
    </message>
    <message>
        <source>Převodka</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Sklad odkud</source>
        <translation>Store from</translation>
    </message>
    <message>
        <source>Příjemka</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Z tohoto skladu nemůžete vydávat!</source>
        <translation>You cannot issue from this store!</translation>
    </message>
    <message>
        <source>Výdejka</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Sklad musí být vybrán</source>
        <translation>A store must be chosen</translation>
    </message>
    <message>
        <source>Nenašla se žádná inventura!</source>
        <translation>No stock-taking found!</translation>
    </message>
    <message>
        <source>Chcete opravdu synchronizovat pořízenou inventuru do otevřené inventury v QVX č.</source>
        <translation>Do you really want to synchronise the counts into the open stock-taking in QVX no.</translation>
    </message>
    <message>
        <source>Počet položek: </source>
        <translation>Number of items: </translation>
    </message>
    <message>
        <source>Nenašla se položka &quot;</source>
        <translation>Item not found &quot;</translation>
    </message>
    <message>
        <source>&quot; v inventuře č.</source>
        <translation>&quot; in stock-taking no.</translation>
    </message>
    <message>
        <source> na skladu &quot;</source>
        <translation> in store &quot;</translation>
    </message>
    <message>
        <source>Nepodařilo se sesynchronizovat všechny položky!</source>
        <translation>Not all items could be synchronised!</translation>
    </message>
    <message>
        <source>Počet nesesynchronizovaných položek: </source>
        <translation>Number of items not synchronised: </translation>
    </message>
    <message>
        <source>Inventura v pořádku synchronizována.</source>
        <translation>Stock-taking synchronised successfully.</translation>
    </message>
    <message>
        <source>Nenašla se otevřená inventura!</source>
        <translation>No open stock-taking found!</translation>
    </message>
    <message>
        <source>Výdejka v QVX byla v pořádku vystavena.</source>
        <translation>The issue was created in QVX successfully.</translation>
    </message>
    <message>
        <source>Výdejka ze skladu se nezdařila!</source>
        <translation>The issue from the store failed!</translation>
    </message>
    <message>
        <source>Množství &lt;= 0 !!!</source>
        <translation>Quantity &lt;= 0 !!!</translation>
    </message>
    <message>
        <source>Cena &lt;= 0 !!!</source>
        <translation>Price &lt;= 0 !!!</translation>
    </message>
    <message>
        <source>Příjemka v QVX byla v pořádku vystavena.</source>
        <translation>The receipt was created in QVX successfully.</translation>
    </message>
    <message>
        <source>Příjemka ze skladu se nezdařila!</source>
        <translation>The receipt into the store failed!</translation>
    </message>
    <message>
        <source>Převodka v QVX byla v pořádku vystavena.</source>
        <translation>The transfer was created in QVX successfully.</translation>
    </message>
    <message>
        <source>Převodka ze skladu se nezdařila!</source>
        <translation>The transfer from the store failed!</translation>
    </message>
    <message>
        <source>Probíhá inventura. Nelze!</source>
        <translation>Stock-taking in progress. Not possible!</translation>
    </message>
    <message>
        <source>Probíhá uzávěrka. Nelze!</source>
        <translation>Stock closing in progress. Not possible!</translation>
    </message>
    <message>
        <source>Sklad neexistuje.</source>
        <translation>The store does not exist.</translation>
    </message>
    <message>
        <source>Mínusové množství.</source>
        <translation>Negative quantity.</translation>
    </message>
    <message>
        <source>Umístění neexistuje.</source>
        <translation>The location does not exist.</translation>
    </message>
    <message>
        <source>SkladKam neexistuje.</source>
        <translation>The target store does not exist.</translation>
    </message>
    <message>
        <source>Nulové množství.</source>
        <translation>Zero quantity.</translation>
    </message>
    <message>
        <source>Položka není na tomto skladu.</source>
        <translation>The item is not in this store.</translation>
    </message>
    <message>
        <source>Položka převodky se po zafixování dostane do záporného stavu!</source>
        <translation>The transfer item would go below zero after posting!</translation>
    </message>
    <message>
        <source>Umisteni neexistuje.</source>
        <translation>The location does not exist.</translation>
    </message>
    <message>
        <source>UmisteniKam neexistuje.</source>
        <translation>The target location does not exist.</translation>
    </message>
    <message>
        <source>Nestačí množství pro výdej.</source>
        <translation>Not enough quantity to issue.</translation>
    </message>
    <message>
        <source>Množství na skladu:</source>
        <translation>Quantity in store:</translation>
    </message>
    <message>
        <source>   probíhá fixace skladového dokladu</source>
        <translation>   posting the stock document</translation>
    </message>
    <message>
        <source>   probíhá synchronizace inventury</source>
        <translation>   synchronising the stock-taking</translation>
    </message>
</context>
<context>
    <name>StoredPhotoTarget</name>
    <message>
        <source>Fotografii nelze načíst: %1</source>
        <translation>The photo cannot be read: %1</translation>
    </message>
    <message>
        <source>Chcete opravdu uložit?</source>
        <translation>Do you really want to save?</translation>
    </message>
</context>
<context>
    <name>TChnxPswdForm</name>
    <message>
        <source>Heslo bylo změněno</source>
        <translation>Password has been changed</translation>
    </message>
    <message>
        <source>Heslo nebylo změněno</source>
        <translation>Password has not been changed</translation>
    </message>
</context>
<context>
    <name>TDM</name>
    <message>
        <source>Nelze změnit, tento filtr byl správcem uzamčen pro změny!</source>
        <translation>Cannot change, the administrator has locked this filter against changes!</translation>
    </message>
    <message>
        <source>Empty Filter!</source>
        <translation>Empty Filter!</translation>
    </message>
    <message>
        <source>Věta je zamčená. Nelze provést!</source>
        <translation>The record is locked. Not possible!</translation>
    </message>
    <message>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo na tento druh údržby!</source>
        <translation>You have no right to this maintenance kind!</translation>
    </message>
    <message>
        <source>Věta je zamčená. Odemknout?</source>
        <translation>The record is locked. Unlock it?</translation>
    </message>
    <message>
        <source>Název musí být zadán !</source>
        <translation>The name must be entered !</translation>
    </message>
    <message>
        <source>Zadejte u stupň. a nest. údržeb interval větší jak 0!</source>
        <translation>Enter an interval greater than 0 for stepped and non-stepped maintenance!</translation>
    </message>
    <message>
        <source>Zadejte u opravy interval 0!</source>
        <translation>Enter interval 0 for a repair!</translation>
    </message>
    <message>
        <source>Na začátku a konci Názvu druhu údržby nelze vkládat mezery!</source>
        <translation>The name of a maintenance kind cannot begin or end with a space!</translation>
    </message>
    <message>
        <source>Mezery budou odstraněny.</source>
        <translation>The spaces will be removed.</translation>
    </message>
    <message>
        <source>Vyberte z nabízených možností!</source>
        <translation>Choose one of the offered options!</translation>
    </message>
    <message>
        <source>Frekvence byla vymazána</source>
        <translation>The frequency was cleared</translation>
    </message>
    <message>
        <source>Lze zadat pouze u nestupňovité údržby!</source>
        <translation>It can be entered for non-stepped maintenance only!</translation>
    </message>
    <message>
        <source>Chcete sebe přiřadit jako Správce tohoto druhu údržby?</source>
        <translation>Do you want to assign yourself as an administrator of this maintenance kind?</translation>
    </message>
    <message>
        <source>Skupina není v číselníku.</source>
        <translation>The group is not in the code list.</translation>
    </message>
    <message>
        <source>Chcete přepsat ručně zadaný kód automaticky generovaným kódem %1 ?</source>
        <translation>Do you want to replace the code entered by hand with the generated code %1 ?</translation>
    </message>
    <message>
        <source>Evidenční číslo a název stroje musí být zadány!</source>
        <translation>The machine number and name must be entered!</translation>
    </message>
    <message>
        <source>Zadejte &apos;%1&apos; !</source>
        <translation>Enter &apos;%1&apos; !</translation>
    </message>
    <message>
        <source>Není v číselníku!</source>
        <translation>Not in the code list!</translation>
    </message>
    <message>
        <source>Větu už označil uživatel č.%1[%2], nelze měnit!</source>
        <translation>The record was already marked by user no.%1[%2], it cannot be changed!</translation>
    </message>
</context>
<context>
    <name>TDM2</name>
    <message>
        <source>Sklad musí být vybrán! Zápis údržby je přerušen.</source>
        <translation>A store must be chosen! Recording the maintenance is interrupted.</translation>
    </message>
    <message>
        <source>Opravdu snížit množství na výdejce?</source>
        <translation>Really reduce the quantity on the issue document?</translation>
    </message>
    <message>
        <source>Množství na výdejce nebylo sníženo.</source>
        <translation>The quantity on the issue document was not reduced.</translation>
    </message>
    <message>
        <source>Nelze změnit, uzavřené období!</source>
        <translation>Cannot change, the period is closed!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Změna plánu odstávek linek</source>
        <translation>You do not have the right: change of the line shutdown plan</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Věta je zamčená. Nelze provést!</source>
        <translation>The record is locked. Cannot be done!</translation>
    </message>
    <message>
        <source>Na začátku a konci Kódu nelze vkládat mezery!</source>
        <translation>The code cannot start or end with blanks!</translation>
    </message>
    <message>
        <source>Mezery budou odstraněny.</source>
        <translation>The blanks will be removed.</translation>
    </message>
    <message>
        <source>Skupina není v číselníku.</source>
        <translation>The group is not in the code list.</translation>
    </message>
    <message>
        <source>Chcete přepsat ručně zadaný kód automaticky generovaným kódem %1 ?</source>
        <translation>Do you want to replace the typed code by the generated code %1 ?</translation>
    </message>
    <message>
        <source>Kód musí být zadán !</source>
        <translation>The code must be given !</translation>
    </message>
    <message>
        <source>Název musí být zadán !</source>
        <translation>The name must be given !</translation>
    </message>
    <message>
        <source>Aktuální položku nelze nyní odstranit! Obsahuje stavy.</source>
        <translation>The current item cannot be deleted now! It has stock.</translation>
    </message>
    <message>
        <source>Chcete opravdu odstranit aktuální položku?</source>
        <translation>Do you really want to delete the current item?</translation>
    </message>
    <message>
        <source>Položka skladu %1 %2</source>
        <translation>Stock item %1 %2</translation>
    </message>
    <message>
        <source>%1 na místním skladu %2 je se stavem %3 !</source>
        <translation>%1 in the local store %2 has the quantity %3 !</translation>
    </message>
    <message>
        <source>%1 je přiřazena jako materiál k druhu údržby %2 !</source>
        <translation>%1 is assigned as material to the maintenance kind %2 !</translation>
    </message>
    <message>
        <source>%1 je přiřazena jako materiál k provedené údržbě %2 !</source>
        <translation>%1 is assigned as material to the performed maintenance %2 !</translation>
    </message>
    <message>
        <source>Chcete odstranit aktuální řádek importu!</source>
        <translation>Do you want to delete the current import row!</translation>
    </message>
    <message>
        <source>Opravdu odstranit?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Zadejte u nest.údržby interval větší jak 0!</source>
        <translation>Enter an interval above 0 for a non-stepped maintenance!</translation>
    </message>
    <message>
        <source>Zadejte u opravy interval 0!</source>
        <translation>Enter interval 0 for a repair!</translation>
    </message>
    <message>
        <source>Opraví se datum v plánu z : </source>
        <translation>The plan date will be corrected from : </translation>
    </message>
    <message>
        <source>na : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Hodnota není v číselníku.</source>
        <translation>The value is not in the code list.</translation>
    </message>
    <message>
        <source>Vyberte z nabízených možností!</source>
        <translation>Choose one of the offered options!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo na tento druh údržby!</source>
        <translation>You have no right to this maintenance kind!</translation>
    </message>
    <message>
        <source>Kód materiálu není v číselníku.</source>
        <translation>The material code is not in the catalogue.</translation>
    </message>
    <message>
        <source>Nelze odstranit, navázáno na výdejku!</source>
        <translation>Cannot delete, tied to a stock issue!</translation>
    </message>
    <message>
        <source>Nelze změnit, navázáno na výdejku!</source>
        <translation>Cannot change, tied to a stock issue!</translation>
    </message>
    <message>
        <source>Nevyplnil jste množství použitého materiálu! Doplňte.</source>
        <translation>You did not fill in the quantity of material used! Fill it in.</translation>
    </message>
    <message>
        <source>Materiál je u údržby zapsán už se všemi moduly X0 až X98, další řádek nelze uložit.</source>
        <translation>The material is already recorded on this maintenance with every module X0 to X98; no further row can be stored.</translation>
    </message>
    <message>
        <source>Tento úkon nelze měnit!</source>
        <translation>This task cannot be changed!</translation>
    </message>
    <message>
        <source>Tento úkon nelze vymazat!</source>
        <translation>This task cannot be deleted!</translation>
    </message>
    <message>
        <source>Není v číselníku!</source>
        <translation>Not in the code list!</translation>
    </message>
    <message>
        <source>K dané větě je vyplněn dotazník BRC. Nelze odstranit!</source>
        <translation>A BRC questionnaire is filled in for this row. Cannot delete!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo na tohoto pracovníka!</source>
        <translation>You have no right to this worker!</translation>
    </message>
    <message>
        <source>K dané větě je vyplněn dotazník BRC. Nelze změnit!</source>
        <translation>A BRC questionnaire is filled in for this row. Cannot change!</translation>
    </message>
    <message>
        <source>POZOR! Chybný zápis od-do nebo chyba v plánované pracovní době.</source>
        <translation>ATTENTION! Wrong from-to entry or an error in the planned working time.</translation>
    </message>
    <message>
        <source>Opravte zápis nebo nahlašte změnu pracovní doby.</source>
        <translation>Correct the entry or report a change of the working time.</translation>
    </message>
    <message>
        <source>POZOR! V této době je již pracovník zapsán na jiné údržbě</source>
        <translation>ATTENTION! At this time the worker is already recorded on another maintenance</translation>
    </message>
</context>
<context>
    <name>TDMdiag</name>
    <message>
        <source>Vyberte z nabízených možností [Vyroba,Sklad,Oprava,Udrzba,Po oprave]</source>
        <translation>Choose one of the offered options [Vyroba,Sklad,Oprava,Udrzba,Po oprave]</translation>
    </message>
    <message>
        <source>Kód stavu není v číselníku!</source>
        <translation>The state code is not in the code list!</translation>
    </message>
    <message>
        <source>Nelze!</source>
        <translation>Cannot!</translation>
    </message>
    <message>
        <source>Zadejte hodnotu 1-12</source>
        <translation>Enter a value from 1 to 12</translation>
    </message>
    <message>
        <source>Přestavba</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Zkontroluj</source>
        <translation>Check it</translation>
    </message>
    <message>
        <source>Překalibruj</source>
        <translation>Recalibrate</translation>
    </message>
    <message>
        <source>Je již zapsaná údržba. Nelze měnit!</source>
        <translation>Maintenance is already recorded. Cannot change!</translation>
    </message>
    <message>
        <source>Nasazení je již v hlavním plánu.</source>
        <translation>The fixing is already in the main plan.</translation>
    </message>
    <message>
        <source>Chcete-li měnit, odstraňte z hlavního plánu!</source>
        <translation>To change it, remove it from the main plan!</translation>
    </message>
    <message>
        <source>Na tento stroj [%1] je již %2 naplánováno nasazení formy!</source>
        <translation>A mould fixing is already planned on this machine [%1] on %2!</translation>
    </message>
    <message>
        <source>Chcete opravdu změnit datum v plánu na %1?</source>
        <translation>Do you really want to change the date in the plan to %1?</translation>
    </message>
    <message>
        <source>Datum v plánu bylo změněno z %1 na %2</source>
        <translation>The date in the plan was changed from %1 to %2</translation>
    </message>
    <message>
        <source>Je již zapsaná údržba. Nelze odstranit!</source>
        <translation>Maintenance is already recorded. Cannot delete!</translation>
    </message>
    <message>
        <source>Stroj nenalezen. Nelze odstranit!</source>
        <translation>Machine not found. Cannot delete!</translation>
    </message>
    <message>
        <source>Nasazování z plánu odstraněno!</source>
        <translation>The fixing was removed from the plan!</translation>
    </message>
    <message>
        <source>PM karta je již dokončena! Nelze změnit.</source>
        <translation>The PM card is finished already! Cannot change.</translation>
    </message>
    <message>
        <source>Nemáte právo PM kartu měnit!</source>
        <translation>You have no right to change the PM card!</translation>
    </message>
    <message>
        <source>Vyplňte, zda byla splněna kritéria pro hloubkovou analýzu</source>
        <translation>State whether the criteria for a deep analysis were met</translation>
    </message>
    <message>
        <source>Vyplňte konečné datum hloub.analýzy</source>
        <translation>Fill in the final date of the deep analysis</translation>
    </message>
    <message>
        <source>Opravdu je PM karta dokončena?</source>
        <translation>Is the PM card really finished?</translation>
    </message>
    <message>
        <source>PM kartu již nepůjde po dokončení změnit. Opravdu provést?</source>
        <translation>The PM card cannot be changed once finished. Really do it?</translation>
    </message>
    <message>
        <source>Vyberte z nabízených možností!</source>
        <translation>Choose one of the offered options!</translation>
    </message>
    <message>
        <source>Vyplňte alespoň jeden údaj z : č.pageru, mail, mobil!</source>
        <translation>Fill in at least one of: pager number, mail, mobile!</translation>
    </message>
    <message>
        <source>Číslo %1 již má pravidlo deníku diagnostik. Zvolte jiné číslo.</source>
        <translation>Number %1 already belongs to a diagnostic-log rule. Choose another number.</translation>
    </message>
    <message>
        <source>Číslo %1 má i pravidlo deníku diagnostik; jeho příjemce nelze přečíslovat.</source>
        <translation>Number %1 also belongs to a diagnostic-log rule; its recipients cannot be renumbered.</translation>
    </message>
    <message>
        <source>Číslo %1 již má pravidlo hlášení. Zvolte jiné číslo.</source>
        <translation>Number %1 already belongs to a notification rule. Choose another number.</translation>
    </message>
    <message>
        <source>Kód nástroje není v číselníku.</source>
        <translation>The tool code is not in the register.</translation>
    </message>
    <message>
        <source>Jiný kód nástroje není v číselníku.</source>
        <translation>The other tool code is not in the register.</translation>
    </message>
    <message>
        <source>Doba práce musí být kratší než 24 hodin.</source>
        <translation>The working time must be shorter than 24 hours.</translation>
    </message>
    <message>
        <source>Faktura nenalezena!</source>
        <translation>Invoice not found!</translation>
    </message>
    <message>
        <source>Změnit externí náklady dané údržby na částku </source>
        <translation>Change the external costs of this maintenance to the amount </translation>
    </message>
</context>
<context>
    <name>TDMobj</name>
    <message>
        <source>Akt.kurz </source>
        <translation>Current rate </translation>
    </message>
    <message>
        <source> pro přepočet je </source>
        <translation> for conversion is </translation>
    </message>
    <message>
        <source>Kód materiálu není v číselníku.</source>
        <translation>The material code is not in the code list.</translation>
    </message>
    <message>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Objednávka č.%1 byla vymazána, ale záznam o vymazání nelze zapsat do %2.</source>
        <translation>Order no.%1 was deleted, but the deletion record cannot be written to %2.</translation>
    </message>
    <message>
        <source>Nelze! Číselná řada objednávek je vyčerpána (%1).<byte value="xd"/>
Uložte v řadě nový vzorec čísla.</source>
        <translation>Not possible! The order number series is exhausted (%1).<byte value="xd"/>
Save a new number formula in the series.</translation>
    </message>
    <message>
        <source>Nelze! Poptávka je ukončena.</source>
        <translation>Not possible! The enquiry is finished.</translation>
    </message>
    <message>
        <source>Nová požiadavka</source>
        <translation>New request</translation>
    </message>
    <message>
        <source>Nový požadavek</source>
        <translation>New request</translation>
    </message>
    <message>
        <source>Kto: </source>
        <translation>Who: </translation>
    </message>
    <message>
        <source>Vystavil: </source>
        <translation>Issued by: </translation>
    </message>
    <message>
        <source>Kedy: </source>
        <translation>When: </translation>
    </message>
    <message>
        <source>Kdy: </source>
        <translation>When: </translation>
    </message>
    <message>
        <source>Skratka popisu: </source>
        <translation>Short description: </translation>
    </message>
    <message>
        <source>Zkratka popisu: </source>
        <translation>Short description: </translation>
    </message>
    <message>
        <source>upozornenie na novú požiadavku</source>
        <translation>notice of a new request</translation>
    </message>
    <message>
        <source>upozornění na nový požadavek</source>
        <translation>notice of a new request</translation>
    </message>
    <message>
        <source>Změna &quot;POBJvystaveno&quot; v hlavičce - </source>
        <translation>Change of &quot;Order issued&quot; in the header - </translation>
    </message>
    <message>
        <source>Změna &quot;Objednáno&quot; v hlavičce - </source>
        <translation>Change of &quot;Ordered&quot; in the header - </translation>
    </message>
    <message>
        <source>Změna &quot;Ukončeno&quot; v hlavičce - </source>
        <translation>Change of &quot;Finished&quot; in the header - </translation>
    </message>
    <message>
        <source>Nelze! Požadavek jste nevystavil.</source>
        <translation>Not possible! You did not issue this request.</translation>
    </message>
    <message>
        <source>Nelze! Požadavek je ukončen.</source>
        <translation>Not possible! The request is finished.</translation>
    </message>
    <message>
        <source>Nelze! Nemáte právo editace Požadavku.</source>
        <translation>Not possible! You have no right to edit requests.</translation>
    </message>
    <message>
        <source>Zadejte Stroj!</source>
        <translation>Enter the machine!</translation>
    </message>
    <message>
        <source>Zadejte Typ operace!</source>
        <translation>Enter the operation type!</translation>
    </message>
    <message>
        <source>Není v číselníku!</source>
        <translation>Not in the code list!</translation>
    </message>
    <message>
        <source>Změna &quot;Předpokládaný termín&quot; v hlavičce požadavku č.</source>
        <translation>Change of &quot;Expected date&quot; in the header of request no.</translation>
    </message>
</context>
<context>
    <name>TDMsklad</name>
    <message>
        <source>Akt.kurz </source>
        <translation>Current rate </translation>
    </message>
    <message>
        <source> pro přepočet je </source>
        <translation> for conversion is </translation>
    </message>
    <message>
        <source>Kód materiálu není v číselníku.</source>
        <translation>The material code is not in the catalogue.</translation>
    </message>
    <message>
        <source>Vyberte z nabízených možností &quot;P&quot;,&quot;V&quot;,&quot;M&quot;</source>
        <translation>Choose one of the offered options &quot;P&quot;,&quot;V&quot;,&quot;M&quot;</translation>
    </message>
    <message>
        <source>Nelze! Navázáno na inventuru.</source>
        <translation>Not possible! Linked to the stock-taking.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor %1 je příliš velký.</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <source>Řádek %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>očekávána 4 pole oddělená středníkem</source>
        <translation>4 fields separated by semicolons expected</translation>
    </message>
    <message>
        <source>číslo hlášení &quot;%1&quot; není celé číslo</source>
        <translation>the report number &quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>kód materiálu musí mít 1 až 40 znaků</source>
        <translation>the material code must have 1 to 40 characters</translation>
    </message>
    <message>
        <source>počet &quot;%1&quot; není číslo</source>
        <translation>the quantity &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>číslo skladu má nejvýše 10 znaků</source>
        <translation>the store number has 10 characters at most</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>UmístěníKam</source>
        <translation>Target location</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TDMzak</name>
    <message>
        <source>Zakázka je již ukončena, nelze změnit!</source>
        <translation>The job is already finished and cannot be changed!</translation>
    </message>
    <message>
        <source>Číslo zakázky %1 mezitím dostala jiná zakázka. Zakázka dostane číslo %2.</source>
        <translation>Job number %1 was given to another job meanwhile. The job gets number %2.</translation>
    </message>
    <message>
        <source>Změna kontroly zakázky ze dne </source>
        <translation>Job check changed from </translation>
    </message>
    <message>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Kontrola zakázky dne </source>
        <translation>Job check on </translation>
    </message>
    <message>
        <source>Kontrolovat : </source>
        <translation>To check : </translation>
    </message>
    <message>
        <source>Doplňte co se má kontrolovat.</source>
        <translation>Fill in what is to be checked.</translation>
    </message>
    <message>
        <source>Tlačítkem přidejte text do poznámky zakázky</source>
        <translation>Add the text to the job note with the button</translation>
    </message>
    <message>
        <source>Rozdílný druh údržby v operaci a výkazu!</source>
        <translation>The maintenance kind differs between the operation and the work report!</translation>
    </message>
    <message>
        <source>Druh údržby </source>
        <translation>Maintenance kind </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Druh údržby není typu Zakazka!</source>
        <translation>The maintenance kind is not of the type Zakazka!</translation>
    </message>
    <message>
        <source>Stroj nenalezen. Nelze zaplánovat!</source>
        <translation>Machine not found. Cannot be planned!</translation>
    </message>
    <message>
        <source>Zakazka úspěšně zařazena do plánu!</source>
        <translation>The job was included in the plan!</translation>
    </message>
    <message>
        <source>Provedena změna plánu!</source>
        <translation>The plan has been changed!</translation>
    </message>
    <message>
        <source>Stroj nenalezen. Nelze odstranit!</source>
        <translation>Machine not found. Cannot be removed!</translation>
    </message>
    <message>
        <source>Zakázka z plánu odstraněna!</source>
        <translation>The job was removed from the plan!</translation>
    </message>
    <message>
        <source>běžná výroba</source>
        <translation>normal production</translation>
    </message>
    <message>
        <source>Kód Operace není v číselníku.</source>
        <translation>The operation code is not in the code list.</translation>
    </message>
    <message>
        <source>Denní kapacita</source>
        <translation>Daily capacity</translation>
    </message>
    <message>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Je již zapsaná údržba. Nelze odstranit!</source>
        <translation>Maintenance is already recorded. Cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>TRxnxLoginForm</name>
    <message>
        <source>Přihlášení</source>
        <translation>Login dialog</translation>
    </message>
    <message>
        <source>Uživatelské jméno:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Databázi &quot;</source>
        <comment>IDS_5</comment>
        <translation>Database &quot;</translation>
    </message>
    <message>
        <source>&quot; nelze změnit, protože je zadaná v příkazovém řádku!</source>
        <comment>IDS_6</comment>
        <translation>&quot; cannot be changed, it was given on the command line!</translation>
    </message>
    <message>
        <source>Chybné uživatelské jméno nebo heslo</source>
        <comment>strSInvalidUserName</comment>
        <translation>Invalid user name or password</translation>
    </message>
</context>
<context>
    <name>TableDesigner</name>
    <message>
        <source>Chyba při vytváření tabulky.</source>
        <translation>Error while creating the table.</translation>
    </message>
    <message>
        <source>Nepodařilo se opravit strukturu tabulky, pravděpodobně je nyní používána.</source>
        <translation>The table structure could not be repaired; the table is probably in use now.</translation>
    </message>
</context>
<context>
    <name>TableRestructure</name>
    <message>
        <source>Tabulka %1: pole %2 v nové struktuře není, jeho hodnoty se nepřenesou.</source>
        <translation>Table %1: field %2 is not in the new structure; its values are not carried over.</translation>
    </message>
    <message>
        <source>Tabulka %1, věta %2: hodnota „%3“ pole %4 se nepřenesla.</source>
        <translation>Table %1, record %2: value “%3” of field %4 was not carried over.</translation>
    </message>
    <message>
        <source>Tabulka %1, věta %2: hodnotu „%3“ pole %4 nelze převést, pole zůstává prázdné.</source>
        <translation>Table %1, record %2: value “%3” of field %4 cannot be converted; the field stays empty.</translation>
    </message>
</context>
<context>
    <name>TdtmLogin</name>
    <message>
        <source>Typ uživatele %1 musí mít přístup do Servisu!!!</source>
        <comment>IDS_34</comment>
        <translation>User type %1 must have access to Service!!!</translation>
    </message>
    <message>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
</context>
<context>
    <name>TfrmARES</name>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Post code</translation>
    </message>
    <message>
        <source>Místo (obec)</source>
        <translation>Place (municipality)</translation>
    </message>
    <message>
        <source>DIČ (plátce DPH)</source>
        <translation>VAT no. (VAT payer)</translation>
    </message>
    <message>
        <source>Vyhledávání v systému ARES pro IČ </source>
        <translation>The ARES search for company no. </translation>
    </message>
    <message>
        <source> bylo úspěšné.</source>
        <translation> succeeded.</translation>
    </message>
    <message>
        <source>Chcete aktualizovat hodnoty v Velmarisu?</source>
        <translation>Do you want to update the values in Velmaris?</translation>
    </message>
    <message>
        <source>Všechny údaje v Velmarisu jsou aktuální.</source>
        <translation>All data in Velmaris are up to date.</translation>
    </message>
</context>
<context>
    <name>TfrmBenchmark</name>
    <message>
        <source>Por</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>PocetUIS</source>
        <translation>PocetUIS</translation>
    </message>
    <message>
        <source>PocetPC</source>
        <translation>PocetPC</translation>
    </message>
    <message>
        <source>CasSum</source>
        <translation>CasSum</translation>
    </message>
    <message>
        <source>Odchylka</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Odchylka2</source>
        <translation>Odchylka2</translation>
    </message>
    <message>
        <source>CasZalozeni</source>
        <translation>CasZalozeni</translation>
    </message>
    <message>
        <source>MaxProdleva</source>
        <translation>MaxProdleva</translation>
    </message>
    <message>
        <source>CasScitani</source>
        <translation>CasScitani</translation>
    </message>
    <message>
        <source>CasCteni</source>
        <translation>CasCteni</translation>
    </message>
    <message>
        <source>CasZruseni</source>
        <translation>CasZruseni</translation>
    </message>
    <message>
        <source>CasCteniDB</source>
        <translation>CasCteniDB</translation>
    </message>
    <message>
        <source>AvgLatency</source>
        <translation>AvgLatency</translation>
    </message>
    <message>
        <source>PopisPC</source>
        <translation>PopisPC</translation>
    </message>
    <message>
        <source>PopisTestu</source>
        <translation>PopisTestu</translation>
    </message>
    <message>
        <source>Average Latency to %1 (%2) : %3 ms (Min %4 ms, Max %5 ms)</source>
        <translation>Average Latency to %1 (%2) : %3 ms (Min %4 ms, Max %5 ms)</translation>
    </message>
    <message>
        <source>ping timed out</source>
        <translation>ping timed out</translation>
    </message>
</context>
<context>
    <name>TfrmCisDPH</name>
    <message>
        <source>Číselník sazeb DPH</source>
        <translation>VAT rates</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TfrmCisDoprava</name>
    <message>
        <source>Číselník způsoby dopravy</source>
        <translation>Code list of transport modes</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisDruhyMat</name>
    <message>
        <source>Číselník druhů materiálu</source>
        <translation>Material kinds</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisKritHDod</name>
    <message>
        <source>Číselník Kritéria hodnocení partnera</source>
        <translation>Partner evaluation criteria list</translation>
    </message>
    <message>
        <source>ID kritéria</source>
        <translation>Criterion ID</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisMJ</name>
    <message>
        <source>Číselník MJ</source>
        <translation>Units of measure</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>TfrmCisObjPriority</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <source>Priorita</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisObjProjekty</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Projekty</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisObjSkupiny</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Skupiny</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisPartSkupiny</name>
    <message>
        <source>Skupiny</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisPartneri</name>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Vlastní kód</source>
        <translation>Own code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company no.</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>VAT no.</translation>
    </message>
    <message>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
</context>
<context>
    <name>TfrmCisPrior</name>
    <message>
        <source>Priority</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <source>Priorita</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisProstoje</name>
    <message>
        <source>Číselník typy prostojů</source>
        <translation>Codebook of downtime types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Porucha</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Priorita</source>
        <translation>Priority</translation>
    </message>
</context>
<context>
    <name>TfrmCisSklUmist</name>
    <message>
        <source>Umístění na skladech</source>
        <translation>Store locations</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisTeam</name>
    <message>
        <source>Číselník Team</source>
        <translation>Team list</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypMod1</name>
    <message>
        <source>Typ modulu</source>
        <translation>Module type</translation>
    </message>
    <message>
        <source>TypMod1</source>
        <translation>TypMod1</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypOpePozad</name>
    <message>
        <source>Typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Oddělení</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Zabezpečení</source>
        <translation>Security</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypRozh</name>
    <message>
        <source>Číselník typy rozhodnutí o objednávce</source>
        <translation>Code list of order decision types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Schválení</source>
        <translation>Approval</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypyPrace</name>
    <message>
        <source>Číselník Typy práce</source>
        <translation>Work types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Produktivní?</source>
        <translation>Productive?</translation>
    </message>
    <message>
        <source>Hod.sazba</source>
        <translation>Hourly rate</translation>
    </message>
</context>
<context>
    <name>TfrmCisUisGroup</name>
    <message>
        <source>Číselník - Skupiny uživatelů</source>
        <translation>Code list - User groups</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmDetectNX</name>
    <message>
        <source>Vybrat</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>AutoDetekce</source>
        <translation>Auto-detection</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Databáze</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Komunikační protokol</source>
        <translation>Communication protocol</translation>
    </message>
    <message>
        <source>TCP/IP (Winsock)</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>NP (NamedPipe)</source>
        <translation>Local socket</translation>
    </message>
    <message>
        <source>COM (ComponentObjectModel)</source>
        <translation>Embedded database</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Přímé zadání</source>
        <translation>Direct entry</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Ukončit aplikaci</source>
        <translation>Close the application</translation>
    </message>
    <message>
        <source>Chyby</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Probíhá připojování</source>
        <comment>IDS_10</comment>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Nepřipojen</source>
        <comment>IDS_9</comment>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Dostupné databáze</source>
        <translation>Available databases</translation>
    </message>
    <message>
        <source>Chyba při detekci NX serveru za použití protokolu %1</source>
        <translation>Error detecting the database server using protocol %1</translation>
    </message>
    <message>
        <source>Vyberte databázi, kterou chcete požívat jako pracovní !</source>
        <translation>Select the database you want to use as the working one!</translation>
    </message>
    <message>
        <source>Opravdu chcete vybrat databázi  %1 jako pracovní ?</source>
        <translation>Do you really want to choose database %1 as the working one?</translation>
    </message>
    <message>
        <source>Změna pracovní databáze byla provedena !</source>
        <translation>The working database has been changed!</translation>
    </message>
    <message>
        <source>Neplatná hodnata portu TCP/IP, NP. Platný rozsah je 0 .. 65535.</source>
        <translation>Invalid TCP/IP or local socket port. The valid range is 0 .. 65535.</translation>
    </message>
    <message>
        <source>Zadejte jméno serveru a databáze !</source>
        <translation>Enter the server name and the database!</translation>
    </message>
    <message>
        <source>Chyba při pokusu o připojení k databázovému serveru !</source>
        <translation>Error when trying to connect to the database server!</translation>
    </message>
    <message>
        <source>Připojení OK / </source>
        <comment>IDS_11</comment>
        <translation>Connected OK / </translation>
    </message>
    <message>
        <source>Neexistující databáze !</source>
        <comment>IDS_13</comment>
        <translation>The database does not exist!</translation>
    </message>
</context>
<context>
    <name>TfrmDialogPlan</name>
    <message>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <comment>IDS_22</comment>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <source>Chyba plánování! Zkuste znovu.</source>
        <comment>IDS_37</comment>
        <translation>Planning error! Try again.</translation>
    </message>
    <message>
        <source>Plánování přerušeno</source>
        <comment>IDS_4</comment>
        <translation>Planning interrupted</translation>
    </message>
    <message>
        <source>Výpočet plánu úspěšně dokončen!</source>
        <comment>IDS_34</comment>
        <translation>The plan was calculated successfully!</translation>
    </message>
    <message>
        <source>Stroj nenalezen!</source>
        <comment>IDS_75</comment>
        <translation>Machine not found!</translation>
    </message>
    <message>
        <source>Celkem plánovaných strojů</source>
        <comment>IDS_50</comment>
        <translation>Planned machines in total</translation>
    </message>
    <message>
        <source>Celkem strojů bez údržby</source>
        <comment>IDS_51</comment>
        <translation>Machines without maintenance in total</translation>
    </message>
    <message>
        <source>Procento strojů bez údržby</source>
        <comment>IDS_52</comment>
        <translation>Percentage of machines without maintenance</translation>
    </message>
    <message>
        <source>Kontrola konzistence před přepočtem plánu</source>
        <comment>IDS_58</comment>
        <translation>Consistency check before recalculating the plan</translation>
    </message>
    <message>
        <source>Věta</source>
        <comment>IDS_26</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Vymazávají se nefix. Profese, Pracovníci, Materiál</source>
        <comment>IDS_27</comment>
        <translation>Deleting unfixed professions, workers, material</translation>
    </message>
    <message>
        <source>Probíhá plánování ...</source>
        <comment>IDS_28</comment>
        <translation>Planning in progress ...</translation>
    </message>
    <message>
        <source>Stroj</source>
        <comment>IDS_29</comment>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Naplňují se Profese, Pracovníci, Materiál</source>
        <comment>IDS_32</comment>
        <translation>Filling professions, workers, material</translation>
    </message>
    <message>
        <source>Probíhá výpočet plánu odstávek ...</source>
        <comment>IDS_33</comment>
        <translation>Calculating the shutdown plan ...</translation>
    </message>
    <message>
        <source>Tato duplicitní údržba vymazána - </source>
        <translation>This duplicate maintenance was deleted - </translation>
    </message>
    <message>
        <source>Nenalezen volný den mimo kalendář výjimek - </source>
        <translation>No free day found outside the exception calendar - </translation>
    </message>
    <message>
        <source>Plán na </source>
        <comment>IDS_2</comment>
        <translation>Plan for </translation>
    </message>
    <message>
        <source> dní</source>
        <comment>IDS_3</comment>
        <translation> days</translation>
    </message>
    <message>
        <source>Chcete spustit plán jen pro nastavený filtr na strojích?</source>
        <comment>IDS_80</comment>
        <translation>Do you want to run the plan only for the filter set on the machines?</translation>
    </message>
</context>
<context>
    <name>TfrmDomena</name>
    <message>
        <source>Doména %1 není v nastavení LDAP.</source>
        <translation>The domain %1 is not in the LDAP settings.</translation>
    </message>
    <message>
        <source>Lokální počítač</source>
        <translation>Local computer</translation>
    </message>
    <message>
        <source>Uživatel %1 je ve Velmarisu v doméně %2; účet jiné domény s ním nelze propojit.</source>
        <translation>User %1 belongs to the domain %2 in Velmaris; an account of another domain cannot be linked to it.</translation>
    </message>
    <message>
        <source>Uživatel %1 už ve Velmarisu je.</source>
        <translation>User %1 is already in Velmaris.</translation>
    </message>
    <message>
        <source>Uživatel %1 už ve Velmarisu je, bez domény. Propojit ho s účtem domény %2?</source>
        <translation>User %1 is already in Velmaris, without a domain. Link it to the account of the domain %2?</translation>
    </message>
    <message>
        <source>Uživatel %1 už ve Velmarisu je. S účtem ho může propojit správce v okně Uživatelé domény.</source>
        <translation>User %1 is already in Velmaris. An administrator can link it to the account in the Domain users window.</translation>
    </message>
    <message>
        <source>Uživatel nebyl nalezen.</source>
        <translation>User not found!</translation>
    </message>
    <message>
        <source>Pro nového uživatele už není volný kód.</source>
        <translation>No user code is left for a new user.</translation>
    </message>
    <message>
        <source>Uživatel nebyl přidán.</source>
        <translation>The user was not added.</translation>
    </message>
    <message>
        <source>Nový uživatel </source>
        <translation>New user </translation>
    </message>
    <message>
        <source> byl přidán do Velmarisu.</source>
        <translation> was added to Velmaris.</translation>
    </message>
    <message>
        <source>První heslo: </source>
        <translation>First password: </translation>
    </message>
    <message>
        <source>Při prvním přihlášení si ho uživatel změní.</source>
        <translation>The user changes it at the first login.</translation>
    </message>
</context>
<context>
    <name>TfrmEvidPartHod</name>
    <message>
        <source>Kód partnera</source>
        <translation>Partner code</translation>
    </message>
    <message>
        <source>Název partnera</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <source>ID kritéria</source>
        <translation>Criterion ID</translation>
    </message>
    <message>
        <source>Název kritéria</source>
        <translation>Criterion name</translation>
    </message>
    <message>
        <source>Datum posl.hodnocení</source>
        <translation>Last evaluation date</translation>
    </message>
    <message>
        <source>Posl.známka</source>
        <translation>Last grade</translation>
    </message>
    <message>
        <source>Název známky</source>
        <translation>Grade name</translation>
    </message>
    <message>
        <source>Popis hodnocení</source>
        <translation>Evaluation description</translation>
    </message>
    <message>
        <source>Hodnotil</source>
        <translation>Evaluated by</translation>
    </message>
</context>
<context>
    <name>TfrmExtNakl</name>
    <message>
        <source>Chcete opravdu stornovat aktuální rozpis?</source>
        <translation>Do you really want to cancel the current breakdown?</translation>
    </message>
    <message>
        <source>Chcete opravdu doplnit rozpis k aktuální externí faktuře?</source>
        <translation>Do you really want to complete the breakdown of the current external invoice?</translation>
    </message>
    <message>
        <source>Není vyplněno evidenční číslo stroje</source>
        <translation>The machine&apos;s registration number is not filled in</translation>
    </message>
    <message>
        <source>Nejprve nastavte v provedených údržbách požadovaný filtr!</source>
        <translation>First set the required filter in the performed maintenance!</translation>
    </message>
    <message>
        <source>Chcete opravdu rozepsat k </source>
        <translation>Do you really want to break down to </translation>
    </message>
    <message>
        <source> údržbám externí náklad </source>
        <translation> maintenance records the external cost </translation>
    </message>
    <message>
        <source> Kč?</source>
        <translation> CZK?</translation>
    </message>
    <message>
        <source>Věta je zamčená. Nelze provést!</source>
        <translation>The record is locked. Not possible!</translation>
    </message>
    <message>
        <source>Druh údržby nenalezen! </source>
        <translation>Maintenance kind not found! </translation>
    </message>
    <message>
        <source>Chyba importu! Zkuste znovu.</source>
        <translation>Import error! Try again.</translation>
    </message>
    <message>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo do žádné řady objednávek!</source>
        <translation>You have no right to any order series!</translation>
    </message>
    <message>
        <source>Došlo k automatickému přiřazení externích nákladů údržby dle objednávky.</source>
        <translation>External maintenance costs were assigned automatically by the order.</translation>
    </message>
    <message>
        <source>Toto evidenční číslo není v seznamu.</source>
        <translation>This registration number is not in the list.</translation>
    </message>
    <message>
        <source>Chcete opravdu generovat rozpis k aktuální externí faktuře?</source>
        <translation>Do you really want to generate a breakdown for the current external invoice?</translation>
    </message>
    <message>
        <source>Jednoduchý rozpis byl vygenerován</source>
        <translation>A simple breakdown was generated</translation>
    </message>
    <message>
        <source>Chyba! Soubor neexistuje.
<byte value="xd"/></source>
        <translation>Error! The file does not exist.
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Chyba importu!</source>
        <translation>Import error!</translation>
    </message>
    <message>
        <source>Prázdný nebo neexistující soubor FEXTNH.xls!</source>
        <translation>Empty or missing file FEXTNH.xls!</translation>
    </message>
    <message>
        <source>Prázdný nebo neexistující soubor FEXTNR.xls!</source>
        <translation>Empty or missing file FEXTNR.xls!</translation>
    </message>
    <message>
        <source>Import proběhl úspěšně.</source>
        <translation>The import finished successfully.</translation>
    </message>
    <message>
        <source>ICF již existuje! </source>
        <translation>ICF already exists! </translation>
    </message>
    <message>
        <source>ICF se opakuje! </source>
        <translation>ICF repeats! </translation>
    </message>
    <message>
        <source>FEXTNH nemá řádky! </source>
        <translation>FEXTNH has no rows! </translation>
    </message>
    <message>
        <source>Dodavatel neexistuje!</source>
        <translation>The supplier does not exist!</translation>
    </message>
    <message>
        <source>Pracovník neexistuje!</source>
        <translation>The worker does not exist!</translation>
    </message>
    <message>
        <source>FEXTNR nemá hlavičku! </source>
        <translation>FEXTNR has no header! </translation>
    </message>
    <message>
        <source>Druh údržby neexistuje!</source>
        <translation>The maintenance kind does not exist!</translation>
    </message>
    <message>
        <source>Stroj neexistuje!</source>
        <translation>The machine does not exist!</translation>
    </message>
    <message>
        <source>Středisko neexistuje!</source>
        <translation>The cost centre does not exist!</translation>
    </message>
    <message>
        <source>Faktury</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Název dodavatele</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>MimoÚdržbuKč</source>
        <translation>OutsideMaintenanceCZK</translation>
    </message>
    <message>
        <source>Celk.částka s DPH</source>
        <translation>Total amount incl. VAT</translation>
    </message>
    <message>
        <source>Referent</source>
        <translation>Person responsible</translation>
    </message>
    <message>
        <source>Int.č.faktury</source>
        <translation>Int.invoice no.</translation>
    </message>
    <message>
        <source>pouze zcela rozepsané faktury (Zbývá rozepsat = 0)</source>
        <translation>only fully broken-down invoices (Left to break down = 0)</translation>
    </message>
    <message>
        <source>pouze nerozepsané faktury (Zbývá rozepsat &lt;&gt; 0)</source>
        <translation>only invoices not broken down (Left to break down &lt;&gt; 0)</translation>
    </message>
    <message>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Č.objednávky</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Účet oprav</source>
        <translation>Repair account</translation>
    </message>
    <message>
        <source>U faktury ICF: </source>
        <translation>For invoice ICF: </translation>
    </message>
    <message>
        <source> změna rozepsané částky z: </source>
        <translation> change of the broken-down amount from: </translation>
    </message>
    <message>
        <source> na: </source>
        <translation> to: </translation>
    </message>
</context>
<context>
    <name>TfrmFazeReseniObj</name>
    <message>
        <source>Číselník - Fáze řešení objednávky</source>
        <translation>Code list - Order resolution phases</translation>
    </message>
    <message>
        <source>Fáze</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Konec?</source>
        <translation>End?</translation>
    </message>
</context>
<context>
    <name>TfrmFormCaption</name>
    <message>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Nahoře</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Dole</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Název prvku</source>
        <translation>Component Name</translation>
    </message>
    <message>
        <source>Vlastní popis</source>
        <translation>Own Caption</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Back Color</translation>
    </message>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
</context>
<context>
    <name>TfrmHlaseni</name>
    <message>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
    <message>
        <source>Zápis</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Vyřízení</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Převzetí</source>
        <translation>Take-over</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Prov.údržby</source>
        <translation>Maintenance done</translation>
    </message>
    <message>
        <source>EWO</source>
        <translation>EWO</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>TfrmKatalogy</name>
    <message>
        <source>Katalogy</source>
        <translation>Catalogues</translation>
    </message>
    <message>
        <source>Kód mat.</source>
        <translation>Mat. code</translation>
    </message>
    <message>
        <source>Název mat.</source>
        <translation>Mat. name</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Partner název</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <source>CenaKč</source>
        <translation>Price CZK</translation>
    </message>
    <message>
        <source>CenaCM</source>
        <translation>Price (foreign)</translation>
    </message>
    <message>
        <source>Měna</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Objed.kód mat.</source>
        <translation>Supplier&apos;s material code</translation>
    </message>
    <message>
        <source>Objed.název mat.</source>
        <translation>Supplier&apos;s material name</translation>
    </message>
    <message>
        <source>Obj.doba</source>
        <translation>Lead time</translation>
    </message>
    <message>
        <source>Pozn.</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Posl.příjem</source>
        <translation>Last receipt</translation>
    </message>
    <message>
        <source>Celkem příjem MJ</source>
        <translation>Total received units</translation>
    </message>
    <message>
        <source>Celkem příjem Kč</source>
        <translation>Total received CZK</translation>
    </message>
    <message>
        <source>Počet dodávek</source>
        <translation>Deliveries</translation>
    </message>
</context>
<context>
    <name>TfrmKomfortFiltr</name>
    <message>
        <source>Opravdu vymazat z KomfortFiltr ?</source>
        <translation>Really remove from the comfort filter?</translation>
    </message>
    <message>
        <source>Nejprve vyberte stroj!</source>
        <translation>Choose a machine first!</translation>
    </message>
    <message>
        <source>Opravdu vymazat aktuální KomfortFiltr ?</source>
        <translation>Really clear the current comfort filter?</translation>
    </message>
</context>
<context>
    <name>TfrmKurzy</name>
    <message>
        <source>Číselník - Kurzy cizích měn</source>
        <translation>Code list - Exchange rates of foreign currencies</translation>
    </message>
    <message>
        <source>Měna</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Platí Od</source>
        <translation>Valid from</translation>
    </message>
    <message>
        <source>Platí Do</source>
        <translation>Valid to</translation>
    </message>
    <message>
        <source>Kurz</source>
        <translation>Rate</translation>
    </message>
</context>
<context>
    <name>TfrmLDAP</name>
    <message>
        <source>Failed to Connect LDAP!</source>
        <translation>Failed to Connect LDAP!</translation>
    </message>
    <message>
        <source>Sorry Bad something</source>
        <translation>Sorry Bad something</translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <source>Chcete opravdu archivovat?</source>
        <translation>Do you really wish to archive?</translation>
    </message>
    <message>
        <source>Počet vět ve výběru : </source>
        <translation>No. of lines in selection : </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Duplicitní hodnota v klíčové položce tabulky !</source>
        <comment>IDS_0</comment>
        <translation>Duplicate value in a key field of the table!</translation>
    </message>
    <message>
        <source>Není naplněna vyžadovaná položka tabulky !</source>
        <comment>IDS_1</comment>
        <translation>A required field of the table is empty!</translation>
    </message>
    <message>
        <source>Záznam blokován jiným uživatelem !</source>
        <comment>IDS_4</comment>
        <translation>The record is locked by another user!</translation>
    </message>
    <message>
        <source>Soubor je blokován jiným uživatelem !</source>
        <comment>IDS_6</comment>
        <translation>The table is locked by another user!</translation>
    </message>
    <message>
        <source>Aktivní transakce blokuje provedení akce !</source>
        <comment>IDS_7</comment>
        <translation>An active transaction blocks the action!</translation>
    </message>
    <message>
        <source>Chyba při pokusu o zamknutí záznamu !</source>
        <comment>IDS_8</comment>
        <translation>Error when trying to lock the record!</translation>
    </message>
    <message>
        <source>Pracovní databáze není dostupná !</source>
        <translation>The working database is not available!</translation>
    </message>
    <message>
        <source>V seznamu budou nabídnuty všechny momentálně dostupné databáze.</source>
        <translation>All databases available now will be offered in the list.</translation>
    </message>
    <message>
        <source>Vyberte novou pracovní databázi !</source>
        <translation>Choose a new working database!</translation>
    </message>
    <message>
        <source>Verze programu je starší než dosud používaná!!!</source>
        <comment>IDS_65</comment>
        <translation>This program version is older than the one used so far!!!</translation>
    </message>
    <message>
        <source>Nelze spustit.</source>
        <comment>IDS_66</comment>
        <translation>Cannot be started.</translation>
    </message>
    <message>
        <source>Velmaris je nyní uzamčen pro přihlašování nových uživatelů</source>
        <comment>IDS_71</comment>
        <translation>Velmaris is now locked against logins of new users</translation>
    </message>
    <message>
        <source>Zamkl ho uživatel: </source>
        <comment>IDS_72</comment>
        <translation>Locked by user: </translation>
    </message>
    <message>
        <source>Předpokládaný čas odemknutí v </source>
        <comment>IDS_74</comment>
        <translation>Expected unlocking at </translation>
    </message>
    <message>
        <source>Zadejte heslo pro odemknutí a vstup.</source>
        <comment>IDS_75</comment>
        <translation>Enter the password to unlock and enter.</translation>
    </message>
    <message>
        <source>(Pokud nejste správce a Velmaris jste nezamkl nevstupujte!!!)</source>
        <comment>IDS_168</comment>
        <translation>(If you are not an administrator and did not lock Velmaris, do not enter!!!)</translation>
    </message>
    <message>
        <source>Začít odemykat? (jen pro znalé!)</source>
        <comment>IDS_177</comment>
        <translation>Start unlocking? (experts only!)</translation>
    </message>
    <message>
        <source>Přihlašovací jméno</source>
        <comment>IDS_266</comment>
        <translation>Login name</translation>
    </message>
    <message>
        <source>Nelze spustit.</source>
        <comment>IDS_267</comment>
        <translation>Cannot be started.</translation>
    </message>
    <message>
        <source>V případě neoprávněného vstupu můžete způsobit havárii servisních akcí!!!</source>
        <comment>IDS_171</comment>
        <translation>Unauthorised entry can wreck the service work in progress!!!</translation>
    </message>
    <message>
        <source>Opravdu vstoupit???</source>
        <comment>IDS_172</comment>
        <translation>Really enter???</translation>
    </message>
    <message>
        <source>Filter error:</source>
        <translation>Filter error:</translation>
    </message>
    <message>
        <source>Opravdu chcete smazat vybranou větu souboru  ?</source>
        <translation>Do you really want to delete the selected record?</translation>
    </message>
    <message>
        <source>Ve formuláři jsou nepotvrzené změny v datech.</source>
        <translation>The form holds unconfirmed changes of data.</translation>
    </message>
    <message>
        <source> Chcete je uložit ?</source>
        <translation> Do you want to save them?</translation>
    </message>
    <message>
        <source>Start transakce byl odmítnut ze strany serveru. </source>
        <translation>The server refused to start the transaction. </translation>
    </message>
    <message>
        <source>Akce nebyla provedena. Zkuste akci opakovat později.</source>
        <translation>The action was not carried out. Try again later.</translation>
    </message>
    <message>
        <source>Nelze otevřít tabulku uživatelů !</source>
        <translation>Cannot open the table of users!</translation>
    </message>
    <message>
        <source>Zadaný uživatel nenalezen v tabulce uživatelů !</source>
        <translation>The user was not found in the table of users!</translation>
    </message>
    <message>
        <source>Evidenční číslo musí být zadáno !</source>
        <translation>The machine number must be entered!</translation>
    </message>
    <message>
        <source>Kód musí být zadán !</source>
        <translation>The code must be entered!</translation>
    </message>
    <message>
        <source>Název musí být zadán !</source>
        <translation>The name must be entered!</translation>
    </message>
    <message>
        <source>Jméno musí být zadáno !</source>
        <translation>The name must be entered!</translation>
    </message>
    <message>
        <source>Nesouhlasí povrzení hesla !</source>
        <translation>The password confirmation does not match!</translation>
    </message>
    <message>
        <source>Servisní akce! Spouštějte, jen když dobře víte, co děláte. Můžete nevratně změnit data. Zálohujte před akcí!</source>
        <translation>Service action! Run it only when you know well what you are doing. It can change data irreversibly. Back up before the action!</translation>
    </message>
    <message>
        <source>Chcete opravdu spustit?</source>
        <translation>Do you really want to run it?</translation>
    </message>
    <message>
        <source>Programátorská opravná procedura</source>
        <translation>Programmer&apos;s repair procedure</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Změna hesla</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Odhlášení / přihlášení nového uživatele</source>
        <translation>Log out / log in a new user</translation>
    </message>
    <message>
        <source>Zaheslování</source>
        <translation>Password lock</translation>
    </message>
    <message>
        <source>Přihlášení uživatelé</source>
        <translation>Logged-in users</translation>
    </message>
    <message>
        <source>Přehled přihlášení</source>
        <translation>Login overview</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Karta stroje / nástroje </source>
        <translation>Machine / tool card </translation>
    </message>
    <message>
        <source>Nákladová střediska</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Moduly</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Skupiny modulů</source>
        <translation>Module groups</translation>
    </message>
    <message>
        <source>Evidence údajů u jednotlivých strojů</source>
        <translation>Data register of single machines</translation>
    </message>
    <message>
        <source>Typy strojů</source>
        <translation>Machine types</translation>
    </message>
    <message>
        <source>Zakázky (Ludrow)</source>
        <translation>Jobs (Ludrow)</translation>
    </message>
    <message>
        <source>Činnosti na zakázce (Ludrow)</source>
        <translation>Activities on a job (Ludrow)</translation>
    </message>
    <message>
        <source>Plánování</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Sestavit plán údržeb / odstávek</source>
        <translation>Build the maintenance / shutdown plan</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Evidence druhů údržeb</source>
        <translation>Register of maintenance kinds</translation>
    </message>
    <message>
        <source>Druhy údržby - ARCHIV</source>
        <translation>Maintenance kinds - ARCHIVE</translation>
    </message>
    <message>
        <source>Upozornění na plánované údržby</source>
        <translation>Reminder of planned maintenance</translation>
    </message>
    <message>
        <source>Upozornění na včasnou přípravu plánovaných údržeb</source>
        <translation>Reminder to prepare planned maintenance in time</translation>
    </message>
    <message>
        <source>Kalendář výjimek plánu</source>
        <translation>Plan exception calendar</translation>
    </message>
    <message>
        <source>Pevný plán odstávek linek</source>
        <translation>Fixed line shutdown plan</translation>
    </message>
    <message>
        <source>MATERIÁL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>PRACOVNÍCI</source>
        <translation>WORKERS</translation>
    </message>
    <message>
        <source>Denní přehled práce</source>
        <translation>Daily work overview</translation>
    </message>
    <message>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>ARCHIV provedených údržeb</source>
        <translation>ARCHIVE of performed maintenance</translation>
    </message>
    <message>
        <source>ARCHIV Hlášení</source>
        <translation>ARCHIVE of failure reports</translation>
    </message>
    <message>
        <source>Vícedenní (nedokončené) údržby</source>
        <translation>Multi-day (unfinished) maintenance</translation>
    </message>
    <message>
        <source>EWO formuláře</source>
        <translation>EWO forms</translation>
    </message>
    <message>
        <source>Ewo - definování problému - kdy</source>
        <translation>EWO - problem definition - when</translation>
    </message>
    <message>
        <source>Hromadné povolenky hlášení</source>
        <translation>Bulk work permits of reports</translation>
    </message>
    <message>
        <source>ÚKONY</source>
        <translation>TASKS</translation>
    </message>
    <message>
        <source>Evidence Oprav a Nestupňovitých údržeb</source>
        <translation>Register of repairs and non-graded maintenance</translation>
    </message>
    <message>
        <source>PROFESE</source>
        <translation>PROFESSIONS</translation>
    </message>
    <message>
        <source>PROSTOJE</source>
        <translation>DOWNTIMES</translation>
    </message>
    <message>
        <source>Evidence Stroje - Díly</source>
        <translation>Register of machines - parts</translation>
    </message>
    <message>
        <source>Typy oprav</source>
        <translation>Repair types</translation>
    </message>
    <message>
        <source>TypOpr1v2</source>
        <translation>TypOpr1v2</translation>
    </message>
    <message>
        <source>TypOpr1v2v3</source>
        <translation>TypOpr1v2v3</translation>
    </message>
    <message>
        <source>Rozborové typy hlášení</source>
        <translation>Analysis types of reports</translation>
    </message>
    <message>
        <source>Číselník Typ práce</source>
        <translation>Work type list</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <source>Bezpečnostní listy</source>
        <translation>Safety data sheets</translation>
    </message>
    <message>
        <source>Číselník závad</source>
        <translation>Fault list</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Deník odečtů diagnostik</source>
        <translation>Diagnostic reading log</translation>
    </message>
    <message>
        <source>Deník odečtů diagnostik - ostatní DG</source>
        <translation>Diagnostic reading log - other diagnostics</translation>
    </message>
    <message>
        <source>Číselník diagnostik</source>
        <translation>Diagnostics list</translation>
    </message>
    <message>
        <source>Přehled importovaných dávek</source>
        <translation>Imported batches overview</translation>
    </message>
    <message>
        <source>Import dávky</source>
        <translation>Batch import</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Karta pracovníka</source>
        <translation>Worker card</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Professions</translation>
    </message>
    <message>
        <source>Číselník Team</source>
        <translation>Team list</translation>
    </message>
    <message>
        <source>Osobní plán</source>
        <translation>Personal plan</translation>
    </message>
    <message>
        <source>Definice směn</source>
        <translation>Shift definitions</translation>
    </message>
    <message>
        <source>Kalendář směn</source>
        <translation>Shift calendar</translation>
    </message>
    <message>
        <source>Naplňování disponibilního času</source>
        <translation>Filling available time</translation>
    </message>
    <message>
        <source>Evidence pracovního disponibilního času</source>
        <translation>Register of available working time</translation>
    </message>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Evidence hodnocení partnerů</source>
        <translation>Partner ratings register</translation>
    </message>
    <message>
        <source>Faktury na externí náklady</source>
        <translation>Invoices of external costs</translation>
    </message>
    <message>
        <source>Evidence FEXTNR</source>
        <translation>FEXTNR register</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Skladové karty / číselník materiálu</source>
        <translation>Stock cards / material catalogue</translation>
    </message>
    <message>
        <source>Start inventury</source>
        <translation>Start stock-taking</translation>
    </message>
    <message>
        <source>MUZ</source>
        <translation>MUZ</translation>
    </message>
    <message>
        <source>Číselník MJ</source>
        <translation>Units list</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Číselník účtů</source>
        <translation>Account list</translation>
    </message>
    <message>
        <source>Číselník typy objednávek</source>
        <translation>Order type list</translation>
    </message>
    <message>
        <source>Číselník typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>Řady zakázek</source>
        <translation>Job series</translation>
    </message>
    <message>
        <source>Opis pracovních výkazů</source>
        <translation>Copy of work reports</translation>
    </message>
    <message>
        <source>Opis materiálu podsestavy</source>
        <translation>Copy of sub-assembly material</translation>
    </message>
    <message>
        <source>Evidence podsestav (řádků zakázek)</source>
        <translation>Register of sub-assemblies (job rows)</translation>
    </message>
    <message>
        <source>Evidence materiálu podsestav</source>
        <translation>Register of sub-assembly material</translation>
    </message>
    <message>
        <source>Evidence výkresů</source>
        <translation>Drawing register</translation>
    </message>
    <message>
        <source>Číselník Stav zakázky</source>
        <translation>Job state list</translation>
    </message>
    <message>
        <source>Normy</source>
        <translation>Norms</translation>
    </message>
    <message>
        <source>Typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <source>Rozborové typy zakázek</source>
        <translation>Analysis types of jobs</translation>
    </message>
    <message>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Informační tabule</source>
        <translation>Information board</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Tisky/grafy</source>
        <translation>Prints/charts</translation>
    </message>
    <message>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Grafy prostojů</source>
        <translation>Downtime charts</translation>
    </message>
    <message>
        <source>Grafy plnění plánu</source>
        <translation>Plan fulfilment charts</translation>
    </message>
    <message>
        <source>Grafy využití disponibilní doby</source>
        <translation>Available time use charts</translation>
    </message>
    <message>
        <source>Manažerský přehled</source>
        <translation>Management overview</translation>
    </message>
    <message>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <source>Deset nejčastějších</source>
        <translation>Top Ten</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Param</translation>
    </message>
    <message>
        <source>Povinné údaje</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <source>Editor tabulek</source>
        <translation>Table editor</translation>
    </message>
    <message>
        <source>Editor SQL</source>
        <translation>SQL editor</translation>
    </message>
    <message>
        <source>Kopírování nastavení mřížek</source>
        <translation>Grid editor copy</translation>
    </message>
    <message>
        <source>Uživatelské parametry</source>
        <translation>User parameters</translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Globální parametry</source>
        <translation>Global parameters</translation>
    </message>
    <message>
        <source>Práva přístupu ke strojům</source>
        <translation>Machine access rights</translation>
    </message>
    <message>
        <source>Práva přístupu ke skladům</source>
        <translation>Store access rights</translation>
    </message>
    <message>
        <source>Práva přístupu k pracovníkům</source>
        <translation>Worker access rights</translation>
    </message>
    <message>
        <source>Práva pro práci s Hlášeními</source>
        <translation>Rights to work with failure reports</translation>
    </message>
    <message>
        <source>Evidence MenuRights</source>
        <translation>MenuRights register</translation>
    </message>
    <message>
        <source>Manažer uživatelských filtrů</source>
        <translation>User filter manager</translation>
    </message>
    <message>
        <source>Uživatelé domény</source>
        <translation>Domain users</translation>
    </message>
    <message>
        <source>LDAP</source>
        <translation>LDAP</translation>
    </message>
    <message>
        <source>Kontrola zálohování</source>
        <translation>Backup check</translation>
    </message>
    <message>
        <source>Přečíslování Evidenčního čísla stroje </source>
        <translation>Renumbering of a machine number </translation>
    </message>
    <message>
        <source>Přečíslování Kódu materiálu</source>
        <translation>Renumbering of a material code</translation>
    </message>
    <message>
        <source>Přečíslování Druhu údržby</source>
        <translation>Renumbering of a maintenance kind</translation>
    </message>
    <message>
        <source>Přečíslování Osobního čísla pracovníka</source>
        <translation>Renumbering of a worker&apos;s personal number</translation>
    </message>
    <message>
        <source>Archivace Hlášení</source>
        <translation>Archiving of failure reports</translation>
    </message>
    <message>
        <source>Archivace provedených údržeb</source>
        <translation>Archiving of performed maintenance</translation>
    </message>
    <message>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <source>Žurnál změn dokladů</source>
        <translation>Document change journal</translation>
    </message>
    <message>
        <source>Import strojů z externího CSV souboru (MS Excelu)</source>
        <translation>Import of machines from an external CSV file (MS Excel)</translation>
    </message>
    <message>
        <source>Import partnerů z externího CSV souboru (MS Excelu)</source>
        <translation>Import of partners from an external CSV file (MS Excel)</translation>
    </message>
    <message>
        <source>!!! PŘEVOD ZÁKLADNÍ MĚNY VELMARISU !!!</source>
        <translation>!!! CONVERSION OF VELMARIS BASE CURRENCY !!!</translation>
    </message>
    <message>
        <source>BENCHMARK</source>
        <translation>BENCHMARK</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Angličtina</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Němčina</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Polština</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Slovenština</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Srbština</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Chorvatština</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Ukrajinština</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Maďarština</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Španělština</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Rumunština</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Slovinština</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zjištění nových verzí</source>
        <translation>Check for new versions</translation>
    </message>
    <message>
        <source>Upgrade.log</source>
        <translation>Upgrade.log</translation>
    </message>
    <message>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Karta Stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Osobní oprava</source>
        <translation>Personal repair</translation>
    </message>
    <message>
        <source>Osobní menu</source>
        <translation>Personal menu</translation>
    </message>
    <message>
        <source>Kalendář</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
    <message>
        <source>Nástrojová lišta</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Je spuštěn TOTÁLNÍ PŘEPOČET PLÁNU (transakce)!</source>
        <comment>IDS_53</comment>
        <translation>A TOTAL PLAN RECALCULATION (transaction) is running!</translation>
    </message>
    <message>
        <source>Spustil ho uživatel:</source>
        <comment>IDS_45</comment>
        <translation>Started by user:</translation>
    </message>
    <message>
        <source>Databáze: </source>
        <comment>IDS_88</comment>
        <translation>Database: </translation>
    </message>
    <message>
        <source> je uzamčena!</source>
        <translation> is locked!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo na Zamykání/odemykání Velmarisu!</source>
        <translation>You have no right to lock/unlock Velmaris!</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Velmaris bude uzamčen Vaším heslem a nikdo mimo Vás se nebude moci do něho přihlásit!</source>
        <translation>Velmaris will be locked with your password and nobody but you will be able to log in!</translation>
    </message>
    <message>
        <source>Provést?</source>
        <translation>Perform?</translation>
    </message>
    <message>
        <source>Předpokládaný čas odemknutí</source>
        <translation>Expected unlocking time</translation>
    </message>
    <message>
        <source>čas</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Nelze vytvořit adresář Gridy!</source>
        <translation>Cannot create the Gridy folder!</translation>
    </message>
    <message>
        <source> v </source>
        <comment>IDS_46</comment>
        <translation> at </translation>
    </message>
    <message>
        <source> (předpokládaný čas odemknutí v </source>
        <translation> (expected unlocking at </translation>
    </message>
    <message>
        <source>Tabulky jsou uzamčeny pro změny.</source>
        <comment>IDS_56</comment>
        <translation>The tables are locked for changes.</translation>
    </message>
    <message>
        <source>Vyčkejte prosím na dokončení transakce.</source>
        <comment>IDS_47</comment>
        <translation>Please wait until the transaction finishes.</translation>
    </message>
    <message>
        <source>Nepodařilo se přepnout klávesnici na EN!</source>
        <comment>IDS_601</comment>
        <translation>Switching the keyboard to EN failed!</translation>
    </message>
    <message>
        <source>Form editor je již otevřený pro tento formulář : </source>
        <comment>IDS_10</comment>
        <translation>The form editor is already open for this form: </translation>
    </message>
    <message>
        <source>Nejprve ukončete úpravu tohoto formuláře!</source>
        <comment>IDS_11</comment>
        <translation>Finish editing that form first!</translation>
    </message>
    <message>
        <source>Editor formuláře (%1 - %2 prvků)</source>
        <translation>Form Editor (%1 - %2 components)</translation>
    </message>
    <message>
        <source>Chyba při pokusu o přihlášení!</source>
        <translation>Error when trying to log on!</translation>
    </message>
    <message>
        <source>minimalizace za </source>
        <comment>IDS_605</comment>
        <translation>minimizing in </translation>
    </message>
    <message>
        <source>Chcete se opravdu odhlásit a přihlásit se pod jiným uživatelem?</source>
        <comment>IDS_595</comment>
        <translation>Do you really want to log out and log in as another user?</translation>
    </message>
    <message>
        <source>Chyba odhlášení</source>
        <comment>IDS_597</comment>
        <translation>Logout error</translation>
    </message>
    <message>
        <source>Zadaný uživatel nenalezen v tabulce uživatelů !</source>
        <comment>strSErrAccesNoUIS</comment>
        <translation>The user was not found in the table of users!</translation>
    </message>
    <message>
        <source>Chyba spuštění Velmarisu! Zkuste znovu.</source>
        <comment>IDS_369</comment>
        <translation>Velmaris start-up error! Try again.</translation>
    </message>
    <message>
        <source>Jste již jednou do Velmarisu přihlášen!</source>
        <comment>IDS_93</comment>
        <translation>You are already logged in to Velmaris!</translation>
    </message>
    <message>
        <source>Chcete ukončit Vaše předchozí přihlášení?</source>
        <comment>IDS_24</comment>
        <translation>Do you want to end your previous login?</translation>
    </message>
    <message>
        <source>Do 30s dojde k ukončení duplicitního přihlášení.</source>
        <comment>IDS_345</comment>
        <translation>The duplicate login will end within 30s.</translation>
    </message>
    <message>
        <source>Stiskněte OK a vyčkejte prosím na automatické přihlášení!</source>
        <comment>IDS_346</comment>
        <translation>Press OK and please wait for the automatic login!</translation>
    </message>
    <message>
        <source>Není dokončené hlášení! Nejprve uložte nedokončenou práci.</source>
        <comment>IDS_13</comment>
        <translation>A failure report is not finished! Save the unfinished work first.</translation>
    </message>
    <message>
        <source>Chcete opravdu ukončit program?</source>
        <comment>IDS_9</comment>
        <translation>Do you really want to end the program?</translation>
    </message>
    <message>
        <source>Chcete přidat aktuálního přihlášeného uživatele ve windows do uživatelů v Velmarisu?</source>
        <comment>IDS_42</comment>
        <translation>Do you want to add the user currently logged in to Windows to the users of Velmaris?</translation>
    </message>
    <message>
        <source>Uživatel: </source>
        <comment>IDS_48</comment>
        <translation>User: </translation>
    </message>
    <message>
        <source>Doména: </source>
        <comment>IDS_49</comment>
        <translation>Domain: </translation>
    </message>
    <message>
        <source>Uživatel </source>
        <comment>IDS_52</comment>
        <translation>User </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <comment>IDS_54</comment>
        <translation> not found!</translation>
    </message>
    <message>
        <source> neúspěšný pokus o přihlášení : </source>
        <comment>IDS_133</comment>
        <translation> failed login attempt : </translation>
    </message>
    <message>
        <source> [ZABLOKOVANÝ UŽIVATEL!!!]</source>
        <comment>IDS_134</comment>
        <translation> [BLOCKED USER!!!]</translation>
    </message>
    <message>
        <source> servisní vstup : </source>
        <translation> service entry : </translation>
    </message>
    <message>
        <source>Chybné zadání původního hesla !</source>
        <comment>strsErrOldPass</comment>
        <translation>Wrong old password!</translation>
    </message>
    <message>
        <source>Nesouhlasí povrzení hesla !</source>
        <comment>strsErrPass</comment>
        <translation>The password confirmation does not match!</translation>
    </message>
    <message>
        <source>Heslo musí být na max.15 znaků!</source>
        <comment>IDS_183</comment>
        <translation>The password may have at most 15 characters!</translation>
    </message>
    <message>
        <source>Heslo musí mít minimálně 8 znaků!</source>
        <comment>IDS_122</comment>
        <translation>The password must have at least 8 characters!</translation>
    </message>
    <message>
        <source>Heslo již bylo v minulosti použito!</source>
        <comment>IDS_124</comment>
        <translation>The password has been used before!</translation>
    </message>
    <message>
        <source>Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!</source>
        <comment>IDS_125</comment>
        <translation>The password does not combine lower-case and upper-case letters with digits or special characters!</translation>
    </message>
    <message>
        <source>Chcete Velmaris nyní odemknout?</source>
        <translation>Do you want to unlock Velmaris now?</translation>
    </message>
    <message>
        <source>Nelze vymazat soubor </source>
        <translation>Cannot delete file </translation>
    </message>
    <message>
        <source>Nelze otevřít tabulku uživatelů !</source>
        <comment>strSErrAccesUIS</comment>
        <translation>Cannot open the table of users!</translation>
    </message>
    <message>
        <source>ZABLOKOVANÝ UŽIVATEL!!!</source>
        <comment>IDS_138</comment>
        <translation>BLOCKED USER!!!</translation>
    </message>
    <message>
        <source>Opravdu chcete vstoupit???</source>
        <comment>IDS_80</comment>
        <translation>Do you really want to enter???</translation>
    </message>
    <message>
        <source>Dojde k ukončení aplikace.</source>
        <comment>IDS_94</comment>
        <translation>The application will end.</translation>
    </message>
    <message>
        <source>Pokuste se znovu přihlásit.</source>
        <comment>IDS_25</comment>
        <translation>Try to log in again.</translation>
    </message>
    <message>
        <source>Přihlášeno uživatelů : </source>
        <comment>IDS_96</comment>
        <translation>Logged-in users : </translation>
    </message>
    <message>
        <source>Kód:</source>
        <comment>IDS_533</comment>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Verze programu je odlišná od struktury databáze.</source>
        <comment>IDS_68</comment>
        <translation>The program version differs from the database structure.</translation>
    </message>
    <message>
        <source>Nyní dojde ke kontrole struktury databáze a provede se upgrade.</source>
        <comment>IDS_69</comment>
        <translation>The database structure will now be checked and upgraded.</translation>
    </message>
    <message>
        <source>Chcete pokračovat v čekání na dokončení transakce?</source>
        <comment>IDS_77</comment>
        <translation>Do you want to keep waiting for the transaction to finish?</translation>
    </message>
    <message>
        <source>POZOR!, transakce dosud není ukončena!</source>
        <comment>IDS_78</comment>
        <translation>WARNING!, the transaction has not finished yet!</translation>
    </message>
    <message>
        <source>verze </source>
        <comment>IDS_89</comment>
        <translation>version </translation>
    </message>
    <message>
        <source>Předchozí přihlášení se nepodařilo ukončit.</source>
        <translation>The previous login could not be ended.</translation>
    </message>
    <message>
        <source>Předchozí přihlášení : </source>
        <comment>IDS_32</comment>
        <translation>Previous login : </translation>
    </message>
    <message>
        <source>Jeden den do změny hesla pro přihlášení!</source>
        <comment>IDS_362</comment>
        <translation>One day left until the login password must be changed!</translation>
    </message>
    <message>
        <source>Změňte heslo pro přihlášení!</source>
        <comment>IDS_363</comment>
        <translation>Change your login password!</translation>
    </message>
    <message>
        <source>Heslo nebylo změněno.</source>
        <comment>IDS_366</comment>
        <translation>The password was not changed.</translation>
    </message>
    <message>
        <source>Nelze vstoupit!</source>
        <comment>IDS_368</comment>
        <translation>You cannot enter!</translation>
    </message>
    <message>
        <source>Zamknout Velmaris</source>
        <translation>Lock Velmaris</translation>
    </message>
    <message>
        <source>Odemknout Velmaris</source>
        <translation>Unlock Velmaris</translation>
    </message>
    <message>
        <source>Překlad do zvoleného jazyka zatím není k dispozici.</source>
        <translation>There is no translation into the chosen language yet.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Jméno musí být zadáno !</source>
        <comment>strsErrNullJmeno</comment>
        <translation>The name must be entered!</translation>
    </message>
    <message>
        <source>Opravdu chcete smazat vybranou větu souboru  ?</source>
        <comment>strSDelConfirm</comment>
        <translation>Do you really want to delete the selected record  ?</translation>
    </message>
    <message>
        <source>Nelze vytvořit adresář Gridy!</source>
        <comment>IDS_511</comment>
        <translation>Cannot create the Gridy folder!</translation>
    </message>
    <message>
        <source>Typy hlášení</source>
        <translation>Report types</translation>
    </message>
    <message>
        <source>Typy řešení hlášení</source>
        <translation>Report resolution types</translation>
    </message>
    <message>
        <source>Výběry pro povolenky Feltrona</source>
        <translation>Feltrona work-permit choices</translation>
    </message>
    <message>
        <source>Export Sandrow</source>
        <translation>Sandrow export</translation>
    </message>
    <message>
        <source>Odpracované hodiny údržby</source>
        <translation>Maintenance hours worked</translation>
    </message>
    <message>
        <source>Číselník Kritéria hodnocení partnera</source>
        <translation>Partner evaluation criteria list</translation>
    </message>
    <message>
        <source>Číselník Známky</source>
        <translation>Grade list</translation>
    </message>
    <message>
        <source>Podnik</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Příjem</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Výdej</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Převod</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Příjmu</source>
        <translation>Of a receipt</translation>
    </message>
    <message>
        <source>Výdeje</source>
        <translation>Of an issue</translation>
    </message>
    <message>
        <source>Druhy pohybů</source>
        <translation>Movement kinds</translation>
    </message>
    <message>
        <source>Číselník Dimenze</source>
        <translation>Dimensions code list</translation>
    </message>
    <message>
        <source>Číselníky</source>
        <translation>Code lists</translation>
    </message>
    <message>
        <source>Rozšiřující údaje karty stroje</source>
        <translation>Extended machine card data</translation>
    </message>
    <message>
        <source>Číselník skupin údajů</source>
        <translation>Data group code list</translation>
    </message>
    <message>
        <source>Číselník údajů evidovaných v podniku</source>
        <translation>Code list of data recorded in the plant</translation>
    </message>
    <message>
        <source>Definice výběru údajů podle skupin</source>
        <translation>Data selection by groups</translation>
    </message>
    <message>
        <source>Rizika při poruše</source>
        <translation>Risks on failure</translation>
    </message>
    <message>
        <source>Číselník Výrobků</source>
        <translation>Product code list</translation>
    </message>
    <message>
        <source>Katalogy</source>
        <translation>Catalogues</translation>
    </message>
    <message>
        <source>Číselník kurzy cizích měn</source>
        <translation>Code list of exchange rates</translation>
    </message>
    <message>
        <source>Číselník způsoby dopravy</source>
        <translation>Code list of transport modes</translation>
    </message>
    <message>
        <source>Číselník fáze řešení objednávky</source>
        <translation>Code list of order resolution phases</translation>
    </message>
    <message>
        <source>Číselník typy rozhodnutí o objednávce</source>
        <translation>Code list of order decision types</translation>
    </message>
    <message>
        <source>Číselník místních skladů</source>
        <translation>Local stores</translation>
    </message>
    <message>
        <source>Číselník umístění na místních skladech</source>
        <translation>Locations in local stores</translation>
    </message>
    <message>
        <source>Číselník druhů materiálu</source>
        <translation>Material kinds</translation>
    </message>
    <message>
        <source>Číselník kategorií materiálu</source>
        <translation>Material categories</translation>
    </message>
    <message>
        <source>Číselník skupin materiálu</source>
        <translation>Material groups</translation>
    </message>
    <message>
        <source>Žádné objednávky ke schválení.</source>
        <translation>No orders to approve.</translation>
    </message>
    <message>
        <source>Objednávky ke schválení</source>
        <translation>Orders to approve</translation>
    </message>
    <message>
        <source>Přehled osobně vystavených objednávek</source>
        <translation>Overview of orders I issued</translation>
    </message>
    <message>
        <source>Přehled osobně schvalovaných objednávek</source>
        <translation>Overview of orders I approve</translation>
    </message>
    <message>
        <source>Převzít zastoupení</source>
        <translation>Take over deputising</translation>
    </message>
    <message>
        <source>Odebrat zastoupení</source>
        <translation>Remove deputising</translation>
    </message>
    <message>
        <source>Řady objednávek</source>
        <translation>Order series</translation>
    </message>
    <message>
        <source>Stavy na místních skladech</source>
        <translation>Stock levels in local stores</translation>
    </message>
    <message>
        <source>Žádné objednávky k odeslání.</source>
        <translation>No orders to send.</translation>
    </message>
    <message>
        <source>Žádné objednávky k ukončení.</source>
        <translation>No orders to finish.</translation>
    </message>
    <message>
        <source>Žádné objednávky k zápisu fakturce.</source>
        <translation>No orders to enter invoicing for.</translation>
    </message>
    <message>
        <source>Osobní příjemka (QvxPrij.csv)</source>
        <translation>Personal receipt (QvxPrij.csv)</translation>
    </message>
    <message>
        <source>Osobní převodka (QvxPrev.csv)</source>
        <translation>Personal transfer (QvxPrev.csv)</translation>
    </message>
    <message>
        <source>Osobní převodka (snímač)</source>
        <translation>Personal transfer (scanner)</translation>
    </message>
    <message>
        <source>Evidence Žádanky</source>
        <translation>Requisition register</translation>
    </message>
    <message>
        <source>Potvrzování výdeje na žádankách</source>
        <translation>Confirming issues on requisitions</translation>
    </message>
    <message>
        <source>Objednávky k odeslání</source>
        <translation>Orders to send</translation>
    </message>
    <message>
        <source>Objednávky k ukončení</source>
        <translation>Orders to finish</translation>
    </message>
    <message>
        <source>Objednávky k zápisu fakturace</source>
        <translation>Orders to enter invoicing for</translation>
    </message>
    <message>
        <source>Export schválených objednávek</source>
        <translation>Export of approved orders</translation>
    </message>
    <message>
        <source>Evidence řádků objednávek</source>
        <translation>Register of order rows</translation>
    </message>
    <message>
        <source>Evidence dokladů</source>
        <translation>Document registers</translation>
    </message>
    <message>
        <source>Příjmy</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Převody</source>
        <translation>Transfers</translation>
    </message>
    <message>
        <source>Všechny</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Evidence pohybu skladových položek</source>
        <translation>Register of stock item movements</translation>
    </message>
    <message>
        <source>Požadavky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Poptávky</source>
        <translation>Enquiries</translation>
    </message>
    <message>
        <source>Evidence řádků požadavků</source>
        <translation>Register of request rows</translation>
    </message>
    <message>
        <source>Evidence uzávěrkových souborů</source>
        <translation>Register of closing files</translation>
    </message>
    <message>
        <source>Roční plán</source>
        <translation>Annual plan</translation>
    </message>
    <message>
        <source>Číselník skupina - umístění</source>
        <translation>Code list group - location</translation>
    </message>
    <message>
        <source>Naplnění disponibilního času MTBF</source>
        <translation>Filling the available time for MTBF</translation>
    </message>
    <message>
        <source>Schémata</source>
        <translation>Schemes</translation>
    </message>
</context>
<context>
    <name>TfrmObjUcty</name>
    <message>
        <source>Číselník účtů</source>
        <translation>Account list</translation>
    </message>
    <message>
        <source>Účet</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
</context>
<context>
    <name>TfrmObjednavky</name>
    <message>
        <source>V této řadě nemůžete vystavovat objednávky!</source>
        <translation>You cannot issue orders in this series!</translation>
    </message>
    <message>
        <source>Objednávka č.</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Podnik.č.obj.</source>
        <translation>Company order no.</translation>
    </message>
    <message>
        <source>Řada</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Vystaveno</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Vystavil</source>
        <translation>Issued by</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zkratka popisu</source>
        <translation>Short description</translation>
    </message>
    <message>
        <source>nab. cen</source>
        <translation>offered prices</translation>
    </message>
    <message>
        <source>Termín</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Ve schv.</source>
        <translation>In approval</translation>
    </message>
    <message>
        <source>Schváleno</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Zamítnuto</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Odeslána</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Ukončena</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure report</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Dod.kód</source>
        <translation>Supplier code</translation>
    </message>
    <message>
        <source>Dod.název</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Nab.cena Kč</source>
        <translation>Offered price CZK</translation>
    </message>
    <message>
        <source>Celkem Kč</source>
        <translation>Total CZK</translation>
    </message>
    <message>
        <source>Nab.cena CM</source>
        <translation>Offered price FC</translation>
    </message>
    <message>
        <source>Celkem CM</source>
        <translation>Total FC</translation>
    </message>
    <message>
        <source>Je neskladová</source>
        <translation>Non-stock</translation>
    </message>
    <message>
        <source>Přij.množství</source>
        <translation>Received qty</translation>
    </message>
    <message>
        <source>Příjem Kč</source>
        <translation>Received CZK</translation>
    </message>
    <message>
        <source>Příjem CM</source>
        <translation>Received FC</translation>
    </message>
    <message>
        <source>Datum příjmu</source>
        <translation>Receipt date</translation>
    </message>
    <message>
        <source>Č.příjemky</source>
        <translation>Receipt no.</translation>
    </message>
    <message>
        <source>Účet</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Poptávka č.</source>
        <translation>Enquiry no.</translation>
    </message>
    <message>
        <source>Požadavek č.</source>
        <translation>Request no.</translation>
    </message>
    <message>
        <source>Žádanka č.</source>
        <translation>Requisition No.</translation>
    </message>
    <message>
        <source>Datum žádanky</source>
        <translation>Requisition date</translation>
    </message>
    <message>
        <source>Č.smlouvy z nab.</source>
        <translation>Contract no. from offer</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Město</source>
        <translation>City</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Země</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Kont.osoba</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Tel1 vyst.</source>
        <translation>Issuer phone 1</translation>
    </message>
    <message>
        <source>Tel2 vyst.</source>
        <translation>Issuer phone 2</translation>
    </message>
    <message>
        <source>Přezkoumal</source>
        <translation>Reviewed by</translation>
    </message>
    <message>
        <source>Kdy přezkum</source>
        <translation>Review date</translation>
    </message>
    <message>
        <source>Tel1 přezk.</source>
        <translation>Reviewer phone 1</translation>
    </message>
    <message>
        <source>Tel2 přezk.</source>
        <translation>Reviewer phone 2</translation>
    </message>
    <message>
        <source>Zapsal:</source>
        <translation>Written by:</translation>
    </message>
    <message>
        <source>Schválit do</source>
        <translation>Approve by</translation>
    </message>
    <message>
        <source>Forma odeslání</source>
        <translation>Sent as</translation>
    </message>
    <message>
        <source>Plnit od</source>
        <translation>Fulfil from</translation>
    </message>
    <message>
        <source>Plnit do</source>
        <translation>Fulfil to</translation>
    </message>
    <message>
        <source>Termín pro řádky obj.</source>
        <translation>Due date for order rows</translation>
    </message>
    <message>
        <source>Plán.dodání</source>
        <translation>Planned delivery</translation>
    </message>
    <message>
        <source>JeVzor?</source>
        <translation>JeVzor?</translation>
    </message>
    <message>
        <source>Plat.podmínky</source>
        <translation>Payment terms</translation>
    </message>
    <message>
        <source>Typ objednávky</source>
        <translation>Order type</translation>
    </message>
    <message>
        <source>Je přednost.CM</source>
        <translation>Foreign currency leads</translation>
    </message>
    <message>
        <source>Měna</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Nabídkový kurz</source>
        <translation>Offered rate</translation>
    </message>
    <message>
        <source>Způsob dopravy</source>
        <translation>Transport mode</translation>
    </message>
    <message>
        <source>Hlášení:</source>
        <translation>Failure report:</translation>
    </message>
    <message>
        <source>Stroj:</source>
        <translation>Machine:</translation>
    </message>
    <message>
        <source>Středisko:</source>
        <translation>Cost centre:</translation>
    </message>
    <message>
        <source>Pohyb nástroje:</source>
        <translation>Tool movement:</translation>
    </message>
    <message>
        <source>Typ operace</source>
        <translation>Operation type</translation>
    </message>
    <message>
        <source>Fáze řešení</source>
        <translation>Resolution phase</translation>
    </message>
    <message>
        <source>ICF</source>
        <translation>ICF</translation>
    </message>
    <message>
        <source>Priorita</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Zakázka</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Zkratka popisu :</source>
        <translation>Short description :</translation>
    </message>
    <message>
        <source>prům.cen</source>
        <translation>catalogue prices</translation>
    </message>
    <message>
        <source>z příjemek</source>
        <translation>from receipts</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>KcFakt</source>
        <translation>KcFakt</translation>
    </message>
    <message>
        <source>ZbyvaFakt</source>
        <translation>ZbyvaFakt</translation>
    </message>
    <message>
        <source>KcDohad</source>
        <translation>KcDohad</translation>
    </message>
    <message>
        <source>Text před</source>
        <translation>Text before</translation>
    </message>
    <message>
        <source>Text po</source>
        <translation>Text after</translation>
    </message>
    <message>
        <source>Je potřeba ohodnotit partnera!</source>
        <translation>The partner needs to be evaluated!</translation>
    </message>
    <message>
        <source>Chcete nyní ohodnotit?</source>
        <translation>Do you want to evaluate now?</translation>
    </message>
    <message>
        <source>--- POPIS Z HLÁŠENÍ ---</source>
        <translation>--- DESCRIPTION FROM THE FAILURE REPORT ---</translation>
    </message>
    <message>
        <source>STROJ : (</source>
        <translation>MACHINE : (</translation>
    </message>
    <message>
        <source>Vytvořena Objednávka č. :</source>
        <translation>Order created no. :</translation>
    </message>
    <message>
        <source>Změna Typu řešení z : </source>
        <translation>Resolution type changed from : </translation>
    </message>
    <message>
        <source> na : </source>
        <translation> to : </translation>
    </message>
    <message>
        <source>Hotovo.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Schvalování</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Faktury</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>ve schvalovacím řízení!</source>
        <translation>in approval!</translation>
    </message>
    <message>
        <source>schváleno</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamítnuto!</source>
        <translation>rejected!</translation>
    </message>
    <message>
        <source>schváleno &amp; odesláno</source>
        <translation>approved &amp; sent</translation>
    </message>
    <message>
        <source>schváleno &amp; ukončeno</source>
        <translation>approved &amp; finished</translation>
    </message>
    <message>
        <source>STORNO!!!</source>
        <translation>CANCELLED!!!</translation>
    </message>
    <message>
        <source>Dodavatel: </source>
        <translation>Supplier: </translation>
    </message>
    <message>
        <source>Objednávka byla ukončena.</source>
        <translation>The order was finished.</translation>
    </message>
    <message>
        <source>Obj.č. </source>
        <translation>Order no. </translation>
    </message>
    <message>
        <source>] - byly přijaty veškeré položky objednávky</source>
        <translation>] - all items of the order were received</translation>
    </message>
    <message>
        <source>Objednávky řada č.</source>
        <translation>Orders series no.</translation>
    </message>
    <message>
        <source> [budget od </source>
        <translation> [budget from </translation>
    </message>
    <message>
        <source> do </source>
        <translation> to </translation>
    </message>
    <message>
        <source> čerpáno = </source>
        <translation> drawn = </translation>
    </message>
    <message>
        <source> zbývá = </source>
        <translation> remaining = </translation>
    </message>
    <message>
        <source>Objednávka je již ukončena! Nelze změnit.</source>
        <translation>The order is already finished! It cannot be changed.</translation>
    </message>
    <message>
        <source>Opravdu ukončit objednávku? Nevratné.</source>
        <translation>Do you really want to finish the order? This cannot be undone.</translation>
    </message>
    <message>
        <source>Chcete ukončiť i Požiadavku č.</source>
        <translation>Do you want to finish the request too? No.</translation>
    </message>
    <message>
        <source>Objednávka již byla poslána ke schválení.</source>
        <translation>The order has already been sent for approval.</translation>
    </message>
    <message>
        <source>Tuto objednávku jste nevystavil. Nelze poslat ke schválení!</source>
        <translation>You did not issue this order. It cannot be sent for approval!</translation>
    </message>
    <message>
        <source>Nesmí být vyplněno &quot;Odesláno&quot; a &quot;Datum odeslání&quot; před schválením!</source>
        <translation>&quot;Sent&quot; and &quot;Date sent&quot; must not be filled in before approval!</translation>
    </message>
    <message>
        <source>Není vyplněno datum pro schválení. Nelze poslat ke schválení!</source>
        <translation>The approval date is not filled in. It cannot be sent for approval!</translation>
    </message>
    <message>
        <source>Pozor, není vyplněno Středisko!</source>
        <translation>Warning, the cost centre is not filled in!</translation>
    </message>
    <message>
        <source>Pozor, není vyplněn Termín dodání (Termín pro řádky obj.)!!!</source>
        <translation>Warning, the delivery date (date for the order rows) is not filled in!!!</translation>
    </message>
    <message>
        <source>Pozor, není vyplněn účet!</source>
        <translation>Warning, the account is not filled in!</translation>
    </message>
    <message>
        <source>Objednávku nelze poslat ke schválení, překročen limit </source>
        <translation>The order cannot be sent for approval, the limit is exceeded </translation>
    </message>
    <message>
        <source>Opravdu poslat ke schválení?</source>
        <translation>Do you really want to send it for approval?</translation>
    </message>
    <message>
        <source>Řada nenalezena! Nelze poslat ke schválení.</source>
        <translation>Series not found! It cannot be sent for approval.</translation>
    </message>
    <message>
        <source>Postup schvalování řady je bez uživatelů! Nelze poslat ke schválení.</source>
        <translation>The series&apos; approval procedure has no users! It cannot be sent for approval.</translation>
    </message>
    <message>
        <source>Žádné objednávky ke schválení.</source>
        <translation>No orders to approve.</translation>
    </message>
    <message>
        <source>Posláno v pořádku.</source>
        <translation>Sent successfully.</translation>
    </message>
    <message>
        <source>Objednávka ke schválení č. </source>
        <translation>Order to approve No. </translation>
    </message>
    <message>
        <source>Opravdu schválit?</source>
        <translation>Do you really want to approve?</translation>
    </message>
    <message>
        <source>Do kdy schválit</source>
        <translation>Approve by</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pořadí rozhodnutí</source>
        <translation>Decision order</translation>
    </message>
    <message>
        <source>Schváleno?</source>
        <translation>Approved?</translation>
    </message>
    <message>
        <source>Kdy Schváleno</source>
        <translation>When approved</translation>
    </message>
    <message>
        <source>Zamítnuto?</source>
        <translation>Rejected?</translation>
    </message>
    <message>
        <source>Kdy  zamítnutno</source>
        <translation>When rejected</translation>
    </message>
    <message>
        <source>Důvod</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Typ rozhodnutí</source>
        <translation>Decision type</translation>
    </message>
    <message>
        <source>Překročen budget řady na období od </source>
        <translation>The series budget is exceeded for the period from </translation>
    </message>
    <message>
        <source>Budget : </source>
        <translation>Budget : </translation>
    </message>
    <message>
        <source>Suma nab.cen : </source>
        <translation>Sum of offered prices : </translation>
    </message>
    <message>
        <source>Chcete přesto objednávku poslat ke schválení?</source>
        <translation>Do you still want to send the order for approval?</translation>
    </message>
    <message>
        <source>Faktura už je přiřazena k objednávce č.</source>
        <translation>The invoice is already assigned to order no.</translation>
    </message>
    <message>
        <source>Není zadaný druh údržby pro rozpis faktury v glob.param!</source>
        <translation>No maintenance kind for the invoice breakdown is set in the global parameters!</translation>
    </message>
    <message>
        <source>Není zadaný stroj!</source>
        <translation>No machine is entered!</translation>
    </message>
    <message>
        <source>Faktura neexistuje!</source>
        <translation>The invoice does not exist!</translation>
    </message>
    <message>
        <source>Na fakturu už existuje rozpis!</source>
        <translation>A breakdown of the invoice already exists!</translation>
    </message>
    <message>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
    <message>
        <source>Chcete opravdu stornovat aktuální objednávku?</source>
        <translation>Do you really want to cancel the current order?</translation>
    </message>
    <message>
        <source>STORNO</source>
        <translation>STORNO</translation>
    </message>
    <message>
        <source>Jednoduchý rozpis</source>
        <translation>Simple breakdown</translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine choice</translation>
    </message>
    <message>
        <source>Toto Hlášení už je napojeno na Objednávku č. </source>
        <translation>This report is already linked to order no. </translation>
    </message>
    <message>
        <source>Nelze pokračovat!</source>
        <translation>Cannot continue!</translation>
    </message>
</context>
<context>
    <name>TfrmPartHod</name>
    <message>
        <source>ID kritéria</source>
        <translation>Criterion ID</translation>
    </message>
    <message>
        <source>Název kritéria</source>
        <translation>Criterion name</translation>
    </message>
    <message>
        <source>Datum posl.hodnocení</source>
        <translation>Last evaluation date</translation>
    </message>
    <message>
        <source>Posl.známka</source>
        <translation>Last grade</translation>
    </message>
    <message>
        <source>Název posl.známky</source>
        <translation>Last grade name</translation>
    </message>
    <message>
        <source>Popis hodnocení</source>
        <translation>Evaluation description</translation>
    </message>
    <message>
        <source>Hodnotil</source>
        <translation>Evaluated by</translation>
    </message>
    <message>
        <source>Nové datum hodnocení</source>
        <translation>New evaluation date</translation>
    </message>
    <message>
        <source>Nová známka</source>
        <translation>New grade</translation>
    </message>
    <message>
        <source>Název nové známky</source>
        <translation>New grade name</translation>
    </message>
    <message>
        <source>Nový popis hodnocení</source>
        <translation>New evaluation description</translation>
    </message>
    <message>
        <source>Je nové platné?</source>
        <translation>Is the new one valid?</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmPartneri</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmPoptavky</name>
    <message>
        <source>Žádná řada objednávek s daným nákl.střediskem!</source>
        <translation>No order series with the given cost centre!</translation>
    </message>
    <message>
        <source>Nie je možné! Tento partner nie je zadaný v partneroch.</source>
        <translation>Not possible! This partner is not entered among the partners.</translation>
    </message>
    <message>
        <source>Označiť tohto partnera ako vybraného na vytvorenie objednávky?</source>
        <translation>Mark this partner as chosen for creating the order?</translation>
    </message>
    <message>
        <source>sa zapíše ako partner do hlavičky dopytu.</source>
        <translation>is written as the partner into the enquiry&apos;s header.</translation>
    </message>
    <message>
        <source>Nelze! Poptávka je ukončena.</source>
        <translation>Not possible! The enquiry is finished.</translation>
    </message>
    <message>
        <source>Vyberte partnera dvojklikom na jeho zoznam.</source>
        <translation>Choose the partner by a double click on its list.</translation>
    </message>
    <message>
        <source>Není zadané středisko!</source>
        <translation>No cost centre is entered!</translation>
    </message>
    <message>
        <source>Poptávka nebyla nalezena.</source>
        <translation>The enquiry was not found.</translation>
    </message>
    <message>
        <source>Partner nebyl nalezen.</source>
        <translation>The partner was not found.</translation>
    </message>
    <message>
        <source>Duplicitní poptávka Partner - Požadavek!</source>
        <translation>Duplicate enquiry Partner - Request!</translation>
    </message>
</context>
<context>
    <name>TfrmPozadavky</name>
    <message>
        <source>Žádná řada objednávek!</source>
        <translation>No order series!</translation>
    </message>
    <message>
        <source>Kód materiálu není v číselníku.</source>
        <translation>The material code is not in the catalogue.</translation>
    </message>
    <message>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
    <message>
        <source>Chcete opravdu nastavit stav &quot;%1&quot; ?</source>
        <translation>Do you really want to set the state &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit stav &quot;%1&quot; ?</source>
        <translation>Do you really want to cancel the state &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>(dojde k nastavení i u všech řádků)</source>
        <translation>(it is set on all rows too)</translation>
    </message>
    <message>
        <source>(dojde ke zrušení i u všech řádků)</source>
        <translation>(it is cancelled on all rows too)</translation>
    </message>
    <message>
        <source>Nastaven předpokládaný termín splnění požadavku na</source>
        <translation>The expected date of the request was set to</translation>
    </message>
    <message>
        <source>(došlo k nastavení i u všech řádků)</source>
        <translation>(it was set on all rows too)</translation>
    </message>
    <message>
        <source>Byl vymazán předpokládaný termín splnění požadavku.</source>
        <translation>The expected date of the request was deleted.</translation>
    </message>
    <message>
        <source>(došlo k výmazu i u všech řádků)</source>
        <translation>(it was deleted on all rows too)</translation>
    </message>
    <message>
        <source>MAX je 5 dopytov!</source>
        <translation>MAX is 5 enquiries!</translation>
    </message>
    <message>
        <source>Požadavek nebyl nalezen.</source>
        <translation>The request was not found.</translation>
    </message>
    <message>
        <source>Na tento požadavek je již vystavena objednávka č.</source>
        <translation>An order has already been issued for this request, no.</translation>
    </message>
    <message>
        <source>Partner nebyl nalezen.</source>
        <translation>The partner was not found.</translation>
    </message>
</context>
<context>
    <name>TfrmPrevodMeny</name>
    <message>
        <source>Přepočtená částka je mimo rozsah.</source>
        <translation>The converted amount is out of range.</translation>
    </message>
    <message>
        <source>Převod do platné měny nelze provést!</source>
        <translation>Cannot convert into the currency in force!</translation>
    </message>
    <message>
        <source>Chcete opravdu přepočítat všechny ceny v Velmarisu?</source>
        <translation>Do you really want to recalculate all prices in Velmaris?</translation>
    </message>
    <message>
        <source>Stávající měna: </source>
        <translation>Current currency: </translation>
    </message>
    <message>
        <source>Nová měna: </source>
        <translation>New currency: </translation>
    </message>
    <message>
        <source>Konverzní kurz: </source>
        <translation>Conversion rate: </translation>
    </message>
    <message>
        <source>Opravdu spustit?</source>
        <translation>Really start?</translation>
    </message>
    <message>
        <source>Neplatný kurz!!!</source>
        <translation>Invalid rate!!!</translation>
    </message>
    <message>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <source>ERROR!!! Transaction Rollback.</source>
        <translation>ERROR!!! Transaction Rollback.</translation>
    </message>
    <message>
        <source>Převod proběhl OK!</source>
        <translation>Conversion finished OK!</translation>
    </message>
    <message>
        <source>Aktuální měna v Param změněna na: </source>
        <translation>Current currency in Param changed to: </translation>
    </message>
</context>
<context>
    <name>TfrmPrgServis</name>
    <message>
        <source>Nesprávné programátorské heslo. Kontaktujte servis.</source>
        <translation>Incorrect programming password. Contact service.</translation>
    </message>
</context>
<context>
    <name>TfrmRizika</name>
    <message>
        <source>Rizika při poruše</source>
        <translation>Risks on failure</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TfrmRizikaUkony</name>
    <message>
        <source>Rizika - úkony</source>
        <translation>Risks - tasks</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TfrmStroje</name>
    <message>
        <source>Stroj nelze přesunout pod sebe ani pod stroj své větve.</source>
        <translation>A machine cannot be moved under itself or under a machine of its own branch.</translation>
    </message>
    <message>
        <source>Karta nástroje</source>
        <translation>Tool card</translation>
    </message>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Chcete založit implicitní kód druhu údržby : </source>
        <translation>Do you wish to set implicit code of maintenance kind: </translation>
    </message>
    <message>
        <source>POZOR! Tento druh údržby diagnostiky již na kartě tohoto stroje existuje</source>
        <translation>ATTENTION! This diagnostic maintenance kind already exists on this machine card</translation>
    </message>
    <message>
        <source>Změna PC z </source>
        <translation>SN change from </translation>
    </message>
    <message>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat tuto stupňovitou diagnostiku z karty stroje?</source>
        <translation>Do you really wish to delete this gradual diagnostics from machine card?</translation>
    </message>
    <message>
        <source> - nový konečný StavDg = </source>
        <translation> - new final counter state = </translation>
    </message>
    <message>
        <source>Není zadán typ odečtu!(doplňte na kartě)</source>
        <translation>Reading type not entered!(complete the card)</translation>
    </message>
    <message>
        <source>Odečet nelze zapsat!</source>
        <translation>Reading cannot be entered!</translation>
    </message>
    <message>
        <source>V hlášení jsou zapsaná a nevyřízená hlášení k tomuto nástroji.</source>
        <translation>In reports you find entered but unsolved reports to this tool.</translation>
    </message>
    <message>
        <source>Chcete přesto pokračovat v zápisu pohybu?</source>
        <translation>Do you still wish to continue with movement entering?</translation>
    </message>
</context>
<context>
    <name>TfrmStupneUdrzby</name>
    <message>
        <source>Druh údržby :</source>
        <translation>Maintenance kind :</translation>
    </message>
    <message>
        <source>POZOR, aktuální velikost popisu údržby [%1] = %2 B je větší než max.akceptovatelná (100.000 B) pro tisk!</source>
        <translation>WARNING, the current size of the maintenance description [%1] = %2 B is larger than the maximum a print accepts (100,000 B)!</translation>
    </message>
    <message>
        <source>už je spojený s druhem</source>
        <translation>is already linked with the kind</translation>
    </message>
    <message>
        <source>Rozdílná PeriodaDg!</source>
        <translation>Different PeriodaDg!</translation>
    </message>
    <message>
        <source>Rozdílná TolerDg!</source>
        <translation>Different TolerDg!</translation>
    </message>
    <message>
        <source>Hotovo!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Aktuální velikost popisu údržby [%1] = %2 B</source>
        <translation>Current size of the maintenance description [%1] = %2 B</translation>
    </message>
    <message>
        <source>Maximální velikost popisu údržby [%1] = %2 B</source>
        <translation>Largest maintenance description [%1] = %2 B</translation>
    </message>
    <message>
        <source>Hotovo.</source>
        <translation>Done.</translation>
    </message>
</context>
<context>
    <name>TfrmUIS</name>
    <message>
        <source>Číslo uživatele</source>
        <translation>User number</translation>
    </message>
    <message>
        <source>Přihlašovací uživatelské jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Doména</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Pracovník</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>pouze právo na čtení souborů</source>
        <translation>read-only access to files</translation>
    </message>
    <message>
        <source>právo na vracení hlášení</source>
        <translation>may return failure reports</translation>
    </message>
</context>
<context>
    <name>TfrmVyberNS</name>
    <message>
        <source>Výběr Nákladového střediska</source>
        <translation>Choice of cost centre</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmVyberNastroj</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Jiné evid.č.</source>
        <translation>Other reg. no.</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Nástroj?</source>
        <translation>Tool?</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Mimo provoz</source>
        <translation>Out of operation</translation>
    </message>
    <message>
        <source>Na tento stroj nelze provést zápis!</source>
        <translation>Nothing can be recorded on this machine!</translation>
    </message>
</context>
<context>
    <name>TfrmVyberRadyObj</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Uživatel nenalezen!</source>
        <translation>User not found!</translation>
    </message>
</context>
<context>
    <name>TfrmZakazky</name>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Popis souboru</source>
        <translation>File description</translation>
    </message>
    <message>
        <source>Č.výkresu</source>
        <translation>Drawing no.</translation>
    </message>
</context>
<context>
    <name>TfrmZaloha</name>
    <message>
        <source>Záloha ze dne </source>
        <translation>Backup date </translation>
    </message>
    <message>
        <source> nenalezena!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Požádejte správce sítě o zkontrolování nastavení zálohy (ZeRera.exe)</source>
        <translation>Ask network administrator to check back-up setting (ZeRera.exe)</translation>
    </message>
</context>
<context>
    <name>TfrmZnamkyDod</name>
    <message>
        <source>Číselník Známky</source>
        <translation>Grade list</translation>
    </message>
    <message>
        <source>Známka</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Podmínka</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>TfrmZpravy</name>
    <message>
        <source>Zpráva již neexistuje.</source>
        <translation>The message no longer exists.</translation>
    </message>
    <message>
        <source>Zpráva vám není určena.</source>
        <translation>The message is not addressed to you.</translation>
    </message>
    <message>
        <source>Zadejte alespoň jednoho příjemce.</source>
        <translation>Enter at least one recipient.</translation>
    </message>
    <message>
        <source>Předmět smí mít nejvýše %1 znaků.</source>
        <translation>The subject may have at most %1 characters.</translation>
    </message>
    <message>
        <source>Zprávě lze přiložit nejvýše %1 souborů.</source>
        <translation>At most %1 files can be attached to a message.</translation>
    </message>
    <message>
        <source>Název přílohy musí mít 1 až %1 znaků: %2</source>
        <translation>An attachment name must have 1 to %1 characters: %2</translation>
    </message>
    <message>
        <source>Příloha %1 je větší než %2 MiB.</source>
        <translation>The attachment %1 is larger than %2 MiB.</translation>
    </message>
    <message>
        <source>Zprávu se nepodařilo uložit.</source>
        <translation>The message could not be stored.</translation>
    </message>
    <message>
        <source>Název skupiny musí mít 1 až %1 znaků.</source>
        <translation>A group name must have 1 to %1 characters.</translation>
    </message>
</context>
<context>
    <name>ToolConnection</name>
    <message>
        <source>Vyplňte požadované údaje!</source>
        <translation>Fill in the required data!</translation>
    </message>
    <message>
        <source>Nástroj a Stroj mají stejné evid.č. NELZE!</source>
        <translation>The tool and the machine have the same number. NOT POSSIBLE!</translation>
    </message>
    <message>
        <source>Žádný stav „Vyroba“ v číselníku druhů pohybů nástroje</source>
        <translation>No state „Vyroba“ in the code list of tool movement kinds</translation>
    </message>
    <message>
        <source>Chcete opravdu připojit nástroj </source>
        <translation>Do you really want to connect the tool </translation>
    </message>
    <message>
        <source> ke stroji </source>
        <translation> to the machine </translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Nástroj nenalezen! </source>
        <translation>Tool not found! </translation>
    </message>
    <message>
        <source>Aktuální Stav nástroje </source>
        <translation>The current state of the tool </translation>
    </message>
    <message>
        <source> je shodný se zapisovaným pohybem.</source>
        <translation> is the same as the movement to be written.</translation>
    </message>
    <message>
        <source>Pohyb nelze zapsat!</source>
        <translation>The movement cannot be written!</translation>
    </message>
</context>
<context>
    <name>ToolScanTarget</name>
    <message>
        <source>Tento stroj je v QVX evidován jako nástroj</source>
        <translation>This machine is registered in QVX as a tool</translation>
    </message>
    <message>
        <source>Tento nástroj je již připojen ke stroji</source>
        <translation>This tool is already connected to the machine</translation>
    </message>
    <message>
        <source>Tento nástroj není v QVX evidován jako nástroj</source>
        <translation>This tool is not registered in QVX as a tool</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Server s novými verzemi není nastaven.</source>
        <translation>The update server is not set.</translation>
    </message>
</context>
<context>
    <name>XlsxSheet</name>
    <message>
        <source>Sešit nelze načíst: jeho část %1 má po rozbalení více než %2 MiB.</source>
        <translation>The workbook cannot be read: its part %1 unpacks to more than %2 MiB.</translation>
    </message>
    <message>
        <source>Sešit nelze načíst: po rozbalení má více než %1 MiB.</source>
        <translation>The workbook cannot be read: it unpacks to more than %1 MiB.</translation>
    </message>
</context>
<context>
    <name>ZbarScanner</name>
    <message>
        <source>Nenalezen soubor </source>
        <translation>File not found </translation>
    </message>
</context>
<context>
    <name>admin::benchmark::TfrmBenchmark</name>
    <message>
        <source>BENCHMARK</source>
        <translation>BENCHMARK</translation>
    </message>
    <message>
        <source>Spustit</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Spustit síťový test pro všechny PC s tímto otevřeným formulářem v </source>
        <translation>Run the network test for all PCs with this form open at </translation>
    </message>
    <message>
        <source>Aktivovat</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
    <message>
        <source>PING Test (Average Latency)</source>
        <translation>PING Test (Average Latency)</translation>
    </message>
    <message>
        <source>Chcete opravdu provést?</source>
        <translation>Do you really want to run it?</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmDomena</name>
    <message>
        <source>Načíst</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Přidat přihlášeného</source>
        <translation>Add logged-in user</translation>
    </message>
    <message>
        <source>Povolit přihlašování a přidávání uživatelů  podle aktuálně přihlášeného uživatele do windows (vzorového uživatele pro kopírování práv zvolte přes popupmenu na seznamu uživatelů)</source>
        <translation>Allow logging in and adding users by the user currently logged in to Windows (choose the template user for copying rights from the popup menu of the user list)</translation>
    </message>
    <message>
        <source>Načíst detaily o uživatelích</source>
        <translation>Load user details</translation>
    </message>
    <message>
        <source>Účet zakázán</source>
        <translation>Account disabled</translation>
    </message>
    <message>
        <source>Uživatelé domény</source>
        <translation>Domain users</translation>
    </message>
    <message>
        <source>Načte seznam uživatelů ze zvolené domény</source>
        <translation>Loads the list of users of the chosen domain</translation>
    </message>
    <message>
        <source>Přidat aktuálního uživatele domény do Velmarisu</source>
        <translation>Add the current user of the domain to Velmaris</translation>
    </message>
    <message>
        <source>Přidat uživatele právě přihlášeného do windows do Velmarisu</source>
        <translation>Add the user logged in to Windows to Velmaris</translation>
    </message>
    <message>
        <source>Vyhledávání</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Načíst detailní informace o uživatelích - při velkém počtu uživatelů časově náročná akce</source>
        <translation>Load detailed information about the users - takes long with many users</translation>
    </message>
    <message>
        <source>Uživatelské jméno</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zakázáno</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Doména</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source> Detail uživatele </source>
        <translation> User detail </translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmLDAP</name>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Používat LDAP</source>
        <translation>Use LDAP</translation>
    </message>
    <message>
        <source>Vyzkoušet</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LDAP</source>
        <translation>LDAP</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Základní DN</source>
        <translation>BaseDN</translation>
    </message>
    <message>
        <source>Jméno pro připojení</source>
        <translation>BindUsername</translation>
    </message>
    <message>
        <source>Heslo pro připojení</source>
        <translation>BindPassword</translation>
    </message>
    <message>
        <source>Atribut pro hledání</source>
        <translation>SearchAtrribute</translation>
    </message>
    <message>
        <source>Připojeno</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Připojení se nezdařilo</source>
        <translation>Failed to Connect</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmLogin</name>
    <message>
        <source>Předdefinované filtry</source>
        <translation>Predefined filters</translation>
    </message>
    <message>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Přehled přihlášení</source>
        <translation>Login overview</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Doba (min)</source>
        <translation>Duration (min)</translation>
    </message>
    <message>
        <source>Zápis hlášení</source>
        <translation>Report written</translation>
    </message>
    <message>
        <source>Zápis údržby</source>
        <translation>Maintenance written</translation>
    </message>
    <message>
        <source>Spuštění celk.plánu</source>
        <translation>Total plan started</translation>
    </message>
    <message>
        <source>Pozn</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmPrevodMeny</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Převod základní měny Velmarisu</source>
        <translation>Conversion of basic currency of Velmaris</translation>
    </message>
    <message>
        <source>Stávající měna:</source>
        <translation>Current currency:</translation>
    </message>
    <message>
        <source>Nová měna:</source>
        <translation>New currency:</translation>
    </message>
    <message>
        <source>Konverzní kurz:</source>
        <translation>Conversion rate:</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmPrgServis</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Zadejte programátorské heslo :</source>
        <translation>Enter programmer password :</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmZaloha</name>
    <message>
        <source>nezálohováno!</source>
        <translation>no backup!</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Kontrolovat zálohování při spuštění programu</source>
        <translation>Check the backup when the program starts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kontrola zálohování</source>
        <translation>Backup check</translation>
    </message>
    <message>
        <source>Cesta k adresáři zálohy</source>
        <translation>Path to the backup folder</translation>
    </message>
    <message>
        <source>záloha prováděná ve dnech</source>
        <translation>backup made on days</translation>
    </message>
    <message>
        <source>Po</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Út</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>St</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Čt</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Pá</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Soubory zálohy</source>
        <translation>Backup files</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>admin::users::RequiredFields</name>
    <message>
        <source>Není vyplněn povinný údaj &quot;%1&quot;!</source>
        <translation>The required field &quot;%1&quot; is not filled in!</translation>
    </message>
</context>
<context>
    <name>admin::users::RowFindDialog</name>
    <message>
        <source>Hledat</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Od prvního řádku</source>
        <translation>From the first row</translation>
    </message>
    <message>
        <source>Od posledního řádku</source>
        <translation>From the last row</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>admin::users::RowFinder</name>
    <message>
        <source>Hledat</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Hledaný text &quot;%1&quot; nebyl nalezen.</source>
        <translation>Text &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmEvidMenuRights</name>
    <message>
        <source>Evidence MenuRights</source>
        <translation>MenuRights register</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Evidence práv k menu</source>
        <translation>Evidence MenuRights</translation>
    </message>
    <message>
        <source>Dvojklik = změna přístupu k položce menu</source>
        <translation>Double click = change access to the menu item</translation>
    </message>
    <message>
        <source>Položka</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Povoleno</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <source>přiřadit práva podle vzoru uživatele</source>
        <translation>assign rights by template user</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Vyberte uživatele!</source>
        <comment>IDS_37</comment>
        <translation>Select user!</translation>
    </message>
    <message>
        <source>Chcete opravdu přiřadit práva podle uživatele: </source>
        <comment>IDS_38</comment>
        <translation>Do you really wish to assign rights by user: </translation>
    </message>
    <message>
        <source>pro vybrané uživatele (</source>
        <comment>IDS_39</comment>
        <translation>for the selected users (</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmFiltrHlas</name>
    <message>
        <source>na Vyřízení</source>
        <translation>to Resolve</translation>
    </message>
    <message>
        <source>Právo na vyřízení hlášení - jen hl. z filtru lze Vyřídit</source>
        <translation>Right to resolve reports - only reports of the filter can be resolved</translation>
    </message>
    <message>
        <source>na Převzetí</source>
        <translation>to Take over</translation>
    </message>
    <message>
        <source>Právo na převzetí (úplné ukončení) hlášení (2)</source>
        <translation>Right to take over (fully close) reports (2)</translation>
    </message>
    <message>
        <source>na Upozornění</source>
        <translation>to Warning</translation>
    </message>
    <message>
        <source>Právo na upozornění na hlášení (3)</source>
        <translation>Right to warnings about reports (3)</translation>
    </message>
    <message>
        <source>na Typ hlášení</source>
        <translation>to Report type</translation>
    </message>
    <message>
        <source>Právo, jaký typ hlášení smí zadat (4)</source>
        <translation>Right to the report types the user may enter (4)</translation>
    </message>
    <message>
        <source>na Typ řešení</source>
        <translation>to Resolution type</translation>
    </message>
    <message>
        <source>Právo, jaký typ hřešení smí zadat (5)</source>
        <translation>Right to the resolution types the user may enter (5)</translation>
    </message>
    <message>
        <source>na Nové hlášení</source>
        <translation>to New report</translation>
    </message>
    <message>
        <source>Vyberte uživatele!</source>
        <comment>IDS_1</comment>
        <translation>Select user!</translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat filtr?</source>
        <comment>IDS_0</comment>
        <translation>Do you really wish to delete filter?</translation>
    </message>
    <message>
        <source>Číslo uživatele</source>
        <translation>User number</translation>
    </message>
    <message>
        <source>Přihl.jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Typ uživatele</source>
        <translation>User type</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Skupina název</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Práva pro práci s Hlášeními</source>
        <translation>Rights to work with failure reports</translation>
    </message>
    <message>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>Seznam uživatelů</source>
        <translation>User list</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Označit všechny uživatele skupiny : </source>
        <translation>Select all users of the group : </translation>
    </message>
    <message>
        <source>Uživatelský filtr práv</source>
        <translation>User rights filter</translation>
    </message>
    <message>
        <source>Výběr filtru</source>
        <translation>Choose filter</translation>
    </message>
    <message>
        <source>Výmaz filtru</source>
        <translation>Delete filter</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmMainMenu</name>
    <message>
        <source>MainMenu Rights</source>
        <translation>MainMenu Rights</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmManazFiltr</name>
    <message>
        <source>Manažer uživatelských filtrů</source>
        <translation>User filter manager</translation>
    </message>
    <message>
        <source>Všechny filtry v databázi</source>
        <translation>All filters in the database</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zámek?</source>
        <translation>Lock?</translation>
    </message>
    <message>
        <source>JePokročilý</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Kopírovat aktuální filtr do ostatních se stejným číslem filtru</source>
        <translation>Copy the current filter to the others with the same filter number</translation>
    </message>
    <message>
        <source>Odstranit vybrané</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Seznam uživatelů</source>
        <translation>User list</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Přidat uživatele</source>
        <translation>Add users</translation>
    </message>
    <message>
        <source>Odebrat vybrané uživatele z vybraných filtrů</source>
        <translation>Remove selected users from selected filters</translation>
    </message>
    <message>
        <source>Opravdu odstranit vybrané filtry u uživatele </source>
        <translation>Really remove selected filters of user </translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat vybrané filtry?</source>
        <translation>Do you really wish to delete chosen filters?</translation>
    </message>
    <message>
        <source>Vyberte uživatele!</source>
        <translation>Select user!</translation>
    </message>
    <message>
        <source>Chcete opravdu přiřadit práva podle uživatele: </source>
        <translation>Do you really wish to assign rights according to user: </translation>
    </message>
    <message>
        <source>pro vybrané uživatele (</source>
        <translation>for selected users (</translation>
    </message>
    <message>
        <source>)  v Seznamu uživatelů?</source>
        <translation>)  on User list?</translation>
    </message>
    <message>
        <source>Uživatelské filtry</source>
        <translation>User filters</translation>
    </message>
    <message>
        <source>Definice</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Tisky</source>
        <translation>Prints</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmObjectRights</name>
    <message>
        <source>Práva přístupu ke skladům</source>
        <translation>Access rights to stores</translation>
    </message>
    <message>
        <source>Práva přístupu k pracovníkům</source>
        <translation>Access rights to workers</translation>
    </message>
    <message>
        <source>Objekty uživatele</source>
        <translation>User&apos;s objects</translation>
    </message>
    <message>
        <source>Zobrazit sklady s právem pro aktuálního uživatele</source>
        <translation>Show the stores the current user has a right to</translation>
    </message>
    <message>
        <source>Zobrazit pracovníky s právem pro aktuálního uživatele</source>
        <translation>Show the workers the current user has a right to</translation>
    </message>
    <message>
        <source>použít práva k pracovníkům (pokud ne, všichni uživatelé vidí všechny pracovníky)</source>
        <translation>use rights to workers (if not, all users see all workers)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sklady</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Os.č.</source>
        <translation>Pers.no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <source>Uživatelé s právem přístupu</source>
        <translation>Users with access right</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Přidat uživatele</source>
        <translation>Add user</translation>
    </message>
    <message>
        <source>Odebrat uživatele</source>
        <translation>Remove user</translation>
    </message>
    <message>
        <source>Seznam uživatelů</source>
        <translation>User list</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Označit všechny uživatele skupiny : </source>
        <translation>Select all users of the group : </translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmOperatori</name>
    <message>
        <source>Operátoři</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nastavit/změnit Heslo</source>
        <translation>Set/change password</translation>
    </message>
    <message>
        <source>Zadejte původní heslo</source>
        <translation>Enter the original password</translation>
    </message>
    <message>
        <source>Původní HESLO : </source>
        <translation>Original PASSWORD : </translation>
    </message>
    <message>
        <source>Nesprávné heslo! Nelze změnit.</source>
        <translation>Incorrect password! Cannot be changed.</translation>
    </message>
    <message>
        <source>Zadejte nové heslo</source>
        <translation>Enter a new password</translation>
    </message>
    <message>
        <source>Nové HESLO : </source>
        <translation>New PASSWORD : </translation>
    </message>
    <message>
        <source>Heslo změněno!</source>
        <translation>Password changed!</translation>
    </message>
    <message>
        <source>Zadejte heslo</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>HESLO : </source>
        <translation>PASSWORD : </translation>
    </message>
    <message>
        <source>Heslo nastaveno!</source>
        <translation>Password set!</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmParam</name>
    <message>
        <source>Probíhá inventura. Nelze!</source>
        <translation>A stock-taking is in progress. Not possible!</translation>
    </message>
    <message>
        <source>Odstartovat účetní sklad od aktuálního stavu skladu jako začátku období %1 (dle today)?</source>
        <translation>Start accounting stock from the current stock levels as the beginning of period %1 (as of today)?</translation>
    </message>
    <message>
        <source>Nelze spustit, uživatel (%1) právě pořizuje skl.doklad!</source>
        <translation>Cannot start, user (%1) is entering a stock document right now!</translation>
    </message>
    <message>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <source>Chyba uzávěrky!</source>
        <translation>Closing error!</translation>
    </message>
    <message>
        <source>Nastaveno aktuální účetní období na %1</source>
        <translation>Current accounting period set to %1</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Nastavit zpět defaultní barvy</source>
        <translation>Reset default colours</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>P.O.Box</source>
        <translation>P.O.Box</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Město</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Kód země</source>
        <translation>Country code</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Měna</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Implicitní DPH</source>
        <translation>Default VAT</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Přizpůsobit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Uložit jako ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Umožnit ukládání nadlimitní Foto ke stroji </source>
        <translation>Allow storing oversized photos with a machine </translation>
    </message>
    <message>
        <source>Zkratka stroje = 7 znaků z Evidenčního čísla</source>
        <translation>Machine short name = 7 characters of the registration number</translation>
    </message>
    <message>
        <source>Náklady</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Upozornění na plánované údržby (dní před plánovaným datem)</source>
        <translation>Notice of planned maintenance (days before the planned date)</translation>
    </message>
    <message>
        <source>EWO formulář </source>
        <translation>EWO form </translation>
    </message>
    <message>
        <source>Do počátku prostoje automaticky dát &apos;OdstavenOd&apos; z hlášení</source>
        <translation>Fill the downtime start with &apos;OdstavenOd&apos; of the failure report</translation>
    </message>
    <message>
        <source>Kontrola disponibilního času pracovníků</source>
        <translation>Check the workers&apos; available time</translation>
    </message>
    <message>
        <source>Kontrola paralelního času pracovníků</source>
        <translation>Check the workers&apos; parallel time</translation>
    </message>
    <message>
        <source>Kopírovat text z hlášení do poznámky při zápisu údržby</source>
        <translation>Copy the failure report&apos;s text into the note of the maintenance entry</translation>
    </message>
    <message>
        <source>Přenášet text z Message v plánu do poznámky v popisu údržby?</source>
        <translation>Carry the plan&apos;s Message text into the maintenance note?</translation>
    </message>
    <message>
        <source>Dotaz před zápisem údržby na přiřazení akt.datumu k preventivní údržbě</source>
        <translation>Ask before a maintenance entry whether to assign today&apos;s date to preventive maintenance</translation>
    </message>
    <message>
        <source>Kontrola vyplnění prostoje</source>
        <translation>Check that the downtime is filled in</translation>
    </message>
    <message>
        <source>Do provedených údržeb doplňovat materiál jen vystavováním žádanek v jediné řadě</source>
        <translation>Add material to performed maintenance only by issuing requisitions in a single series</translation>
    </message>
    <message>
        <source>Do provedených údržeb nedoplňovat čas z plánu</source>
        <translation>Do not fill performed maintenance with the time from the plan</translation>
    </message>
    <message>
        <source>Hierarchické TypOpr1-6</source>
        <translation>Hierarchical TypOpr1-6</translation>
    </message>
    <message>
        <source>TypOpr1-3 vazby</source>
        <translation>TypOpr1-3 links</translation>
    </message>
    <message>
        <source>Povinně vyplnit ůkony při zápisu údržby</source>
        <translation>Tasks required in the maintenance entry</translation>
    </message>
    <message>
        <source>Automatické vyřízení hlášení</source>
        <translation>Automatic settling of failure reports</translation>
    </message>
    <message>
        <source>zámek</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>Nezamykat</source>
        <translation>Do not lock</translation>
    </message>
    <message>
        <source>Zamykat automaticky údržby po zápisu</source>
        <translation>Lock maintenance automatically after the entry</translation>
    </message>
    <message>
        <source>Ptát se na zamknutí údržby při každém zápisu</source>
        <translation>Ask about locking at every maintenance entry</translation>
    </message>
    <message>
        <source>Zkrácený zápis</source>
        <translation>Short entry</translation>
    </message>
    <message>
        <source>začátek údržby = datum 1.reakce z  hlášení</source>
        <translation>maintenance start = date of the first reaction of the failure report</translation>
    </message>
    <message>
        <source>začátek údržby = datum zápisu hlášení</source>
        <translation>maintenance start = date the failure report was entered</translation>
    </message>
    <message>
        <source>konec údržby = systémový čas zápisu údržby </source>
        <translation>maintenance end = system time of the maintenance entry </translation>
    </message>
    <message>
        <source>počet dalších pracovníků = 3</source>
        <translation>number of further workers = 3</translation>
    </message>
    <message>
        <source>tlačítko pro uložení údržby bez vyřízení hlášení</source>
        <translation>button to save the maintenance without settling the failure report</translation>
    </message>
    <message>
        <source>vždy zapsat prostoj</source>
        <translation>always enter the downtime</translation>
    </message>
    <message>
        <source>Oprava z hlášení</source>
        <translation>Repair from a failure report</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>automatická vícedenní</source>
        <translation>automatic multi-day</translation>
    </message>
    <message>
        <source>odškrtnutím v opravě &quot;Nedokončená&quot; se ukončí zápis opravy a vyřídí se navázané hlášení </source>
        <translation>unticking &quot;Unfinished&quot; in a repair ends the repair entry and settles the linked failure report </translation>
    </message>
    <message>
        <source>Pevné předčíslí zakázek údržby</source>
        <translation>Fixed prefix of maintenance jobs</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plánovat na dnů</source>
        <translation>Plan for days</translation>
    </message>
    <message>
        <source>Plánování dle CIP</source>
        <translation>Planning by CIP</translation>
    </message>
    <message>
        <source>Plán odstávek linek</source>
        <translation>Line shutdown plan</translation>
    </message>
    <message>
        <source>Automaticky spouštět plán v</source>
        <translation>Run the plan automatically at</translation>
    </message>
    <message>
        <source>v</source>
        <translation>at</translation>
    </message>
    <message>
        <source>uživatelem</source>
        <translation>as user</translation>
    </message>
    <message>
        <source>JePropad</source>
        <translation>JePropad</translation>
    </message>
    <message>
        <source>Použít v plánu speciální Toleranci pro zápisy</source>
        <translation>Use a special tolerance for entries in the plan</translation>
    </message>
    <message>
        <source>Typ hlášení pro prevenci</source>
        <translation>Failure-report type for prevention</translation>
    </message>
    <message>
        <source>Kalendář plánu</source>
        <translation>Plan calendar</translation>
    </message>
    <message>
        <source>zobrazit Název místo Evid.č.</source>
        <translation>show the name instead of the reg. no.</translation>
    </message>
    <message>
        <source>počet údržeb / den</source>
        <translation>maintenances / day</translation>
    </message>
    <message>
        <source>barva v kalendáři</source>
        <translation>colour in the calendar</translation>
    </message>
    <message>
        <source>Plán seznam</source>
        <translation>Plan list</translation>
    </message>
    <message>
        <source>Označovat vytisknuté prac.příkazy</source>
        <translation>Mark printed work orders</translation>
    </message>
    <message>
        <source>barva pro prošlé údržby</source>
        <translation>colour of overdue maintenance</translation>
    </message>
    <message>
        <source>Desetinná místa</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Výchozí</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>barva pro údržby v toleranci</source>
        <translation>colour of maintenance within tolerance</translation>
    </message>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>barva pro připravované údržby</source>
        <translation>colour of upcoming maintenance</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Začít vystavovat automatickou výdejku při zápisu údržby</source>
        <translation>Start issuing an automatic issue slip with the maintenance entry</translation>
    </message>
    <message>
        <source> (zaškrtnout po naplnění číselníku a prvotním příjmu na jednotlivé místní sklady)</source>
        <translation> (tick after filling the catalogue and the first receipt into the local stores)</translation>
    </message>
    <message>
        <source>vyskladnit k aktuálnímu datu, nebrat v potaz datum údržby </source>
        <translation>issue as of today, regardless of the maintenance date </translation>
    </message>
    <message>
        <source>Pořadové číslo dokladů </source>
        <translation>Document sequence number </translation>
    </message>
    <message>
        <source>Povolit existenci mínusových stavů na skladu</source>
        <translation>Allow negative stock levels</translation>
    </message>
    <message>
        <source>Výdejka z číselníku materiálu (1 místní sklad)</source>
        <translation>Issue slip from the material catalogue (1 local store)</translation>
    </message>
    <message>
        <source>Implicitní druh pohybu pro automatický výdej při zápisu údržby</source>
        <translation>Default movement kind of the automatic issue with the maintenance entry</translation>
    </message>
    <message>
        <source>Číslo dávky exportu</source>
        <translation>Export batch number</translation>
    </message>
    <message>
        <source>Posuv čísla skladového dokladu</source>
        <translation>Stock document number offset</translation>
    </message>
    <message>
        <source>Tisk etiket při fixaci příjemky</source>
        <translation>Print labels when a receipt is fixed</translation>
    </message>
    <message>
        <source>Rozpočet ostatních nákladů do řádků příjemky</source>
        <translation>Spread other costs over the receipt lines</translation>
    </message>
    <message>
        <source>Druh pohybu manko</source>
        <translation>Movement kind for shortage</translation>
    </message>
    <message>
        <source>přebytek</source>
        <translation>surplus</translation>
    </message>
    <message>
        <source>Automaticky spouštět Inv.soupis v </source>
        <translation>Run the inventory list automatically at </translation>
    </message>
    <message>
        <source>Hybridní sklad SAP</source>
        <translation>Hybrid SAP store</translation>
    </message>
    <message>
        <source>adresář pro import a export</source>
        <translation>folder for import and export</translation>
    </message>
    <message>
        <source>RAVELLA auto.import skladu z NahradniDily.txt</source>
        <translation>RAVELLA automatic stock import from NahradniDily.txt</translation>
    </message>
    <message>
        <source>uživatel</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Notifikace podlimitního množství</source>
        <translation>Below-minimum notification</translation>
    </message>
    <message>
        <source>neposílat</source>
        <translation>do not send</translation>
    </message>
    <message>
        <source>na mail přihlášeného uživatele</source>
        <translation>to the logged user&apos;s mail</translation>
    </message>
    <message>
        <source>maily </source>
        <translation>mails </translation>
    </message>
    <message>
        <source>Kontrolovat stav materiálu pro plánované údržby?</source>
        <translation>Check the material stock for planned maintenance?</translation>
    </message>
    <message>
        <source>Používat pro materiálové náklady údržeb jen při zápisu údržby uložené ceny materiálu?</source>
        <translation>Use only the material prices stored with the maintenance entry for material costs?</translation>
    </message>
    <message>
        <source>Lokace</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Účetní sklad</source>
        <translation>Accounting stock</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Min.limit</source>
        <translation>Min. limit</translation>
    </message>
    <message>
        <source>Krit.limit</source>
        <translation>Crit. limit</translation>
    </message>
    <message>
        <source>Kritický?</source>
        <translation>Critical?</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hláška Učo při startu</source>
        <translation>Accounting message at start-up</translation>
    </message>
    <message>
        <source>Diagnostiky</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Povolit automatický zápis pohybů (Výroba, Sklad) nástroje z dávky odečtu diagnostik</source>
        <translation>Allow automatic tool movements (production, store) from the diagnostics reading batch</translation>
    </message>
    <message>
        <source>Implicitní Kód druhu pohybu nástroje Sklad -&gt; Výroba</source>
        <translation>Default tool movement code Store -&gt; Production</translation>
    </message>
    <message>
        <source>Implicitní Kód druhu pohybu nástroje Výroba -&gt; Sklad</source>
        <translation>Default tool movement code Production -&gt; Store</translation>
    </message>
    <message>
        <source>Import dávky odečtů diagnostik z DBF souboru dle Pellar</source>
        <translation>Import the diagnostics reading batch from a DBF file (Pellar)</translation>
    </message>
    <message>
        <source>import z QVXDGDAV.TXT</source>
        <translation>import from QVXDGDAV.TXT</translation>
    </message>
    <message>
        <source>odstranit QVXDGDAV.TXT po importu</source>
        <translation>delete QVXDGDAV.TXT after the import</translation>
    </message>
    <message>
        <source>Import dávky odečtů diagnostik z DBF souboru dle Tilbern</source>
        <translation>Import the diagnostics reading batch from a DBF file (Tilbern)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Zpráva o chybách</source>
        <translation>Error report</translation>
    </message>
    <message>
        <source>Druh údržby pro plán nasazování</source>
        <translation>Maintenance kind of the deployment plan</translation>
    </message>
    <message>
        <source>Automaticky přeplánovat stroj po zápisu diagnostiky</source>
        <translation>Replan the machine automatically after a diagnostics entry</translation>
    </message>
    <message>
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message>
        <source>Vystavovat automatickou SAP výdejku při zápisu údržby</source>
        <translation>Issue an automatic SAP issue slip with the maintenance entry</translation>
    </message>
    <message>
        <source>Implicitní druh pohybu</source>
        <translation>Default movement kind</translation>
    </message>
    <message>
        <source>Implicitní nákl.středisko</source>
        <translation>Default cost centre</translation>
    </message>
    <message>
        <source>Implicitní sklad</source>
        <translation>Default store</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Posílat e-maily při poslání ke schválení a po schválení objednávky</source>
        <translation>Send e-mails when an order is sent for approval and after its approval</translation>
    </message>
    <message>
        <source>Pouze schválené objednávky v Externích fakturách</source>
        <translation>Only approved orders in external invoices</translation>
    </message>
    <message>
        <source>Přepočet cizí měny podle standardu EU</source>
        <translation>Convert foreign currency by the EU standard</translation>
    </message>
    <message>
        <source>Druh údržby pro rozpis faktury</source>
        <translation>Maintenance kind of the invoice breakdown</translation>
    </message>
    <message>
        <source>ve schvalovacím řízení</source>
        <translation>awaiting approval</translation>
    </message>
    <message>
        <source>schváleno</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamítnuto</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>odesláno</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>ukončeno</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>fakturováno</source>
        <translation>invoiced</translation>
    </message>
    <message>
        <source>Seznam Požadavky</source>
        <translation>Requests list</translation>
    </message>
    <message>
        <source>Zpracováno</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>POBJvystaveno</source>
        <translation>Order issued</translation>
    </message>
    <message>
        <source>Objednáno</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Ukončeno</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Posílat Hlášení na Pager txt:</source>
        <translation>Send failure reports to the pager txt:</translation>
    </message>
    <message>
        <source>Automaticky spouštět export každých</source>
        <translation>Run the export automatically every</translation>
    </message>
    <message>
        <source>min uživatelem</source>
        <translation>min as user</translation>
    </message>
    <message>
        <source>Automaticky vytisknout Nové hlášení na síťovou tiskárnu</source>
        <translation>Print new failure reports automatically on the network printer</translation>
    </message>
    <message>
        <source>Síťová tiskárna</source>
        <translation>Network printer</translation>
    </message>
    <message>
        <source>Výpočet reakční doby podle Team disponibilní čas</source>
        <translation>Reaction time by the team&apos;s available time</translation>
    </message>
    <message>
        <source>Mail (denní test)</source>
        <translation>Mail (daily test)</translation>
    </message>
    <message>
        <source>Zadávání Rozjezdu při převzetí hlášení</source>
        <translation>Enter the start-up when a failure report is taken over</translation>
    </message>
    <message>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <source>Vyřízení hlášení pouze zápisem opravy</source>
        <translation>Settle failure reports only by a repair entry</translation>
    </message>
    <message>
        <source>Pouze osobní oprava</source>
        <translation>Personal repair only</translation>
    </message>
    <message>
        <source>Pouze zkrácený zápis opravy</source>
        <translation>Short repair entry only</translation>
    </message>
    <message>
        <source>Žádné hlášky při odeslání mailu</source>
        <translation>No messages when a mail is sent</translation>
    </message>
    <message>
        <source>Hlášení seznam</source>
        <translation>Failure reports list</translation>
    </message>
    <message>
        <source>Barva po &quot;Kontrola dne&quot;</source>
        <translation>Colour after &quot;Day check&quot;</translation>
    </message>
    <message>
        <source>barva pro nevyřízené hlášení</source>
        <translation>colour of open failure reports</translation>
    </message>
    <message>
        <source>barva pro odsunuté hlášení</source>
        <translation>colour of postponed failure reports</translation>
    </message>
    <message>
        <source>barva pro vyřízené hlášení</source>
        <translation>colour of settled failure reports</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Síťové úložiště dokumentů</source>
        <translation>Network document storage</translation>
    </message>
    <message>
        <source>FormEditor</source>
        <translation>FormEditor</translation>
    </message>
    <message>
        <source>FormEditor (uživatelská úprava vybraných formulářů)</source>
        <translation>FormEditor (user adjustment of selected forms)</translation>
    </message>
    <message>
        <source>Všechny formuláře jako výchozí</source>
        <translation>All forms by Default</translation>
    </message>
    <message>
        <source>Místní formát data</source>
        <translation>Local Date Format</translation>
    </message>
    <message>
        <source>Filtrovací řádek nerozlišuje velikost písmen</source>
        <translation>FilterBar Case Insensitive</translation>
    </message>
    <message>
        <source>Největší velikost přílohy (MB)</source>
        <translation>Max attachment size (MB)</translation>
    </message>
    <message>
        <source>E-maily o chybách diagnostiky</source>
        <translation>Error mails Diag</translation>
    </message>
    <message>
        <source>E-maily o chybách plánu</source>
        <translation>Error mails Plan</translation>
    </message>
    <message>
        <source>Zápis údržby</source>
        <translation>Maintenance entry</translation>
    </message>
    <message>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <source>Číselník materiálu</source>
        <translation>Material catalogue</translation>
    </message>
    <message>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Požadavky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Poptávky</source>
        <translation>Enquiries</translation>
    </message>
    <message>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <source>Politika kontroly hesla</source>
        <translation>Password policy</translation>
    </message>
    <message>
        <source>Rozbalovací seznam uživatelů v přihlašovacím dialogu</source>
        <translation>Drop-down user list in the login dialog</translation>
    </message>
    <message>
        <source>Hodnotit partnery při vystavení objednávky</source>
        <translation>Rate partners when an order is issued</translation>
    </message>
    <message>
        <source>Perioda hodnocení</source>
        <translation>Rating period</translation>
    </message>
    <message>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
    <message>
        <source>Defaultně nastavovat fixované datum?</source>
        <translation>Fixed date by default?</translation>
    </message>
    <message>
        <source>Defaultně Použít kalendář výjimek?</source>
        <translation>Use the exceptions calendar by default?</translation>
    </message>
    <message>
        <source>Defaultně JeDoSouhrnPP?</source>
        <translation>JeDoSouhrnPP by default?</translation>
    </message>
    <message>
        <source>Počet pracovních dnů plánovací dávky zakázek</source>
        <translation>Working days of the job planning batch</translation>
    </message>
    <message>
        <source>Opravdu vrátit všechny formuláře do původní podoby?</source>
        <translation>Really return all forms to their original look?</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmParamUIS</name>
    <message>
        <source>Uživatelské parametry </source>
        <translation>User parameters </translation>
    </message>
    <message>
        <source>Delete registry keys (Forms size and placement)</source>
        <translation>Delete registry keys (Forms size and placement)</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmPovUdaje</name>
    <message>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Zápis údržby</source>
        <translation>Maintenance entry</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Zkrácený zápis opravy</source>
        <translation>Short repair entry</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Povinné údaje</source>
        <translation>Required fields</translation>
    </message>
    <message>
        <source>Povinné položky</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Dostupné položky tabulky</source>
        <translation>Available fields of the table</translation>
    </message>
    <message>
        <source>Evidenční_č.</source>
        <translation>Reg._no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>Typ_hlášení</source>
        <translation>Report_type</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Oprava</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmPrava</name>
    <message>
        <source>Nákladová střediska</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Plánovaní</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Partneři zápis</source>
        <translation>Partners write</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Purchase orders</translation>
    </message>
    <message>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Tisky</source>
        <translation>Prints</translation>
    </message>
    <message>
        <source>Vyřizovat hlášení</source>
        <translation>Resolve reports</translation>
    </message>
    <message>
        <source>Přebírat hlášení</source>
        <translation>Take over reports</translation>
    </message>
    <message>
        <source>Zápis opravy z hlášení</source>
        <translation>Repair entry from report</translation>
    </message>
    <message>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>Měnit BRC</source>
        <translation>Change BRC</translation>
    </message>
    <message>
        <source>Zamykat/odemykat QVX</source>
        <translation>Lock/unlock QVX</translation>
    </message>
    <message>
        <source>Spouštět plán</source>
        <translation>Run plan</translation>
    </message>
    <message>
        <source>Filtrovat plán</source>
        <translation>Filter plan</translation>
    </message>
    <message>
        <source>Export objednávek</source>
        <translation>Export of purchase orders</translation>
    </message>
    <message>
        <source>Změna plánu odstávek linek</source>
        <translation>Change of line shutdown plan</translation>
    </message>
    <message>
        <source>Změna kalendáře plánu</source>
        <translation>Change of plan calendar</translation>
    </message>
    <message>
        <source>Seznam přihl.uživatelů</source>
        <translation>List of logged users</translation>
    </message>
    <message>
        <source>Vkládat opravu jen do plánu</source>
        <translation>Enter repairs only into plan</translation>
    </message>
    <message>
        <source>Plánování na lidi</source>
        <translation>Planning for people</translation>
    </message>
    <message>
        <source>Plán nasazování nástrojů</source>
        <translation>Tool deployment plan</translation>
    </message>
    <message>
        <source>Inventura</source>
        <translation>Stock-taking</translation>
    </message>
    <message>
        <source>Inventura start a konec</source>
        <translation>Stock-taking start and end</translation>
    </message>
    <message>
        <source>Editace EWO/Požadavky/Poptávky</source>
        <translation>Edit EWO/Requests/Enquiries</translation>
    </message>
    <message>
        <source>Editace Hlášení</source>
        <translation>Edit reports</translation>
    </message>
    <message>
        <source>Editace evidence údržby mat</source>
        <translation>Edit maintenance material</translation>
    </message>
    <message>
        <source>Plán nasazování nástrojů (Zodp.pracovník)</source>
        <translation>Tool deployment plan (resp. worker)</translation>
    </message>
    <message>
        <source>Editace INFO tabule dne</source>
        <translation>Edit INFO board of the day</translation>
    </message>
    <message>
        <source>Založit skladovou položku jen uvnitř skupin</source>
        <translation>Create stock items only within groups</translation>
    </message>
    <message>
        <source>INFO tabule dne</source>
        <translation>INFO board of the day</translation>
    </message>
    <message>
        <source>Měsíční uzávěrka</source>
        <translation>Monthly closing</translation>
    </message>
    <message>
        <source>Zamykat provedenou údržbu</source>
        <translation>Lock performed maintenance</translation>
    </message>
    <message>
        <source>Odemykat provedenou údržbu</source>
        <translation>Unlock performed maintenance</translation>
    </message>
    <message>
        <source>Editace Číselníku materiálu</source>
        <translation>Edit material catalogue</translation>
    </message>
    <message>
        <source>Zaškrtávací pole EWO</source>
        <translation>EWO checkbox</translation>
    </message>
    <message>
        <source>Přesouvání strojů v hierarchii</source>
        <translation>Move machines in hierarchy</translation>
    </message>
    <message>
        <source>Mazání dokumentů</source>
        <translation>Delete documents</translation>
    </message>
    <message>
        <source>Vystavovat skl.doklady</source>
        <translation>Issue stock documents</translation>
    </message>
    <message>
        <source>Editace tiskových šablon</source>
        <translation>Edit print templates</translation>
    </message>
    <message>
        <source>Skrýt náklady</source>
        <translation>Hide costs</translation>
    </message>
    <message>
        <source>Práva dle typu uživatele</source>
        <translation>Rights by user type</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Typ uživatele</source>
        <translation>User type</translation>
    </message>
    <message>
        <source>Vlastní název</source>
        <translation>Own name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmPrihlaseniUIS</name>
    <message>
        <source>Přihlášení uživatelé</source>
        <translation>Logged-in users</translation>
    </message>
    <message>
        <source>Odhlásit všechny uživatele mimo mě</source>
        <translation>Log out all users except me</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Velmaris je uzamčen</source>
        <comment>IDS_1</comment>
        <translation>Velmaris is locked</translation>
    </message>
    <message>
        <source>Velmaris není uzamčen!</source>
        <comment>IDS_0</comment>
        <translation>Velmaris is not locked!</translation>
    </message>
    <message>
        <source> (Kód:</source>
        <comment>IDS_2</comment>
        <translation> (Code:</translation>
    </message>
    <message>
        <source>Celkem přihl.uživatelů k db(</source>
        <comment>IDS_12</comment>
        <translation>Total users logged to db(</translation>
    </message>
    <message>
        <source>; k serveru:</source>
        <comment>IDS_13</comment>
        <translation>; to server:</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmStrojeRights</name>
    <message>
        <source>Práva přístupu ke strojům</source>
        <translation>Access rights to machines</translation>
    </message>
    <message>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>Uživatelé s právem přístupu</source>
        <translation>Users with access rights</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Refresh uživ.fitrů práv všech uživatelů</source>
        <translation>Refresh the rights filters of all users</translation>
    </message>
    <message>
        <source>Uživatelský filtr práv</source>
        <translation>User rights filter</translation>
    </message>
    <message>
        <source>Test filtrů</source>
        <translation>Filter test</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Zpětné naplnění</source>
        <translation>Re-link</translation>
    </message>
    <message>
        <source>Výběr filtru strojů</source>
        <translation>Choose machine filter</translation>
    </message>
    <message>
        <source>EVIDCISLO IS NOT NULL (všechny stroje)</source>
        <translation>EVIDCISLO IS NOT NULL (all machines)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Výmaz filtru</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>přiřadit práva podle vzoru uživatele</source>
        <translation>assign rights according to a template user</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nezobrazovat uživatelům stroje mimo provoz</source>
        <translation>Do not show machines out of operation to users</translation>
    </message>
    <message>
        <source>Vyberte uživatele!</source>
        <comment>IDS_1</comment>
        <translation>Select user!</translation>
    </message>
    <message>
        <source>Chyba filtru u uživatele (</source>
        <comment>IDS_22</comment>
        <translation>Filter error at user (</translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat filtr?</source>
        <comment>IDS_6</comment>
        <translation>Do you really want to clear the filter?</translation>
    </message>
    <message>
        <source>pro vybrané uživatele (</source>
        <comment>IDS_3</comment>
        <translation>for selected users (</translation>
    </message>
    <message>
        <source>)  v Seznamu uživatelů?</source>
        <comment>IDS_4</comment>
        <translation>)  on User list?</translation>
    </message>
    <message>
        <source>Chcete opravdu přiřadit práva podle uživatele: </source>
        <comment>IDS_2</comment>
        <translation>Do you really wish to assign rights according to user: </translation>
    </message>
    <message>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Evid.č</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmUIS</name>
    <message>
        <source>Nelze změnit!</source>
        <comment>IDS_61</comment>
        <translation>Cannot change!</translation>
    </message>
    <message>
        <source>Nelze změnit typ uživatele!</source>
        <comment>IDS_1</comment>
        <translation>Cannot change the user type!</translation>
    </message>
    <message>
        <source>Bude nastaven nový uživatel win.</source>
        <comment>IDS_53</comment>
        <translation>A new Windows user will be set up.</translation>
    </message>
    <message>
        <source>Uživatele nelze smazat!</source>
        <comment>IDS_0</comment>
        <translation>The user cannot be deleted!</translation>
    </message>
    <message>
        <source>Opravdu zablokovat uživatele a nepovolit mu přístup do QVX?</source>
        <comment>IDS_67</comment>
        <translation>Really block the user and deny him access to QVX?</translation>
    </message>
    <message>
        <source>Opravdu odblokovat uživatele a povolit mu přístup do QVX?</source>
        <comment>IDS_68</comment>
        <translation>Really unblock the user and allow him access to QVX?</translation>
    </message>
    <message>
        <source>Chcete zneaktivnit odesílání sms a e-mailů pro tohoto uživatele?</source>
        <translation>Do you want to switch off sending SMS and e-mails for this user?</translation>
    </message>
    <message>
        <source>Uživatel nenalezen.</source>
        <translation>User not found.</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore the original template</translation>
    </message>
    <message>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>pouze právo na čtení souborů</source>
        <translation>read-only access to files</translation>
    </message>
    <message>
        <source>Typ uživatele</source>
        <translation>User type</translation>
    </message>
    <message>
        <source>Zapsáno</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Handova</source>
        <translation>Handova</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <source>Nastavit práva na jednotlivé položky menu</source>
        <translation>Set rights to the items of the menu</translation>
    </message>
    <message>
        <source>Záložky</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Nastavit práva na záložky</source>
        <translation>Set rights to tabs</translation>
    </message>
    <message>
        <source>Kopie práv na záložky</source>
        <translation>Copy of tab rights</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Pro kontrolu znovu</source>
        <translation>&amp;Confirm password:</translation>
    </message>
    <message>
        <source>blokace (nepovolit přístup)</source>
        <translation>blocked (no access)</translation>
    </message>
    <message>
        <source>Práva typu uživatele</source>
        <translation>Rights of the user type</translation>
    </message>
    <message>
        <source>Nastavit práva podle vzoru</source>
        <translation>Set rights by a template</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Číslo uživatele</source>
        <translation>User number</translation>
    </message>
    <message>
        <source>Přihlašovací uživatelské jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Označit jako &apos;Vzorový uživatel pro přidání nového uživatele z  windows&apos;</source>
        <translation>Mark as &apos;Template user for adding a new user from  windows&apos;</translation>
    </message>
    <message>
        <source>Zrušit označení jako &apos;Vzorový uživatel pro přidání nového uživatele z  windows&apos;</source>
        <translation>Unmark as &apos;Template user for adding a new user from  windows&apos;</translation>
    </message>
    <message>
        <source>Vytvořit kopii tohoto uživatele</source>
        <translation>Create a copy of this user</translation>
    </message>
    <message>
        <source>nový uživatel</source>
        <translation>new user</translation>
    </message>
    <message>
        <source>existující uživatel</source>
        <translation>existing user</translation>
    </message>
    <message>
        <source>Skutečně zkopírovat práva na záložky tohoto uživatele?</source>
        <translation>Really copy the tab rights of this user?</translation>
    </message>
    <message>
        <source>Počet vybraných uživatelů: </source>
        <translation>Number of selected users: </translation>
    </message>
    <message>
        <source>Skutečně zkopírovat?</source>
        <translation>Really copy?</translation>
    </message>
    <message>
        <source>Skutečně vytvořit kopii tohoto uživatele?</source>
        <translation>Really create a copy of this user?</translation>
    </message>
    <message>
        <source>Přihl.jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <source>Pouze právo číst</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Blokace</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>CELKEM UŽIVATELŮ :</source>
        <translation>TOTAL USERS :</translation>
    </message>
    <message>
        <source>Operátoři</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Oddělení</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Nový uživatel v pořádku vytvořen.</source>
        <translation>The new user has been created.</translation>
    </message>
    <message>
        <source>Chcete nyní založit tohoto uživatele i jako nového pracovníka?</source>
        <translation>Do you want to create this user as a new worker too?</translation>
    </message>
    <message>
        <source>Chcete přiřadit tohoto pracovníka k uživateli?</source>
        <translation>Do you want to assign this worker to the user?</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmUISgroup</name>
    <message>
        <source>UIS skupina</source>
        <translation>UIS group</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Pozice</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmUISoddeleni</name>
    <message>
        <source>Oddělení</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Oddělení uživatele</source>
        <translation>Departments of the user</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmUISparamAll</name>
    <message>
        <source>Žádný vybraný uživatel!</source>
        <translation>No selected user!</translation>
    </message>
    <message>
        <source>Chcete opravdu zkopírovat uživ.parametry uživatele</source>
        <translation>Do you really want to copy the user parameters of user</translation>
    </message>
    <message>
        <source>) vybraných uživatelů?</source>
        <translation>) selected users?</translation>
    </message>
    <message>
        <source>Uživatelské parametry</source>
        <translation>User parameters</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Označit všechny uživatele typu : </source>
        <translation>Select all users of role : </translation>
    </message>
    <message>
        <source>Označit všechny uživatele skupiny : </source>
        <translation>Select all users of group : </translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Copy to all users</source>
        <translation>Copy to all users</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmUISposition</name>
    <message>
        <source>UIS pozice</source>
        <translation>UIS positions</translation>
    </message>
    <message>
        <source>Pozice</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmVyberUIS</name>
    <message>
        <source>Výběr uživatele</source>
        <translation>User choice</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmZalozkyRights</name>
    <message>
        <source>Právo na záložky</source>
        <translation>Tab rights</translation>
    </message>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Skrýt záložku</source>
        <translation>Hide Tab</translation>
    </message>
    <message>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <source>Zápis provedené údržby</source>
        <translation>Performed maintenance entry</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Doplňky</source>
        <translation>Supplements</translation>
    </message>
    <message>
        <source>Ext</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>Nest.údržby</source>
        <translation>Non-level maint.</translation>
    </message>
    <message>
        <source>Nestupň. údržby</source>
        <translation>Non-level maintenance</translation>
    </message>
    <message>
        <source>Opravy</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <source>Diag</source>
        <translation>Diag</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Plán údržeb</source>
        <translation>Maintenance plan</translation>
    </message>
    <message>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <source>Díly</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>BOZP</source>
        <translation>OHS</translation>
    </message>
    <message>
        <source>Hlavní</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Profese/Prac</source>
        <translation>Professions/Work</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Externí faktury</source>
        <translation>External invoices</translation>
    </message>
    <message>
        <source>Úkony</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Jedna ze záložek &quot;Profese/Prac&quot; a &quot;Pracovníci&quot; musí být vždy přístupná!</source>
        <translation>One of the tabs &quot;Professions/Work&quot; and &quot;Workers&quot; must always be accessible!</translation>
    </message>
</context>
<context>
    <name>admin::users::UserParamTabs</name>
    <message>
        <source>Upozornění</source>
        <translation>Notices</translation>
    </message>
    <message>
        <source>Zobrazovat po startu</source>
        <translation>Show after start</translation>
    </message>
    <message>
        <source>Upozornění na plánované údržby</source>
        <translation>Notice of planned maintenance</translation>
    </message>
    <message>
        <source>Upozornění na včasnou přípravu plánovaných údržeb</source>
        <translation>Notice to prepare planned maintenance in time</translation>
    </message>
    <message>
        <source>Hlášení ke strojům</source>
        <translation>Failure reports of machines</translation>
    </message>
    <message>
        <source>Osobní plán</source>
        <translation>Personal plan</translation>
    </message>
    <message>
        <source>INFO tabule dne</source>
        <translation>Daily INFO board</translation>
    </message>
    <message>
        <source>Podlimitní položky skladu</source>
        <translation>Stock items below minimum</translation>
    </message>
    <message>
        <source>Manažerský přehled</source>
        <translation>Management overview</translation>
    </message>
    <message>
        <source>Při maximalizaci programu z Hlavního panelu požadovat zadání hesla</source>
        <translation>Ask for the password when the program is restored from the taskbar</translation>
    </message>
    <message>
        <source>Automaticky minimalizovat program při nečinnosti po minutách</source>
        <translation>Minimise the program after minutes of inactivity</translation>
    </message>
    <message>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Osobní kód opravy</source>
        <translation>Personal repair kind</translation>
    </message>
    <message>
        <source>zámek</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>Nezamykat</source>
        <translation>Do not lock</translation>
    </message>
    <message>
        <source>Zamykat automaticky údržby po zápisu</source>
        <translation>Lock maintenance automatically after the entry</translation>
    </message>
    <message>
        <source>Ptát se na zamknutí údržby při každém zápisu</source>
        <translation>Ask about locking at every maintenance entry</translation>
    </message>
    <message>
        <source>Zápis hotové údržby</source>
        <translation>Entry of performed maintenance</translation>
    </message>
    <message>
        <source>Dotaz na přepočet nákladů</source>
        <translation>Question on recalculating costs</translation>
    </message>
    <message>
        <source>vždy zobrazit dotaz</source>
        <translation>always ask</translation>
    </message>
    <message>
        <source>automaticky přepočítat náklady před uložením (zruší se případné ruční úpravy nákladů)</source>
        <translation>recalculate costs automatically before saving (discards manual cost changes)</translation>
    </message>
    <message>
        <source>nezobrazovat dotaz a automaticky nepřepočítávat</source>
        <translation>do not ask and do not recalculate</translation>
    </message>
    <message>
        <source>Dotaz na tisk zápisu hotové údržby</source>
        <translation>Question on printing the performed maintenance</translation>
    </message>
    <message>
        <source>automaticky tisknout</source>
        <translation>print automatically</translation>
    </message>
    <message>
        <source>nezobrazovat dotaz a netisknout</source>
        <translation>do not ask and do not print</translation>
    </message>
    <message>
        <source>Dotaz na export spotřeby materiálu do Excelu</source>
        <translation>Question on exporting material consumption to Excel</translation>
    </message>
    <message>
        <source>automaticky exportovat</source>
        <translation>export automatically</translation>
    </message>
    <message>
        <source>nezobrazovat dotaz a neexportovat</source>
        <translation>do not ask and do not export</translation>
    </message>
    <message>
        <source>Dotaz na uložení hotové údržby</source>
        <translation>Ask before saving performed maintenance</translation>
    </message>
    <message>
        <source>Dotaz na použití náhradního dílu</source>
        <translation>Ask whether a spare part was used</translation>
    </message>
    <message>
        <source>Kontrola zadání množství použitého materiálu</source>
        <translation>Check the quantity of used material</translation>
    </message>
    <message>
        <source>Upozornění na nevyplněný čas od-do údržby</source>
        <translation>Warn about an empty from-to time of maintenance</translation>
    </message>
    <message>
        <source>Upozornění na nevyplněnou profesi a pracovníka</source>
        <translation>Warn about an empty profession and worker</translation>
    </message>
    <message>
        <source>Upozornění na nevyplněný čas jakéhokoliv pracovníka v údržbě</source>
        <translation>Warn about an empty time of any worker in maintenance</translation>
    </message>
    <message>
        <source>Naplnit mne jako pracovníka</source>
        <translation>Fill me in as the worker</translation>
    </message>
    <message>
        <source>Plánování</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Po přepočtu celkového plánu zobrazit plán</source>
        <translation>Show the plan after the total plan recalculation</translation>
    </message>
    <message>
        <source>Po přepočtu celkového plánu automaticky otevřít okno plánu</source>
        <translation>Open the plan window automatically after the total plan recalculation</translation>
    </message>
    <message>
        <source>Po přepočtu celkového plánu zobrazit chybová hlášení</source>
        <translation>Show the error messages after the total plan recalculation</translation>
    </message>
    <message>
        <source>Sestavovat plán odstávek při plánování na kartě stroje</source>
        <translation>Build the shutdown plan when planning on the machine card</translation>
    </message>
    <message>
        <source>Před přepočtem plánu pustit kontrolu konzistence plánu</source>
        <translation>Run the plan consistency check before the recalculation</translation>
    </message>
    <message>
        <source>Tel./mail</source>
        <translation>Phone/mail</translation>
    </message>
    <message>
        <source>Telefon 1</source>
        <translation>Telephone 1</translation>
    </message>
    <message>
        <source>Telefon 2</source>
        <translation>Telephone 2</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Nastavení zasílání SMS z E-mailu</source>
        <translation>SMS by e-mail settings</translation>
    </message>
    <message>
        <source>Operátor</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Reg.jméno </source>
        <translation>Reg. name </translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>Tvar adresy</source>
        <translation>Address form</translation>
    </message>
    <message>
        <source>Zasílat SMS z Hlášení</source>
        <translation>Send SMS from failure reports</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Adresář pro uložení PrintScreen</source>
        <translation>Folder for screen captures</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Režim zjednodušených vícedenních oprav</source>
        <translation>Simplified multi-day repairs mode</translation>
    </message>
    <message>
        <source>Zjišťování nových Hlášení</source>
        <translation>Detecting new failure reports</translation>
    </message>
    <message>
        <source>automaticky zjišťovat a upozorňovat</source>
        <translation>detect and announce automatically</translation>
    </message>
    <message>
        <source>Interval pro zjišťování v min.</source>
        <translation>Detection interval in min.</translation>
    </message>
    <message>
        <source>Win notifikace</source>
        <translation>Win notifications</translation>
    </message>
    <message>
        <source>automaticky skočit v seznamu na poslední hlášení</source>
        <translation>jump to the newest report in the list</translation>
    </message>
    <message>
        <source>zobrazit hlášku při neaktivním okně s Hlášeními</source>
        <translation>show a message when the failure-report window is inactive</translation>
    </message>
    <message>
        <source>Instalace síťové tiskárny pro automatický tisk nového hlášení</source>
        <translation>Install a network printer for printing new failure reports</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Adresář pro uložení tisku do souboru</source>
        <translation>Folder for printing to file</translation>
    </message>
    <message>
        <source>Dotaz na zobrazení hlášení jako tiskové sestavy</source>
        <translation>Ask whether to show a failure report as a printed report</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>ID řady objednávek pro vystavení Objednávky z Hlášení</source>
        <translation>Order series ID for orders issued from failure reports</translation>
    </message>
    <message>
        <source>Typ řešení (změna) po vystavení Objednávky z Hlášení</source>
        <translation>Resolution type (change) after an order is issued from a failure report</translation>
    </message>
    <message>
        <source>Implicitní fáze řešení objednávky</source>
        <translation>Default order handling phase</translation>
    </message>
    <message>
        <source>Implicitní účet do FEXTNR</source>
        <translation>Default account for FEXTNR</translation>
    </message>
    <message>
        <source>Zapisovat číslo objednávky do textu mailu </source>
        <translation>Write the order number into the mail text </translation>
    </message>
    <message>
        <source>Zapisovat informace o stroji do textu objednávky při vystavení z hlášení</source>
        <translation>Write the machine data into the order text when issued from a failure report</translation>
    </message>
    <message>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ext.faktury</source>
        <translation>Ext. invoices</translation>
    </message>
    <message>
        <source>Druh údržby pro automatické vytvoření věty FEXTNR</source>
        <translation>Maintenance kind for creating FEXTNR lines automatically</translation>
    </message>
    <message>
        <source>Při importu faktur generovat rozpis faktur na údržby při existenci objednávky</source>
        <translation>When importing invoices, break them down onto maintenance if an order exists</translation>
    </message>
    <message>
        <source>Dotazy</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Generování rozpisu k aktuální externí faktuře</source>
        <translation>Generating the breakdown of the current external invoice</translation>
    </message>
    <message>
        <source>Doplnění rozpisu k aktuální externí faktuře</source>
        <translation>Completing the breakdown of the current external invoice</translation>
    </message>
    <message>
        <source>Změna částky externích nákladů údržby</source>
        <translation>Changing the external cost amount of maintenance</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Plná cesta k souboru čtečky (*.csv)</source>
        <translation>Full path of the reader file (*.csv)</translation>
    </message>
    <message>
        <source>CSV Text files</source>
        <translation>CSV Text files</translation>
    </message>
    <message>
        <source>Vymazat automaticky soubor po načtení</source>
        <translation>Delete the file automatically after reading</translation>
    </message>
    <message>
        <source>Dotaz na tisk zafixovaného dokladu</source>
        <translation>Ask about printing a fixed document</translation>
    </message>
    <message>
        <source>Povolit nulové ceny v příjemce?</source>
        <translation>Allow zero prices in a receipt?</translation>
    </message>
    <message>
        <source>Upozornění na nulové ceny v příjemce?</source>
        <translation>Warn about zero prices in a receipt?</translation>
    </message>
    <message>
        <source>Monopříjemka VARNEL</source>
        <translation>Single receipt VARNEL</translation>
    </message>
    <message>
        <source>Náhled poznámek z dokladů při výběru ze skladu</source>
        <translation>Preview document notes when picking from stock</translation>
    </message>
    <message>
        <source>Osobní převodka</source>
        <translation>Personal transfer</translation>
    </message>
    <message>
        <source>Vymazat po načtení</source>
        <translation>Delete after reading</translation>
    </message>
    <message>
        <source>Sklad odkud</source>
        <translation>Source store</translation>
    </message>
    <message>
        <source>Sklad kam (osobní sklad)</source>
        <translation>Target store (personal store)</translation>
    </message>
    <message>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <source>Vyber více hlavních skladů</source>
        <translation>Choose more main stores</translation>
    </message>
    <message>
        <source>Osobní příjemka</source>
        <translation>Personal receipt</translation>
    </message>
    <message>
        <source>Sklad kam</source>
        <translation>Target store</translation>
    </message>
    <message>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Měnit CS-EN nastavení klávesnice při převodce</source>
        <translation>Switch the CS-EN keyboard layout in the transfer</translation>
    </message>
    <message>
        <source>Nasnímaný kód je uložen do systémové schránky (clipboard) </source>
        <translation>The scanned code arrives through the clipboard </translation>
    </message>
    <message>
        <source>Nasnímaný kód je ukončen formátovacím znakem (CR/LF) </source>
        <translation>The scanned code ends with a line break (CR/LF) </translation>
    </message>
    <message>
        <source>Výdejka</source>
        <translation>Issue slip</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Síťové úložiště dokumentů</source>
        <translation>Network document storage</translation>
    </message>
    <message>
        <source>Webcam úložiště</source>
        <translation>Webcam storage</translation>
    </message>
    <message>
        <source>Zobrazit parametry skenování</source>
        <translation>Show the scanning parameters</translation>
    </message>
    <message>
        <source>Multi Monitor</source>
        <translation>Multi Monitor</translation>
    </message>
    <message>
        <source>Win TrayIcon</source>
        <translation>Win TrayIcon</translation>
    </message>
    <message>
        <source>No NxFeatures</source>
        <translation>No NxFeatures</translation>
    </message>
    <message>
        <source>Práva přístupu ke strojům</source>
        <translation>Machine access rights</translation>
    </message>
    <message>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>ID řady zakázek pro vystavení Zakázky z Hlášení</source>
        <translation>Job series ID for jobs issued from failure reports</translation>
    </message>
    <message>
        <source>Typ řešení (změna) po vystavení Zakázky z Hlášení</source>
        <translation>Resolution type (change) after a job is issued from a failure report</translation>
    </message>
</context>
<context>
    <name>core::benchmark::DatabaseBenchmark</name>
    <message>
        <source>Test ukončen na %1 z %2 PC</source>
        <translation>Test finished on %1 of %2 PCs</translation>
    </message>
    <message>
        <source>Test ukončen!</source>
        <translation>Test finished!</translation>
    </message>
    <message>
        <source>Čas celkem: </source>
        <translation>Total time: </translation>
    </message>
    <message>
        <source>Čtení aktuální DB: </source>
        <translation>Reading the current DB: </translation>
    </message>
</context>
<context>
    <name>core::data::DataModule</name>
    <message>
        <source>Tabulka %1 není ve schématu databáze.</source>
        <translation>Table %1 is not in the database schema.</translation>
    </message>
</context>
<context>
    <name>core::data::DataModules</name>
    <message>
        <source>Datový modul byl vytvořen dvakrát</source>
        <translation>A data module was created twice</translation>
    </message>
    <message>
        <source>Datový modul byl použit před svým vytvořením</source>
        <translation>A data module was used before its creation</translation>
    </message>
</context>
<context>
    <name>core::data::Dataset</name>
    <message>
        <source>%1: během editace nelze měnit režim jen pro čtení</source>
        <translation>%1: cannot change read-only while editing</translation>
    </message>
    <message>
        <source>%1: pole %2 je uvedeno dvakrát</source>
        <translation>%1: duplicate field %2</translation>
    </message>
    <message>
        <source>%1: pole &apos;%2&apos; neexistuje</source>
        <translation>%1: field &apos;%2&apos; not found</translation>
    </message>
    <message>
        <source>%1: pole %2 nelze nastavit během výpočtu</source>
        <translation>%1: field %2 cannot be set while calculating</translation>
    </message>
    <message>
        <source>%1: záznam není v režimu editace ani vkládání</source>
        <translation>%1: not in edit or insert mode</translation>
    </message>
    <message>
        <source>%1: pole %2 nelze měnit</source>
        <translation>%1: field %2 cannot be modified</translation>
    </message>
    <message>
        <source>%1: datová sada je zavřená</source>
        <translation>%1: the dataset is closed</translation>
    </message>
    <message>
        <source>%1: otevřenou datovou sadu takto měnit nelze</source>
        <translation>%1: an open dataset cannot be changed this way</translation>
    </message>
    <message>
        <source>%1: datovou sadu jen pro čtení nelze měnit</source>
        <translation>%1: cannot modify a read-only dataset</translation>
    </message>
    <message>
        <source>%1: záznam %2 neexistuje</source>
        <translation>%1: no record %2</translation>
    </message>
    <message>
        <source>%1: %2 hodnot pro pole %3</source>
        <translation>%1: %2 values for the fields %3</translation>
    </message>
    <message>
        <source>%1: datová sada nemá klíčové řazení</source>
        <translation>%1: the dataset has no key order</translation>
    </message>
    <message>
        <source>Pole &apos;%1&apos; musí mít hodnotu</source>
        <translation>Field &apos;%1&apos; must have a value</translation>
    </message>
    <message>
        <source>%1: z prázdné datové sady nelze mazat</source>
        <translation>%1: cannot delete from an empty dataset</translation>
    </message>
    <message>
        <source>%1: chybí překladač filtru pro &apos;%2&apos;</source>
        <translation>%1: no filter compiler for &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>core::data::Field</name>
    <message>
        <source>&apos;%1&apos; není platná hodnota pole &apos;%2&apos;</source>
        <translation>&apos;%1&apos; is not a valid value for field &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 není platná hodnota pole &apos;%2&apos;. Povolený rozsah je %3 až %4</source>
        <translation>%1 is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</translation>
    </message>
</context>
<context>
    <name>core::data::MemDataset</name>
    <message>
        <source>%1: záznam již neexistuje</source>
        <translation>%1: the record no longer exists</translation>
    </message>
    <message>
        <source>%1: datová sada je zavřená</source>
        <translation>%1: the dataset is closed</translation>
    </message>
    <message>
        <source>%1: hledání klíče s %2 hodnotami v řazení o %3 polích</source>
        <translation>%1: FindKey with %2 values on an order of %3 fields</translation>
    </message>
</context>
<context>
    <name>core::data::PostErrorHandler</name>
    <message>
        <source>Hodnota &apos;%1&apos; pole &apos;%2&apos; už má jiný záznam.</source>
        <translation>The value &apos;%1&apos; of the field &apos;%2&apos; is already used by another record.</translation>
    </message>
    <message>
        <source>Pole &apos;%1&apos; musí mít hodnotu.</source>
        <translation>The field &apos;%1&apos; must have a value.</translation>
    </message>
</context>
<context>
    <name>core::data::QueryDataset</name>
    <message>
        <source>%1: parametr %2 neexistuje</source>
        <translation>%1: no parameter %2</translation>
    </message>
    <message>
        <source>%1: dotaz nelze editovat</source>
        <translation>%1: the query is not editable</translation>
    </message>
    <message>
        <source>%1: editovatelný dotaz musí vybírat %2</source>
        <translation>%1: an editable query must select %2</translation>
    </message>
</context>
<context>
    <name>core::data::QueryParameters</name>
    <message>
        <source>Neukončený název parametru v: %1</source>
        <translation>Unterminated parameter name in: %1</translation>
    </message>
</context>
<context>
    <name>core::data::TableDataset</name>
    <message>
        <source>%1: index %2 neexistuje</source>
        <translation>%1: index %2 not found</translation>
    </message>
    <message>
        <source>%1: rozsah má více polí než řazení</source>
        <translation>%1: the range has more fields than the order</translation>
    </message>
    <message>
        <source>%1: hledání klíče s %2 hodnotami v řazení o %3 polích</source>
        <translation>%1: FindKey with %2 values on an order of %3 fields</translation>
    </message>
    <message>
        <source>%1: datová sada je zavřená</source>
        <translation>%1: the dataset is closed</translation>
    </message>
    <message>
        <source>%1: datová sada čte jen některá pole a nelze ji měnit</source>
        <translation>%1: the dataset reads only some fields and cannot be changed</translation>
    </message>
</context>
<context>
    <name>core::log::TfrmVypis</name>
    <message>
        <source>Výpis</source>
        <translation>Listing</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>core::login::FirstAdministratorForm</name>
    <message>
        <source>První správce</source>
        <translation>First administrator</translation>
    </message>
    <message>
        <source>Uživatelské jméno:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Celé jméno:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Pro kontrolu znovu</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Databáze nemá žádného uživatele. Zadejte prvního správce.</source>
        <translation>The database has no users. Enter the first administrator.</translation>
    </message>
</context>
<context>
    <name>core::login::TChnxPswdForm</name>
    <message>
        <source>Změna hesla</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Původní heslo</source>
        <translation>&amp;Old password:</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>&amp;New password:</translation>
    </message>
    <message>
        <source>Pro kontrolu znovu</source>
        <translation>&amp;Confirm password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>slabé</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>dostatečné</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>dobré</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>silné</source>
        <translation>Strong</translation>
    </message>
</context>
<context>
    <name>core::login::TRxnxLoginForm</name>
    <message>
        <source>Odemknutí aplikace</source>
        <translation>Unlock application</translation>
    </message>
    <message>
        <source>Přihlášení</source>
        <translation>Login dialog</translation>
    </message>
    <message>
        <source>Vložte vaše heslo</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>Uživatelské jméno:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Databáze :</source>
        <translation>Database :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Minimalizovat</source>
        <translation>Minimize</translation>
    </message>
</context>
<context>
    <name>core::services::DocumentStore</name>
    <message>
        <source>Soubor %1 nebyl nalezen.</source>
        <translation>The file %1 was not found.</translation>
    </message>
    <message>
        <source>Složku dokumentů %1 nelze vytvořit.</source>
        <translation>The document folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Dokument %1 už ve složce je.
Přepsat jej? (Ne: uložit jako %2)</source>
        <translation>The document %1 is already in the folder.
Overwrite it? (No: save as %2)</translation>
    </message>
    <message>
        <source>Dokument %1 nelze přepsat.</source>
        <translation>The document %1 cannot be overwritten.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze zkopírovat do složky dokumentů %2.</source>
        <translation>The file %1 cannot be copied to the document folder %2.</translation>
    </message>
    <message>
        <source>Dokument %1 neleží ve složce dokumentů.</source>
        <translation>The document %1 is not in the document folder.</translation>
    </message>
    <message>
        <source>Pro soubor %1 není přiřazen žádný program.</source>
        <translation>No program is associated with the file %1.</translation>
    </message>
    <message>
        <source>Odkaz nelze otevřít:</source>
        <translation>The link cannot be opened:</translation>
    </message>
    <message>
        <source>Soubor %1 není známý typ dokumentu, může to být program.
Opravdu jej otevřít?</source>
        <translation>The file %1 is not a known document type; it may be a program.
Do you really want to open it?</translation>
    </message>
</context>
<context>
    <name>core::session::MessagingSession</name>
    <message>
        <source>Server zpráv tuto stanici odmítl; zprávy mezi stanicemi nejsou k dispozici.</source>
        <translation>The messaging server refused this workstation; messages between workstations are unavailable.</translation>
    </message>
</context>
<context>
    <name>costs::TfrmExtNakl</name>
    <message>
        <source>Faktury na externí náklady</source>
        <translation>Invoices of external costs</translation>
    </message>
    <message>
        <source>Import s rozúčtováním na stroje</source>
        <translation>Import with allocation to machines</translation>
    </message>
    <message>
        <source>  Hlavička faktury</source>
        <translation>  Invoice header</translation>
    </message>
    <message>
        <source>Int.č.faktury:</source>
        <translation>Int. invoice no.:</translation>
    </message>
    <message>
        <source>  Řádky faktury (rozpis faktury mezi jednotlivé údržbářské akce)</source>
        <translation>  Invoice rows (breakdown of the invoice among the maintenance actions)</translation>
    </message>
    <message>
        <source>Kontrolní přepočet rozepsaných částek</source>
        <translation>Control recalculation of broken-down amounts</translation>
    </message>
    <message>
        <source>kontrolní přepočet rozepsaných částek do Hlavičky faktury</source>
        <translation>control recalculation of broken-down amounts into the invoice header</translation>
    </message>
    <message>
        <source>Generovat rozpis</source>
        <translation>Generate breakdown</translation>
    </message>
    <message>
        <source>Generovat rozpis rovnoměrně na více údržeb</source>
        <translation>Generate breakdown evenly over several maintenance records</translation>
    </message>
    <message>
        <source>Doplnit rozpis</source>
        <translation>Complete breakdown</translation>
    </message>
    <message>
        <source>Storno rozpisu</source>
        <translation>Cancel breakdown</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import faktur z CSV souboru</source>
        <translation>Import invoices from a CSV file</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine choice</translation>
    </message>
    <message>
        <source>Žádné položky pro export!</source>
        <translation>No items to export!</translation>
    </message>
    <message>
        <source>Kontrola proběhla OK</source>
        <translation>The check finished OK</translation>
    </message>
    <message>
        <source>Vyberte z číselníku.</source>
        <translation>Choose from the code list.</translation>
    </message>
</context>
<context>
    <name>costs::TfrmImportFaktExt</name>
    <message>
        <source>Import Faktur na externí náklady</source>
        <translation>Import of external-cost invoices</translation>
    </message>
    <message>
        <source>Struktura  souboru FAKQVX.csv :</source>
        <translation>Structure of the file FAKQVX.csv :</translation>
    </message>
    <message>
        <source>(vlastní kód firmy : Text 12)</source>
        <translation>(company&apos;s own code : Text 12)</translation>
    </message>
    <message>
        <source>(název firmy : Text 80)</source>
        <translation>(company name : Text 80)</translation>
    </message>
    <message>
        <source>(místo : Text 30)</source>
        <translation>(place : Text 30)</translation>
    </message>
    <message>
        <source>(IČO : Text 15)</source>
        <translation>(company ID : Text 15)</translation>
    </message>
    <message>
        <source>(variabilní symbol : Text 15)</source>
        <translation>(variable symbol : Text 15)</translation>
    </message>
    <message>
        <source>(int.č.faktury : Text 15)</source>
        <translation>(internal invoice no. : Text 15)</translation>
    </message>
    <message>
        <source>(bez DPH základ doš.fak. : číslo)</source>
        <translation>(received invoice base without VAT : number)</translation>
    </message>
    <message>
        <source>(kč s DPH : číslo)</source>
        <translation>(CZK with VAT : number)</translation>
    </message>
    <message>
        <source>(datum zaúčtování : dd.mm.yyyy)</source>
        <translation>(posting date : dd.mm.yyyy)</translation>
    </message>
    <message>
        <source>(označení &apos;S&apos; nebo &apos;J&apos; : Text 1)</source>
        <translation>(mark &apos;S&apos; or &apos;J&apos; : Text 1)</translation>
    </message>
    <message>
        <source>(podnikové číslo obj. : Text 20)</source>
        <translation>(company order no. : Text 20)</translation>
    </message>
    <message>
        <source>Otevřít CSV pro naplnění</source>
        <translation>Open the CSV to fill in</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Neimportovat, jen vypsat faktury z dávky, které v Velmarisu už jsou a zkontrolovat další chyby</source>
        <translation>Do not import, only list the batch&apos;s invoices already in Velmaris and check other errors</translation>
    </message>
    <message>
        <source>Importovat nové faktury + přepisovat faktury s ICF, které už v Velmarisu existuje, novým importem</source>
        <translation>Import new invoices + overwrite invoices whose ICF already exists in Velmaris with the new import</translation>
    </message>
    <message>
        <source>Importovat jen nové faktury, jejichž ICF v Velmarisu ještě neexistuje</source>
        <translation>Import only new invoices whose ICF does not exist in Velmaris yet</translation>
    </message>
    <message>
        <source>Otevřít soubor ImportP.csv</source>
        <translation>Open the file ImportP.csv</translation>
    </message>
    <message>
        <source>Chyba! Soubor neexistuje.</source>
        <translation>Error! The file does not exist.</translation>
    </message>
    <message>
        <source>Chyba! K souboru není přiřazena aplikace.</source>
        <translation>Error! No application is associated with the file.</translation>
    </message>
    <message>
        <source>Není zadán druh údržby v uživ.param!</source>
        <translation>No maintenance kind is set in the user parameters!</translation>
    </message>
    <message>
        <source>Máte naplněn a připraven soubor FAKQVX.csv pro import?</source>
        <translation>Is the file FAKQVX.csv filled in and ready for the import?</translation>
    </message>
    <message>
        <source>Chcete opravdu spustit import?</source>
        <translation>Do you really want to start the import?</translation>
    </message>
    <message>
        <source>Soubor FAKQVX.csv je otevřen.</source>
        <translation>The file FAKQVX.csv is open.</translation>
    </message>
    <message>
        <source>Import neproběhl v pořádku!</source>
        <translation>The import did not go right!</translation>
    </message>
    <message>
        <source>Import proběhl v pořádku.</source>
        <translation>The import finished correctly.</translation>
    </message>
    <message>
        <source>U faktury ICF: </source>
        <translation>For invoice ICF: </translation>
    </message>
    <message>
        <source> odmítnut zápis z důvodu neexistujícího označení! (</source>
        <translation> the write was refused because of a non-existent mark! (</translation>
    </message>
    <message>
        <source>z faktury ICF: </source>
        <translation>from invoice ICF: </translation>
    </message>
    <message>
        <source> založen v Velmarisu nový partner Kód: </source>
        <translation> a new partner was created in Velmaris Code: </translation>
    </message>
    <message>
        <source> Vlastní kód: </source>
        <translation> Own code: </translation>
    </message>
    <message>
        <source> Název: </source>
        <translation> Name: </translation>
    </message>
    <message>
        <source>U existující faktury ICF: </source>
        <translation>For the existing invoice ICF: </translation>
    </message>
    <message>
        <source> na: </source>
        <translation> to: </translation>
    </message>
    <message>
        <source> změna částky z: </source>
        <translation> change of the amount from: </translation>
    </message>
    <message>
        <source> změna částky s DPH z: </source>
        <translation> change of the amount with VAT from: </translation>
    </message>
    <message>
        <source> změna variabilního symbolu z: </source>
        <translation> change of the variable symbol from: </translation>
    </message>
    <message>
        <source> změna datumu zaúčtování z: </source>
        <translation> change of the posting date from: </translation>
    </message>
    <message>
        <source> změna Ozn z: </source>
        <translation> change of Ozn from: </translation>
    </message>
    <message>
        <source> není zadáno podnikové číslo objednávky!</source>
        <translation> the company order number is not given!</translation>
    </message>
    <message>
        <source> podnikové číslo objednávky </source>
        <translation> the company order number </translation>
    </message>
    <message>
        <source> neexistuje v OBJH!</source>
        <translation> does not exist in OBJH!</translation>
    </message>
    <message>
        <source> zapsán neexistující stroj </source>
        <translation> a non-existent machine was written </translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Faktura ICF </source>
        <translation>Invoice ICF </translation>
    </message>
    <message>
        <source>] již v Velmarisu existuje [PCisObj=</source>
        <translation>] already exists in Velmaris [PCisObj=</translation>
    </message>
    <message>
        <source> přepsány údaje importem</source>
        <translation> data overwritten by the import</translation>
    </message>
</context>
<context>
    <name>failures::ReportDocumentsPanel</name>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>Vloží se odkaz na web z clipboardu</source>
        <translation>Inserts a web link from the clipboard</translation>
    </message>
</context>
<context>
    <name>failures::ReportEntry</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. No.</translation>
    </message>
    <message>
        <source>Jiné evid.č.</source>
        <translation>Other reg. No.</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Stroj odstaven od</source>
        <translation>Machine shut down since</translation>
    </message>
    <message>
        <source>Vyřešit do</source>
        <translation>Solve by</translation>
    </message>
    <message>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <source>Rozb.typ1</source>
        <translation>Anal.type1</translation>
    </message>
    <message>
        <source>Rozb.typ2</source>
        <translation>Anal.type2</translation>
    </message>
    <message>
        <source>Rozb.typ3</source>
        <translation>Anal.type3</translation>
    </message>
    <message>
        <source>Rozb.typ4</source>
        <translation>Anal.type4</translation>
    </message>
    <message>
        <source>Zodpovědná osoba</source>
        <translation>Responsible person</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Zdroj</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Číslo alarmu</source>
        <translation>Alarm number</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Zakázka</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Náklady</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Činnost</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source> Zápis hlášení START: </source>
        <comment>IDS_69</comment>
        <translation> Report entry START: </translation>
    </message>
    <message>
        <source>Zapsán automatický pohyb nástroje do stavu </source>
        <translation>Automatic tool movement written to the state </translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis hlášení ke stroji?</source>
        <comment>IDS_9</comment>
        <translation>Do you really wish to cancel record of machine report?</translation>
    </message>
    <message>
        <source> Zápis hlášení CANCEL: </source>
        <comment>IDS_205</comment>
        <translation> Report entry CANCEL: </translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <comment>IDS_10</comment>
        <translation>Machine selection</translation>
    </message>
    <message>
        <source>Na tento stroj nelze provést zápis!</source>
        <translation>No entry can be made for this machine!</translation>
    </message>
    <message>
        <source>Toto evidenční číslo není v seznamu.</source>
        <comment>IDS_41</comment>
        <translation>This registration No. Is not on the list.</translation>
    </message>
    <message>
        <source>Toto Jiné evidenční číslo není v seznamu.</source>
        <comment>IDS_42</comment>
        <translation>This different registration No. Is not on the list.</translation>
    </message>
    <message>
        <source>Nelze změnit na tento stav!</source>
        <comment>IDS_313</comment>
        <translation>Cannot be changed to this status!</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Hlášení má zapsanou údržbu, stroj nelze zpětně změnit.</source>
        <translation>The report has a maintenance record; its machine cannot be changed afterwards.</translation>
    </message>
    <message>
        <source>Změna proběhla OK.</source>
        <comment>IDS_66</comment>
        <translation>The change went OK.</translation>
    </message>
</context>
<context>
    <name>failures::ReportNavigationMenu</name>
    <message>
        <source>Navigace</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>do Stroje - hlášení</source>
        <translation>to the machine - reports</translation>
    </message>
    <message>
        <source>do Plánu</source>
        <translation>to the plan</translation>
    </message>
    <message>
        <source>do Provedených údržeb</source>
        <translation>to performed maintenance</translation>
    </message>
    <message>
        <source>do Objednávek</source>
        <translation>to orders</translation>
    </message>
    <message>
        <source>Vystavení Objednávky dle Hlášení</source>
        <translation>Issue an order by the report</translation>
    </message>
    <message>
        <source>do Zakázek</source>
        <translation>to jobs</translation>
    </message>
    <message>
        <source>Vystavení Zakázky dle Hlášení</source>
        <translation>Issue a job by the report</translation>
    </message>
    <message>
        <source>Vystavení povolenky</source>
        <translation>Issue a work permit</translation>
    </message>
</context>
<context>
    <name>failures::ReportPrints</name>
    <message>
        <source>Seznam hlášení</source>
        <translation>List of reports</translation>
    </message>
    <message>
        <source>Poř.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Kdy zapsáno</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. No.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <source>Zapsal</source>
        <translation>Written by</translation>
    </message>
    <message>
        <source>RozbTyp1</source>
        <translation>Anal.type1</translation>
    </message>
</context>
<context>
    <name>failures::ReportRepairMenu</name>
    <message>
        <source>Zápis opravy z hlášení (výběr opravy)</source>
        <translation>Write a repair from the report (choice of repair)</translation>
    </message>
    <message>
        <source>Zápis opravy z hlášení (osobní oprava)</source>
        <translation>Write a repair from the report (personal repair)</translation>
    </message>
    <message>
        <source>Zkrácený zápis opravy</source>
        <translation>Short repair entry</translation>
    </message>
    <message>
        <source>Založit opravu</source>
        <translation>Create a repair</translation>
    </message>
    <message>
        <source>Upravit opravu</source>
        <translation>Edit the repair</translation>
    </message>
    <message>
        <source>Nelze!</source>
        <comment>IDS_440</comment>
        <translation>Not possible!</translation>
    </message>
</context>
<context>
    <name>failures::ReportServiceMenu</name>
    <message>
        <source>Zpětně změnit Evid.číslo (omylem zadaný stroj)</source>
        <translation>Change the machine no. afterwards (machine entered by mistake)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Kontrolní procedura</source>
        <translation>Consistency procedure</translation>
    </message>
    <message>
        <source>Odstranit &apos;WhiteSpaces&apos; ze Zkratky hlášení</source>
        <translation>Remove &apos;WhiteSpaces&apos; from the report&apos;s short text</translation>
    </message>
    <message>
        <source>Zpětné naplnění uložených údajů o stroji</source>
        <translation>Back-fill the stored machine data</translation>
    </message>
    <message>
        <source>Oprava textu hlášení (pouze ten kdo zapsal u dosud nevyřízených hlášení)</source>
        <translation>Correct the report text (only its writer, reports not yet resolved)</translation>
    </message>
    <message>
        <source>Oprava zkratky hlášení (pouze ten kdo zapsal u dosud nevyřízených hlášení)</source>
        <translation>Correct the report&apos;s short text (only its writer, reports not yet resolved)</translation>
    </message>
    <message>
        <source>Nemáte právo opravit zapsaný text hlášení!</source>
        <comment>IDS_48</comment>
        <translation>You have no right to correct the report&apos;s text!</translation>
    </message>
    <message>
        <source>Opravdu odstranit?</source>
        <comment>IDS_402</comment>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Hlášení č. %1 je uvedeno u:</source>
        <translation>Report no. %1 is named at:</translation>
    </message>
    <message>
        <source>Odpojit je od hlášení a hlášení odstranit?</source>
        <translation>Unlink them from the report and delete the report?</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <comment>IDS_27</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Chyba! Zkuste znovu.</source>
        <translation>Error! Try again.</translation>
    </message>
</context>
<context>
    <name>failures::ResolvePanel</name>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Rozb.typ%1</source>
        <translation>Anal.type%1</translation>
    </message>
    <message>
        <source>Bezpečnost</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Zod.osoba stroj</source>
        <translation>Machine resp. person</translation>
    </message>
    <message>
        <source>stav</source>
        <translation>state</translation>
    </message>
    <message>
        <source>  Vyřízeno </source>
        <translation>  Resolved </translation>
    </message>
    <message>
        <source>  Odsunuto</source>
        <translation>  Postponed</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <source>Kontrolovat dne</source>
        <translation>Check on</translation>
    </message>
    <message>
        <source>Náklady</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Zakázka</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Činnost</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Odhad konce opravy</source>
        <translation>Estimated end of repair</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Hromadné vyřízení hlášení</source>
        <translation>Bulk resolution of reports</translation>
    </message>
    <message>
        <source>Toto hlášení jste nezapsal. Nemáte právo změnit!</source>
        <translation>You did not enter this report. You have no right to change it!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Vyřizovat zapsaná hlášení ke stroji</source>
        <comment>IDS_11</comment>
        <translation>You have not been granted the right : Resolve entered machine reports</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <comment>IDS_12</comment>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Hlášení je již vyřízené.</source>
        <translation>The report is already resolved.</translation>
    </message>
    <message>
        <source>Chcete opravdu vyřídit hlášení ke stroji?</source>
        <comment>IDS_13</comment>
        <translation>Do you really want to resolve the machine report?</translation>
    </message>
    <message>
        <source>Chcete opravdu odsunout vyřízení hlášení ke stroji?</source>
        <comment>IDS_14</comment>
        <translation>Do you really want to postpone the resolution of the machine report?</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis hlášení ke stroji?</source>
        <comment>IDS_9</comment>
        <translation>Do you really want to cancel the entry of the machine report?</translation>
    </message>
    <message>
        <source>Chcete opravdu vyřídit hlášení hromadně?
<byte value="xd"/>Počet hlášení k vyřízení : </source>
        <translation>Do you really want to resolve the reports in bulk?
<byte value="xd"/>Number of reports to resolve : </translation>
    </message>
    <message>
        <source>Vyřízeno </source>
        <translation>Resolved </translation>
    </message>
    <message>
        <source>hlášení</source>
        <translation>reports</translation>
    </message>
    <message>
        <source>Vyřešit do</source>
        <translation>Solve by</translation>
    </message>
</context>
<context>
    <name>failures::TakeOverPanel</name>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <source>Rozb.typ%1</source>
        <translation>Fail.type%1</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Rozjezd</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Převzetí</source>
        <translation>Take-over</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Hromadné převzetí hlášení</source>
        <translation>Bulk take-over of reports</translation>
    </message>
    <message>
        <source>Nastavit zpět Převzaté hlášení na Vyřízené</source>
        <translation>Set a taken-over report back to resolved</translation>
    </message>
    <message>
        <source>Nastavit zpět Vyřízené hlášení na Odsunuté</source>
        <translation>Set a resolved report back to postponed</translation>
    </message>
    <message>
        <source>Nastavit zpět Odsunuté hlášení na Nové</source>
        <translation>Set a postponed report back to new</translation>
    </message>
    <message>
        <source>Změna údaje &quot;Vyřešit do&quot;</source>
        <translation>Change of &quot;Resolve by&quot;</translation>
    </message>
    <message>
        <source>Nemáte právo vrátit zpět hlášení!</source>
        <comment>IDS_52</comment>
        <translation>You have no right to set a report back!</translation>
    </message>
    <message>
        <source>Požádejte správce o přidělení!</source>
        <comment>IDS_53</comment>
        <translation>Ask the administrator to grant it!</translation>
    </message>
    <message>
        <source>Chcete opravdu změnit údaj &quot;Vyřešit do&quot; ?</source>
        <comment>IDS_409</comment>
        <translation>Do you really want to change &quot;Resolve by&quot; ?</translation>
    </message>
    <message>
        <source>Zadejte datum</source>
        <translation>Enter the date</translation>
    </message>
    <message>
        <source>Nové datum &quot;Vyřešit do&quot;: </source>
        <comment>IDS_410</comment>
        <translation>New date &quot;Resolve by&quot;: </translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné datum a čas; &quot;Vyřešit do&quot; zůstává.</source>
        <translation>&apos;%1&apos; is not a valid date and time; &quot;Resolve by&quot; stays.</translation>
    </message>
    <message>
        <source>Prosím zapište důvody a popis změn.</source>
        <translation>Please write the reasons and a description of the changes.</translation>
    </message>
    <message>
        <source>Kdo a kdy odsunul se ze záznamu nepodařilo přečíst; zůstávají beze změny.</source>
        <translation>Who postponed it and when could not be read from the record; they stay unchanged.</translation>
    </message>
    <message>
        <source>Vrácení proběhlo OK.</source>
        <comment>IDS_51</comment>
        <translation>Set back OK.</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Přebírat vyřízená zapsaná hlášení ke stroji</source>
        <comment>IDS_23</comment>
        <translation>You have not been granted the right : Take over resolved machine reports</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <comment>IDS_12</comment>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Hlášení je již převzaté.</source>
        <translation>The report is already taken over.</translation>
    </message>
    <message>
        <source>Hlášení není vyřízené.</source>
        <translation>The report is not resolved.</translation>
    </message>
    <message>
        <source>Chcete opravdu převzít vyřízené hlášení ke stroji?</source>
        <comment>IDS_22</comment>
        <translation>Do you really want to take over the resolved machine report?</translation>
    </message>
    <message>
        <source>Chcete opravdu převzít hlášení hromadně?</source>
        <comment>IDS_406</comment>
        <translation>Do you really want to take over the reports in bulk?</translation>
    </message>
    <message>
        <source>Počet hlášení k převzetí : </source>
        <comment>IDS_407</comment>
        <translation>Number of reports to take over : </translation>
    </message>
    <message>
        <source>Převzato </source>
        <translation>Taken over </translation>
    </message>
    <message>
        <source>hlášení</source>
        <translation>reports</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis převzetí hlášení ke stroji?</source>
        <comment>IDS_21</comment>
        <translation>Do you really want to cancel the entry of the report&apos;s take-over at the machine?</translation>
    </message>
</context>
<context>
    <name>failures::TfrmCisCin</name>
    <message>
        <source>Činnosti na zakázce (Ludrow)</source>
        <translation>Activities on the job (Ludrow)</translation>
    </message>
    <message>
        <source>Činnost</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>failures::TfrmCisTypRes</name>
    <message>
        <source>Číselník - Typy řešení hlášení</source>
        <translation>Code list - Report resolution types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Barva pro odsunuté</source>
        <translation>Colour of postponed</translation>
    </message>
    <message>
        <source>Font - Barva pro odsunuté</source>
        <translation>Font - Colour of postponed</translation>
    </message>
    <message>
        <source>Barva pro odsunuté po &quot;Kontrola dne&quot;</source>
        <translation>Colour of postponed after &quot;Check date&quot;</translation>
    </message>
    <message>
        <source>Font - Barva pro odsunuté po &quot;Kontrola dne&quot;</source>
        <translation>Font - Colour of postponed after &quot;Check date&quot;</translation>
    </message>
</context>
<context>
    <name>failures::TfrmCisZak</name>
    <message>
        <source>Činnost</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zakázky (Ludrow)</source>
        <translation>Jobs (Ludrow)</translation>
    </message>
    <message>
        <source>Zakázka</source>
        <translation>Job</translation>
    </message>
</context>
<context>
    <name>failures::TfrmHlaseni</name>
    <message>
        <source>Poř.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Kdy_zapsáno</source>
        <translation>Written_on</translation>
    </message>
    <message>
        <source>Kdo_zapsal</source>
        <translation>Written_by</translation>
    </message>
    <message>
        <source>Kdo zapsal(celé jméno)</source>
        <translation>Written by (full name)</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>ZkratkaHlášení</source>
        <translation>ReportAbbreviation</translation>
    </message>
    <message>
        <source>Typ_hlášení</source>
        <translation>Report_type</translation>
    </message>
    <message>
        <source>Vyřízeno?</source>
        <translation>Resolved?</translation>
    </message>
    <message>
        <source>Odsunuto?</source>
        <translation>Postponed?</translation>
    </message>
    <message>
        <source>Převzato?</source>
        <translation>Taken over?</translation>
    </message>
    <message>
        <source>Kdy_vyřízeno</source>
        <translation>Resolved_on</translation>
    </message>
    <message>
        <source>Kdo_vyřídil</source>
        <translation>Resolved_by</translation>
    </message>
    <message>
        <source>Reakční doba(hod)</source>
        <translation>Reaction time (h)</translation>
    </message>
    <message>
        <source>JinéEvid.č.</source>
        <translation>OtherReg.no.</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Nástroj?</source>
        <translation>Tool?</translation>
    </message>
    <message>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <source>Vyrešit do</source>
        <translation>Solve by</translation>
    </message>
    <message>
        <source>Kontrola dne</source>
        <translation>Check on</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Název typu hláš.</source>
        <translation>Report type name</translation>
    </message>
    <message>
        <source>Kdo převzal</source>
        <translation>Taken over by</translation>
    </message>
    <message>
        <source>Kdy převzal</source>
        <translation>Taken over on</translation>
    </message>
    <message>
        <source>Nakl.stř. název</source>
        <translation>Cost centre name</translation>
    </message>
    <message>
        <source>Je mimo provoz</source>
        <translation>Out of operation</translation>
    </message>
    <message>
        <source>Název typu řeš.</source>
        <translation>Resolution type name</translation>
    </message>
    <message>
        <source>SMS?</source>
        <translation>SMS?</translation>
    </message>
    <message>
        <source>Num02</source>
        <translation>Num02</translation>
    </message>
    <message>
        <source>KódStav</source>
        <translation>StateCode</translation>
    </message>
    <message>
        <source>RozbTyp1</source>
        <translation>RozbTyp1</translation>
    </message>
    <message>
        <source>RozbTyp2</source>
        <translation>RozbTyp2</translation>
    </message>
    <message>
        <source>RozbTyp3</source>
        <translation>RozbTyp3</translation>
    </message>
    <message>
        <source>RozbTyp4</source>
        <translation>RozbTyp4</translation>
    </message>
    <message>
        <source>Datum 1.reakce</source>
        <translation>First reaction date</translation>
    </message>
    <message>
        <source>Doba do 1.reakce(hod)</source>
        <translation>Time to first reaction (h)</translation>
    </message>
    <message>
        <source>Připojen k stroji č.</source>
        <translation>Attached to machine no.</translation>
    </message>
    <message>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <source>STOP?</source>
        <translation>STOP?</translation>
    </message>
    <message>
        <source>Stroj odstaven od</source>
        <translation>Machine stopped since</translation>
    </message>
    <message>
        <source>Útvar</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Zdroj</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <source>Bezpečnost</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Zakázka</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Zod.osoba stroj</source>
        <translation>Machine resp. person</translation>
    </message>
    <message>
        <source>Odhad konce opravy</source>
        <translation>Estimated end of repair</translation>
    </message>
    <message>
        <source>CisPovolenky</source>
        <translation>CisPovolenky</translation>
    </message>
    <message>
        <source>JeOpr</source>
        <translation>JeOpr</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Jiné evid.č.</source>
        <translation>Other reg.no.</translation>
    </message>
    <message>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <source>Číslo alarmu</source>
        <translation>Alarm number</translation>
    </message>
    <message>
        <source>Vyřešit do</source>
        <translation>Solve by</translation>
    </message>
    <message>
        <source>Zodpovědná osoba</source>
        <translation>Responsible person</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Nové</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Vyřídit</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Převzít</source>
        <translation>Take over</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Hlášení ke strojům</source>
        <translation> Machine failure reports</translation>
    </message>
    <message>
        <source>Filtry</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>pouze Nevyřízené</source>
        <translation>only Unresolved</translation>
    </message>
    <message>
        <source>pouze Vyřízené nepřevzaté</source>
        <translation>only Resolved not taken over</translation>
    </message>
    <message>
        <source>bez Převzatých</source>
        <translation>without Taken over</translation>
    </message>
    <message>
        <source>Zapsal = </source>
        <translation>Written by = </translation>
    </message>
    <message>
        <source>KomfortFiltr</source>
        <translation>ComfortFilter</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Najít text v popisu hlášení</source>
        <translation>Find text in the report description</translation>
    </message>
    <message>
        <source>Celkem náklady :</source>
        <translation>Total costs :</translation>
    </message>
    <message>
        <source>Počet údržeb :</source>
        <translation>Maintenance records :</translation>
    </message>
    <message>
        <source>Počet hodin trvání :</source>
        <translation>Hours of duration :</translation>
    </message>
    <message>
        <source>Počet hodin prostojů :</source>
        <translation>Hours of downtime :</translation>
    </message>
    <message>
        <source>interní</source>
        <translation>internal</translation>
    </message>
    <message>
        <source>externí</source>
        <translation>external</translation>
    </message>
    <message>
        <source>materiálové</source>
        <translation>material</translation>
    </message>
    <message>
        <source>prostoje</source>
        <translation>downtime</translation>
    </message>
    <message>
        <source>Rozbalovat automaticky</source>
        <translation>Auto DropDown</translation>
    </message>
    <message>
        <source>Není dokončené hlášení! Nejprve uložte nedokončenou práci.</source>
        <translation>A failure report is not finished! Save the unfinished work first.</translation>
    </message>
    <message>
        <source>Počet údržeb : %1</source>
        <translation>Maintenance records : %1</translation>
    </message>
    <message>
        <source>Chybně nastavený vstupní filtr, nelze aplikovat!</source>
        <translation>The input filter is set up wrongly and cannot be applied!</translation>
    </message>
    <message>
        <source>Zkontrolujte a opravte.</source>
        <translation>Check and correct it.</translation>
    </message>
    <message>
        <source>Aplikován následující filtr: </source>
        <translation>The following filter was applied: </translation>
    </message>
    <message>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
    <message>
        <source>Vyhledávání ukončeno.</source>
        <translation>Search finished.</translation>
    </message>
    <message>
        <source>Oprava</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Aktuální hlášení</source>
        <translation>Current report</translation>
    </message>
    <message>
        <source>Seznam hlášení</source>
        <translation>List of reports</translation>
    </message>
    <message>
        <source>Kopie akt.hlášení</source>
        <translation>Copy of current report</translation>
    </message>
    <message>
        <source>Kopie hlášení</source>
        <comment>IDS_380</comment>
        <translation>Report copy</translation>
    </message>
    <message>
        <source>Hlášení č. </source>
        <translation>Report No. </translation>
    </message>
    <message>
        <source>Nevyřízeno! (Nemá zapsanou údržbu)</source>
        <translation>Not resolved! (No maintenance entered)</translation>
    </message>
    <message>
        <source>Nelze vytvořit adresář &quot;</source>
        <comment>IDS_371</comment>
        <translation>Cannot create the folder &quot;</translation>
    </message>
    <message>
        <source>Vyřízeno</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>Odsunuto</source>
        <translation>Postponed</translation>
    </message>
    <message>
        <source> na : </source>
        <comment>IDS_16</comment>
        <translation> to : </translation>
    </message>
    <message>
        <source>Změna Typu řešení z : </source>
        <comment>IDS_15</comment>
        <translation>Resolution type changed from : </translation>
    </message>
    <message>
        <source>Změna Typu hlášení z : </source>
        <comment>IDS_73</comment>
        <translation>Report type changed from : </translation>
    </message>
    <message>
        <source>Změna Kontrolovat dne z : </source>
        <comment>IDS_17</comment>
        <translation>Check on changed from : </translation>
    </message>
    <message>
        <source>Změna Rozb.typ1 z : </source>
        <translation>Anal.type1 changed from : </translation>
    </message>
    <message>
        <source>Změna Rozb.typ2 z : </source>
        <translation>Anal.type2 changed from : </translation>
    </message>
    <message>
        <source>Změna Rozb.typ3 z : </source>
        <translation>Anal.type3 changed from : </translation>
    </message>
    <message>
        <source>Změna Rozb.typ4 z : </source>
        <translation>Anal.type4 changed from : </translation>
    </message>
    <message>
        <source>Změna Safety z : </source>
        <comment>IDS_264</comment>
        <translation>Safety changed from : </translation>
    </message>
    <message>
        <source>Změna na &quot;Nahlasena&quot; Typu hlášení </source>
        <comment>IDS_265</comment>
        <translation>Change to &quot;Nahlasena&quot; of the report type </translation>
    </message>
    <message>
        <source>Změna na &quot;Prevzata&quot; Typu hlášení </source>
        <comment>IDS_266</comment>
        <translation>Change to &quot;Prevzata&quot; of the report type </translation>
    </message>
    <message>
        <source>Pravděpodobně mělo dojít k odeslání zprávy na pagery,</source>
        <comment>IDS_269</comment>
        <translation>A message should probably have been sent to the pagers,</translation>
    </message>
    <message>
        <source>ale k odeslání nedošlo. Chcete se pokusit odeslat?</source>
        <comment>IDS_270</comment>
        <translation>but it was not sent. Do you want to try to send it?</translation>
    </message>
    <message>
        <source>Odsunuté hlášení se nepodařilo vytisknout na určenou síťovou tiskárnu:</source>
        <translation>The postponed report could not be printed on the assigned network printer:</translation>
    </message>
    <message>
        <source>Zapsán automatický pohyb nástroje do stavu </source>
        <translation>Automatic tool movement written to the state </translation>
    </message>
    <message>
        <source>Doplňte poznámku!</source>
        <translation>Fill in the note!</translation>
    </message>
    <message>
        <source>Chcete opravdu uložit?</source>
        <translation>Do you really want to save?</translation>
    </message>
    <message>
        <source>Nutno zadat stručný popis opravy</source>
        <translation>A short description of the repair must be entered</translation>
    </message>
    <message>
        <source>Opravdu chcete vyřídit Hlášení bez zápisu údržby?</source>
        <translation>Do you really want to resolve the report without a maintenance entry?</translation>
    </message>
    <message>
        <source>Hlášení je akutní a proto nelze vyřídit!
<byte value="xd"/>Proveďte osobní opravu.</source>
        <translation>The report is acute and therefore cannot be resolved!
<byte value="xd"/>Do a personal repair.</translation>
    </message>
    <message>
        <source>Při Typu řešení 3170 musíte hlášení dát do stavu Vyřízeno!</source>
        <comment>IDS_207</comment>
        <translation>With resolution type 3170 you must put the report into the state Resolved!</translation>
    </message>
    <message>
        <source>Při tomto Typu řešení můžete dát hlášení pouze do stavu Odsunuto!</source>
        <comment>IDS_209</comment>
        <translation>With this resolution type you can only put the report into the state Postponed!</translation>
    </message>
    <message>
        <source>Nejsou vyplněné náklady!</source>
        <comment>IDS_211</comment>
        <translation>The costs are not filled in!</translation>
    </message>
    <message>
        <source>Není vyplněna Zakázka!</source>
        <comment>IDS_212</comment>
        <translation>The job is not filled in!</translation>
    </message>
    <message>
        <source>Není vyplněný Rozb.typ3!</source>
        <comment>IDS_213</comment>
        <translation>Anal.type3 is not filled in!</translation>
    </message>
    <message>
        <source>Není vyplněný Rozb.typ4!</source>
        <comment>IDS_214</comment>
        <translation>Anal.type4 is not filled in!</translation>
    </message>
    <message>
        <source>Není vyplněná Činnost!</source>
        <comment>IDS_215</comment>
        <translation>The activity is not filled in!</translation>
    </message>
    <message>
        <source>Změna &quot;Vyřešit do&quot; z </source>
        <comment>IDS_411</comment>
        <translation>Change of &quot;Resolve by&quot; from </translation>
    </message>
    <message>
        <source>Nastaveno zpět Převzaté hlášení na  Vyřízené</source>
        <comment>IDS_405</comment>
        <translation>Taken-over report set back to  resolved</translation>
    </message>
    <message>
        <source>Nastaveno zpět Vyřízené hlášení na Odsunuté</source>
        <comment>IDS_50</comment>
        <translation>Resolved report set back to postponed</translation>
    </message>
    <message>
        <source>Nastaveno zpět Odsunuté hlášení na Nové</source>
        <comment>IDS_54</comment>
        <translation>Postponed report set back to new</translation>
    </message>
    <message>
        <source>Není vyplněn Rozb.typ2!</source>
        <comment>IDS_175</comment>
        <translation>Anal.type2 is not filled in!</translation>
    </message>
    <message>
        <source>Není vyplněn typ prostoje v globálních param (záložka Hlášení)!</source>
        <translation>The downtime type is not filled in in the global parameters (tab Reports)!</translation>
    </message>
    <message>
        <source>Převzato</source>
        <translation>Taken over</translation>
    </message>
    <message>
        <source>Hlášení je již převzaté.</source>
        <translation>The report is already taken over.</translation>
    </message>
    <message>
        <source>Není zapsaná údržba!</source>
        <translation>No maintenance is entered!</translation>
    </message>
    <message>
        <source>Byl zapsán prostoj stroje.</source>
        <translation>The machine&apos;s downtime was written.</translation>
    </message>
    <message>
        <source>Změna u hlášení č. </source>
        <comment>IDS_403</comment>
        <translation>Change at report no. </translation>
    </message>
    <message>
        <source>údržby</source>
        <translation>maintenance records</translation>
    </message>
    <message>
        <source>objednávky</source>
        <translation>orders</translation>
    </message>
    <message>
        <source>zakázky</source>
        <translation>jobs</translation>
    </message>
    <message>
        <source>Hlášení č. %1 nelze odstranit, je uvedeno u: </source>
        <translation>Report no. %1 cannot be deleted, it is named at: </translation>
    </message>
    <message>
        <source>Zpětně změněn stroj z Evid.č. : </source>
        <comment>IDS_64</comment>
        <translation>Machine changed afterwards from machine no.: </translation>
    </message>
    <message>
        <source> na: </source>
        <comment>IDS_65</comment>
        <translation> to: </translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <comment>IDS_12</comment>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Nelze pokračovat!</source>
        <comment>IDS_57</comment>
        <translation>Cannot continue!</translation>
    </message>
    <message>
        <source>Tento stroj je mimo provoz. Nelze plánovat.</source>
        <comment>IDS_911</comment>
        <translation>This machine is out of order. Cannot plan.</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo na zápis opravy z hlášení.</source>
        <comment>IDS_24</comment>
        <translation>You have no right to write a repair from a report.</translation>
    </message>
    <message>
        <source>Osobní kód opravy &quot;</source>
        <comment>IDS_302</comment>
        <translation>Personal repair code &quot;</translation>
    </message>
    <message>
        <source>&quot; není v druzích údržby. Opravte!</source>
        <comment>IDS_303</comment>
        <translation>&quot; is not among the maintenance kinds. Correct it!</translation>
    </message>
    <message>
        <source>K hlášení existuje rozpracovaná údržba.</source>
        <comment>IDS_1015</comment>
        <translation>A maintenance record in progress exists for the report.</translation>
    </message>
    <message>
        <source>Chcete v ní pokračovat?</source>
        <comment>IDS_1016</comment>
        <translation>Do you want to continue in it?</translation>
    </message>
    <message>
        <source>Odkaz na web musí začínat http:// nebo https:// !</source>
        <translation>A web link must start with http:// or https:// !</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat odkaz na tento soubor?</source>
        <translation>Do you really want to delete the link to this file?</translation>
    </message>
    <message>
        <source>(Smaže se pouze spojení, ne soubor fyzicky.)</source>
        <translation>(Only the link is deleted, not the file itself.)</translation>
    </message>
    <message>
        <source>Vymazán link : (</source>
        <comment>IDS_372</comment>
        <translation>Link deleted: (</translation>
    </message>
    <message>
        <source>Chcete vytvořit EWO formulář?</source>
        <comment>IDS_382</comment>
        <translation>Do you want to create an EWO form?</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Plánování</source>
        <comment>IDS_29</comment>
        <translation>You do not have the right : Planning</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Údržba</source>
        <comment>IDS_32</comment>
        <translation>You are not authorized : Maintenance</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Objednávky</source>
        <comment>IDS_36</comment>
        <translation>You have no right: Orders</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Zakázky</source>
        <comment>IDS_67</comment>
        <translation>You are not authorized : Jobs</translation>
    </message>
    <message>
        <source>Poř.hlášení : </source>
        <comment>IDS_30</comment>
        <translation>Report no.: </translation>
    </message>
    <message>
        <source> - není žádná navigace do plánu!</source>
        <comment>IDS_31</comment>
        <translation> - no navigation to the plan!</translation>
    </message>
    <message>
        <source> - není žádná navigace do provedených údržeb!</source>
        <comment>IDS_35</comment>
        <translation> - no navigation to performed maintenance!</translation>
    </message>
    <message>
        <source> - není žádná navigace do objednávek!</source>
        <comment>IDS_37</comment>
        <translation> - no navigation to orders!</translation>
    </message>
    <message>
        <source> - není žádná navigace do zakázek!</source>
        <comment>IDS_68</comment>
        <translation> - no navigation to jobs!</translation>
    </message>
    <message>
        <source>Stroj nenalezen! Na strojích je aplikován filtr.</source>
        <comment>IDS_59</comment>
        <translation>Machine not found! A filter is applied to the machines.</translation>
    </message>
    <message>
        <source>V Uživ.parametrech, záložka Objednávky vyplňte potřebné údaje!</source>
        <comment>IDS_55</comment>
        <translation>Fill in the needed data in the user parameters, tab Orders!</translation>
    </message>
    <message>
        <source>Nemáte právo na vystavování Objednávek v dané Řadě objednávek!</source>
        <comment>IDS_58</comment>
        <translation>You have no right to issue orders in the given order series!</translation>
    </message>
    <message>
        <source>Toto Hlášení už je napojeno na Objednávku č. </source>
        <comment>IDS_56</comment>
        <translation>This report is already linked to order no. </translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Zakázky</source>
        <comment>IDS_434</comment>
        <translation>You are not authorized : Jobs</translation>
    </message>
    <message>
        <source>V Uživ.parametrech, záložka Zakázky vyplňte potřebné údaje!</source>
        <comment>IDS_435</comment>
        <translation>Fill in the needed data in the user parameters, tab Jobs!</translation>
    </message>
    <message>
        <source>Nemáte právo na vystavování Zakázek v dané Řadě zakázek!</source>
        <comment>IDS_439</comment>
        <translation>You have no right to issue jobs in the given job series!</translation>
    </message>
    <message>
        <source>Toto Hlášení už je napojeno na Zakázku č. </source>
        <comment>IDS_437</comment>
        <translation>This report is already linked to job no. </translation>
    </message>
    <message>
        <source>Hlášení č. %1 nenalezeno</source>
        <translation>Report no. %1 not found</translation>
    </message>
</context>
<context>
    <name>failures::TfrmKomfortFiltr</name>
    <message>
        <source>KomfortFiltr</source>
        <translation>ComfortFilter</translation>
    </message>
    <message>
        <source>Dvojklik = přidání/výmaz  v KomfortFiltr</source>
        <translation>Double-click = add/remove  in ComfortFilter</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Název modulu</source>
        <translation>Module name</translation>
    </message>
    <message>
        <source>Bod_ID</source>
        <translation>Bod_ID</translation>
    </message>
    <message>
        <source>BodParent_ID</source>
        <translation>BodParent_ID</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Údaj</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Vymazat filtr</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>failures::TfrmPovolenky</name>
    <message>
        <source>Povolenka</source>
        <translation>Work permit</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Kdy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Povolenka č. %1</source>
        <translation>Work permit no. %1</translation>
    </message>
    <message>
        <source>nefixováno!</source>
        <translation>not fixed!</translation>
    </message>
    <message>
        <source>Hromadné povolenky hlášení</source>
        <translation>Bulk work permits of reports</translation>
    </message>
    <message>
        <source>Nový příkaz</source>
        <translation>New order</translation>
    </message>
    <message>
        <source>Fixace</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Odfixace</source>
        <translation>Unfix</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Žurnál</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Žurnál příkazu</source>
        <translation>Order journal</translation>
    </message>
    <message>
        <source>k příkazu</source>
        <translation>of the order</translation>
    </message>
    <message>
        <source>vše</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Kdo</source>
        <translation>Who</translation>
    </message>
    <message>
        <source>Odsunuto</source>
        <translation>Postponed</translation>
    </message>
    <message>
        <source>Vyřízeno</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>Převzato</source>
        <translation>Taken over</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Osobní č.</source>
        <translation>Personal no.</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Dodavatel</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Počet pracovníků</source>
        <translation>Number of workers</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>žurnál</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>Odfixoval</source>
        <translation>Unfixed by</translation>
    </message>
    <message>
        <source>Kdy odfixoval</source>
        <translation>Unfixed on</translation>
    </message>
    <message>
        <source>Fixoval</source>
        <translation>Fixed by</translation>
    </message>
    <message>
        <source>Kdy fixoval</source>
        <translation>Fixed on</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vybraná hlášení jsou již na povolence nebo vyřízená.</source>
        <translation>The chosen reports are already on a work permit or resolved.</translation>
    </message>
    <message>
        <source>Povolenku se nepodařilo založit.</source>
        <translation>The work permit could not be created.</translation>
    </message>
    <message>
        <source>Vybraná hlášení jsou již na povolence nebo vyřízená; povolenka nebyla založena.</source>
        <translation>The chosen reports are already on a work permit or resolved; the work permit was not created.</translation>
    </message>
    <message>
        <source>Povolenka č. %1 neexistuje.</source>
        <translation>Work permit no. %1 does not exist.</translation>
    </message>
    <message>
        <source>Povolenka č. %1 je fixována.</source>
        <translation>Work permit no. %1 is fixed.</translation>
    </message>
    <message>
        <source>Přidáno hlášení č.</source>
        <translation>Added report no.</translation>
    </message>
    <message>
        <source>Odebráno hlášení č.</source>
        <translation>Removed report no.</translation>
    </message>
    <message>
        <source>Přidán pracovník č.</source>
        <translation>Added worker no.</translation>
    </message>
    <message>
        <source>Odebrán pracovník č.</source>
        <translation>Removed worker no.</translation>
    </message>
    <message>
        <source>Přidán partner č.</source>
        <translation>Added partner no.</translation>
    </message>
    <message>
        <source>Odebrán partner č.</source>
        <translation>Removed partner no.</translation>
    </message>
    <message>
        <source>Povolenka č. %1 není fixována.</source>
        <translation>Work permit no. %1 is not fixed.</translation>
    </message>
    <message>
        <source>Vyplňte TypOpr1</source>
        <translation>Fill in TypOpr1</translation>
    </message>
    <message>
        <source>Vyplňte TypOpr2</source>
        <translation>Fill in TypOpr2</translation>
    </message>
    <message>
        <source>Osobní kód opravy není v uživ.parametrech zadán!!!</source>
        <translation>The personal repair code is not set in the user parameters!!!</translation>
    </message>
    <message>
        <source>Osobní kód opravy %1 není mezi druhy údržby.</source>
        <translation>The personal repair code %1 is not among the maintenance kinds.</translation>
    </message>
    <message>
        <source>Povolenka č. %1 je již fixována.</source>
        <translation>Work permit no. %1 is already fixed.</translation>
    </message>
    <message>
        <source>Povolenky</source>
        <translation>Work permits</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Založil</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Kdy založil</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Fix.</source>
        <translation>Fix.</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Odfix.</source>
        <translation>Unfix.</translation>
    </message>
    <message>
        <source>Typ 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>Typ 2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>Typ 3</source>
        <translation>Type 3</translation>
    </message>
</context>
<context>
    <name>failures::TfrmTypHlas</name>
    <message>
        <source>Číselník - Typy hlášení</source>
        <translation>Code list - Report types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <source>STOP?</source>
        <translation>STOP?</translation>
    </message>
    <message>
        <source>EWO?</source>
        <translation>EWO?</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Barva pro nové</source>
        <translation>Colour of new</translation>
    </message>
    <message>
        <source>RozbTyp2</source>
        <translation>RozbTyp2</translation>
    </message>
    <message>
        <source>Font - Barva pro nové</source>
        <translation>Font - Colour of new</translation>
    </message>
    <message>
        <source>Reguired Fields</source>
        <translation>Required Fields</translation>
    </message>
</context>
<context>
    <name>failures::entry::NewReportSave</name>
    <message>
        <source>Chcete opravdu uložit hlášení ke stroji?</source>
        <comment>IDS_7</comment>
        <translation>Do you really wish to save machine report?</translation>
    </message>
    <message>
        <source> Zápis hlášení END: </source>
        <comment>IDS_201</comment>
        <translation> Report entry END: </translation>
    </message>
    <message>
        <source>Nové hlášení se nepodařilo vytisknout na určenou síťovou tiskárnu:</source>
        <comment>IDS_8</comment>
        <translation>New report failed to print on selected network printer:</translation>
    </message>
</context>
<context>
    <name>failures::entry::ReportRequiredCheck</name>
    <message>
        <source>Zadejte </source>
        <comment>IDS_244</comment>
        <translation>Enter </translation>
    </message>
    <message>
        <source> je bez zadaného času!</source>
        <translation> has no time entered!</translation>
    </message>
    <message>
        <source>Není vyplněn Rozb.typ1!</source>
        <comment>IDS_174</comment>
        <translation>Anal.type1 is not filled!</translation>
    </message>
    <message>
        <source>Není vyplněn Rozb.typ2!</source>
        <comment>IDS_175</comment>
        <translation>Anal.type2 is not filled!</translation>
    </message>
    <message>
        <source>Není vyplněn Vyřešit do!</source>
        <comment>IDS_176</comment>
        <translation>Solve by is not filled!</translation>
    </message>
    <message>
        <source>Není vyplněn Popis!</source>
        <comment>IDS_177</comment>
        <translation>Description is not filled!</translation>
    </message>
</context>
<context>
    <name>failures::entry::SavedReportChange</name>
    <message>
        <source>Změna na &quot;Prevzata&quot; Typu hlášení </source>
        <comment>IDS_266</comment>
        <translation>Change to &quot;Prevzata&quot; of report type </translation>
    </message>
    <message>
        <source>Změna Typu hlášení z : </source>
        <comment>IDS_73</comment>
        <translation>Change of report type from : </translation>
    </message>
    <message>
        <source> na : </source>
        <comment>IDS_16</comment>
        <translation> to : </translation>
    </message>
</context>
<context>
    <name>failures::forms::TfrmHlaseni</name>
    <message>
        <source>Soubor </source>
        <comment>IDS_102</comment>
        <translation>File </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <comment>IDS_103</comment>
        <translation> not found!</translation>
    </message>
    <message>
        <source> nelze otevřít!</source>
        <comment>IDS_105</comment>
        <translation> cannot be opened!</translation>
    </message>
    <message>
        <source>Nulová zpráva na Pagery. Soubor je prázdný!!!</source>
        <comment>IDS_94</comment>
        <translation>Zero message to pagers. The file is empty!!!</translation>
    </message>
    <message>
        <source>Všechny filtry nulové!!!</source>
        <comment>IDS_95</comment>
        <translation>All filters are zero!!!</translation>
    </message>
    <message>
        <source>Zkusit poslat znovu?</source>
        <comment>IDS_96</comment>
        <translation>Try sending again?</translation>
    </message>
    <message>
        <source>Posláno na Pager č. : </source>
        <comment>IDS_124</comment>
        <translation>Sent to pager No. : </translation>
    </message>
    <message>
        <source>Posláno na Pager č. (Změna na &quot;Prevzata&quot; Typu hlášení </source>
        <comment>IDS_91</comment>
        <translation>Sent to pager No. (Change to &quot;Prevzata&quot; of report type </translation>
    </message>
    <message>
        <source>Posláno na Pager č. (Změna na &quot;Nahlasena&quot; Typu hlášení </source>
        <comment>IDS_89</comment>
        <translation>Sent to pager No. (Change to &quot;Nahlasena&quot; of report type </translation>
    </message>
    <message>
        <source>Posláno na Mail : </source>
        <comment>IDS_137</comment>
        <translation>Sent to Mail : </translation>
    </message>
    <message>
        <source>Nyní dojde k odeslání emailu přes SMTP server. (Nutné aktivní připojení k internetu!!!)</source>
        <comment>IDS_170</comment>
        <translation>Email will be sent via SMTP server now. (Active access to internet necessary!!!)</translation>
    </message>
    <message>
        <source>Nyní dojde k odeslání emailu z vašeho emailového klienta.</source>
        <comment>IDS_138</comment>
        <translation>Email will be sent from your email client.</translation>
    </message>
    <message>
        <source>QVX č.hlášení </source>
        <comment>IDS_178</comment>
        <translation>QVX report No. </translation>
    </message>
    <message>
        <source>Stroj č. : </source>
        <comment>IDS_179</comment>
        <translation>Machine No. : </translation>
    </message>
    <message>
        <source>TypHlášení : </source>
        <comment>IDS_180</comment>
        <translation>ReportType : </translation>
    </message>
    <message>
        <source>Umístění : </source>
        <comment>IDS_181</comment>
        <translation>Placement : </translation>
    </message>
    <message>
        <source>Nahlásil : </source>
        <comment>IDS_182</comment>
        <translation>Reported by : </translation>
    </message>
    <message>
        <source>Mail úspěšně odeslán na adresu helpdesku %1:</source>
        <comment>IDS_186</comment>
        <translation>Mail sent successfully to the help desk address %1:</translation>
    </message>
    <message>
        <source>Mail úspěšně odeslán na tyto adresy:</source>
        <comment>IDS_188</comment>
        <translation>Mail sent successfully to these addresses:</translation>
    </message>
    <message>
        <source>Přílohu vložte do mailu ručně z umístění:</source>
        <comment>IDS_198</comment>
        <translation>Enclose attachment to mail manually from location:</translation>
    </message>
    <message>
        <source>Chyba! Soubor neexistuje.</source>
        <comment>IDS_203</comment>
        <translation>Error! File does not exist.</translation>
    </message>
    <message>
        <source>Chyba! K souboru není přiřazena aplikace.</source>
        <comment>IDS_204</comment>
        <translation>Error! The application isn&apos;t assigned to file.</translation>
    </message>
    <message>
        <source>Hlášení poruchy</source>
        <translation>Failure report</translation>
    </message>
    <message>
        <source>Číslo hlášení :</source>
        <translation>Report No. :</translation>
    </message>
    <message>
        <source>Stroj č. :</source>
        <translation>Machine No. :</translation>
    </message>
    <message>
        <source>Název stroje :</source>
        <translation>Machine name :</translation>
    </message>
    <message>
        <source>Typ hlášení :</source>
        <translation>Report type :</translation>
    </message>
    <message>
        <source>Zkratka :</source>
        <translation>Abbreviation :</translation>
    </message>
    <message>
        <source>Umístění :</source>
        <translation>Placement :</translation>
    </message>
    <message>
        <source>Nahlásil :</source>
        <translation>Reported by :</translation>
    </message>
    <message>
        <source>Kdy :</source>
        <translation>When :</translation>
    </message>
    <message>
        <source>Vyřešit do :</source>
        <translation>Solve by :</translation>
    </message>
    <message>
        <source>Popis :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Dojde k pokusu odeslat upozorňovací SMS.</source>
        <comment>IDS_0</comment>
        <translation>An attempt to send alert SMS will be made.</translation>
    </message>
    <message>
        <source>Jste připojen k internetu? Chcete odeslat?</source>
        <comment>IDS_1</comment>
        <translation>Are you connected to Internet? Do you wish to send?</translation>
    </message>
    <message>
        <source>Stroj : </source>
        <comment>IDS_2</comment>
        <translation>Machine : </translation>
    </message>
    <message>
        <source>SMS úspěšně odeslána</source>
        <comment>IDS_5</comment>
        <translation>SMS sent successfully</translation>
    </message>
    <message>
        <source>Chyba odeslání! SMS se nepodařilo odeslat: </source>
        <comment>IDS_6</comment>
        <translation>Sending failed! SMS has not been sent: </translation>
    </message>
    <message>
        <source>Nove hlaseni QVX c.</source>
        <comment>IDS_143</comment>
        <translation>New QVX report No.</translation>
    </message>
    <message>
        <source>) (Typ hlaseni:</source>
        <comment>IDS_144</comment>
        <translation>) (Type of report:</translation>
    </message>
    <message>
        <source>Poslána SMS na : </source>
        <comment>IDS_160</comment>
        <translation>SMS sent to : </translation>
    </message>
    <message>
        <source>Nepodařilo se odeslat SMS na : </source>
        <comment>IDS_158</comment>
        <translation>SMS failed to : </translation>
    </message>
    <message>
        <source>SMS úspěšně odeslána na : </source>
        <comment>IDS_161</comment>
        <translation>SMS sent successfully to : </translation>
    </message>
    <message>
        <source>Nulová zpráva na SMS!!!</source>
        <comment>IDS_163</comment>
        <translation>Zero SMS message!!!</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::FailureReportSave</name>
    <message>
        <source>probíhá ukládání nového hlášení</source>
        <translation>saving the new report</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Hlasová zpráva má %1 MiB, server přijme nejvýše %2 MiB.</source>
        <translation>The voice message has %1 MiB; the server accepts at most %2 MiB.</translation>
    </message>
    <message>
        <source>Fotografie má %1 MiB, server přijme nejvýše %2 MiB.</source>
        <translation>The photo has %1 MiB; the server accepts at most %2 MiB.</translation>
    </message>
    <message>
        <source>Soubor %1 není čitelný obrázek.</source>
        <translation>The file %1 is not a readable picture.</translation>
    </message>
    <message>
        <source>Server nevrátil číslo hlášení.</source>
        <translation>The server returned no report number.</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::KartaStrojePage</name>
    <message>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Výstraha</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Jiné evid.č.</source>
        <translation>Other reg. no.</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Riziko</source>
        <translation>Risk</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>DÍLY</source>
        <translation>PARTS</translation>
    </message>
    <message>
        <source>DOKUMENTY</source>
        <translation>DOCUMENTS</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::MachineCardScreen</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Typ údržby</source>
        <translation>Maintenance type</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>DatumKonec</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Trvání</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Prostoj</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Útvar</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Datum zápisu</source>
        <translation>Entered on</translation>
    </message>
    <message>
        <source>Zapsal</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Vícedenní (nedokončená) ?</source>
        <translation>Multi-day (unfinished) ?</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Potřeba</source>
        <translation>Need</translation>
    </message>
    <message>
        <source>Kritický?</source>
        <translation>Critical?</translation>
    </message>
    <message>
        <source>Provedené údržby [</source>
        <comment>IDS_820</comment>
        <translation>Performed maintenance [</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::MachineListModel</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Jiné evid.č.</source>
        <translation>Other reg.no.</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Nástroj?</source>
        <translation>Tool?</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::MachineScreen</name>
    <message>
        <source>NEVYŘÍZENÁ</source>
        <translation>PENDING</translation>
    </message>
    <message>
        <source>VYŘÍZENÁ</source>
        <translation>RESOLVED</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::NevyrHlasPage</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>OPRAVA</source>
        <translation>REPAIR</translation>
    </message>
    <message>
        <source>ODSUNOUT</source>
        <translation>POSTPONE</translation>
    </message>
    <message>
        <source>VYBRAT</source>
        <translation>SELECT</translation>
    </message>
    <message>
        <source>Hledat</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>Smazat foto</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Přehrát hlas</source>
        <translation>Play voice</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::NewHlasPage</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg.No.</translation>
    </message>
    <message>
        <source>SKEN</source>
        <translation>SCAN</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Porucha</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>teď</source>
        <translation>now</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>EWO formulář</source>
        <translation>EWO form</translation>
    </message>
    <message>
        <source>ULOŽIT</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Odstaven od</source>
        <translation>Down since</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Rozb.typ1</source>
        <translation>Anal.type1</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>&quot;Co&quot; - Jaký výrobek se zpracovával?</source>
        <translation>&quot;What&quot; - Which product was being processed?</translation>
    </message>
    <message>
        <source>&quot;Kdy&quot;</source>
        <translation>&quot;When&quot;</translation>
    </message>
    <message>
        <source>&quot;Kde&quot; - Periferie/Agregát/Nástroj</source>
        <translation>&quot;Where&quot; - Periphery/Unit/Tool</translation>
    </message>
    <message>
        <source>&quot;Kdo&quot;</source>
        <translation>&quot;Who&quot;</translation>
    </message>
    <message>
        <source>&quot;Jaké&quot; - Objevily se předzvěsti poruchy, nebo se stalo ve zvláštní podmínce?</source>
        <translation>&quot;Which&quot; - Were there signs of the failure beforehand, or did it happen under special conditions?</translation>
    </message>
    <message>
        <source>&quot;Jak&quot; - Jaké jsou důsledky poruchy na funkčnost stroje</source>
        <translation>&quot;How&quot; - What does the failure mean for the machine&apos;s function</translation>
    </message>
    <message>
        <source>HLAS</source>
        <translation>VOICE</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>PŘEHRÁT</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Fotografie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Obrázky (*.jpg *.jpeg *.png *.bmp);;Všechny soubory (*)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.bmp);;All files (*)</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::PlanPage</name>
    <message>
        <source>ZAPSAT ÚDRŽBU</source>
        <translation>RECORD MAINTENANCE</translation>
    </message>
    <message>
        <source>Filtr:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::PlanScreen</name>
    <message>
        <source>Plán.datum</source>
        <translation>Planned date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Dní do</source>
        <translation>Days to</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>vše</source>
        <comment>IDS_265</comment>
        <translation>all</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::RemoteListModel</name>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Popis souboru</source>
        <translation>File description</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::ReportActions</name>
    <message>
        <source>Soubor %1 nelze přečíst.</source>
        <translation>File %1 cannot be read.</translation>
    </message>
    <message>
        <source>Fotografie má %1 MiB, server přijme nejvýše %2 MiB.</source>
        <translation>The photo has %1 MiB, the server accepts at most %2 MiB.</translation>
    </message>
    <message>
        <source>Soubor %1 není čitelný obrázek.</source>
        <translation>File %1 is not a readable picture.</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::ReportScreen</name>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>Kdo</source>
        <translation>Who</translation>
    </message>
    <message>
        <source>Kdy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Responsible</translation>
    </message>
    <message>
        <source>Kdo vyřídil</source>
        <translation>Resolved by</translation>
    </message>
    <message>
        <source>Kdy vyřídil</source>
        <translation>Resolved on</translation>
    </message>
    <message>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::StrojePage</name>
    <message>
        <source>VYBRAT</source>
        <translation>SELECT</translation>
    </message>
    <message>
        <source>KARTA</source>
        <translation>CARD</translation>
    </message>
    <message>
        <source>PLÁN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>PROVEDENÉ ÚDRŽBY</source>
        <translation>MAINTENANCE DONE</translation>
    </message>
    <message>
        <source>NOVÉ HLÁŠENÍ</source>
        <translation>NEW REPORT</translation>
    </message>
    <message>
        <source>HLÁŠENÍ</source>
        <translation>REPORTS</translation>
    </message>
    <message>
        <source>OPRAVA</source>
        <translation>REPAIR</translation>
    </message>
    <message>
        <source>Foto stroje</source>
        <translation>Machine photo</translation>
    </message>
    <message>
        <source>Hledat</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>SKEN</source>
        <translation>SCAN</translation>
    </message>
    <message>
        <source>SEZNAM / STROM</source>
        <translation>LIST / TREE</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::UdrzbySPage</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::VyrHlasPage</name>
    <message>
        <source>vrátit zpět na odsunuto</source>
        <translation>return to postponed</translation>
    </message>
    <message>
        <source>PŘEVZÍT</source>
        <translation>TAKE OVER</translation>
    </message>
    <message>
        <source>Převzít</source>
        <translation>Take over</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>handheld::scanning::ScannerPage</name>
    <message>
        <source>Rozlišení:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>ZAVŘÍT</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Skenuji</source>
        <translation>Scanning</translation>
    </message>
</context>
<context>
    <name>handheld::shell::ColorPanel</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>handheld::shell::HarnikPage</name>
    <message>
        <source>PŘIPOJIT NÁSTROJ</source>
        <translation>CONNECT TOOL</translation>
    </message>
    <message>
        <source>Skenovat</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>PŘIPOJENÍ / ODPOJENÍ NÁSTROJE</source>
        <translation>TOOL CONNECTION / DISCONNECTION</translation>
    </message>
    <message>
        <source>PŘIPOJENÍ NÁSTROJE</source>
        <translation>TOOL CONNECTION</translation>
    </message>
    <message>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
</context>
<context>
    <name>handheld::shell::LoginPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Přihlásit QR kódem</source>
        <translation>Log in with a QR code</translation>
    </message>
    <message>
        <source>Zobrazit heslo</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>handheld::shell::MenuPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velikost písma</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>PŘIPOJENÍ / ODPOJENÍ NÁSTROJE</source>
        <translation>TOOL CONNECT / DISCONNECT</translation>
    </message>
    <message>
        <source>STROJE</source>
        <translation>MACHINES</translation>
    </message>
    <message>
        <source>NOVÉ HLÁŠENÍ</source>
        <translation>NEW REPORT</translation>
    </message>
    <message>
        <source>HLÁŠENÍ</source>
        <translation>REPORTS</translation>
    </message>
    <message>
        <source>OPRAVA / PREVENCE</source>
        <translation>REPAIR / PREVENTION</translation>
    </message>
    <message>
        <source>MATERIÁL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>SKLAD</source>
        <translation>STOCK</translation>
    </message>
    <message>
        <source>PLÁN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>NASTAVENÍ</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>Přetažením dlaždice na jinou je prohodíte, dlouhým stiskem dlaždici skryjete nebo zobrazíte.</source>
        <translation>Drag a tile onto another to swap them; a long tap hides or shows a tile.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>handheld::shell::ParamPage</name>
    <message>
        <source>Barva hlavního menu</source>
        <translation>Main menu colour</translation>
    </message>
    <message>
        <source>Rozvržení hlavního menu</source>
        <translation>Main menu layout</translation>
    </message>
    <message>
        <source>upozornění na nová hlášení</source>
        <translation>notify of new reports</translation>
    </message>
    <message>
        <source>požadovat heslo při přihlášení</source>
        <translation>require the password at login</translation>
    </message>
    <message>
        <source>kontinuální alarm</source>
        <translation>continuous alarm</translation>
    </message>
    <message>
        <source>ULOŽIT</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Angličtina</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Polština</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Slovenština</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>Skenovat URI</source>
        <translation>Scan URI</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Služba</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Databáze</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Typ čárového kódu</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <source>Fotky</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>handheld::shell::ScanningWiring</name>
    <message>
        <source>Kamera nenalezena.</source>
        <translation>Camera not found.</translation>
    </message>
</context>
<context>
    <name>handheld::shell::SignaturePad</name>
    <message>
        <source>Podpis(y)</source>
        <translation>Signature(s)</translation>
    </message>
</context>
<context>
    <name>handheld::shell::TfrmMain</name>
    <message>
        <source>Čekejte...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>&lt;   Zpět</source>
        <translation>&lt;   Back</translation>
    </message>
    <message>
        <source>KONEC</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Pocketa: hlášení poruch, údržba a sklad údržby na dílně.</source>
        <translation>Pocketa: failure reports, maintenance and the maintenance store on the shop floor.</translation>
    </message>
    <message>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>SKEN</source>
        <translation>SCAN</translation>
    </message>
</context>
<context>
    <name>handheld::stock::InventuraPage</name>
    <message>
        <source>SYNCHRONIZOVAT</source>
        <translation>SYNCHRONISE</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Inv.stav</source>
        <translation>Counted</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Změna kdy</source>
        <translation>Changed on</translation>
    </message>
    <message>
        <source>Změna kdo</source>
        <translation>Changed by</translation>
    </message>
    <message>
        <source>Datum zápisu</source>
        <translation>Written on</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>handheld::stock::MaterialCardPage</name>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>handheld::stock::MaterialPage</name>
    <message>
        <source>VYBRAT</source>
        <translation>CHOOSE</translation>
    </message>
    <message>
        <source>KARTA</source>
        <translation>CARD</translation>
    </message>
    <message>
        <source>Hledat</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>handheld::stock::SklDokPage</name>
    <message>
        <source>Sklad kam</source>
        <translation>Store to</translation>
    </message>
    <message>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Variab.symbol</source>
        <translation>Variable symbol</translation>
    </message>
    <message>
        <source>ULOŽIT</source>
        <translation>SAVE</translation>
    </message>
</context>
<context>
    <name>handheld::stock::SkladPage</name>
    <message>
        <source>PŘÍJEMKA</source>
        <translation>RECEIPT</translation>
    </message>
    <message>
        <source>VÝDEJKA</source>
        <translation>ISSUE</translation>
    </message>
    <message>
        <source>PŘEVODKA</source>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <source>INVENTURA</source>
        <translation>STOCK-TAKING</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>handheld::stock::StorePickerPanel</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>jobs::JobDocuments</name>
    <message>
        <source>Chcete zkpopírovat soubor(y) do síťového úložiště?</source>
        <translation>Do you want to copy the file(s) to the network storage?</translation>
    </message>
    <message>
        <source>Cesta : </source>
        <translation>Path : </translation>
    </message>
    <message>
        <source>Nelze vytvořit adresář </source>
        <translation>Cannot create the folder </translation>
    </message>
    <message>
        <source>Podsestava s tímto číslem výkazu již existuje. Nezaloženo!</source>
        <translation>A sub-assembly with this drawing number already exists. Not created!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>jobs::JobNote</name>
    <message>
        <source>Opravdu přidat text do poznámky?</source>
        <translation>Really add the text to the note?</translation>
    </message>
</context>
<context>
    <name>jobs::JobPrintLayouts</name>
    <message>
        <source>Zakázky</source>
        <translation>Job orders</translation>
    </message>
    <message>
        <source>Filtr :</source>
        <translation>Filter :</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Řada</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Pod.č.zak.</source>
        <translation>Company no.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pův.termín</source>
        <translation>Original due date</translation>
    </message>
    <message>
        <source>Počet ks</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Plán. hod/ks</source>
        <translation>Planned h/pc</translation>
    </message>
    <message>
        <source>Plán.hod Celkem</source>
        <translation>Planned h total</translation>
    </message>
    <message>
        <source>Hodin celkem</source>
        <translation>Hours total</translation>
    </message>
    <message>
        <source>Celkem Kč</source>
        <translation>Total CZK</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>plán.hodin:</source>
        <translation>planned hours:</translation>
    </message>
    <message>
        <source>kapacita hodin:</source>
        <translation>capacity hours:</translation>
    </message>
    <message>
        <source>rozdíl:</source>
        <translation>difference:</translation>
    </message>
    <message>
        <source>dnů:</source>
        <translation>days:</translation>
    </message>
    <message>
        <source>Průvodka</source>
        <translation>Traveller</translation>
    </message>
    <message>
        <source>Výrobní průvodka - nástrojárna</source>
        <translation>Production traveller - tool shop</translation>
    </message>
    <message>
        <source>int. č. zakázky :</source>
        <translation>internal job order no. :</translation>
    </message>
    <message>
        <source>č. zakázky</source>
        <translation>job order no.</translation>
    </message>
    <message>
        <source>Pro středisko</source>
        <translation>For cost centre</translation>
    </message>
    <message>
        <source>Zadavatel</source>
        <translation>Orderer</translation>
    </message>
    <message>
        <source>Číslo výkresu</source>
        <translation>Drawing number</translation>
    </message>
    <message>
        <source>Termín dokončení</source>
        <translation>Completion date</translation>
    </message>
    <message>
        <source>Náhradní termín</source>
        <translation>Substitute date</translation>
    </message>
    <message>
        <source>Vystavil (datum/podpis)</source>
        <translation>Issued by (date/signature)</translation>
    </message>
    <message>
        <source>Počet kusů</source>
        <translation>Number of pieces</translation>
    </message>
    <message>
        <source>poznámky:</source>
        <translation>notes:</translation>
    </message>
    <message>
        <source>část 1</source>
        <translation>part 1</translation>
    </message>
    <message>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Kód  Název  Množství</source>
        <translation>Code  Name  Quantity</translation>
    </message>
    <message>
        <source>část 2</source>
        <translation>part 2</translation>
    </message>
    <message>
        <source>Operace</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Postup operací</source>
        <translation>Operation sequence</translation>
    </message>
    <message>
        <source>Plán.čas operací</source>
        <translation>Planned operation time</translation>
    </message>
    <message>
        <source>Skut.čas operací</source>
        <translation>Actual operation time</translation>
    </message>
    <message>
        <source>datum/podpis pracovníka</source>
        <translation>date/signature of the worker</translation>
    </message>
    <message>
        <source>část 3</source>
        <translation>part 3</translation>
    </message>
    <message>
        <source>Pozastavení výroby (zjištěná neshoda)</source>
        <translation>Production stopped (nonconformity found)</translation>
    </message>
    <message>
        <source>Rozhodnutí  (uvolnění výroby)</source>
        <translation>Decision  (production released)</translation>
    </message>
    <message>
        <source>Poznámka  (zvláštní ustanovení)</source>
        <translation>Note  (special provisions)</translation>
    </message>
    <message>
        <source>Číslo zakázky v SAP</source>
        <translation>Job order number in SAP</translation>
    </message>
    <message>
        <source>Kontroloval, uzavřel (datum/podpis)</source>
        <translation>Checked, closed (date/signature)</translation>
    </message>
</context>
<context>
    <name>jobs::MassRollUp</name>
    <message>
        <source>Chcete opravdu spustit?</source>
        <translation>Do you really want to start?</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
</context>
<context>
    <name>jobs::SeriesChoice</name>
    <message>
        <source>Uživatel nenalezen!</source>
        <translation>User not found!</translation>
    </message>
</context>
<context>
    <name>jobs::SeriesFormula</name>
    <message>
        <source>Dojde ke změně nastavení dalšího interního čísla zakázek.</source>
        <translation>The next internal job order number will change.</translation>
    </message>
    <message>
        <source>z   : </source>
        <translation>from : </translation>
    </message>
    <message>
        <source>na : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Opravdu zapsat tento vzorec číslování?</source>
        <translation>Really save this numbering formula?</translation>
    </message>
    <message>
        <source>Stejná pořadí. Nelze uložit!</source>
        <translation>Equal positions. Cannot save!</translation>
    </message>
    <message>
        <source>Vzorec je na více jak 20 míst!</source>
        <translation>The formula is longer than 20 characters!</translation>
    </message>
    <message>
        <source>Upravte tak, aby ve vzorci bylo max 20 znaků.</source>
        <translation>Change it so that the formula has 20 characters at most.</translation>
    </message>
</context>
<context>
    <name>jobs::SeriesUserCopy</name>
    <message>
        <source>Zadejte</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Kopie z ID řady : </source>
        <translation>Copy from series ID : </translation>
    </message>
    <message>
        <source>Chcete opravdu zkopírovat vše z řady ID : </source>
        <translation>Do you really want to copy everything from series ID : </translation>
    </message>
    <message>
        <source> do řady ID : </source>
        <translation> to series ID : </translation>
    </message>
    <message>
        <source>Řada ID : </source>
        <translation>Series ID : </translation>
    </message>
    <message>
        <source> nenalezena!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Uživatel %1 je již v řadě ID : %2. Nic nebylo zkopírováno.</source>
        <translation>User %1 is already in series ID : %2. Nothing was copied.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>jobs::WorkReportLinks</name>
    <message>
        <source>Zakázka %1, podsestava %2, operace %3: výkaz propojen s operací č. %4</source>
        <translation>Job order %1, sub-assembly %2, operation %3: work report linked to operation no. %4</translation>
    </message>
</context>
<context>
    <name>jobs::forms::JobDocumentsTab</name>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>Vloží se odkaz na web z clipboardu</source>
        <translation>Inserts a web link from the clipboard</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Založit podsestavu</source>
        <translation>Create sub-assembly</translation>
    </message>
    <message>
        <source>Založit podsestavu podle  čísla výkresu</source>
        <translation>Create a sub-assembly by the drawing number</translation>
    </message>
</context>
<context>
    <name>jobs::forms::JobPrints</name>
    <message>
        <source>Parametr</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Denní kapacita v hodinách</source>
        <translation>Daily capacity in hours</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmRadyZak</name>
    <message>
        <source>Řady zakázek</source>
        <translation>Job order series</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vzorec pro číslování řady</source>
        <translation>Numbering formula of the series</translation>
    </message>
    <message>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Max Kč</source>
        <translation>Max CZK</translation>
    </message>
    <message>
        <source>Vazba na číslovací řadu</source>
        <translation>Link to numbering series</translation>
    </message>
    <message>
        <source>Další interní č.</source>
        <translation>Next internal no.</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Jméno uživatele</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Může vystavovat?</source>
        <translation>May issue?</translation>
    </message>
    <message>
        <source>Kopie z jiné řady</source>
        <translation>Copy from another series</translation>
    </message>
    <message>
        <source>Zkopíruje uživatelé řady z jiné řady</source>
        <translation>Copies the users of another series</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmVyberRadyZak</name>
    <message>
        <source>Výběr řady zakázek</source>
        <translation>Job order series choice</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Všechny řady pro prohlížení</source>
        <translation>All series for viewing</translation>
    </message>
    <message>
        <source>Zobrazí objednávky ze všech přístupných řad pouze pro prohlížení</source>
        <translation>Shows the job orders of all accessible series for viewing only</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmVzorecCisZak</name>
    <message>
        <source>Vzorec pro číslování zakázek</source>
        <translation>Job order numbering formula</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmZakazky</name>
    <message>
        <source>Zakázky</source>
        <translation>Job orders</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hromadný přepočet</source>
        <translation>Mass recalculation</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Text pro přidání do poznámky</source>
        <translation>Text to add to the note</translation>
    </message>
    <message>
        <source>Přidat do pozn.</source>
        <translation>Add to note</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Průvodka (všechny podsestavy)</source>
        <translation>Traveller (all sub-assemblies)</translation>
    </message>
    <message>
        <source>Průvodka (aktuální podsestava)</source>
        <translation>Traveller (current sub-assembly)</translation>
    </message>
    <message>
        <source>Editace vlastní šablony </source>
        <translation>Edit own template </translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore the original template</translation>
    </message>
    <message>
        <source>Žádné zakázky pro export!</source>
        <translation>No job orders to export!</translation>
    </message>
    <message>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Č.výkresu</source>
        <translation>Drawing no.</translation>
    </message>
    <message>
        <source>Plán.hodin celkem</source>
        <translation>Planned hours total</translation>
    </message>
    <message>
        <source>Skut.hodin celkem</source>
        <translation>Actual hours total</translation>
    </message>
    <message>
        <source>Počet ks</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Celkem Kč</source>
        <translation>Total CZK</translation>
    </message>
    <message>
        <source>Pův.termín</source>
        <translation>Original due date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Akt.termín</source>
        <translation>Current due date</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Datum ukončení</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>JePrůvodka?</source>
        <translation>Traveller?</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Typ podsestavy</source>
        <translation>Sub-assembly type</translation>
    </message>
    <message>
        <source>Název partnera</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <source>Rozb.typ</source>
        <translation>Analysis type</translation>
    </message>
    <message>
        <source>RozbTyp název</source>
        <translation>Analysis type name</translation>
    </message>
    <message>
        <source>Rel.předstih(dny)</source>
        <translation>Lead (days)</translation>
    </message>
    <message>
        <source>Skut. počet ks</source>
        <translation>Actual pieces</translation>
    </message>
    <message>
        <source>Operace</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Plán.hodin/ks</source>
        <translation>Planned hours/pc</translation>
    </message>
    <message>
        <source>Pozn.</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ukončena?</source>
        <translation>Finished?</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Plán.hodin(min)/ks</source>
        <translation>Planned time/pc</translation>
    </message>
    <message>
        <source>V plánu?</source>
        <translation>In plan?</translation>
    </message>
    <message>
        <source>Prov.údržba?</source>
        <translation>Maintenance done?</translation>
    </message>
    <message>
        <source>Osobní č.</source>
        <translation>Personal no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>CenaMJLookUp</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Výdejka</source>
        <translation>Issue slip</translation>
    </message>
    <message>
        <source>Zakázka č.</source>
        <translation>Job order no.</translation>
    </message>
    <message>
        <source>Řada zak.</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Podnik.č.zak.</source>
        <translation>Company job no.</translation>
    </message>
    <message>
        <source>Vystavil</source>
        <translation>Issued by</translation>
    </message>
    <message>
        <source>Kdy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Kontrola</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zadavatel</source>
        <translation>Orderer</translation>
    </message>
    <message>
        <source>Rozb.typ1</source>
        <translation>Anal.type1</translation>
    </message>
    <message>
        <source>Rozb.typ2</source>
        <translation>Anal.type2</translation>
    </message>
    <message>
        <source>SAP zak.</source>
        <translation>SAP job</translation>
    </message>
    <message>
        <source>Č.sum.obj.</source>
        <translation>Collective order no.</translation>
    </message>
    <message>
        <source>Č.int.obj.</source>
        <translation>Internal order no.</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Koop</source>
        <translation>Coop</translation>
    </message>
    <message>
        <source>Vyk</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>InvZakInt</source>
        <translation>InvZakInt</translation>
    </message>
    <message>
        <source>InvZakExt</source>
        <translation>InvZakExt</translation>
    </message>
    <message>
        <source>Do plánu</source>
        <translation>Into plan</translation>
    </message>
    <message>
        <source>Skut.hodin/ks</source>
        <translation>Actual hours/pc</translation>
    </message>
    <message>
        <source> Podsestava</source>
        <translation> Sub-assembly</translation>
    </message>
    <message>
        <source> Materiál podsestavy</source>
        <translation> Sub-assembly material</translation>
    </message>
    <message>
        <source> Operace</source>
        <translation> Operations</translation>
    </message>
    <message>
        <source> Výkazy</source>
        <translation> Work reports</translation>
    </message>
    <message>
        <source>Řada zakázky</source>
        <translation>Job order series</translation>
    </message>
    <message>
        <source>Puv.Termín</source>
        <translation>Original due date</translation>
    </message>
    <message>
        <source>Typ zakázky</source>
        <translation>Job order type</translation>
    </message>
    <message>
        <source>Název TypZak</source>
        <translation>Job order type name</translation>
    </message>
    <message>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Ukončena</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Zadáno</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>Zadal</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>RozbTyp1 název</source>
        <translation>Analysis type 1 name</translation>
    </message>
    <message>
        <source>RozbTyp2 název</source>
        <translation>Analysis type 2 name</translation>
    </message>
    <message>
        <source>Název řady zakázky</source>
        <translation>Job order series name</translation>
    </message>
    <message>
        <source>Vyřízeno hlášení?</source>
        <translation>Report resolved?</translation>
    </message>
    <message>
        <source>Typ řešení hlášení</source>
        <translation>Report resolution type</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
</context>
<context>
    <name>machines::CodeTreePanel</name>
    <message>
        <source>Přidat      položku</source>
        <translation>Add      item</translation>
    </message>
    <message>
        <source>Přidat podřízenou</source>
        <translation>Add child</translation>
    </message>
    <message>
        <source>Odstranit vybranou</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Přesunout</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Umožní přesunout položky  (Drag &amp; Drop)</source>
        <translation>Lets you move items  (Drag &amp; Drop)</translation>
    </message>
    <message>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Level : </source>
        <translation>Level : </translation>
    </message>
    <message>
        <source>Chcete opravdu odstranit vybranou položku?</source>
        <translation>Do you really want to delete the selected item?</translation>
    </message>
    <message>
        <source>(POZOR odstraní se tím i podřízené položky!)</source>
        <translation>(CAUTION this also deletes the subordinate items!)</translation>
    </message>
    <message>
        <source>Opravdu odstranit?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Položku nelze přesunout ani zkopírovat pod sebe ani pod její podřízenou položku.</source>
        <translation>An item cannot be moved or copied under itself or under one of its subordinate items.</translation>
    </message>
</context>
<context>
    <name>machines::DowntimeChoiceDialog</name>
    <message>
        <source>Zapsané údržby s prostojem</source>
        <translation>Recorded maintenance with downtime</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>Seq. no.</translation>
    </message>
    <message>
        <source>Začátek prostoje</source>
        <translation>Downtime start</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Konec prostoje</source>
        <translation>Downtime end</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Prostoj(hod)</source>
        <translation>Downtime (h)</translation>
    </message>
    <message>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>machines::DowntimeGridTools</name>
    <message>
        <source>Kontrola údaje &quot;Je porucha?&quot; oproti číselníku</source>
        <translation>Check of &quot;Is failure?&quot; against the code list</translation>
    </message>
    <message>
        <source>Žádná údržba s prostojem!</source>
        <translation>No maintenance with downtime!</translation>
    </message>
    <message>
        <source>Opravdu naplnit prostoje vybraných údržeb?</source>
        <translation>Really complete downtime of selected maintenance?</translation>
    </message>
    <message>
        <source>OK, celkem opraveno prostojů: </source>
        <translation>OK, repaired downtimes total: </translation>
    </message>
</context>
<context>
    <name>machines::FailureRecountBox</name>
    <message>
        <source>Přepočet poruch</source>
        <translation>Failure recount</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Přepočet</source>
        <translation>Recount</translation>
    </message>
    <message>
        <source>Doba poruch:  </source>
        <translation>Failure time:  </translation>
    </message>
    <message>
        <source>Intenzita poruch: </source>
        <translation>Failure intensity: </translation>
    </message>
    <message>
        <source>MTBF: </source>
        <translation>MTBF: </translation>
    </message>
    <message>
        <source>MTTR: </source>
        <translation>MTTR: </translation>
    </message>
    <message>
        <source>Opravdu přepočítat dobu poruch za období</source>
        <translation>Really recount fault time for period</translation>
    </message>
    <message>
        <source>od </source>
        <translation>from </translation>
    </message>
    <message>
        <source> do </source>
        <translation> until </translation>
    </message>
    <message>
        <source>Přepočet úspěšně ukončen.</source>
        <translation>Recount completed successfully.</translation>
    </message>
</context>
<context>
    <name>machines::MachineCardAttachments</name>
    <message>
        <source>Náhradní díly</source>
        <translation>Spare parts</translation>
    </message>
</context>
<context>
    <name>machines::MachineCardPrint</name>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Evidenční číslo</source>
        <translation>Registration number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Výrobní číslo</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Nákl. středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Datum instalace</source>
        <translation>Installation date</translation>
    </message>
    <message>
        <source>Údržba 1</source>
        <translation>Maintenance 1</translation>
    </message>
    <message>
        <source>Údržba 2</source>
        <translation>Maintenance 2</translation>
    </message>
    <message>
        <source>Údržba 3</source>
        <translation>Maintenance 3</translation>
    </message>
    <message>
        <source>Údržba 4</source>
        <translation>Maintenance 4</translation>
    </message>
    <message>
        <source>Údržba 5</source>
        <translation>Maintenance 5</translation>
    </message>
</context>
<context>
    <name>machines::MachineDesignerMenu</name>
    <message>
        <source>Viditelný</source>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>machines::MachineDetailTab</name>
    <message>
        <source>Nákladová střediska</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Rizika</source>
        <translation>Risks</translation>
    </message>
    <message>
        <source>Výrobní číslo</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Jiné evidenční č.</source>
        <translation>Other reg. no.</translation>
    </message>
    <message>
        <source>Záruční doba</source>
        <translation>Warranty period</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Cena prostoje/hod</source>
        <translation>Downtime cost/hour</translation>
    </message>
    <message>
        <source>Datum výroby</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Datum instalace</source>
        <translation>Installation date</translation>
    </message>
    <message>
        <source>Nákl. středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Riziko</source>
        <translation>Risk</translation>
    </message>
    <message>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Výstraha</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Výroba</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Je mimo provoz</source>
        <translation>Out of service</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Stupňovité</source>
        <translation>Stepped</translation>
    </message>
    <message>
        <source>Piktogram</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Údržba %1</source>
        <translation>Maintenance %1</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Definice stupně údržby</source>
        <translation>Maintenance step definition</translation>
    </message>
    <message>
        <source>Výmaz stupně údržby</source>
        <translation>Delete maintenance step</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Poslední</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>T.pole před</source>
        <translation>Tol. before</translation>
    </message>
    <message>
        <source>po</source>
        <translation>after</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Typy</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Esc - výmaz hodnoty</source>
        <translation>Esc - clear value</translation>
    </message>
    <message>
        <source>Skupina číslování</source>
        <translation>Numbering group</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Zápis:</source>
        <translation>Written:</translation>
    </message>
    <message>
        <source>Odečet:</source>
        <translation>Reading:</translation>
    </message>
    <message>
        <source>Náklady</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Interní</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Externí</source>
        <translation>External</translation>
    </message>
    <message>
        <source>Materiálové</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Prostoje</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Řady</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Další řady stupňovité údržby</source>
        <translation>Further series of stepped maintenance</translation>
    </message>
    <message>
        <source>Panel+</source>
        <translation>Panel+</translation>
    </message>
    <message>
        <source>Hromadná editace</source>
        <translation>Bulk edit</translation>
    </message>
    <message>
        <source>Tímto příznakem nastavujete NÁSTROJ.</source>
        <comment>IDS_828</comment>
        <translation>Through this attribute you set TOOL.</translation>
    </message>
    <message>
        <source>Tímto příznakem měníte NÁSTROJ na STROJ.</source>
        <comment>IDS_830</comment>
        <translation>Through this attribute you change TOOL to MACHINE.</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>machines::MachineDiagnosticsTab</name>
    <message>
        <source>Poř.odečtu</source>
        <translation>Reading no.</translation>
    </message>
    <message>
        <source>DatumOdečtu</source>
        <translation>Reading date</translation>
    </message>
    <message>
        <source>ČasOdečtu</source>
        <translation>Reading time</translation>
    </message>
    <message>
        <source>TypOdečtu</source>
        <translation>Reading type</translation>
    </message>
    <message>
        <source>StavDiag.</source>
        <translation>Diag. state</translation>
    </message>
    <message>
        <source>Minul.stavDiag.</source>
        <translation>Prev. diag. state</translation>
    </message>
    <message>
        <source>DávkaDiag.</source>
        <translation>Diag. increment</translation>
    </message>
    <message>
        <source>ZmetkyDiag.</source>
        <translation>Diag. scrap</translation>
    </message>
    <message>
        <source>NajížděníDiag.</source>
        <translation>Diag. run-in</translation>
    </message>
    <message>
        <source>PřipojenK</source>
        <translation>Attached to</translation>
    </message>
    <message>
        <source>PřipojenKjinéEvid.č.</source>
        <translation>Attached to (other no.)</translation>
    </message>
    <message>
        <source>Koeficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>ZmetkyVýroby</source>
        <translation>Production scrap</translation>
    </message>
    <message>
        <source>NajížděníVýroby</source>
        <translation>Production run-in</translation>
    </message>
    <message>
        <source>VyvolanýStav</source>
        <translation>Caused state</translation>
    </message>
    <message>
        <source>VyvolanýKódStav</source>
        <translation>Caused state code</translation>
    </message>
    <message>
        <source>Č.dávky</source>
        <translation>Batch no.</translation>
    </message>
    <message>
        <source>Zapsal</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Zapsáno</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Obsluha</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Výrobek</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>KódStav</source>
        <translation>StateCode</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Minul.KódStav</source>
        <translation>Prev. state code</translation>
    </message>
    <message>
        <source>Minul.Stav</source>
        <translation>Prev. state</translation>
    </message>
    <message>
        <source>Minul.PřipojenK</source>
        <translation>Prev. attached to</translation>
    </message>
    <message>
        <source>KdoPohyb</source>
        <translation>Moved by</translation>
    </message>
    <message>
        <source>Č.dokladu</source>
        <translation>Document no.</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Typ odečtu</source>
        <translation>Reading type</translation>
    </message>
    <message>
        <source>Odečet</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Deník odečtů</source>
        <translation>Reading diary</translation>
    </message>
    <message>
        <source>Deník pohybů</source>
        <translation>Movement diary</translation>
    </message>
    <message>
        <source>Stroj -&gt; Nástroj</source>
        <translation>Machine -&gt; Tool</translation>
    </message>
    <message>
        <source>Nástroj -&gt; Stroj</source>
        <translation>Tool -&gt; Machine</translation>
    </message>
    <message>
        <source>Nástroj -&gt; Výrobek</source>
        <translation>Tool -&gt; Product</translation>
    </message>
    <message>
        <source>Ostatní DG</source>
        <translation>Other diagnostics</translation>
    </message>
    <message>
        <source>Stav :</source>
        <translation>State :</translation>
    </message>
    <message>
        <source>Stav nástr.</source>
        <translation>Tool state</translation>
    </message>
    <message>
        <source>Kód stavu</source>
        <translation>State code</translation>
    </message>
    <message>
        <source>Datum poh.</source>
        <translation>Movement date</translation>
    </message>
    <message>
        <source>Připojen ke stroji :</source>
        <translation>Attached to machine :</translation>
    </message>
    <message>
        <source>Odskok na kartu stroje</source>
        <translation>Jump to the machine card</translation>
    </message>
    <message>
        <source>Impl.oprava</source>
        <translation>Impl. repair</translation>
    </message>
    <message>
        <source>Připojené nástroje</source>
        <translation>Attached tools</translation>
    </message>
    <message>
        <source>Zobrazit aktuálně připojené nástroje k danému stroji</source>
        <translation>Show the tools currently attached to this machine</translation>
    </message>
    <message>
        <source>Stupeň</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Perioda</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Datum poslední</source>
        <translation>Last date</translation>
    </message>
    <message>
        <source>Diag.poslední</source>
        <translation>Last diag.</translation>
    </message>
    <message>
        <source>Další bude po</source>
        <translation>Next after</translation>
    </message>
    <message>
        <source>Zbývá</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Už v plánu</source>
        <translation>Already planned</translation>
    </message>
    <message>
        <source>Výmaz stupně údržby</source>
        <translation>Delete maintenance step</translation>
    </message>
    <message>
        <source>Průměrný denní nápočet :</source>
        <translation>Average daily increase :</translation>
    </message>
    <message>
        <source>Vypočítat průměrný denní nápočet</source>
        <translation>Calculate average daily increase</translation>
    </message>
    <message>
        <source>Zapsat odečet k připojeným nástrojům</source>
        <translation>Enter reading for attached tools</translation>
    </message>
    <message>
        <source>Detail odečtu</source>
        <translation>Reading detail</translation>
    </message>
    <message>
        <source>Zapsat nový odečet</source>
        <translation>Enter new reading</translation>
    </message>
    <message>
        <source>Export Aktuální seznam</source>
        <translation>Export current list</translation>
    </message>
    <message>
        <source>KERRIT přepočet</source>
        <translation>KERRIT recalculation</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Export řádků objednávek do excelu</source>
        <translation>Export rows to Excel</translation>
    </message>
    <message>
        <source>Detail pohybu</source>
        <translation>Movement detail</translation>
    </message>
    <message>
        <source>Zapsat nový pohyb</source>
        <translation>Enter new movement</translation>
    </message>
    <message>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SumaDg</source>
        <translation>Diag. sum</translation>
    </message>
    <message>
        <source>Posl. V-pohyb</source>
        <translation>Last P-movement</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preference</translation>
    </message>
    <message>
        <source>Prům.trvání nasazení</source>
        <translation>Avg. deployment time</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Kód výrobku</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Typ přestavby</source>
        <translation>Changeover type</translation>
    </message>
    <message>
        <source> Diagnostika</source>
        <translation> Diagnostics</translation>
    </message>
    <message>
        <source> Odečet</source>
        <translation> Reading</translation>
    </message>
    <message>
        <source>Chcete změnit?</source>
        <translation>Do you wish to change?</translation>
    </message>
    <message>
        <source>Výběr nástroje</source>
        <translation>Tool choice</translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine choice</translation>
    </message>
    <message>
        <source>Diagnostiky</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Chcete spustit výpočet pro nastavený filtr na strojích?</source>
        <translation>Do you wish to run the calculation for the machine filter set?</translation>
    </message>
    <message>
        <source>Počet strojů ve filtru: </source>
        <translation>Machines in the filter: </translation>
    </message>
    <message>
        <source>Chcete přiřadit průměrný denní odečet </source>
        <translation>Do you wish to assign average daily reading </translation>
    </message>
    <message>
        <source> do dg údržeb daného stroje?</source>
        <translation> to dg maintenance of particular machine?</translation>
    </message>
    <message>
        <source>Chcete přiřadit jiný průměrný denní odečet?</source>
        <translation>Do you wish to assign other average daily reading?</translation>
    </message>
    <message>
        <source>Zadejte</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Prům.denní odečet</source>
        <translation>Avg. daily reading</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné číslo.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>Změnit MinStavDg z </source>
        <translation>Change previous state from </translation>
    </message>
    <message>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat?</source>
        <translation>Do you really wish to delete?</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Chcete opravdu spustit?</source>
        <translation>Do you really want to run it?</translation>
    </message>
    <message>
        <source>Odečty ostatních diagnostik</source>
        <translation>Readings of other diagnostics</translation>
    </message>
    <message>
        <source>Evid.číslo</source>
        <translation>Reg. number</translation>
    </message>
    <message>
        <source>Export do Excelu</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Sešit Excelu (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Celý soubor</source>
        <translation>Export whole file</translation>
    </message>
    <message>
        <source>Rozšířený export dat</source>
        <translation>Advanced data export</translation>
    </message>
    <message>
        <source>Smazat poslední</source>
        <translation>Delete last</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tisk + graf</source>
        <translation>Print + chart</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
</context>
<context>
    <name>machines::MachineDocumentsTab</name>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Popis souboru</source>
        <translation>File description</translation>
    </message>
    <message>
        <source>Přidat soubor</source>
        <translation>Add file</translation>
    </message>
    <message>
        <source>Adresář</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Dokumenty - správce</source>
        <translation>Documents - manager</translation>
    </message>
    <message>
        <source>Vloží se odkaz na web z clipboardu</source>
        <translation>Inserts a web link from the clipboard</translation>
    </message>
</context>
<context>
    <name>machines::MachineExtDataTab</name>
    <message>
        <source>Kód údaje</source>
        <translation>Data code</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Pořadí do okna</source>
        <translation>Order in window</translation>
    </message>
    <message>
        <source>Vstupní filtr z Evidence údajů u jednotlivých strojů (StrExUd)</source>
        <translation>Entry filter of the data register of machines (StrExUd)</translation>
    </message>
    <message>
        <source>Umožní zobrazit jen údaje nastavené ve vstupním filtru Evidence údajů u jednotlivých strojů</source>
        <translation>Shows only the data set in the entry filter of the data register of machines</translation>
    </message>
    <message>
        <source>Přebrat všechny údaje ze skupiny</source>
        <translation>Take over all data from the group</translation>
    </message>
    <message>
        <source>Kopie údajů do jiného stroje</source>
        <translation>Copy data to another machine</translation>
    </message>
    <message>
        <source>Žádný filtr není nastaven jako vstupní!</source>
        <translation>No filter set as entry filter!</translation>
    </message>
    <message>
        <source>Opravdu přebrat všechny údaje ze skupiny údajů : </source>
        <translation>Really takeover all data from data group : </translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine selection</translation>
    </message>
    <message>
        <source>Opravdu zkopírovat údaje</source>
        <translation>Really copy data</translation>
    </message>
    <message>
        <source>ze stroje: </source>
        <translation>of machine: </translation>
    </message>
    <message>
        <source>do stroje: </source>
        <translation>to machine: </translation>
    </message>
    <message>
        <source>OK! Chcete přejít na stroj: </source>
        <translation>OK! Do you want to go to machine: </translation>
    </message>
</context>
<context>
    <name>machines::MachineExtrasMenu</name>
    <message>
        <source>Další</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Filtr dle rozšiřujících údajů  StrExUd</source>
        <translation>Filter by extended data  StrExUd</translation>
    </message>
    <message>
        <source>Upozorňovací externí údaje</source>
        <translation>Warning external data</translation>
    </message>
    <message>
        <source>Dokumenty - správce</source>
        <translation>Documents - manager</translation>
    </message>
    <message>
        <source>Definice názvu volných údajů</source>
        <translation>Names of the free fields</translation>
    </message>
    <message>
        <source>Skupina údajů stroje</source>
        <translation>Machine data group</translation>
    </message>
    <message>
        <source>Číslovací skupina stroje</source>
        <translation>Machine numbering group</translation>
    </message>
</context>
<context>
    <name>machines::MachineListOutputs</name>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Karta Stroje</source>
        <translation>Machine Card</translation>
    </message>
    <message>
        <source>Seznam strojů</source>
        <translation>Machine list</translation>
    </message>
    <message>
        <source>Etikety</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Hierarchie</source>
        <translation>Hierarchy</translation>
    </message>
    <message>
        <source>Týdenní přehled</source>
        <translation>Weekly overview</translation>
    </message>
    <message>
        <source>pro aktuální stroj</source>
        <translation>for the current machine</translation>
    </message>
    <message>
        <source>pro všechny stroje</source>
        <translation>for all machines</translation>
    </message>
    <message>
        <source>výběr strojů pro hromadný přehled (linka)</source>
        <translation>choice of machines for a joint overview (line)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>pro aktuální stroj č. </source>
        <translation>for the current machine no. </translation>
    </message>
    <message>
        <source>pro všechny stroje [celkem </source>
        <translation>for all machines [total </translation>
    </message>
    <message>
        <source>Harnik týdenní přehled</source>
        <translation>Harnik weekly overview</translation>
    </message>
    <message>
        <source>Sešit Excelu (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Evid. číslo</source>
        <translation>Reg. number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nákl. středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Výr. číslo</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
</context>
<context>
    <name>machines::MachineListTools</name>
    <message>
        <source>Kopie stroje podle vzoru</source>
        <translation>Copy machine by template</translation>
    </message>
    <message>
        <source>Doplnění stroje podle vzoru</source>
        <translation>Fill in machine by template</translation>
    </message>
    <message>
        <source>Hromadné &quot;Je mimo provoz&quot; - zaškrtnutí</source>
        <translation>Bulk &quot;Out of service&quot; - check</translation>
    </message>
    <message>
        <source>Hromadné &quot;Je mimo provoz&quot; - odškrtnutí</source>
        <translation>Bulk &quot;Out of service&quot; - uncheck</translation>
    </message>
    <message>
        <source>Odstranit &apos;WhiteSpaces&apos; </source>
        <translation>Remove &apos;WhiteSpaces&apos; </translation>
    </message>
    <message>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <source>Schémata</source>
        <translation>Schemes</translation>
    </message>
    <message>
        <source>Upozorňovací externí údaje</source>
        <translation>External warning data</translation>
    </message>
    <message>
        <source>Naplnit datum konce záruky do Date01</source>
        <translation>Fill warranty end date into Date01</translation>
    </message>
    <message>
        <source>Meralt procedura</source>
        <translation>Meralt procedure</translation>
    </message>
    <message>
        <source>Výběr vzoru</source>
        <comment>IDS_405</comment>
        <translation>Pattern selection</translation>
    </message>
    <message>
        <source>Celkem opraveno položek : </source>
        <comment>IDS_101</comment>
        <translation>Items corrected total : </translation>
    </message>
    <message>
        <source>Chcete opravdu spustit?</source>
        <translation>Do you really want to run it?</translation>
    </message>
</context>
<context>
    <name>machines::MachinePartnersTab</name>
    <message>
        <source>Int.č.faktury</source>
        <translation>Int.invoice no.</translation>
    </message>
    <message>
        <source>Evid.č.stroje</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Částka</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Č.objednávky</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Účet oprav</source>
        <translation>Repair account</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Referent</source>
        <translation>Person responsible</translation>
    </message>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Město</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Post code</translation>
    </message>
    <message>
        <source>Kont.osoba</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>www</source>
        <translation>www</translation>
    </message>
    <message>
        <source>Vlastní kód</source>
        <translation>Own code</translation>
    </message>
    <message>
        <source>Poznámka - zkrácená</source>
        <translation>Note - shortened</translation>
    </message>
    <message>
        <source>Faktury na externí náklady -&gt; stroj</source>
        <translation>Invoices for external costs -&gt; machine</translation>
    </message>
    <message>
        <source>Faktury na externí náklady -&gt; stroj a partner</source>
        <translation>Invoices for external costs -&gt; machine and partner</translation>
    </message>
    <message>
        <source>Faktury na externí náklady</source>
        <translation>Invoices of external costs</translation>
    </message>
    <message>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Odskok na podrobný zápis provedené údržby</source>
        <translation>Jump to the detailed record of the performed maintenance</translation>
    </message>
</context>
<context>
    <name>machines::MachinePhotoTab</name>
    <message>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Uložit jako ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Přizpůsobit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Výchozí</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>machines::MachineReports</name>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Evid. číslo</source>
        <translation>Reg. number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nákl. středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Výr. číslo</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Etikety</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Týdenní přehled</source>
        <translation>Weekly overview</translation>
    </message>
    <message>
        <source>MTBF [min]</source>
        <translation>MTBF [min]</translation>
    </message>
    <message>
        <source>MTTR [min]</source>
        <translation>MTTR [min]</translation>
    </message>
    <message>
        <source>Doba poruch [min]</source>
        <translation>Failure time [min]</translation>
    </message>
    <message>
        <source>Počet poruch</source>
        <translation>Failures</translation>
    </message>
    <message>
        <source>PM nesplněno</source>
        <translation>PM not fulfilled</translation>
    </message>
    <message>
        <source>PM splněno</source>
        <translation>PM fulfilled</translation>
    </message>
    <message>
        <source>Týden</source>
        <translation>Week</translation>
    </message>
</context>
<context>
    <name>machines::MachineTreeModel</name>
    <message>
        <source>Evidenční_č.</source>
        <translation>Reg._no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>machines::MtbfTab</name>
    <message>
        <source> Disponibilní čas pracovní doby</source>
        <translation> Available working time</translation>
    </message>
    <message>
        <source>Výr.datum</source>
        <translation>Prod. date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Týden</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Disp.čas</source>
        <translation>Avail. time</translation>
    </message>
    <message>
        <source>Doba poruch</source>
        <translation>Failure time</translation>
    </message>
    <message>
        <source>Počet poruch</source>
        <translation>Failures</translation>
    </message>
    <message>
        <source> Prostoje</source>
        <translation> Downtime</translation>
    </message>
    <message>
        <source>Evidenční číslo</source>
        <translation>Registration number</translation>
    </message>
    <message>
        <source>Čas od</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Čas do</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>Směna</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <source>Operátor</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Je porucha?</source>
        <translation>Is failure?</translation>
    </message>
    <message>
        <source>Délka prostoje</source>
        <translation>Downtime length</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Riziko stroje</source>
        <translation>Machine risk</translation>
    </message>
    <message>
        <source>Popis 255</source>
        <translation>Description 255</translation>
    </message>
    <message>
        <source>Naplnění</source>
        <translation>Filling</translation>
    </message>
    <message>
        <source>disp.čas</source>
        <translation>avail. time</translation>
    </message>
    <message>
        <source>Naplnit</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Naplnění podle</source>
        <translation>Filling by</translation>
    </message>
    <message>
        <source>týdne</source>
        <translation>week</translation>
    </message>
    <message>
        <source>roku</source>
        <translation>year</translation>
    </message>
    <message>
        <source>Naplnit podle</source>
        <translation>Fill by</translation>
    </message>
    <message>
        <source>Odstranění disp.času</source>
        <translation>Removal of avail. time</translation>
    </message>
    <message>
        <source>Odstranit od-do</source>
        <translation>Remove from-to</translation>
    </message>
    <message>
        <source>Odstranit vše</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Zapsané údržby s prostojem</source>
        <translation>Recorded maintenance with downtime</translation>
    </message>
    <message>
        <source>Výběr z provedených údržeb s prostojem</source>
        <translation>Choice from performed maintenance with downtime</translation>
    </message>
    <message>
        <source>Opravdu naplnit disp.čas </source>
        <translation>Really complete avail.time </translation>
    </message>
    <message>
        <source>od </source>
        <translation>from </translation>
    </message>
    <message>
        <source> do </source>
        <translation> until </translation>
    </message>
    <message>
        <source>Disponibilní čas stroje úspěšně naplněn.</source>
        <translation>Available time of machine filled successfully. .</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné celé číslo.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <source>Opravdu naplnit disp.čas podle naplněného Týdne: </source>
        <translation>Really complete avail.time according to filled Week: </translation>
    </message>
    <message>
        <source> Roku: </source>
        <translation> Year: </translation>
    </message>
    <message>
        <source>Opravdu odstranit disp.čas </source>
        <translation>Really remove avail.time </translation>
    </message>
    <message>
        <source>Disponibilní čas úspěšně odstraněn.</source>
        <translation>Available time removed successfully.</translation>
    </message>
    <message>
        <source>Opravdu odstranit všechen disp.čas?</source>
        <translation>Really remove all avail.time?</translation>
    </message>
</context>
<context>
    <name>machines::PlanMaterialTab</name>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source> Materiál</source>
        <translation> Material</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Množství na skladu</source>
        <translation>Quantity in stock</translation>
    </message>
    <message>
        <source>Rozdíl</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Kritický?</source>
        <translation>Critical?</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
</context>
<context>
    <name>machines::PlanPrints</name>
    <message>
        <source>Plán.datum</source>
        <translation>Plan.date</translation>
    </message>
    <message>
        <source>Evid.číslo</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tolerance od</source>
        <translation>Tolerance from</translation>
    </message>
    <message>
        <source>Tolerance do</source>
        <translation>Tolerance to</translation>
    </message>
    <message>
        <source>ČlovHodin</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>Plán údržeb</source>
        <translation>Maintenance plan</translation>
    </message>
    <message>
        <source>Plán údržeb - stručný</source>
        <translation>Maintenance plan  - brief</translation>
    </message>
    <message>
        <source>Plán údržeb - podrobný</source>
        <translation>Maintenance plan  - detailed</translation>
    </message>
    <message>
        <source>Pracovní příkaz</source>
        <translation>Work order</translation>
    </message>
    <message>
        <source>Chcete prac.příkaz označit jako vytisknutý?</source>
        <translation>Do you wish to mark work order as printed?</translation>
    </message>
</context>
<context>
    <name>machines::PlanResourceList</name>
    <message>
        <source>Druh údržby :</source>
        <translation>Maintenance kind :</translation>
    </message>
</context>
<context>
    <name>machines::PlanResourcesTab</name>
    <message>
        <source> Profese</source>
        <translation> Professions</translation>
    </message>
    <message>
        <source>Kód profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poč.prac.</source>
        <translation>No.of workers</translation>
    </message>
    <message>
        <source>ČlovHodin celkem</source>
        <translation>Man-hours in total</translation>
    </message>
    <message>
        <source>&lt;=&gt; Minuty celkem</source>
        <translation>&lt;=&gt; Minutes in total</translation>
    </message>
    <message>
        <source> Pracovníci pod profesí</source>
        <translation> Workers of the profession</translation>
    </message>
    <message>
        <source>Osobní_č.</source>
        <translation>Personal_no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>ČlovHodin</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>&lt;=&gt; Minuty</source>
        <translation>&lt;=&gt; Minutes</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <source>Typ práce</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source>Přiřazený prac.výkaz</source>
        <translation>Assigned work report</translation>
    </message>
</context>
<context>
    <name>machines::PlanTab</name>
    <message>
        <source>   Plán   </source>
        <translation>   Plan   </translation>
    </message>
    <message>
        <source>Profese/Prac. </source>
        <translation>Professions/Workers </translation>
    </message>
    <message>
        <source> Materiál </source>
        <translation> Material </translation>
    </message>
    <message>
        <source>Prac.příkaz</source>
        <translation>Work order</translation>
    </message>
    <message>
        <source>Jednořádkový</source>
        <translation>One-line</translation>
    </message>
    <message>
        <source>Stručný</source>
        <translation>Brief</translation>
    </message>
    <message>
        <source>Podrobný</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Druh_údržby</source>
        <translation>Maintenance_kind</translation>
    </message>
    <message>
        <source>Dní_do</source>
        <translation>Days_to</translation>
    </message>
    <message>
        <source>Plán.datum</source>
        <translation>Plan.date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Změn.datum</source>
        <translation>Chg.date</translation>
    </message>
    <message>
        <source>Pův.datum</source>
        <translation>Orig.date</translation>
    </message>
    <message>
        <source>JeFixObsah</source>
        <translation>Fixed content</translation>
    </message>
    <message>
        <source>Č.zod.osoby</source>
        <translation>Resp.person no.</translation>
    </message>
    <message>
        <source>Příjmení_zod.osoby</source>
        <translation>Resp.person_surname</translation>
    </message>
    <message>
        <source>Poř.pohybu</source>
        <translation>Movement no.</translation>
    </message>
    <message>
        <source>Poř.hlášení</source>
        <translation>Report no.</translation>
    </message>
    <message>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <source>Plán.stavDg</source>
        <translation>Plan.stateDg</translation>
    </message>
    <message>
        <source>Zpráva</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Název partnera</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Odfixuj datum pro tento druh údržby</source>
        <translation>Unfix date for this maintenance kind</translation>
    </message>
    <message>
        <source>Popis údržby - zkrácený</source>
        <translation>Maintenance description - short</translation>
    </message>
    <message>
        <source>SOP/SMP</source>
        <translation>SOP/SMP</translation>
    </message>
    <message>
        <source>Ukaž pohyb</source>
        <translation>Show movement</translation>
    </message>
    <message>
        <source>Odskok na pohyb nástroje spojené s položkou plánu</source>
        <translation>Jump to the tool movement of the plan item</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Celkový plán</source>
        <translation>Total plan</translation>
    </message>
    <message>
        <source>Odskok na celkový plán údržeb</source>
        <translation>Jump to the total maintenance plan</translation>
    </message>
    <message>
        <source>Zapsat údržbu</source>
        <translation>Record maintenance</translation>
    </message>
    <message>
        <source>Plánovat</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>(posled. : </source>
        <translation>(Last. : </translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Tento stroj je mimo provoz. Nelze plánovat.</source>
        <translation>This machine is out of order. Cannot plan.</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Plánování</source>
        <translation>You do not have the right : Planning</translation>
    </message>
</context>
<context>
    <name>machines::SafetySheetsTab</name>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>machines::SchemeArrangeDialog</name>
    <message>
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>Left sides</source>
        <translation>Left sides</translation>
    </message>
    <message>
        <source>Centers</source>
        <translation>Centers</translation>
    </message>
    <message>
        <source>Right sides</source>
        <translation>Right sides</translation>
    </message>
    <message>
        <source>Space equally</source>
        <translation>Space equally</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>No Change</translation>
    </message>
    <message>
        <source>Shrink to smallest</source>
        <translation>Shrink to smallest</translation>
    </message>
    <message>
        <source>Grow to largest</source>
        <translation>Grow to largest</translation>
    </message>
    <message>
        <source>Tops</source>
        <translation>Tops</translation>
    </message>
    <message>
        <source>Bottoms</source>
        <translation>Bottoms</translation>
    </message>
    <message>
        <source> Horizontal </source>
        <translation> Horizontal </translation>
    </message>
    <message>
        <source> Vertical </source>
        <translation> Vertical </translation>
    </message>
</context>
<context>
    <name>machines::SchemeDrawingDialog</name>
    <message>
        <source>Vlastnosti schématu</source>
        <translation>Scheme properties</translation>
    </message>
    <message>
        <source>Barva pozadí</source>
        <translation>Back Color</translation>
    </message>
    <message>
        <source>Velikost mřížky</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>Zobrazit mřížku</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Velikost mřížky musí být v rozsahu %1 až %2.</source>
        <translation>The grid size must be between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>machines::SchemeNodeDialog</name>
    <message>
        <source>Vlastnosti položky</source>
        <translation>Item properties</translation>
    </message>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Tvar</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Barva čáry</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Šířka čáry</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Barva výplně</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Velikost písma</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Tučné</source>
        <translation>Bold</translation>
    </message>
</context>
<context>
    <name>machines::SparePartsTab</name>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Potřeba</source>
        <translation>Need</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Náhradní díly - skupina</source>
        <translation>Spare parts - group</translation>
    </message>
    <message>
        <source>Náhradní díly</source>
        <translation>Spare parts</translation>
    </message>
    <message>
        <source>Náhradní díly - skupina :</source>
        <translation>Spare parts - group :</translation>
    </message>
    <message>
        <source>Množství na skladu</source>
        <translation>Quantity in stock</translation>
    </message>
    <message>
        <source>Kritický?</source>
        <translation>Critical?</translation>
    </message>
    <message>
        <source>Skl.cena</source>
        <translation>Stock price</translation>
    </message>
    <message>
        <source>Název Modulu</source>
        <translation>Module name</translation>
    </message>
    <message>
        <source>Min.limit</source>
        <translation>Min. limit</translation>
    </message>
    <message>
        <source>Max.limit</source>
        <translation>Max. limit</translation>
    </message>
    <message>
        <source>Obj.doba</source>
        <translation>Ordering time</translation>
    </message>
    <message>
        <source>Plán.cena</source>
        <translation>Planned price</translation>
    </message>
    <message>
        <source>Gen.umístění</source>
        <translation>Gen.location</translation>
    </message>
    <message>
        <source>Jiný kód</source>
        <translation>Other code</translation>
    </message>
    <message>
        <source>Název 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <source>Poznámka z čís. materiálu</source>
        <translation>Note from the material catalogue</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Přidat materiál přiřazený ve druzích údržeb</source>
        <translation>Add the material assigned in the maintenance kinds</translation>
    </message>
    <message>
        <source>Kopie dílů do jiného stroje</source>
        <translation>Copy parts to another machine</translation>
    </message>
    <message>
        <source>Tisk skup.</source>
        <translation>Group print</translation>
    </message>
    <message>
        <source>Tisk aktuální skupiny materiálu</source>
        <translation>Print of the current material group</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine selection</translation>
    </message>
    <message>
        <source>Opravdu zkopírovat díly</source>
        <translation>Really copy parts</translation>
    </message>
    <message>
        <source>ze stroje: </source>
        <translation>of machine: </translation>
    </message>
    <message>
        <source>do stroje: </source>
        <translation>to machine: </translation>
    </message>
    <message>
        <source> [strojů </source>
        <translation> [machines </translation>
    </message>
    <message>
        <source>Chcete přepsat již existující díly?</source>
        <translation>Do you wish to overwrite already existing parts?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK! Chcete přejít na stroj: </source>
        <translation>OK! Do you want to go to machine: </translation>
    </message>
</context>
<context>
    <name>machines::SubtreeView</name>
    <message>
        <source> [strojů </source>
        <comment>IDS_64</comment>
        <translation> [machines </translation>
    </message>
    <message>
        <source> / uzlů </source>
        <comment>IDS_65</comment>
        <translation> / nodes </translation>
    </message>
</context>
<context>
    <name>machines::TMainForm</name>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Open Graph</source>
        <translation>Open Graph</translation>
    </message>
    <message>
        <source>Pouze pro čtení</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Save Graph As</source>
        <translation>Save Graph As</translation>
    </message>
    <message>
        <source>Schémata</source>
        <translation>Schemes</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nový</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otevřít...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uložit jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Tisk...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitmap...</source>
        <translation>Bitmap...</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Úpravy</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Vybrat vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Vlastnosti...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Zarovnání...</source>
        <translation>Alignment...</translation>
    </message>
    <message>
        <source>Velikost...</source>
        <translation>Size...</translation>
    </message>
    <message>
        <source>Přenést do popředí</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Přenést do pozadí</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Objekty</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Vložit obdelník</source>
        <translation>Insert rectangle</translation>
    </message>
    <message>
        <source>Vložit zaoblený obdelník</source>
        <translation>Insert rounded rectangle</translation>
    </message>
    <message>
        <source>Vložit elipsu</source>
        <translation>Insert ellipse</translation>
    </message>
    <message>
        <source>Vložit trojúhelník</source>
        <translation>Insert triangle</translation>
    </message>
    <message>
        <source>Vložit kosočtverec</source>
        <translation>Insert rhombus</translation>
    </message>
    <message>
        <source>Vložit pětiúhelník</source>
        <translation>Insert pentagon</translation>
    </message>
    <message>
        <source>Vložit šestiúhelník</source>
        <translation>Insert hexagon</translation>
    </message>
    <message>
        <source>Propojit objekty</source>
        <translation>Link objects</translation>
    </message>
    <message>
        <source>Vložit defaultní</source>
        <translation>Insert default</translation>
    </message>
    <message>
        <source>Vytvořit kopie aktuální položky dle filtru na strojích</source>
        <translation>Create copies of the current item by the machine filter</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Skutečná velikost</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Celé schéma</source>
        <translation>Whole scheme</translation>
    </message>
    <message>
        <source>Zobrazit mřížku</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Hlavní</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Auto Refresh</translation>
    </message>
    <message>
        <source>Schéma bylo změněno, chcete uložit změny?</source>
        <translation>The scheme was changed, do you want to save the changes?</translation>
    </message>
    <message>
        <source>Kód umístění &quot;%1&quot; nelze použít jako název souboru.</source>
        <translation>The location code &quot;%1&quot; cannot be used as a file name.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; již existuje.</source>
        <translation>The file &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>Přepsat?</source>
        <translation>Overwrite?</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objects selected</translation>
    </message>
    <message>
        <source>Vytvořit kopie aktuální položky dle filtru na strojích?</source>
        <translation>Create copies of the current item by the machine filter?</translation>
    </message>
    <message>
        <source>Počet strojů: </source>
        <translation>Number of machines: </translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nelze uložit.</source>
        <translation>The file &quot;%1&quot; cannot be saved.</translation>
    </message>
</context>
<context>
    <name>machines::TfrmBO</name>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Pevný plán odstávek</source>
        <translation>Fixed shutdown plan</translation>
    </message>
</context>
<context>
    <name>machines::TfrmCisBezpList</name>
    <message>
        <source>Číselník bezpečnostních listů</source>
        <translation>Safety data sheets</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Piktogram</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Piktogram...</source>
        <translation>Pictogram...</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;JPG (*.jpg *.jpeg)</source>
        <translation>Bitmaps (*.bmp);;JPG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>machines::TfrmCisSkupStroj</name>
    <message>
        <source>Číslovací skupina stroje</source>
        <translation>Machine numbering group</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Automatický Kód?</source>
        <translation>Automatic code?</translation>
    </message>
    <message>
        <source>Vzorec pro číslování řady</source>
        <translation>Numbering formula of the series</translation>
    </message>
    <message>
        <source>Další interní č.</source>
        <translation>Next internal no.</translation>
    </message>
</context>
<context>
    <name>machines::TfrmCodeTree</name>
    <message>
        <source>Na strojích je aplikován filtr. Tento stroj je mimo filtr.</source>
        <translation>A filter is applied to the machines. This machine is outside the filter.</translation>
    </message>
    <message>
        <source>Stroje v hierarchii</source>
        <translation>Machines in the hierarchy</translation>
    </message>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>CELKEM STROJŮ :</source>
        <translation>MACHINES IN TOTAL :</translation>
    </message>
    <message>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <source>Stroje s daným BO</source>
        <translation>Machines of the shutdown point</translation>
    </message>
    <message>
        <source>Body odstávky - všechny stroje :  </source>
        <translation>Shutdown points - all machines :  </translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Stroje z celé struktury aktuální položky</source>
        <translation>Machines of the whole structure of the current item</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Mach.no.</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Dvojklikem lze odskočit na kartu stroje</source>
        <translation>Double-click to jump to the machine card</translation>
    </message>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Odskok na kartu stroje</source>
        <translation>Jump to the machine card</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ve formuláři jsou nepotvrzené změny v datech.</source>
        <translation>The form holds unconfirmed changes of data.</translation>
    </message>
    <message>
        <source> Chcete je uložit ?</source>
        <translation> Do you want to save them ?</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Stroje v daném místě</source>
        <translation>Machines in the location</translation>
    </message>
    <message>
        <source>Umístění - všechny stroje :  </source>
        <translation>Locations - all machines :  </translation>
    </message>
    <message>
        <source>Nákladová střediska</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <source>Stroje s daným NS</source>
        <translation>Machines with the given cost centre</translation>
    </message>
    <message>
        <source>Nákladová střediska - všechny stroje : </source>
        <translation>Cost centres - all machines : </translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
</context>
<context>
    <name>machines::TfrmDefVolUdaje</name>
    <message>
        <source>Definice názvu volných údajů</source>
        <translation>Names of the free fields</translation>
    </message>
    <message>
        <source>Údaj</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vlastní název</source>
        <translation>Own name</translation>
    </message>
</context>
<context>
    <name>machines::TfrmDoc</name>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Název souboru</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Dokumenty - STROJE</source>
        <translation>Documents - MACHINES</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Posl.revize</source>
        <translation>Last revision</translation>
    </message>
    <message>
        <source>Dokumenty (STROJE, HLASENI, UDRZBY)</source>
        <translation>Documents (MACHINES, REPORTS, MAINTENANCE)</translation>
    </message>
    <message>
        <source>Tabulka</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Filtr [</source>
        <translation>Filter [</translation>
    </message>
    <message>
        <source>Zrušit filtr</source>
        <translation>Cancel filter</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Odskok na kartu stroje</source>
        <translation>Go to the machine card</translation>
    </message>
    <message>
        <source>náhled</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Náhled souboru</source>
        <translation>File preview</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine selection</translation>
    </message>
</context>
<context>
    <name>machines::TfrmDocTyp</name>
    <message>
        <source>Typy dokumentů</source>
        <translation>Document types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>machines::TfrmExtUdaje</name>
    <message>
        <source>Upozorňovací externí údaje stroje</source>
        <translation>Warning external data of the machine</translation>
    </message>
    <message>
        <source>Kód údaje</source>
        <translation>Data code</translation>
    </message>
    <message>
        <source>Název údaje</source>
        <translation>Data name</translation>
    </message>
    <message>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolean</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>String40</source>
        <translation>String40</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Skupina údajů</source>
        <translation>Data group</translation>
    </message>
    <message>
        <source>Nastavení průsvitnosti okna</source>
        <translation>Window transparency</translation>
    </message>
</context>
<context>
    <name>machines::TfrmFiltExtStr</name>
    <message>
        <source>Filtr dle rozšiřujících údajů  StrExUd</source>
        <translation>Filter by extended data  StrExUd</translation>
    </message>
    <message>
        <source>Cis</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>machines::TfrmModuly</name>
    <message>
        <source>Moduly</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Umožní kopírovat položky  (Drag &amp; Drop)</source>
        <translation>Lets you copy items  (Drag &amp; Drop)</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Konzistenční procedura</source>
        <translation>Consistency procedure</translation>
    </message>
    <message>
        <source>Skupina modulu...</source>
        <translation>Module group...</translation>
    </message>
    <message>
        <source>Riziko...</source>
        <translation>Risk...</translation>
    </message>
    <message>
        <source>Typ modulu...</source>
        <translation>Module type...</translation>
    </message>
    <message>
        <source>Moduly jsou uvedeny v %1 řádcích dílů a materiálu, které si kód ponechají. Přesto odstranit?</source>
        <translation>The modules are named in %1 rows of parts and material, which keep the code. Delete anyway?</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <source>SklDil</source>
        <translation>SklDil</translation>
    </message>
    <message>
        <source>SklUmist</source>
        <translation>SklUmist</translation>
    </message>
    <message>
        <source>RizikoMod</source>
        <translation>RizikoMod</translation>
    </message>
    <message>
        <source>TypMod1</source>
        <translation>TypMod1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dojde ke zkopírování včetně podřízených položek.</source>
        <translation>The items will be copied including their subordinate items.</translation>
    </message>
    <message>
        <source>pro celou nově zkopírovanou strukturu</source>
        <translation>for the whole newly copied structure</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Parent_ID</source>
        <translation>Parent_ID</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Tuto akci smí spustit jen administrátor.</source>
        <translation>Only an administrator may run this action.</translation>
    </message>
    <message>
        <source>Není v číselníku!</source>
        <translation>Not in the code list!</translation>
    </message>
    <message>
        <source>Nastavit AutoInc</source>
        <translation>Set AutoInc</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Umístění...</source>
        <translation>Location...</translation>
    </message>
</context>
<context>
    <name>machines::TfrmPripojNastroje</name>
    <message>
        <source>Připojené nástroje</source>
        <translation>Attached tools</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Mach.no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Nákl. středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Jiné Evid.č.</source>
        <translation>Other mach.no.</translation>
    </message>
    <message>
        <source>Karta nástroje</source>
        <translation>Tool card</translation>
    </message>
    <message>
        <source>Odskok na kartu nástroje</source>
        <translation>Jump to the tool card</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Na strojích je aplikován filtr. Tento stroj je mimo filtr.</source>
        <translation>A filter is applied to the machines. This machine is outside the filter.</translation>
    </message>
</context>
<context>
    <name>machines::TfrmSkMod</name>
    <message>
        <source>Skupiny modulů</source>
        <translation>Module groups</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Evid.č</source>
        <translation>Mach.no</translation>
    </message>
    <message>
        <source>Stroje ve skupině</source>
        <translation>Machines in the group</translation>
    </message>
</context>
<context>
    <name>machines::TfrmStrExCiSkup</name>
    <message>
        <source>Číselník skupin údajů (StrExCiSkup)</source>
        <translation>Data group code list (StrExCiSkup)</translation>
    </message>
    <message>
        <source>Skupina údajů</source>
        <translation>Data group</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>machines::TfrmStrExCiUd</name>
    <message>
        <source>Číselník údajů evidovaných v podniku (StrExCiUd)</source>
        <translation>Code list of data recorded in the plant (StrExCiUd)</translation>
    </message>
    <message>
        <source>Kód údaje</source>
        <translation>Data code</translation>
    </message>
    <message>
        <source>Název údaje</source>
        <translation>Data name</translation>
    </message>
    <message>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Hlavní Skupina údajů</source>
        <translation>Main data group</translation>
    </message>
</context>
<context>
    <name>machines::TfrmStrExVybSkup</name>
    <message>
        <source>Definice výběrů údajů podle skupin (StrExVybSkup)</source>
        <translation>Data selections by groups (StrExVybSkup)</translation>
    </message>
    <message>
        <source>Skupina údajů</source>
        <translation>Data group</translation>
    </message>
    <message>
        <source>Název skupiny údajů</source>
        <translation>Data group name</translation>
    </message>
    <message>
        <source>Kód údaje</source>
        <translation>Data code</translation>
    </message>
    <message>
        <source>Název údaje</source>
        <translation>Data name</translation>
    </message>
    <message>
        <source>Naplnit hlavní skupiny údajů</source>
        <translation>Fill the main data groups</translation>
    </message>
    <message>
        <source>Chcete opravdu provést?</source>
        <translation>Do you really want to do it?</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>machines::TfrmStroje</name>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Posun na předchozí stroj (PgUp)</source>
        <translation>Move to the previous machine (PgUp)</translation>
    </message>
    <message>
        <source>Posun na další stroj (PgDn)</source>
        <translation>Move to the next machine (PgDn)</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Hierarchie</source>
        <translation>Hierarchy</translation>
    </message>
    <message>
        <source>Evidenční_č.</source>
        <translation>Reg._no.</translation>
    </message>
    <message>
        <source>Bod_odstávky</source>
        <translation>Shutdown_point</translation>
    </message>
    <message>
        <source>Název_BO</source>
        <translation>Shutdown_point_name</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Název_NS</source>
        <translation>Cost_centre_name</translation>
    </message>
    <message>
        <source>Jiné_evid.č.</source>
        <translation>Other_machine_no.</translation>
    </message>
    <message>
        <source>Výrobní_č.</source>
        <translation>Serial_no.</translation>
    </message>
    <message>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <source>STOP?</source>
        <translation>STOP?</translation>
    </message>
    <message>
        <source>Evidenční č.</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Přenést do 1.levelu hierarchie</source>
        <translation>Move to the first level of the hierarchy</translation>
    </message>
    <message>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>DETAILY UZLU</source>
        <comment>IDS_67</comment>
        <translation>NODE DETAILS</translation>
    </message>
    <message>
        <source>deaktivace</source>
        <comment>IDS_69</comment>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Bez zápisu?</source>
        <translation>Without records?</translation>
    </message>
    <message>
        <source>aktuální</source>
        <translation>current</translation>
    </message>
    <message>
        <source>označit všechny uzly</source>
        <translation>mark all nodes</translation>
    </message>
    <message>
        <source>odznačit všechny uzly</source>
        <translation>unmark all nodes</translation>
    </message>
    <message>
        <source>pouze NÁSTROJE</source>
        <translation>TOOLS only</translation>
    </message>
    <message>
        <source>pouze STROJE</source>
        <translation>MACHINES only</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>refresh</translation>
    </message>
    <message>
        <source>První</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Předchozí</source>
        <translation>Prior</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Poslední</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Hmotnost Kg</source>
        <translation>Weight kg</translation>
    </message>
    <message>
        <source>Příkon kW</source>
        <translation>Power input kW</translation>
    </message>
    <message>
        <source>Výkon kW</source>
        <translation>Power output kW</translation>
    </message>
    <message>
        <source>Denní údržba</source>
        <translation>Daily maintenance</translation>
    </message>
    <message>
        <source>Týdenní údržba</source>
        <translation>Weekly maintenance</translation>
    </message>
    <message>
        <source>Datum odstavení</source>
        <translation>Shutdown date</translation>
    </message>
    <message>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <source>Zodp.osoba stroj</source>
        <translation>Responsible person (machine)</translation>
    </message>
    <message>
        <source>Sestava nástrojů</source>
        <translation>Tool set</translation>
    </message>
    <message>
        <source>Výroba</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Skupina údajů</source>
        <translation>Data group</translation>
    </message>
    <message>
        <source>Připojené nástroje</source>
        <translation>Attached tools</translation>
    </message>
    <message>
        <source>Žádné připojené nástroje.</source>
        <translation>No attached tools.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Doplňky</source>
        <translation>Supplements</translation>
    </message>
    <message>
        <source>Ext</source>
        <translation>Ext</translation>
    </message>
    <message>
        <source>Nestupň. údržby</source>
        <translation>Non-level maintenance</translation>
    </message>
    <message>
        <source>Opravy</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <source>Diag.</source>
        <translation>Diag.</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Plán údržeb</source>
        <translation>Maintenance plan</translation>
    </message>
    <message>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <source>Díly</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>BOZP</source>
        <translation>OHS</translation>
    </message>
    <message>
        <source>Převzít</source>
        <translation>Take over</translation>
    </message>
</context>
<context>
    <name>machines::TfrmStrojeRadyStup</name>
    <message>
        <source>Další řady stupňovité údržby</source>
        <translation>Further series of stepped maintenance</translation>
    </message>
    <message>
        <source>Řada :</source>
        <translation>Series :</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Údržba %1</source>
        <translation>Maintenance %1</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Poslední</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>T.pole před</source>
        <translation>Tol. before</translation>
    </message>
    <message>
        <source>po</source>
        <translation>after</translation>
    </message>
    <message>
        <source>Definice stupně údržby</source>
        <translation>Maintenance step definition</translation>
    </message>
    <message>
        <source>Výmaz</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Výmaz stupně údržby</source>
        <translation>Delete maintenance step</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ve formuláři jsou nepotvrzené změny v datech.</source>
        <translation>The form holds unconfirmed changes of data.</translation>
    </message>
    <message>
        <source> Chcete je uložit ?</source>
        <translation> Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>machines::TfrmTypyStroje</name>
    <message>
        <source>Číselník - Typy strojů</source>
        <translation>Machine types</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ1</source>
        <translation>Type1</translation>
    </message>
    <message>
        <source>Typ%1</source>
        <translation>Type%1</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore the original template</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>machines::TfrmUmisteni</name>
    <message>
        <source>Import z CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>Hierarchii zkopírovat do strojů</source>
        <translation>Copy the hierarchy into the machines</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Nazev</source>
        <translation>Nazev</translation>
    </message>
    <message>
        <source>Bod_ID</source>
        <translation>Bod_ID</translation>
    </message>
    <message>
        <source>BodParent_ID</source>
        <translation>BodParent_ID</translation>
    </message>
    <message>
        <source>Importovat umístění ze souboru CSV?</source>
        <translation>Import locations from a CSV file?</translation>
    </message>
    <message>
        <source>Otevřít soubor ImportP.csv</source>
        <translation>Open the file ImportP.csv</translation>
    </message>
    <message>
        <source>Import se nezdařil, nic nebylo naimportováno.</source>
        <translation>The import failed, nothing was imported.</translation>
    </message>
    <message>
        <source>Import umístění je hotov.</source>
        <translation>The import of locations is done.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>machines::TfrmVyberDatum</name>
    <message>
        <source>Výběr data</source>
        <translation>Date selection</translation>
    </message>
</context>
<context>
    <name>machines::TfrmVyberDily</name>
    <message>
        <source>Výběr dílu</source>
        <translation>Part selection</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Mach.no.</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Potřeba</source>
        <translation>Needed</translation>
    </message>
    <message>
        <source>Kritický?</source>
        <translation>Critical?</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>machines::TfrmVyberNastroj</name>
    <message>
        <source>Výběr nástroje</source>
        <translation>Tool choice</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Hierarchie</source>
        <translation>Hierarchy</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Aplikován vstupní filtr!</source>
        <translation>Input filter applied!</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
</context>
<context>
    <name>machines::TfrmVyberStroj</name>
    <message>
        <source>Výběr strojů</source>
        <translation>Machine selection</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Bod_odstávky</source>
        <translation>Shutdown_point</translation>
    </message>
    <message>
        <source>názevBO</source>
        <translation>nameSP</translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Probíhá filtrování plánu ...</source>
        <translation>Filtering the plan ...</translation>
    </message>
</context>
<context>
    <name>machines::TfrmVyrobky</name>
    <message>
        <source>Číselník Výrobků</source>
        <translation>Product code list</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Typ přestavby</source>
        <translation>Changeover type</translation>
    </message>
    <message>
        <source>Kód výrobku</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>machines::TfrmVzorecStroj</name>
    <message>
        <source>Vzorec pro číslování stroje</source>
        <translation>Machine numbering formula</translation>
    </message>
    <message>
        <source>proměnné</source>
        <translation>variables</translation>
    </message>
    <message>
        <source>text 1</source>
        <translation>text 1</translation>
    </message>
    <message>
        <source>číslovat od</source>
        <translation>number from</translation>
    </message>
    <message>
        <source>celkem míst</source>
        <translation>total digits</translation>
    </message>
    <message>
        <source>oddělovač</source>
        <translation>separator</translation>
    </message>
</context>
<context>
    <name>machines::WeeklyOverview</name>
    <message>
        <source>Týden: </source>
        <translation>Week: </translation>
    </message>
    <message>
        <source>Název Linky</source>
        <translation>Line name</translation>
    </message>
</context>
<context>
    <name>machines::WeeklyOverviewPrint</name>
    <message>
        <source>Týdenní přehled</source>
        <translation>Weekly overview</translation>
    </message>
    <message>
        <source>Linka: </source>
        <translation>Line: </translation>
    </message>
    <message>
        <source>Nejprve vyberte zaškrtnutím stroje v seznamu a znovu spusťte.</source>
        <translation>First tick the machines in the list and run it again.</translation>
    </message>
    <message>
        <source>Žádné vybrané stroje!</source>
        <translation>No machines chosen!</translation>
    </message>
    <message>
        <source>Název linky</source>
        <translation>Line name</translation>
    </message>
</context>
<context>
    <name>machines::card::BulkEdit</name>
    <message>
        <source>Chcete opravdu změnit tento údaj [</source>
        <translation>Do you really want to change this item [</translation>
    </message>
    <message>
        <source>u věech vyfiltrovaných strojů na hodnotu</source>
        <translation>of all filtered machines to the value</translation>
    </message>
    <message>
        <source>Počet strojů ve výběru: </source>
        <translation>Number of machines selected: </translation>
    </message>
</context>
<context>
    <name>machines::card::MachineDocuments</name>
    <message>
        <source>Nelze vytvořit adresář </source>
        <translation>Cannot create the folder </translation>
    </message>
    <message>
        <source>Chcete zkpopírovat soubor(y) do síťového úložiště?</source>
        <translation>Do you want to copy the file(s) into the network store?</translation>
    </message>
    <message>
        <source>Cesta : </source>
        <translation>Path : </translation>
    </message>
    <message>
        <source>Chcete vložit odkaz na web uložený v clipboardu?</source>
        <translation>Do you want to insert the web link from the clipboard?</translation>
    </message>
    <message>
        <source>Clipboard neobsahuje text!</source>
        <translation>The clipboard holds no text!</translation>
    </message>
    <message>
        <source>Path : </source>
        <translation>Path : </translation>
    </message>
    <message>
        <source>File : </source>
        <translation>File : </translation>
    </message>
</context>
<context>
    <name>machines::card::MachinePhoto</name>
    <message>
        <source>Foto je zbytečně veliké pro náhled stroje.</source>
        <translation>Photo is unnecessarily large for machine preview.</translation>
    </message>
    <message>
        <source>rozlišení : </source>
        <translation>distinction : </translation>
    </message>
    <message>
        <source>Foto v původní velikosti si můžete přiřadit do záložky Dokumenty -</source>
        <translation>Photo in original size can be attached to Documents folder -</translation>
    </message>
    <message>
        <source>tam nemá vliv na rychlost databázových akcí se strojem.</source>
        <translation>does not affect database action speed with machine.</translation>
    </message>
    <message>
        <source>Chcete změnit?</source>
        <translation>Do you wish to change?</translation>
    </message>
    <message>
        <source>Foto se nyní upraví na požadovanou velikost.</source>
        <translation>Photo will be adjusted to required size now.</translation>
    </message>
    <message>
        <source>Pokud chcete zadávat nadlimitní Foto, požádejte správce o zaškrtnutí volby v Gl.parametrech -&gt; záložka Stroje</source>
        <translation>If you want to include Photo over size limit, ask administrator to tick option in Gl.parametres -&gt; folder Machines</translation>
    </message>
    <message>
        <source>Invalid Graphic! Only JPG, JPEG files are allowed.</source>
        <translation>Invalid Graphic! Only JPG, JPEG files are allowed.</translation>
    </message>
</context>
<context>
    <name>machines::card::MachineWrite</name>
    <message>
        <source>Stroj %1: </source>
        <translation>Machine %1: </translation>
    </message>
    <message>
        <source>Nic nebylo změněno.</source>
        <translation>Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>machines::card::OutOfService</name>
    <message>
        <source>Počet strojů ve výběru: </source>
        <translation>Number of machines selected: </translation>
    </message>
    <message>
        <source>Nejprve vypněte filtr!</source>
        <comment>IDS_262</comment>
        <translation>First switch off filter!</translation>
    </message>
    <message>
        <source>Tímto příznakem vyřadíte veškeré akce z plánu</source>
        <comment>IDS_633</comment>
        <translation>Through this attribute you exclude all actions from plan</translation>
    </message>
    <message>
        <source>a zakážete plánování údržeb na tomto stroji.</source>
        <comment>IDS_634</comment>
        <translation>and you ban maintenance planning on this machine.</translation>
    </message>
    <message>
        <source>Provést?</source>
        <comment>IDS_635</comment>
        <translation>Perform?</translation>
    </message>
    <message>
        <source>Nevratná akce! Opravdu provést?</source>
        <comment>IDS_637</comment>
        <translation>Irreversible action! Really perform?</translation>
    </message>
    <message>
        <source>Nepodařilo se vymazat plán!</source>
        <comment>IDS_263</comment>
        <translation>Plan deletion failed!</translation>
    </message>
    <message>
        <source>Chcete posunout poslední provedené datum u všech údržeb stroje o rozdíl mezi dnešním datem a datem postavení stroje mimo provoz [</source>
        <translation>Do you want to move the last performed date of all maintenance of the machine by the difference between today and the date the machine was put out of service [</translation>
    </message>
    <message>
        <source>Rozdíl dnů :</source>
        <translation>Difference of days :</translation>
    </message>
    <message>
        <source>Zprovoznění</source>
        <translation>Return to service</translation>
    </message>
    <message>
        <source>Chcete posunout poslední provedené datum u všech údržeb stroje o rozdíl mezi </source>
        <translation>Do you want to move the last performed date of all maintenance of the machine by the difference between </translation>
    </message>
    <message>
        <source>a datem postavení stroje mimo provoz?</source>
        <translation>and the date the machine was put out of service?</translation>
    </message>
    <message>
        <source>(nestupňovité údržby s odškrtnutým příznakem &apos;JeMimoProvozPosun&apos; nebo se zámkem se posouvat nebudou)</source>
        <translation>(non-stepped maintenance without the attribute &apos;JeMimoProvozPosun&apos; or locked will not move)</translation>
    </message>
</context>
<context>
    <name>machines::card::ReportTextSearch</name>
    <message>
        <source>Vyhledávání ukončeno.</source>
        <comment>IDS_7</comment>
        <translation>Searching finished.</translation>
    </message>
    <message>
        <source>Nenalezeno!</source>
        <comment>IDS_9</comment>
        <translation>Not found!</translation>
    </message>
</context>
<context>
    <name>machines::card::SteppedSlots</name>
    <message>
        <source>Nemáte přiděleno právo na tento druh údržby!</source>
        <comment>IDS_149</comment>
        <translation>You are not authorized for this maintenance kind!</translation>
    </message>
    <message>
        <source>POZOR! Tento druh údržby již na kartě tohoto stroje existuje</source>
        <comment>IDS_151</comment>
        <translation>ATTENTION! This maintenance kind already exists on this machine card</translation>
    </message>
    <message>
        <source>Změna PC z </source>
        <comment>IDS_82</comment>
        <translation>SN change from </translation>
    </message>
    <message>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat tuto stupňovitou údržbu z karty stroje?</source>
        <comment>IDS_557</comment>
        <translation>Do you really wish to delete this gradual maintenance from machine card?</translation>
    </message>
</context>
<context>
    <name>machines::card::TemplateCopy</name>
    <message>
        <source>Kopii podle vzoru nelze provést při zobrazení detailů uzlu.</source>
        <translation>A copy by template cannot run while the node details are shown.</translation>
    </message>
    <message>
        <source>Vzor nelze kopírovat sám na sebe.</source>
        <translation>A template cannot be copied onto itself.</translation>
    </message>
    <message>
        <source>Vzor %1 již neexistuje.</source>
        <translation>Template %1 no longer exists.</translation>
    </message>
    <message>
        <source>Opravdu kopírovat</source>
        <comment>IDS_406</comment>
        <translation>Really copy</translation>
    </message>
    <message>
        <source>Opravdu doplnit</source>
        <comment>IDS_424</comment>
        <translation>Really fill in</translation>
    </message>
    <message>
        <source>do : </source>
        <comment>IDS_407</comment>
        <translation>to : </translation>
    </message>
    <message>
        <source>podle vzoru : </source>
        <comment>IDS_408</comment>
        <translation>by pattern : </translation>
    </message>
</context>
<context>
    <name>machines::codetrees::HierarchyCopy</name>
    <message>
        <source>V nadřízeném umístění není žádný stroj: %1</source>
        <translation>There is no machine in the parent location: %1</translation>
    </message>
</context>
<context>
    <name>machines::codetrees::LocationImport</name>
    <message>
        <source>Soubor %1 nelze otevřít: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Řádek %1 nemá kód nadřízeného místa, kód a název oddělené středníkem.</source>
        <translation>Line %1 lacks the parent location code, code and name separated by semicolons.</translation>
    </message>
    <message>
        <source>Řádek %1 nemá kód nadřízeného místa.</source>
        <translation>Line %1 has no parent location code.</translation>
    </message>
    <message>
        <source>Řádek %1 nemá název.</source>
        <translation>Line %1 has no name.</translation>
    </message>
    <message>
        <source>Řádek %1: kód je delší než %2 znaků.</source>
        <translation>Line %1: the code is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Řádek %1: název je delší než %2 znaků.</source>
        <translation>Line %1: the name is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Řádek %1: kód %2 je v souboru dvakrát.</source>
        <translation>Line %1: the code %2 is in the file twice.</translation>
    </message>
    <message>
        <source>Řádek %1 obsahuje nulový znak, soubor není text.</source>
        <translation>Line %1 contains a null character; the file is not text.</translation>
    </message>
    <message>
        <source>Soubor neobsahuje žádný řádek s místem.</source>
        <translation>The file contains no line with a location.</translation>
    </message>
    <message>
        <source>Řádek %1: místo %2 je samo sobě nadřízeným přes řádky souboru.</source>
        <translation>Line %1: location %2 is its own parent through the lines of the file.</translation>
    </message>
</context>
<context>
    <name>machines::codetrees::ModuleMaintenance</name>
    <message>
        <source>%1. Pro ID modulu: %2 vytvořena věta SkMod s tímto SkMod: %3</source>
        <translation>%1. For module ID: %2 a SkMod row was created with this SkMod: %3</translation>
    </message>
    <message>
        <source>Chyba ID modulu: %1</source>
        <translation>Error of module ID: %1</translation>
    </message>
    <message>
        <source>%1. ID modulu: %2 opraveno původní SkMod: %3 na nové SkMod: %4</source>
        <translation>%1. Module ID: %2 corrected the original SkMod: %3 to the new SkMod: %4</translation>
    </message>
    <message>
        <source>AutoInc OK</source>
        <translation>AutoInc OK</translation>
    </message>
    <message>
        <source>Změna AutoInc z %1 na %2</source>
        <translation>AutoInc changed from %1 to %2</translation>
    </message>
    <message>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
</context>
<context>
    <name>machines::extras::FreeFieldNames</name>
    <message>
        <source>číslo</source>
        <translation>number</translation>
    </message>
    <message>
        <source>ano/ne</source>
        <translation>yes/no</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>date</translation>
    </message>
</context>
<context>
    <name>machines::extras::NumberingFormula</name>
    <message>
        <source>Dojde ke změně nastavení dalšího interního čísla.</source>
        <translation>The next internal number will change.</translation>
    </message>
    <message>
        <source>Opravdu zapsat tento vzorec číslování?</source>
        <translation>Do you really want to save this numbering formula?</translation>
    </message>
    <message>
        <source>Vzorec je na více jak 15 míst!</source>
        <translation>The formula is longer than 15 characters!</translation>
    </message>
    <message>
        <source>Upravte tak, aby ve vzorci bylo max 15 znaků.</source>
        <translation>Change it so that the formula has at most 15 characters.</translation>
    </message>
</context>
<context>
    <name>machines::plan::PlanDateUnfix</name>
    <message>
        <source>Odfixuj datum pro tento druh údržby : </source>
        <translation>Unfix date for this maintenance kind : </translation>
    </message>
</context>
<context>
    <name>machines::plan::WriteOffGate</name>
    <message>
        <source>Tuto  údržbu nelze zapsat!</source>
        <translation>This maintenance cannot be recorded!</translation>
    </message>
    <message>
        <source>Nejste zadaný jako pracovník!</source>
        <translation>You are not entered as a worker!</translation>
    </message>
    <message>
        <source>Máte započatou jinou nedokončenou práci. Nelze.<byte value="xd"/>
Stroj: </source>
        <translation>You have started another unfinished work. Cannot.<byte value="xd"/>
Machine: </translation>
    </message>
    <message>
        <source>Údržba:</source>
        <translation>Maintenance:</translation>
    </message>
    <message>
        <source>Začátek práce:</source>
        <translation>Start of work:</translation>
    </message>
    <message>
        <source>Prevenci může odepsat jen uživatel typu MASTER!</source>
        <translation>Prevention can be written off only by a MASTER user!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Údržba</source>
        <translation>You are not authorized : Maintenance</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo na tento druh údržby!</source>
        <translation>You have no right to this maintenance kind!</translation>
    </message>
    <message>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
    <message>
        <source>Údržba je již někým z plánu odepisována!</source>
        <translation>The maintenance is already being written off from the plan by someone!</translation>
    </message>
    <message>
        <source>Přesto vstoupit?</source>
        <translation>Enter anyway?</translation>
    </message>
    <message>
        <source>Skutečně chcete zapsat údržbu, která teprve bude?</source>
        <translation>Do you really want to record maintenance that is still to come?</translation>
    </message>
    <message>
        <source> [PC </source>
        <translation>[S.No.</translation>
    </message>
    <message>
        <source>Údržba s tímto PC již existuje v prov.údržbách!</source>
        <translation>Maintenance with this S.No.already exists in performed maintenance!</translation>
    </message>
    <message>
        <source>Pravděpodobně se jedná o neočekávaný výpadek při předchozím zápisu údržby.</source>
        <translation>Probably this was an unexpected failure during previous maintenance record.</translation>
    </message>
    <message>
        <source>Poslední editace: </source>
        <translation>Last edit: </translation>
    </message>
    <message>
        <source>Chcete odstranit?</source>
        <translation>Do you wish to delete?</translation>
    </message>
    <message>
        <source>Údržba s tímto PC již existuje v prov.údržbách. Nelze zapsat!</source>
        <translation>Maintenance with this S.No.already exists in performed maintenance! Cannot be recorded!</translation>
    </message>
    <message>
        <source>Přeplánujte stroj.</source>
        <translation>Replan machine.</translation>
    </message>
    <message>
        <source> - změna PC z [</source>
        <translation>- Change of seriál number of maintenance from [</translation>
    </message>
    <message>
        <source>] na [</source>
        <translation>] on [</translation>
    </message>
    <message>
        <source>Přeplánujte stroj a údržbu zapište znovu.</source>
        <translation>Replan machine and entry maintenance again.</translation>
    </message>
    <message>
        <source>Datum a čas zápisu poslední diagnostiky je pozdější jak datum přeplánování!</source>
        <translation>Date and time of the last diagnostics record is later than the date of replanning!</translation>
    </message>
    <message>
        <source>Nejprve spusťte plán.</source>
        <translation>Run the plan first.</translation>
    </message>
    <message>
        <source>Datum údržby je starší nebo stejné jak datum posl.zapsané údržby!</source>
        <translation>Maintenance date is older than or equal to the date of the last recorded maintenance!</translation>
    </message>
    <message>
        <source>V plánu je dřívější dosud nezapsaná údržba!</source>
        <translation>There is an earlier maintenance not yet recorded in the plan!</translation>
    </message>
    <message>
        <source>V plánu je dřívější dosud nezapsaná údržba nižšího stupně!</source>
        <translation>There is an earlier maintenance of a lower level not yet recorded in the plan!</translation>
    </message>
</context>
<context>
    <name>machines::schemes::SchemeFile</name>
    <message>
        <source>Soubor není schéma.</source>
        <translation>The file is not a scheme.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nelze otevřít.</source>
        <translation>The file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; je příliš velký.</source>
        <translation>The file &quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; nelze uložit.</source>
        <translation>The file &quot;%1&quot; cannot be saved.</translation>
    </message>
</context>
<context>
    <name>maintenance::MaintenanceServiceMenu</name>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Typ stroje (1..4)</source>
        <translation>Machine type (1..4)</translation>
    </message>
    <message>
        <source>Riziko stroje</source>
        <translation>Machine risk</translation>
    </message>
    <message>
        <source>Útvar</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Zodp.osoba stroj</source>
        <translation>Responsible person (machine)</translation>
    </message>
    <message>
        <source>Zpětné naplnění údajů z karty stroje</source>
        <translation>Back-fill data from the machine card</translation>
    </message>
    <message>
        <source>SPUSTIT pro zaškrtnuté</source>
        <translation>RUN for the ticked</translation>
    </message>
    <message>
        <source>Zpětné naplnění</source>
        <translation>Re-link</translation>
    </message>
    <message>
        <source>Trvání údržby dle Od - Do</source>
        <translation>Maintenance duration by From - To</translation>
    </message>
    <message>
        <source>Trvání prostoje dle Trvání údržby</source>
        <translation>Downtime duration by maintenance duration</translation>
    </message>
    <message>
        <source>Hromadný přepočet nákladů</source>
        <translation>Mass cost recalculation</translation>
    </message>
    <message>
        <source>Odstranit čas z datumu zápisu údržby</source>
        <translation>Remove the time from the maintenance record&apos;s date</translation>
    </message>
    <message>
        <source>Zpětné naplnění &apos;Název modulu&apos;</source>
        <translation>Back-fill &apos;Module name&apos;</translation>
    </message>
    <message>
        <source>Odstranit &apos;WhiteSpaces&apos; z Popis40</source>
        <translation>Remove &apos;WhiteSpaces&apos; from Popis40</translation>
    </message>
    <message>
        <source>jen výpis rozdílů</source>
        <translation>list differences only</translation>
    </message>
    <message>
        <source>oprava rozdílů</source>
        <translation>repair differences</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Přeskočeno zamčených údržeb: </source>
        <translation>Locked maintenance records skipped: </translation>
    </message>
</context>
<context>
    <name>maintenance::PlanPrintMenus</name>
    <message>
        <source>Export do Excelu</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Sešit Excelu (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Jednořádkový</source>
        <translation>One-line</translation>
    </message>
    <message>
        <source>Jednořádkový - vlastní</source>
        <translation>One-line - own</translation>
    </message>
    <message>
        <source>Editace vlastní šablony plánu</source>
        <translation>Edit own plan template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu plánu</source>
        <translation>Reset the original plan template</translation>
    </message>
    <message>
        <source>Stručný</source>
        <translation>Brief</translation>
    </message>
    <message>
        <source>Podrobný</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Prac.příkaz - aktuální </source>
        <translation>Work order - current </translation>
    </message>
    <message>
        <source>Prac.příkazy</source>
        <translation>Work orders</translation>
    </message>
    <message>
        <source>Souhrnný prac.příkaz</source>
        <translation>Summary work order</translation>
    </message>
    <message>
        <source>podle zodpovědné osoby</source>
        <translation>by responsible person</translation>
    </message>
    <message>
        <source>podle strojů</source>
        <translation>by machines</translation>
    </message>
    <message>
        <source>podle bodů odstávek</source>
        <translation>by shutdown points</translation>
    </message>
    <message>
        <source>podle nákl.středisek</source>
        <translation>by cost centres</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Žádné plánované údržby pro export!</source>
        <translation>No planned maintenance to export!</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmCisTPMobsluha</name>
    <message>
        <source>Denní / týdenní údržby</source>
        <translation>Daily / weekly maintenance</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Nadpis</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Druh údržby :</source>
        <translation>Maintenance kind :</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Obrázky (*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Pictures (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmCisZavPrVyk</name>
    <message>
        <source>Číselník závad pracovního výkazu</source>
        <translation>Work report defects</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Přiřadit do Typu opravy</source>
        <translation>Assign to repair type</translation>
    </message>
    <message>
        <source>Typ opravy</source>
        <translation>Repair type</translation>
    </message>
    <message>
        <source>Typ opravy...</source>
        <translation>Repair type...</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmDialogPlan</name>
    <message>
        <source>Plánování údržeb</source>
        <translation>Maintenance planning</translation>
    </message>
    <message>
        <source>probíhá výpočet</source>
        <translation>calculation in progress</translation>
    </message>
    <message>
        <source>Čas výpočtu:</source>
        <translation>Calculation time:</translation>
    </message>
    <message>
        <source>Plánovat</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Staré plánování</source>
        <translation>Old planning</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmEvidPlan</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Kód mat.</source>
        <translation>Mat. code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Osobní č.</source>
        <translation>Personal no.</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ČlovHodin</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>Minuty</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Typ práce</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source>Evidence plánování - MATERIÁL</source>
        <translation>Planning register - MATERIAL</translation>
    </message>
    <message>
        <source>Evidence plánování - PRACOVNÍCI</source>
        <translation>Planning register - WORKERS</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Evidence plánování - materiál</source>
        <translation>Planning register - material</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmKalVyj</name>
    <message>
        <source>Kalendář výjimek plánu</source>
        <translation>Plan exception calendar</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>období pro automatické naplnění sobot a nedělí</source>
        <translation>period for automatic filling of Saturdays and Sundays</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Naplnit</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Vymazat celý kalendář</source>
        <translation>Clear the whole calendar</translation>
    </message>
    <message>
        <source>Kalendář výjimek úspěšně naplněn.</source>
        <translation>Exception calendar filled successfully.</translation>
    </message>
    <message>
        <source>Opravdu vymazat celý kalendář výjimek plánu?</source>
        <translation>Really clear the whole plan exception calendar?</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmPlan</name>
    <message>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Automotive typ</source>
        <translation>Automotive type</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Plán.datum</source>
        <translation>Plan.date</translation>
    </message>
    <message>
        <source>Změn.datum</source>
        <translation>Chg.date</translation>
    </message>
    <message>
        <source>Pův.datum</source>
        <translation>Orig.date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Zpráva</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Typ údržby</source>
        <translation>Maintenance type</translation>
    </message>
    <message>
        <source>Stupeň</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Poř.hlášení</source>
        <translation>Report no.</translation>
    </message>
    <message>
        <source>Připojen k</source>
        <translation>Connected to</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <source>Prostoj</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Útvar</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>PlanStavDG</source>
        <translation>PlanStavDG</translation>
    </message>
    <message>
        <source>TolerDG</source>
        <translation>TolerDG</translation>
    </message>
    <message>
        <source>Poř.pohybu</source>
        <translation>Movement no.</translation>
    </message>
    <message>
        <source>RidU</source>
        <translation>RidU</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>PeriodaDg</source>
        <translation>PeriodDg</translation>
    </message>
    <message>
        <source>DnuNaPerDg</source>
        <translation>DnuNaPerDg</translation>
    </message>
    <message>
        <source>Trvání</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>PC:</source>
        <translation>PC:</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Nástroj?</source>
        <translation>Tool?</translation>
    </message>
    <message>
        <source>JeDoSouhrnPP</source>
        <translation>JeDoSouhrnPP</translation>
    </message>
    <message>
        <source>JeFixObsah</source>
        <translation>Fixed content</translation>
    </message>
    <message>
        <source>Plán údržeb / odstávek</source>
        <translation>Maintenance / shutdown plan</translation>
    </message>
    <message>
        <source>Opravy</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <source>Preventivní údržby</source>
        <translation>Preventive maintenance</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Zítra</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>Měsíc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Filtr dle kalendáře výjimek plánu</source>
        <translation>Filter by the plan&apos;s exception calendar</translation>
    </message>
    <message>
        <source>Zapsat údržbu</source>
        <translation>Record maintenance</translation>
    </message>
    <message>
        <source>Zápis provedené údržby</source>
        <translation>Performed maintenance entry</translation>
    </message>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Odskok na kartu stroje</source>
        <translation>Jump to the machine card</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sum (ImplHodin, ImplMinut)</source>
        <translation>Sum (ImplHodin, ImplMinut)</translation>
    </message>
    <message>
        <source>Clear FilterBar</source>
        <translation>Clear FilterBar</translation>
    </message>
    <message>
        <source>Označit (černě) vytisknuté prac.příkazy</source>
        <translation>Mark (in black) printed work orders</translation>
    </message>
    <message>
        <source>Vytvořit hlášení</source>
        <translation>Create a report</translation>
    </message>
    <message>
        <source>Do zakázky</source>
        <translation>To the job</translation>
    </message>
    <message>
        <source>Hromadný rychlý zápis</source>
        <translation>Bulk quick write-off</translation>
    </message>
    <message>
        <source>Označit vše vybrané jako provedené rychlým zápisem (A) </source>
        <translation>Mark all chosen as done by quick write-off (A) </translation>
    </message>
    <message>
        <source>Označit vše vybrané jako neprovedené rychlým zápisem  (N) </source>
        <translation>Mark all chosen as not done by quick write-off (N) </translation>
    </message>
    <message>
        <source>Zrušit u vybraných moje označení rychlého zápisu</source>
        <translation>Cancel my quick write-off marks on the chosen</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Bulk entry</translation>
    </message>
    <message>
        <source>Druh údržby :</source>
        <translation>Maintenance kind :</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Zakázky</source>
        <translation>You are not authorized : Jobs</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Žádná navigace do zakázek!</source>
        <translation>No navigation to jobs!</translation>
    </message>
    <message>
        <source>Nelze hromadně odepsat, výběr obsahuje opravu!</source>
        <translation>Cannot write off in bulk, the choice contains a repair!</translation>
    </message>
    <message>
        <source>Na strojích je aplikován filtr. Tento stroj je mimo filtr.</source>
        <translation>A filter is applied to the machines. This machine is outside the filter.</translation>
    </message>
    <message>
        <source>Nelze zapsat! Chcete zrušit filtr na strojích?</source>
        <translation>Cannot write off! Do you want to drop the filter on machines?</translation>
    </message>
    <message>
        <source>Nemáte právo na stroj!</source>
        <translation>You have no right to the machine!</translation>
    </message>
    <message>
        <source>Nelze zapsat!</source>
        <translation>Cannot write off!</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Druh_údržby</source>
        <translation>Maintenance_kind</translation>
    </message>
    <message>
        <source>Bod_odstávky</source>
        <translation>Shutdown_point</translation>
    </message>
    <message>
        <source>Dní_do</source>
        <translation>Days_to</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Č.zod.osoby</source>
        <translation>Resp.person no.</translation>
    </message>
    <message>
        <source>Příjmení_zod.osoby</source>
        <translation>Resp.person_surname</translation>
    </message>
    <message>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <source>Stupeň údržby</source>
        <translation>Maintenance level</translation>
    </message>
    <message>
        <source>Jiné Evid.č.</source>
        <translation>Other mach.no.</translation>
    </message>
    <message>
        <source>Výrobní číslo</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>ZodOsobaSafety</source>
        <translation>ZodOsobaSafety</translation>
    </message>
    <message>
        <source>Zodp.osoba stroj</source>
        <translation>Responsible person (machine)</translation>
    </message>
    <message>
        <source>Název partnera</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <source>Hlásit před(dny)</source>
        <translation>Notify before(days)</translation>
    </message>
    <message>
        <source>Poč.prac.</source>
        <translation>No.of workers</translation>
    </message>
    <message>
        <source>ČlovHodin celkem</source>
        <translation>Man-hours in total</translation>
    </message>
    <message>
        <source> Plán údržeb </source>
        <translation> Maintenance plan </translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Kalendář</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Plán odstávek</source>
        <translation>Shutdown plan</translation>
    </message>
    <message>
        <source>Osobní plán</source>
        <translation>Personal plan</translation>
    </message>
    <message>
        <source>Vícedenní (nedokončené) údržby</source>
        <translation>Multi-day (unfinished) maintenance</translation>
    </message>
    <message>
        <source>Neoznačeno vět: </source>
        <translation>Rows not marked: </translation>
    </message>
    <message>
        <source>Spustit pro vámi označené věty hromadný rychlý zápis údržby?</source>
        <translation>Run the bulk quick write-off of maintenance for the rows you marked?</translation>
    </message>
    <message>
        <source>Počet vět ve výběru : </source>
        <translation>No. of lines in selection : </translation>
    </message>
    <message>
        <source>Chyba založení hlášení:</source>
        <translation>Error creating the report:</translation>
    </message>
    <message>
        <source>Nenašel se stroj evid.č. :</source>
        <translation>Machine not found, machine no.:</translation>
    </message>
    <message>
        <source>Hlášení se nepodařilo vytvořit!</source>
        <translation>The report could not be created!</translation>
    </message>
    <message>
        <source>Vytvořeno nové hlášení č.</source>
        <translation>Created new report no.</translation>
    </message>
    <message>
        <source>Popis údržby</source>
        <translation>Maintenance description</translation>
    </message>
    <message>
        <source>Evid.číslo</source>
        <translation>Reg. number</translation>
    </message>
    <message>
        <source>DruhÚdržby</source>
        <translation>MaintenanceKind</translation>
    </message>
    <message>
        <source>TypÚdržby</source>
        <translation>MaintenanceType</translation>
    </message>
    <message>
        <source>BodOdstávky</source>
        <translation>ShutdownPoint</translation>
    </message>
    <message>
        <source>DníDo</source>
        <translation>DaysTo</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>DatumZměna</source>
        <translation>DateChange</translation>
    </message>
    <message>
        <source>DatumPůvodní</source>
        <translation>DateOriginal</translation>
    </message>
    <message>
        <source>Souhrnný pracovní příkaz - podle strojů</source>
        <translation>Summary work order - by machines</translation>
    </message>
    <message>
        <source>Souhrnný pracovní příkaz - podle bodů odstávek</source>
        <translation>Summary work order - by shutdown points</translation>
    </message>
    <message>
        <source>Souhrnný pracovní příkaz - podle nákl.středisek</source>
        <translation>Summary work order - by cost centres</translation>
    </message>
    <message>
        <source>Souhrnný pracovní příkaz - podle zodpovědné osoby</source>
        <translation>Summary work order - by responsible person</translation>
    </message>
    <message>
        <source>Plánování pracovníků</source>
        <translation>Worker planning</translation>
    </message>
    <message>
        <source>Chcete opravdu nastavit zpět původní šablonu</source>
        <translation>Do you really want to reset the original template</translation>
    </message>
    <message>
        <source>Je aplikován tento filtr: </source>
        <translation>This filter is applied: </translation>
    </message>
    <message>
        <source>Připojit k filtru podmínku od - do ?</source>
        <translation>Add the from - to condition to the filter?</translation>
    </message>
    <message>
        <source>Chcete prac.příkazy označit jako vytisknuté?</source>
        <translation>Do you want to mark the work orders as printed?</translation>
    </message>
    <message>
        <source>Chcete prac.příkaz označit jako vytisknutý?</source>
        <translation>Do you wish to mark work order as printed?</translation>
    </message>
    <message>
        <source>Údržba již není v plánu!</source>
        <translation>The maintenance is no longer in the plan!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Údržba</source>
        <translation>You are not authorized : Maintenance</translation>
    </message>
    <message>
        <source>Na provedených údržbách je aplikován filtr.</source>
        <translation>A filter is applied to the performed maintenance.</translation>
    </message>
    <message>
        <source>Požadovaná údržba není v tomto filtru zahrnuta!</source>
        <translation>The requested maintenance is not included in this filter!</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmPlanOdstavLin</name>
    <message>
        <source>Pevný plán odstávek linek</source>
        <translation>Fixed line shutdown plan</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Datum od</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Datum do</source>
        <translation>Date until</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Bod odstávky...</source>
        <translation>Shutdown point...</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>Přesunutí odstávek do archivu</source>
        <translation>Move shutdowns to the archive</translation>
    </message>
    <message>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Žádné položky pro export!</source>
        <translation>No items to export!</translation>
    </message>
    <message>
        <source>Nalezeno: %1</source>
        <translation>Found: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nenalezeno.</source>
        <translation>&quot;%1&quot; not found.</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmRocniPlan</name>
    <message>
        <source>Roční plán</source>
        <translation>Annual plan</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Pouze stroje podle aktuálního filtru strojů</source>
        <translation>Only machines by the current machine filter</translation>
    </message>
    <message>
        <source>Pouze druhy údržby podle aktuálního filtru druhů údržeb</source>
        <translation>Only maintenance kinds by the current maintenance kind filter</translation>
    </message>
    <message>
        <source>+DG</source>
        <translation>+DG</translation>
    </message>
    <message>
        <source>KAL údržby s intervalem &gt;= 30 dní</source>
        <translation>KAL maintenance with an interval &gt;= 30 days</translation>
    </message>
    <message>
        <source> (vět: </source>
        <translation> (records: </translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Název BO</source>
        <translation>Shutdown point name</translation>
    </message>
    <message>
        <source>Typ údržby</source>
        <translation>Maintenance type</translation>
    </message>
    <message>
        <source>Řízení údržby</source>
        <translation>Maintenance control</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Machine yearly maintenance plan</source>
        <translation>Machine yearly maintenance plan</translation>
    </message>
    <message>
        <source>Neplatný rok!</source>
        <translation>Invalid year!</translation>
    </message>
    <message>
        <source>Žádné položky pro export!</source>
        <translation>No items to export!</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmTypOprVazba</name>
    <message>
        <source>TypOpr1v2v3</source>
        <translation>TypOpr1v2v3</translation>
    </message>
    <message>
        <source>TypOpr1v2</source>
        <translation>TypOpr1v2</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Vytvořit vazby</source>
        <translation>Create links</translation>
    </message>
    <message>
        <source>Typ1</source>
        <translation>Type1</translation>
    </message>
    <message>
        <source>Typ2</source>
        <translation>Type2</translation>
    </message>
    <message>
        <source>Typ3</source>
        <translation>Type3</translation>
    </message>
    <message>
        <source>Typ1 název</source>
        <translation>Type1 name</translation>
    </message>
    <message>
        <source>Typ2 název</source>
        <translation>Type2 name</translation>
    </message>
    <message>
        <source>Typ3 název</source>
        <translation>Type3 name</translation>
    </message>
    <message>
        <source>Typ%1</source>
        <translation>Type%1</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmTypyOprav</name>
    <message>
        <source>Podnět k opravě (doporučeno)</source>
        <translation>Repair trigger (recommended)</translation>
    </message>
    <message>
        <source>Příčina opravy (doporučeno)</source>
        <translation>Repair cause (recommended)</translation>
    </message>
    <message>
        <source>Vážnost poruchy (doporučeno)</source>
        <translation>Failure severity (recommended)</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <source>Do MTBF</source>
        <translation>In MTBF</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Nadřazený</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>Název nadřazeného</source>
        <translation>Parent name</translation>
    </message>
    <message>
        <source>Číselník - Typy  oprav</source>
        <translation>Code list - Repair  types</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <source>Typ%1</source>
        <translation>Type%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Naplnit barvy</source>
        <translation>Fill colours</translation>
    </message>
    <message>
        <source>Chcete opravdu naplnit?</source>
        <translation>Do you really want to fill them?</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmUdrzby</name>
    <message>
        <source>Evidenční č.</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Typ údržby</source>
        <translation>Maintenance type</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Trvání</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Prostoj</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Int.náklady</source>
        <translation>Int.costs</translation>
    </message>
    <message>
        <source>Ext.náklady</source>
        <translation>Ext.costs</translation>
    </message>
    <message>
        <source>Mat.náklady</source>
        <translation>Mat.costs</translation>
    </message>
    <message>
        <source>ProstojNáklady</source>
        <translation>DowntimeCosts</translation>
    </message>
    <message>
        <source>Plán.datum</source>
        <translation>Plan.date</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Popis40(z prov.údržby)</source>
        <translation>Description40(from perf.maintenance)</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>č.zakázky</source>
        <translation>job No.</translation>
    </message>
    <message>
        <source>Vícedenní (nedokončená) ?</source>
        <translation>Multi-day (unfinished) ?</translation>
    </message>
    <message>
        <source>Neprovedená?</source>
        <translation>Not performed?</translation>
    </message>
    <message>
        <source>zámek</source>
        <translation>lock</translation>
    </message>
    <message>
        <source>Zapsal</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Datum_zápisu</source>
        <translation>Entry_date</translation>
    </message>
    <message>
        <source>DatumKonec</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <source>Období</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Opravy</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <source>Preventivní údržby</source>
        <translation>Preventive maintenance</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Včera</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Měsíc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Hlavní</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Záznam údržby nenalezen!</source>
        <translation>Maintenance record not found!</translation>
    </message>
    <message>
        <source>Druh údržby nenalezen!</source>
        <translation>Maintenance kind not found!</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Aktuální údržba</source>
        <translation>Current maintenance</translation>
    </message>
    <message>
        <source>Soupis provedených údržeb - jednořádkový</source>
        <translation>List of performed maintenance - one line</translation>
    </message>
    <message>
        <source>Soupis provedených údržeb - podrobný</source>
        <translation>List of performed maintenance - detailed</translation>
    </message>
    <message>
        <source>EWO formulář</source>
        <translation>EWO form</translation>
    </message>
    <message>
        <source>KPI</source>
        <translation>KPI</translation>
    </message>
    <message>
        <source>Profese/Prac</source>
        <translation>Professions/Work</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Externí faktury</source>
        <translation>External invoices</translation>
    </message>
    <message>
        <source>Úkony</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Pouze stroje s právem!</source>
        <translation>Only machines with a right!</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Sešit Excelu (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Náklady_celkem</source>
        <translation>Total_costs</translation>
    </message>
    <message>
        <source>Rozdíl dnů</source>
        <translation>Difference in days</translation>
    </message>
    <message>
        <source>Pracovní příkaz</source>
        <translation>Work order</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmUpozorneni</name>
    <message>
        <source>Evidenční č.</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Dní do</source>
        <translation>Days to</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Č.zod.osoby</source>
        <translation>Resp.person no.</translation>
    </message>
    <message>
        <source>Příjmení_zod.osoby</source>
        <translation>Resp.person_surname</translation>
    </message>
    <message>
        <source>Hlásit před</source>
        <translation>Report before</translation>
    </message>
    <message>
        <source>Upozornění na plánované údržby</source>
        <translation>Reminder of planned maintenance</translation>
    </message>
    <message>
        <source>Upozornění na včasnou přípravu plánovaných údržeb</source>
        <translation>Reminder to prepare planned maintenance in time</translation>
    </message>
    <message>
        <source>Kalendář</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hlásit od</source>
        <translation>Report from</translation>
    </message>
    <message>
        <source>Kalendář - upozornění na plánované údržby</source>
        <translation>Calendar - reminder of planned maintenance</translation>
    </message>
    <message>
        <source>Kalendář - upozornění na včasnou přípravu plánovaných údržeb</source>
        <translation>Calendar - reminder of timely preparation of planned maintenance</translation>
    </message>
    <message>
        <source>Počet údržeb dne </source>
        <translation>Number of maintenance items on </translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmVyberHierTypOpr7</name>
    <message>
        <source>TypOpr7</source>
        <translation>TypOpr7</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Přidat      položku</source>
        <translation>Add      item</translation>
    </message>
    <message>
        <source>Přidat podřízenou</source>
        <translation>Add child</translation>
    </message>
    <message>
        <source>Odstranit vybranou</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Chcete opravdu odstranit vybranou položku?</source>
        <translation>Do you really want to remove the selected item?</translation>
    </message>
    <message>
        <source>(POZOR odstraní se tím i podřízené položky!)</source>
        <translation>(WARNING this also removes the items below it!)</translation>
    </message>
    <message>
        <source>Opravdu odstranit?</source>
        <translation>Really remove?</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmVyberRok</name>
    <message>
        <source>Výběr období</source>
        <translation>Period selection</translation>
    </message>
    <message>
        <source>rok</source>
        <translation>year</translation>
    </message>
    <message>
        <source>vydal </source>
        <translation>issued by </translation>
    </message>
    <message>
        <source>dne</source>
        <translation>on</translation>
    </message>
    <message>
        <source>neměnit datum</source>
        <translation>keep the date</translation>
    </message>
    <message>
        <source>aktuální datum</source>
        <translation>current date</translation>
    </message>
    <message>
        <source>jiné datum</source>
        <translation>other date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zadejte datum zápisu</source>
        <translation>Enter the date of the entry</translation>
    </message>
</context>
<context>
    <name>maintenance::entry::EntryDocuments</name>
    <message>
        <source>Chcete zkpopírovat soubor(y) do síťového úložiště?</source>
        <translation>Do you want to copy the file(s) to the network storage?</translation>
    </message>
    <message>
        <source>Cesta :</source>
        <translation>Path :</translation>
    </message>
    <message>
        <source>Nelze vytvořit adresář</source>
        <translation>Cannot create the folder</translation>
    </message>
</context>
<context>
    <name>maintenance::entry::EntrySetup</name>
    <message>
        <source>Chcete dát aktuální datum?</source>
        <translation>Do you want to use the current date?</translation>
    </message>
</context>
<context>
    <name>maintenance::entry::EntryShow</name>
    <message>
        <source> Zápis údržby START: </source>
        <translation> Maintenance entry START: </translation>
    </message>
</context>
<context>
    <name>maintenance::entry::EntryWorkers</name>
    <message>
        <source>Chcete naplnit délku práce akt.pracovníka podle délky trvání údržby?</source>
        <translation>Do you want to fill the current worker&apos;s work time from the duration of the maintenance?</translation>
    </message>
</context>
<context>
    <name>maintenance::entry::EwoPage</name>
    <message>
        <source>Popis poruchy a zásahu</source>
        <translation>Description of the failure and the intervention</translation>
    </message>
    <message>
        <source>Opatření</source>
        <translation>Countermeasures</translation>
    </message>
    <message>
        <source>Náčrtek</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Časová osa</source>
        <translation>Time line</translation>
    </message>
    <message>
        <source>naplnit</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>Typ poruchy a fáze opravy</source>
        <translation>Failure type and repair phases</translation>
    </message>
    <message>
        <source>Příčiny</source>
        <translation>Causes</translation>
    </message>
    <message>
        <source>je příčinou</source>
        <translation>is the cause</translation>
    </message>
    <message>
        <source>není příčinou</source>
        <translation>is not the cause</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Popis poruchy</source>
        <translation>Failure description</translation>
    </message>
    <message>
        <source>Popis zásahu</source>
        <translation>Intervention description</translation>
    </message>
    <message>
        <source>Opatření proti příčině poruchy</source>
        <translation>Countermeasures against the cause of the failure</translation>
    </message>
    <message>
        <source>Kdo</source>
        <translation>Who</translation>
    </message>
    <message>
        <source>Kdy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Systémové opatření (změna specifikace, MP Info, BP, atd.)</source>
        <translation>System countermeasures (change of requirements, MP Info, BP, etc.)</translation>
    </message>
    <message>
        <source>VYTVOŘIT HLÁŠENÍ</source>
        <translation>CREATE REPORTS</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>skenovat</source>
        <translation>scan</translation>
    </message>
</context>
<context>
    <name>maintenance::entry::PmCardPage</name>
    <message>
        <source>Datum poruchy</source>
        <translation>Failure date</translation>
    </message>
    <message>
        <source>Začátek poruchy</source>
        <translation>Failure start</translation>
    </message>
    <message>
        <source>Konec poruchy</source>
        <translation>Failure end</translation>
    </message>
    <message>
        <source>Začátek opravy</source>
        <translation>Repair start</translation>
    </message>
    <message>
        <source>Konec opravy</source>
        <translation>Repair end</translation>
    </message>
    <message>
        <source>Název poruchy</source>
        <translation>Failure name</translation>
    </message>
    <message>
        <source>Komponent</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Jaká kontrola</source>
        <translation>What check</translation>
    </message>
    <message>
        <source>Náhradní díly</source>
        <translation>Spare parts</translation>
    </message>
    <message>
        <source>Popis poruchy</source>
        <translation>Failure description</translation>
    </message>
    <message>
        <source>Popis opravy</source>
        <translation>Repair description</translation>
    </message>
    <message>
        <source>Šlo poruše předejít?</source>
        <translation>Could the failure have been prevented?</translation>
    </message>
    <message>
        <source>Zjistila se příčina?</source>
        <translation>Was the cause found?</translation>
    </message>
    <message>
        <source>Je nutná kontrola?</source>
        <translation>Is a check needed?</translation>
    </message>
    <message>
        <source>Díly ze skladu?</source>
        <translation>Parts from the store?</translation>
    </message>
    <message>
        <source>Analýza</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Číslo PM karty</source>
        <translation>PM card number</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Načíst</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Obrázky JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG pictures (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Odstranit PM kartu</source>
        <translation>Remove the PM card</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>PM karta</source>
        <translation>PM card</translation>
    </message>
</context>
<context>
    <name>maintenance::entry::TfrmZapisUdrzby</name>
    <message>
        <source>Zápis provedené údržby</source>
        <translation>Performed maintenance entry</translation>
    </message>
    <message>
        <source>Hlavní</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Profese/Prac</source>
        <translation>Professions/Work</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Úkony</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Čas začátku</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Čas konce</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Trvání (hod)</source>
        <translation>Duration (h)</translation>
    </message>
    <message>
        <source>Trvání (min)</source>
        <translation>Duration (min)</translation>
    </message>
    <message>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <source>Prostoj (hod)</source>
        <translation>Downtime (h)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Int.náklady</source>
        <translation>Int.costs</translation>
    </message>
    <message>
        <source>Mat.náklady</source>
        <translation>Mat.costs</translation>
    </message>
    <message>
        <source>Prostoj náklady</source>
        <translation>Downtime costs</translation>
    </message>
    <message>
        <source>Neprovedená?</source>
        <translation>Not performed?</translation>
    </message>
    <message>
        <source> Profese</source>
        <translation> Professions</translation>
    </message>
    <message>
        <source>Kód profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <source>Poč.prac.</source>
        <translation>No.of workers</translation>
    </message>
    <message>
        <source>ČlovHodin celkem</source>
        <translation>Man-hours in total</translation>
    </message>
    <message>
        <source>&lt;=&gt; Minuty celkem</source>
        <translation>&lt;=&gt; Minutes in total</translation>
    </message>
    <message>
        <source> Pracovníci pod profesí</source>
        <translation> Workers of the profession</translation>
    </message>
    <message>
        <source>Osobní_č.</source>
        <translation>Personal_no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Čas od</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Čas do</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>ČlovHodin</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>&lt;=&gt; Minuty</source>
        <translation>&lt;=&gt; Minutes</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <source>Směna</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Zámek?</source>
        <translation>Lock?</translation>
    </message>
    <message>
        <source>Typ práce</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source>Příplatek</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Naplnění délky práce aktuálního pracovníka podle délky trvání údržby</source>
        <translation>Fill the current worker&apos;s work time from the duration of the maintenance</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Úkon</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Kód mat.</source>
        <translation>Mat. code</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Uložit jako provedenou</source>
        <translation>Save as performed</translation>
    </message>
    <message>
        <source>naplnit do MTBF</source>
        <translation>fill into MTBF</translation>
    </message>
    <message>
        <source>Export spotřeby</source>
        <translation>Consumption export</translation>
    </message>
    <message>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>Údržba je zapsána; %1 se nezdařilo: %2</source>
        <translation>The maintenance is saved; %1 failed: %2</translation>
    </message>
    <message>
        <source>Po zápisu údržby vynecháno: %1</source>
        <translation>Skipped after saving the maintenance: %1</translation>
    </message>
    <message>
        <source>Chcete vytisknout provedenou údržbu?</source>
        <comment>IDS_37</comment>
        <translation>Do you want to print the performed maintenance?</translation>
    </message>
    <message>
        <source>tisk</source>
        <translation>the print</translation>
    </message>
    <message>
        <source>Chcete vyexportovat spotřebu materiálu do excelu?</source>
        <comment>IDS_38</comment>
        <translation>Do you want to export the material consumption to Excel?</translation>
    </message>
    <message>
        <source>export spotřeby</source>
        <translation>the consumption export</translation>
    </message>
    <message>
        <source>nabídka preventivní údržby</source>
        <translation>the offer of preventive maintenance</translation>
    </message>
    <message>
        <source>pohyb nástroje</source>
        <translation>the tool movement</translation>
    </message>
    <message>
        <source>vyřízení hlášení</source>
        <translation>the resolution of the report</translation>
    </message>
    <message>
        <source>zápis do MTBF</source>
        <translation>the entry into MTBF</translation>
    </message>
    <message>
        <source>zápis do přihlášení</source>
        <translation>the entry into the login log</translation>
    </message>
    <message>
        <source>zamknutí</source>
        <translation>the lock</translation>
    </message>
    <message>
        <source>návrat do seznamů</source>
        <translation>the return to the lists</translation>
    </message>
    <message>
        <source>označení dalších údržeb k zápisu</source>
        <translation>the marking of further maintenance to enter</translation>
    </message>
    <message>
        <source>zápis pro podstroje</source>
        <translation>the entry for the sub-machines</translation>
    </message>
    <message>
        <source>zápis do deníku odečtů</source>
        <translation>the entry into the readings diary</translation>
    </message>
    <message>
        <source> Zápis údržby END: </source>
        <comment>IDS_115</comment>
        <translation> Maintenance entry END: </translation>
    </message>
    <message>
        <source>Chcete provedenou údržbu zamknout?</source>
        <translation>Do you want to lock the performed maintenance?</translation>
    </message>
    <message>
        <source>Žádné položky spotřeby pro export!</source>
        <comment>IDS_19</comment>
        <translation>No consumption lines to export!</translation>
    </message>
    <message>
        <source>Spotřeba materiálu</source>
        <comment>IDS_20</comment>
        <translation>Material consumption</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Název materiálu</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Chyba! Soubor neexistuje.</source>
        <comment>IDS_21</comment>
        <translation>Error! The file does not exist.</translation>
    </message>
    <message>
        <source>Chyba! K souboru není přiřazena aplikace.</source>
        <comment>IDS_22</comment>
        <translation>Error! No application is assigned to the file.</translation>
    </message>
    <message>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <comment>IDS_33</comment>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <source>Chyba zápisu údržby!</source>
        <comment>IDS_40</comment>
        <translation>Error saving the maintenance!</translation>
    </message>
    <message>
        <source>Chyba zápisu do MTBF! Zápis proveďte ručně</source>
        <comment>IDS_1</comment>
        <translation>Error writing to MTBF! Make the entry by hand</translation>
    </message>
    <message>
        <source>Výdej materiálu z více skladů:</source>
        <translation>Material issue from several stores:</translation>
    </message>
    <message>
        <source>x materiál s výdejem s ručním výběrem skladu</source>
        <translation>x material issued with a store chosen by hand</translation>
    </message>
    <message>
        <source>x materiál s výdejem ze skladu</source>
        <translation>x material issued from the store</translation>
    </message>
    <message>
        <source>Probíhá inventura. Nelze!</source>
        <comment>IDS_68</comment>
        <translation>Stock-taking in progress. Not possible!</translation>
    </message>
    <message>
        <source>Probíhá uzávěrka. Nelze!</source>
        <comment>IDS_69</comment>
        <translation>Stock closing in progress. Not possible!</translation>
    </message>
    <message>
        <source>Z tohoto skladu nemůžete vydávat!</source>
        <comment>IDS_67</comment>
        <translation>You cannot issue from this store!</translation>
    </message>
    <message>
        <source>Sklad musí být vybrán! Zápis údržby je přerušen.</source>
        <comment>IDS_34</comment>
        <translation>A store must be chosen! Recording the maintenance is interrupted.</translation>
    </message>
    <message>
        <source>Opravdu chcete provést výdej z těchto skladů?</source>
        <translation>Do you really want to issue from these stores?</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>nenalezen!</source>
        <translation>not found!</translation>
    </message>
    <message>
        <source>Není vyplněna Poznámka!</source>
        <translation>The note is not filled in!</translation>
    </message>
    <message>
        <source>Zkontrolujte a opravte.</source>
        <comment>IDS_95</comment>
        <translation>Check and correct it.</translation>
    </message>
    <message>
        <source>Zadejte Typ2 opravy!</source>
        <translation>Enter repair type 2!</translation>
    </message>
    <message>
        <source>Chcete údržbu označit jako vícedenní (nedokončenou)?</source>
        <comment>IDS_397</comment>
        <translation>Do you want to mark the maintenance as multi-day (unfinished)?</translation>
    </message>
    <message>
        <source>Vyplňte úkony!</source>
        <translation>Fill in the tasks!</translation>
    </message>
    <message>
        <source>Zadejte </source>
        <comment>IDS_269</comment>
        <translation>Enter </translation>
    </message>
    <message>
        <source>Nelze!</source>
        <comment>IDS_47</comment>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Není vyplněn Typ prostoje!</source>
        <comment>IDS_27</comment>
        <translation>The downtime type is not filled in!</translation>
    </message>
    <message>
        <source>Zkontrolujte a opravte.</source>
        <comment>IDS_28</comment>
        <translation>Check and correct it.</translation>
    </message>
    <message>
        <source>Není vyplněn prostoj!</source>
        <comment>IDS_94</comment>
        <translation>The downtime is not filled in!</translation>
    </message>
    <message>
        <source>(pokud nebyl prostoj, odstraňte zadaný Typ prostoje)</source>
        <comment>IDS_49</comment>
        <translation>(if there was no downtime, remove the downtime type entered)</translation>
    </message>
    <message>
        <source>Trvání údržby je kratší než práce některého z pracovníků!</source>
        <comment>IDS_29</comment>
        <translation>The maintenance lasts less than the work of one of the workers!</translation>
    </message>
    <message>
        <source>Použil jste náhradní díl?</source>
        <comment>IDS_98</comment>
        <translation>Did you use a spare part?</translation>
    </message>
    <message>
        <source>Nevyplnil jste množství použitého materiálu! Doplňte.</source>
        <comment>IDS_99</comment>
        <translation>You did not fill in the quantity of material used! Fill it in.</translation>
    </message>
    <message>
        <source>Není vyplněn čas od-do údržby!</source>
        <comment>IDS_100</comment>
        <translation>The maintenance&apos;s time from-to is not filled in!</translation>
    </message>
    <message>
        <source>Není zadaná profese nebo pracovník!</source>
        <comment>IDS_101</comment>
        <translation>No profession or worker is entered!</translation>
    </message>
    <message>
        <source>Není vyplněn čas pracovníka!</source>
        <comment>IDS_103</comment>
        <translation>The worker&apos;s time is not filled in!</translation>
    </message>
    <message>
        <source>Chcete přepočítat náklady?</source>
        <comment>IDS_30</comment>
        <translation>Do you want to recalculate the costs?</translation>
    </message>
    <message>
        <source>Chcete opravdu uložit tuto údržbu jako provedenou?</source>
        <comment>IDS_31</comment>
        <translation>Do you really want to save this maintenance as performed?</translation>
    </message>
    <message>
        <source>(Změní se datum poslední údržby na kartě stroje)</source>
        <comment>IDS_32</comment>
        <translation>(The date of the last maintenance on the machine card will change)</translation>
    </message>
    <message>
        <source>Zápis %1 je datován před předchozím provedením (%2); skutečný interval je 0.</source>
        <translation>Entry %1 is dated before the previous one (%2); the real interval is 0.</translation>
    </message>
    <message>
        <source>Řada další stup.údržby nenalezena!</source>
        <comment>IDS_105</comment>
        <translation>The series of further stepped maintenance was not found!</translation>
    </message>
    <message>
        <source>Pozor nenašel se druh údržby </source>
        <comment>IDS_35</comment>
        <translation>Warning, the maintenance kind was not found </translation>
    </message>
    <message>
        <source>Počet vět StrojeProf </source>
        <comment>IDS_36</comment>
        <translation>Number of StrojeProf records </translation>
    </message>
    <message>
        <source>Plánovaná údržba vykonaná v rámci údržby stroja [</source>
        <translation>Planned maintenance performed within the maintenance of the machine [</translation>
    </message>
    <message>
        <source>Údržba úspěšně zapsána i pro podstroje.</source>
        <translation>The maintenance was also saved for the sub-machines.</translation>
    </message>
    <message>
        <source>Celkem podstrojů : </source>
        <translation>Sub-machines in total : </translation>
    </message>
    <message>
        <source>EWO - změna modulu z </source>
        <translation>EWO - module changed from </translation>
    </message>
    <message>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Hlášení č.</source>
        <translation>Report no.</translation>
    </message>
    <message>
        <source> - změna modulu z </source>
        <translation> - module changed from </translation>
    </message>
    <message>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Datum údržby je starší nebo stejné jak datum posl.zapsané údržby!</source>
        <translation>Maintenance date is older than or equal to the date of the last recorded maintenance!</translation>
    </message>
    <message>
        <source>Chcete opravdu zkopírovat?</source>
        <translation>Do you really want to copy?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chcete opravdu naplnit datum a čas začátku prostoje podle zápisu hlášení?</source>
        <translation>Do you really want to fill the downtime&apos;s start date and time from the report&apos;s entry?</translation>
    </message>
    <message>
        <source>Není napojené hlášení!</source>
        <translation>No report is linked!</translation>
    </message>
    <message>
        <source>Není vyplněn Typ prostoje!</source>
        <translation>The downtime type is not filled in!</translation>
    </message>
    <message>
        <source>Zkontrolujte a opravte.</source>
        <translation>Check and correct it.</translation>
    </message>
    <message>
        <source>Nejste zadaný jako pracovník!</source>
        <translation>You are not entered as a worker!</translation>
    </message>
    <message>
        <source>Reakční doba</source>
        <translation>Reaction time</translation>
    </message>
    <message>
        <source>Začátek prostoje</source>
        <translation>Downtime start</translation>
    </message>
    <message>
        <source>Čas začátku prostoje</source>
        <translation>Downtime start time</translation>
    </message>
    <message>
        <source>Konec prostoje</source>
        <translation>Downtime end</translation>
    </message>
    <message>
        <source>Čas konce prostoje</source>
        <translation>Downtime end time</translation>
    </message>
    <message>
        <source>Prostoj (min)</source>
        <translation>Downtime (min)</translation>
    </message>
    <message>
        <source>SAP?</source>
        <translation>SAP?</translation>
    </message>
    <message>
        <source>Naplnit mne jako pracovníka</source>
        <translation>Fill me in as the worker</translation>
    </message>
    <message>
        <source>Naplnit dle vzoru</source>
        <translation>Fill by pattern</translation>
    </message>
    <message>
        <source>Nastavit vzor</source>
        <translation>Set pattern</translation>
    </message>
    <message>
        <source>Kopie do prostoje</source>
        <translation>Copy to downtime</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Typ opravy</source>
        <translation>Repair type</translation>
    </message>
    <message>
        <source>Typ opravy %1</source>
        <translation>Repair type %1</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Esc - výmaz hodnoty</source>
        <translation>Esc - clear value</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>kopie do prostoje</source>
        <translation>copy to downtime</translation>
    </message>
    <message>
        <source>zkopírují se datumy a časy do prostoje</source>
        <translation>the dates and times are copied to the downtime</translation>
    </message>
    <message>
        <source>Naplnění začátku prostoje z hlášení</source>
        <translation>Fill the downtime start from the report</translation>
    </message>
    <message>
        <source>Naplnění začátku prostoje podle &apos;Datumu zápisu&apos; hlášení</source>
        <translation>Fill the downtime start by the report&apos;s &apos;Entry date&apos;</translation>
    </message>
    <message>
        <source>Naplnění začátku prostoje podle &apos;Stroj odstaven od&apos;  z hlášení</source>
        <translation>Fill the downtime start by the report&apos;s &apos;Machine stopped from&apos;</translation>
    </message>
    <message>
        <source>Další prostoje</source>
        <translation>More downtimes</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Could not load image</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Přepočet</source>
        <translation>Recount</translation>
    </message>
    <message>
        <source>Naplnění délky práce všech pracovníků podle délky trvání údržby</source>
        <translation>Fill the work duration of all workers by the maintenance duration</translation>
    </message>
    <message>
        <source>SUM 1</source>
        <translation>SUM 1</translation>
    </message>
    <message>
        <source>SUM 2</source>
        <translation>SUM 2</translation>
    </message>
    <message>
        <source>sumarizace s průnikem intervalů</source>
        <translation>summing with overlapping intervals merged</translation>
    </message>
    <message>
        <source> Pracovníci</source>
        <translation> Workers</translation>
    </message>
    <message>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Režim snímače čárových kódů</source>
        <translation>Barcode Scanner Mode</translation>
    </message>
    <message>
        <source>Vymazat položky s nulovým množstvím </source>
        <translation>Delete items with zero quantity </translation>
    </message>
    <message>
        <source>Chcete sumarizovat?</source>
        <comment>IDS_45</comment>
        <translation>Do you want to sum up?</translation>
    </message>
    <message>
        <source>Chcete naplnit délku práce akt.pracovníka podle délky trvání údržby?</source>
        <comment>IDS_139</comment>
        <translation>Do you want to fill the current worker&apos;s work time from the duration of the maintenance?</translation>
    </message>
    <message>
        <source>Chcete naplnit délku práce všech pracovníků podle délky trvání údržby?</source>
        <comment>IDS_26</comment>
        <translation>Do you want to fill the work duration of all workers by the maintenance duration?</translation>
    </message>
    <message>
        <source>Zbývá zapsat ještě </source>
        <translation>Still to be written </translation>
    </message>
    <message>
        <source> min!</source>
        <translation> min!</translation>
    </message>
    <message>
        <source>Zkontrolujte a doplňte.</source>
        <translation>Check and complete.</translation>
    </message>
    <message>
        <source>Nejsou vyplněny všechny požadované datumy či minuty v EWO formuláři!</source>
        <translation>Not all required dates or minutes are filled in the EWO form!</translation>
    </message>
    <message>
        <source>Nesprávně zadané pořadí datumů v EWO formuláři!</source>
        <translation>Wrong order of dates in the EWO form!</translation>
    </message>
    <message>
        <source>Nulové minuty diagnostiky!</source>
        <translation>Zero minutes of diagnostics!</translation>
    </message>
    <message>
        <source>Není vyplněný Typ poruchy v EWO formuláři!</source>
        <translation>The failure type is not filled in the EWO form!</translation>
    </message>
    <message>
        <source>Povinný údaj druhu údržby %1: pole %2 v zápisu údržby není, vynecháno</source>
        <translation>Required field of maintenance kind %1: field %2 is not in the maintenance record, skipped</translation>
    </message>
    <message>
        <source>Nejsou vyplněny všechny požadované údaje v PM kartě!</source>
        <translation>Not all required data are filled in the PM card!</translation>
    </message>
    <message>
        <source>Datum konce poruchy je dřívější jak začátek!</source>
        <translation>The end date of the failure is earlier than its start!</translation>
    </message>
    <message>
        <source>Datum konce opravy je dřívější jak začátek!</source>
        <translation>The end date of the repair is earlier than its start!</translation>
    </message>
    <message>
        <source>Hlášení č. %1 nenalezeno</source>
        <translation>Report no. %1 not found</translation>
    </message>
    <message>
        <source>--- Hlášení vyřízeno zápisem údržby :</source>
        <comment>IDS_2</comment>
        <translation>--- Report resolved by the maintenance record :</translation>
    </message>
    <message>
        <source>--- Hlášení odsunuto zápisem údržby :</source>
        <comment>IDS_79</comment>
        <translation>--- Report postponed by the maintenance record :</translation>
    </message>
    <message>
        <source>Řešeno úkonem </source>
        <comment>IDS_48</comment>
        <translation>Solved by task </translation>
    </message>
    <message>
        <source>Nelze vytvořit žádné hlášení.</source>
        <translation>No report can be created.</translation>
    </message>
    <message>
        <source>Chcete opravdu vytvořit nové hlášení?</source>
        <translation>Do you really want to create a new report?</translation>
    </message>
    <message>
        <source>Počet hlášení: </source>
        <translation>Number of reports: </translation>
    </message>
    <message>
        <source>Vytvořeno nové hlášení č.</source>
        <translation>Created new report no.</translation>
    </message>
    <message>
        <source>EWO formulář - změna Stavu hlášení na </source>
        <translation>EWO form - change of the report state to </translation>
    </message>
    <message>
        <source>V plánu je zařazena údržba dle diagnostiky G1:</source>
        <comment>IDS_4</comment>
        <translation>Maintenance by diagnostics G1 is in the plan:</translation>
    </message>
    <message>
        <source>V plánu je zařazena údržba dle diagnostiky:</source>
        <comment>IDS_12</comment>
        <translation>Maintenance by diagnostics is in the plan:</translation>
    </message>
    <message>
        <source>Druh údržby: </source>
        <comment>IDS_5</comment>
        <translation>Maintenance kind: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <comment>IDS_6</comment>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Stav Dg: </source>
        <comment>IDS_7</comment>
        <translation>Dg state: </translation>
    </message>
    <message>
        <source>Chcete zapsat zároveň s opravou provedení této preventivní G1 údržby?</source>
        <comment>IDS_8</comment>
        <translation>Do you want to record this preventive G1 maintenance as performed together with the repair?</translation>
    </message>
    <message>
        <source>preventivní G1 údržba úspěšně zapsána.</source>
        <comment>IDS_9</comment>
        <translation>preventive G1 maintenance recorded successfully.</translation>
    </message>
    <message>
        <source>preventivní G údržba úspěšně zapsána.</source>
        <comment>IDS_13</comment>
        <translation>preventive G maintenance recorded successfully.</translation>
    </message>
    <message>
        <source>V plánu není zařazena údržba dle diagnostiky G1:</source>
        <comment>IDS_10</comment>
        <translation>No maintenance by diagnostics G1 is in the plan:</translation>
    </message>
    <message>
        <source>Chcete zaplánovat a zapsat zároveň s opravou provedení preventivní G1 údržby?</source>
        <comment>IDS_11</comment>
        <translation>Do you want to plan and record a preventive G1 maintenance together with the repair?</translation>
    </message>
    <message>
        <source>V plánu není zařazena údržba dle diagnostiky:</source>
        <comment>IDS_14</comment>
        <translation>No maintenance by diagnostics is in the plan:</translation>
    </message>
    <message>
        <source>Chcete zaplánovat a zapsat zároveň s opravou provedení preventivní G</source>
        <comment>IDS_15</comment>
        <translation>Do you want to plan and record together with the repair a preventive G</translation>
    </message>
    <message>
        <source> údržby?</source>
        <comment>IDS_16</comment>
        <translation> maintenance?</translation>
    </message>
    <message>
        <source>preventivní G</source>
        <comment>IDS_17</comment>
        <translation>preventive G</translation>
    </message>
    <message>
        <source> údržba úspěšně zapsána.</source>
        <comment>IDS_18</comment>
        <translation> maintenance recorded successfully.</translation>
    </message>
    <message>
        <source>Chcete zapsat diagnostiku do deníku odečtů?</source>
        <translation>Do you want to write the diagnostics into the reading diary?</translation>
    </message>
    <message>
        <source>U stroje je zapsán pozdější odečet diagnotiky (</source>
        <translation>A later diagnostics reading is written for the machine (</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis o provedné údržbě?</source>
        <comment>IDS_25</comment>
        <translation>Do you really want to cancel the performed maintenance record?</translation>
    </message>
    <message>
        <source>Nelze! Nejprve vystornujte žádanku.</source>
        <translation>Not possible! Cancel the requisition first.</translation>
    </message>
    <message>
        <source> Zápis údržby CANCEL: </source>
        <translation> Maintenance entry CANCEL: </translation>
    </message>
    <message>
        <source>Maintenance not found!!!</source>
        <translation>Maintenance not found!!!</translation>
    </message>
    <message>
        <source>Dojde k výmazu opravy z plánu i ze záložky oprav.</source>
        <comment>IDS_83</comment>
        <translation>The repair will be deleted from the plan and from the repairs tab.</translation>
    </message>
    <message>
        <source>Vymazat opravu i z plánu a ze záložky oprav?</source>
        <comment>IDS_86</comment>
        <translation>Delete the repair from the plan and from the repairs tab too?</translation>
    </message>
    <message>
        <source>Vyberte max 2 položky</source>
        <translation>Choose at most 2 items</translation>
    </message>
    <message>
        <source>Vyberte max 5 položek</source>
        <translation>Choose at most 5 items</translation>
    </message>
    <message>
        <source>Nelze vytvořit adresář </source>
        <translation>Cannot create the folder </translation>
    </message>
    <message>
        <source>Není zadané síťové úložiště!</source>
        <translation>No network store is set!</translation>
    </message>
    <message>
        <source>Soubor %1 již ve složce hlášení je; náčrtek nebyl přidán.</source>
        <translation>The file %1 is already in the report&apos;s folder; the sketch was not added.</translation>
    </message>
    <message>
        <source>Náčrtek se nepodařilo zkopírovat do %1.</source>
        <translation>The sketch could not be copied to %1.</translation>
    </message>
    <message>
        <source>Twain not installed</source>
        <translation>Twain not installed</translation>
    </message>
    <message>
        <source>Chyba skenování! ErrorCode[</source>
        <translation>Scanning error! ErrorCode[</translation>
    </message>
    <message>
        <source>Nepodařilo se naskenovat a uložit náčrtek!</source>
        <translation>The sketch could not be scanned and saved!</translation>
    </message>
    <message>
        <source>EWO náčrtek</source>
        <translation>EWO sketch</translation>
    </message>
    <message>
        <source>Změna Typu řešení na : </source>
        <translation>Change of the solution type to : </translation>
    </message>
    <message>
        <source>Vytvořeno a odsunuto hlášení č.</source>
        <translation>Created and postponed report no.</translation>
    </message>
    <message>
        <source>Nenašel se stroj evid.č. :</source>
        <translation>Machine not found, machine no.:</translation>
    </message>
    <message>
        <source>Chyba založení hlášení:</source>
        <translation>Error creating the report:</translation>
    </message>
    <message>
        <source>Chcete vyplnit PM kartu?</source>
        <translation>Do you want to fill in the PM card?</translation>
    </message>
    <message>
        <source>Soubor %1 není obrázek JPEG.</source>
        <translation>The file %1 is not a JPEG picture.</translation>
    </message>
    <message>
        <source>Po opravě, před kontrolou</source>
        <comment>IDS_52</comment>
        <translation>After repair, before check</translation>
    </message>
    <message>
        <source>Navozen zápisem hotové opravy vyvolané R pohybem nástroje</source>
        <comment>IDS_3</comment>
        <translation>Brought about by the record of a finished repair caused by an R tool movement</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>Vloží se odkaz na web z clipboardu</source>
        <translation>Inserts a web link from the clipboard</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Přebrat stav skladu</source>
        <translation>Take over the store&apos;s stock</translation>
    </message>
    <message>
        <source>vše</source>
        <translation>all</translation>
    </message>
    <message>
        <source>výběr</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Načtení z čtečky</source>
        <translation>Load from the reader</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Řady žádanek</source>
        <translation>Requisition series</translation>
    </message>
    <message>
        <source>Řada</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Žádanka</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Tisk žádanky</source>
        <translation>Print requisition</translation>
    </message>
    <message>
        <source>Žádanka č.</source>
        <translation>Requisition No.</translation>
    </message>
    <message>
        <source>Množství na skladu</source>
        <translation>Quantity in stock</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Číselník materiálu</source>
        <translation>Material catalogue</translation>
    </message>
    <message>
        <source>Opravdu stornovat žádanku č.</source>
        <translation>Really cancel requisition no.</translation>
    </message>
    <message>
        <source>Žádanka byla stornována!</source>
        <translation>The requisition was cancelled!</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Stav diagnostiky</source>
        <translation>Diagnostics state</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Požad.množství</source>
        <translation>Requested qty</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Chyba, filtr nelze aplikovat!</source>
        <translation>Error, the filter cannot be applied!</translation>
    </message>
    <message>
        <source>Není vyplněna zakázka (TypOpr3). Nelze vystavit žádanku!</source>
        <translation>The job (TypOpr3) is not filled in. A requisition cannot be issued!</translation>
    </message>
    <message>
        <source>Není vyplněna zakázka (TypOpr5). Nelze vystavit žádanku!</source>
        <translation>The job (TypOpr5) is not filled in. A requisition cannot be issued!</translation>
    </message>
    <message>
        <source>Import neproběhl v pořádku!</source>
        <comment>IDS_131</comment>
        <translation>The import did not go right!</translation>
    </message>
    <message>
        <source>Kód materiálu : </source>
        <comment>IDS_132</comment>
        <translation>Material code: </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <comment>IDS_129</comment>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Import z čtečky proběhl v pořádku.</source>
        <comment>IDS_134</comment>
        <translation>The import from the reader finished correctly.</translation>
    </message>
    <message>
        <source>založení hlášení osobní opravy</source>
        <translation>creating the personal repair report</translation>
    </message>
    <message>
        <source>Naplnit </source>
        <translation>Fill </translation>
    </message>
    <message>
        <source>Chcete odstranit PM kartu?</source>
        <translation>Do you want to remove the PM card?</translation>
    </message>
    <message>
        <source>Opravdu odstranit?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Není vyplněn EWO formulář v hlášení!</source>
        <translation>The EWO form in the report is not filled in!</translation>
    </message>
    <message>
        <source>Hlášení a EWO formulář jsou k jinému stroji!</source>
        <translation>The report and the EWO form belong to different machines!</translation>
    </message>
    <message>
        <source>Vyplňte prosím EWO formulář!</source>
        <translation>Please fill in the EWO form!</translation>
    </message>
    <message>
        <source>Na toto hlášení č.</source>
        <translation>For this report no.</translation>
    </message>
    <message>
        <source> je již vyplněn EWO formulář!</source>
        <translation> the EWO form is already filled in!</translation>
    </message>
    <message>
        <source>Evid.č. : </source>
        <translation>Reg.no. : </translation>
    </message>
    <message>
        <source>Druh údržby : </source>
        <translation>Maintenance kind : </translation>
    </message>
    <message>
        <source>Datum : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Chcete tento EWO formulář vymazat a zadat nyní nový?</source>
        <translation>Do you want to delete this EWO form and enter a new one now?</translation>
    </message>
    <message>
        <source>Věta je zamčená. Nelze provést!</source>
        <translation>The record is locked. Not possible!</translation>
    </message>
    <message>
        <source>Nemáte právo EWO formulář vymazat!</source>
        <translation>You have no right to delete the EWO form!</translation>
    </message>
    <message>
        <source>Byl automaticky vložen náčrtek EWO listu.</source>
        <translation>The EWO sheet&apos;s sketch was inserted automatically.</translation>
    </message>
    <message>
        <source>Chcete vyřídit připojené hlášení k právě zapsané údržbě?</source>
        <comment>IDS_39</comment>
        <translation>Do you want to resolve the report linked to the maintenance just recorded?</translation>
    </message>
    <message>
        <source>Chcete vyřídit připojené hlášení k úkonu </source>
        <comment>IDS_114</comment>
        <translation>Do you want to resolve the report linked to the task </translation>
    </message>
    <message>
        <source>Začátek poruchy</source>
        <translation>Failure start</translation>
    </message>
    <message>
        <source>Převzetí poruchy</source>
        <translation>Failure taken over</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Demontáž</source>
        <translation>Dismantling</translation>
    </message>
    <message>
        <source>Vyskladnění</source>
        <translation>Taken from stock</translation>
    </message>
    <message>
        <source>Montáž</source>
        <translation>Assembly</translation>
    </message>
    <message>
        <source>Ukončení opravy</source>
        <translation>End of repair</translation>
    </message>
    <message>
        <source>Start výroby</source>
        <translation>Production start</translation>
    </message>
    <message>
        <source>EWO</source>
        <translation>EWO</translation>
    </message>
    <message>
        <source>PM karta</source>
        <translation>PM card</translation>
    </message>
    <message>
        <source>Nové hlášení</source>
        <translation>New failure report</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindDescriptionTabs</name>
    <message>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <source>Popis údržby</source>
        <translation>Maintenance description</translation>
    </message>
    <message>
        <source>Popis přípravy</source>
        <translation>Preparation description</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Zpětné naplnění Popi40</source>
        <translation>Refill Popis40</translation>
    </message>
    <message>
        <source>Zjistit velikost aktuálního popisu údržby</source>
        <translation>Size of the current maintenance description</translation>
    </message>
    <message>
        <source>Zjistit velikost maximálního popisu údržby</source>
        <translation>Size of the largest maintenance description</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Najít text v popisu údržby</source>
        <translation>Find text in the maintenance description</translation>
    </message>
    <message>
        <source>Přeformátování starých textů na RichText</source>
        <translation>Reformat old texts to rich text</translation>
    </message>
    <message>
        <source>Vyhledávání ukončeno.</source>
        <translation>Searching finished.</translation>
    </message>
    <message>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindGridEditors</name>
    <message>
        <source>(Stupňovitá)</source>
        <translation>(Stepped)</translation>
    </message>
    <message>
        <source>(Nestupňovitá)</source>
        <translation>(Non-stepped)</translation>
    </message>
    <message>
        <source>(Oprava)</source>
        <translation>(Repair)</translation>
    </message>
    <message>
        <source>(Zakázka)</source>
        <translation>(Job)</translation>
    </message>
    <message>
        <source>(Nasazování)</source>
        <translation>(Tool deployment)</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindListTab</name>
    <message>
        <source> Profese</source>
        <translation> Professions</translation>
    </message>
    <message>
        <source>Kód profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poč.prac.</source>
        <translation>No.of workers</translation>
    </message>
    <message>
        <source>ČlovHodin celkem</source>
        <translation>Man-hours in total</translation>
    </message>
    <message>
        <source>&lt;=&gt; Minuty celkem</source>
        <translation>&lt;=&gt; Minutes in total</translation>
    </message>
    <message>
        <source>ZodProfese</source>
        <translation>Resp.profession</translation>
    </message>
    <message>
        <source> Pracovníci pod profesí</source>
        <translation> Workers of the profession</translation>
    </message>
    <message>
        <source>Osobní_č.</source>
        <translation>Personal_no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ČlovHodin</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>&lt;=&gt; Minuty</source>
        <translation>&lt;=&gt; Minutes</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Professions</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <source>Typ práce</source>
        <translation>Work type</translation>
    </message>
    <message>
        <source> Materiál</source>
        <translation> Material</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Úkon</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>hNum</source>
        <translation>hNum</translation>
    </message>
    <message>
        <source>hBool</source>
        <translation>hBool</translation>
    </message>
    <message>
        <source>hDate</source>
        <translation>hDate</translation>
    </message>
    <message>
        <source>hStr40</source>
        <translation>hStr40</translation>
    </message>
    <message>
        <source>hMemo</source>
        <translation>hMemo</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindMachinesTab</name>
    <message>
        <source>Posun na předchozí stroj (PgUp)</source>
        <translation>Move to the previous machine (PgUp)</translation>
    </message>
    <message>
        <source>Posun na další stroj (PgDn)</source>
        <translation>Move to the next machine (PgDn)</translation>
    </message>
    <message>
        <source>Kontrola intervalu</source>
        <translation>Interval check</translation>
    </message>
    <message>
        <source>Evid.č</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Výpis jen pro aktuální seznam strojů na kartě stroje?</source>
        <translation>List only for the current list of machines in the machine register?</translation>
    </message>
    <message>
        <source>Výpis strojů bez druhu údržby [</source>
        <translation>List of machines without maintenance kind [</translation>
    </message>
    <message>
        <source>filtr: </source>
        <translation>filter: </translation>
    </message>
    <message>
        <source>Celkem strojů ve výběru: </source>
        <translation>Machines in the selection in total: </translation>
    </message>
    <message>
        <source>Celkem strojů bez druhu údržby [</source>
        <translation>Machines without maintenance kind [</translation>
    </message>
    <message>
        <source>Tuto akci smí spustit jen administrátor.</source>
        <translation>Only an administrator may run this action.</translation>
    </message>
    <message>
        <source>Chcete opravdu smazat?</source>
        <translation>Do you really want to delete?</translation>
    </message>
    <message>
        <source>OK. Přeplánujte.</source>
        <translation>OK. Replan.</translation>
    </message>
    <message>
        <source>Výpis strojů bez tohoto druhu údržby</source>
        <translation>List of machines without this maintenance kind</translation>
    </message>
    <message>
        <source>Smazat údržbu u těchto strojů</source>
        <translation>Delete the maintenance at these machines</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindPersonalCodeTab</name>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindTasksTab</name>
    <message>
        <source>Číselník úkonů</source>
        <translation>Task code list</translation>
    </message>
    <message>
        <source>Úkon</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Could not load image</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindUsersTab</name>
    <message>
        <source> Uživatelé s právy</source>
        <translation> Users with rights</translation>
    </message>
    <message>
        <source> Uživatelé s právem odemykat a měnit údržbu</source>
        <translation> Users who may unlock and change the maintenance</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pokud není zadán žádný uživatel, mají k dané údržbě právo všichni uživatelé</source>
        <translation>When no user is listed, every user has the right to this maintenance</translation>
    </message>
    <message>
        <source>Admin má automatické právo!</source>
        <translation>The administrator has the right automatically!</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::PlanCalendarTab</name>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Work Week</source>
        <translation>Work Week</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Zapsat údržbu</source>
        <translation>Record maintenance</translation>
    </message>
    <message>
        <source>Zápis provedené údržby</source>
        <translation>Performed maintenance entry</translation>
    </message>
    <message>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <source>Odskok na kartu stroje</source>
        <translation>Jump to the machine card</translation>
    </message>
    <message>
        <source>Zaplánovat opravu</source>
        <translation>Plan a repair</translation>
    </message>
    <message>
        <source>Zaplánovat opravu z hlášení</source>
        <translation>Plan a repair from a report</translation>
    </message>
    <message>
        <source>pracovníci :</source>
        <translation>workers :</translation>
    </message>
    <message>
        <source>Os.číslo</source>
        <translation>Pers.no.</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Hodiny</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Vymazat pracovníka</source>
        <translation>Delete worker</translation>
    </message>
    <message>
        <source>Prac.příkaz - aktuální </source>
        <translation>Work order - current </translation>
    </message>
    <message>
        <source>Přidat pracovníka</source>
        <translation>Add worker</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::PlanEventEditor</name>
    <message>
        <source>Předmět:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Začátek:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Konec:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Cannot load data</source>
        <translation>Cannot load data</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::PlanMultiDayTab</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh_údržby</source>
        <translation>Maintenance_kind</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <source>Dvojklik = Provedené údržby</source>
        <translation>Double-click = Performed maintenance</translation>
    </message>
    <message>
        <source>* zeleně rozepsané údržby s vaší účastí jako pracovníka</source>
        <translation>* unfinished maintenance with your participation as a worker in green</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::PlanPersonalTab</name>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh_údržby</source>
        <translation>Maintenance_kind</translation>
    </message>
    <message>
        <source>Bod_odstávky</source>
        <translation>Shutdown_point</translation>
    </message>
    <message>
        <source>Dní_do</source>
        <translation>Days_to</translation>
    </message>
    <message>
        <source>Plán.datum</source>
        <translation>Plan.date</translation>
    </message>
    <message>
        <source>Změn.datum</source>
        <translation>Chg.date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>JeFixObsah</source>
        <translation>Fixed content</translation>
    </message>
    <message>
        <source>Č.zod.osoby</source>
        <translation>Resp.person no.</translation>
    </message>
    <message>
        <source>Příjmení_zod.osoby</source>
        <translation>Resp.person_surname</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Poř.hlášení</source>
        <translation>Report no.</translation>
    </message>
    <message>
        <source>Stupeň údržby</source>
        <translation>Maintenance level</translation>
    </message>
    <message>
        <source>Typ údržby</source>
        <translation>Maintenance type</translation>
    </message>
    <message>
        <source>Dvojklik = Plán údržeb</source>
        <translation>Double-click = Maintenance plan</translation>
    </message>
    <message>
        <source>Aktuální den</source>
        <translation>Current day</translation>
    </message>
    <message>
        <source>Vše</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::PlanShutdownsTab</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Bod_odstávky</source>
        <translation>Shutdown_point</translation>
    </message>
    <message>
        <source>Bod_odstávky_název</source>
        <translation>Shutdown_point_name</translation>
    </message>
    <message>
        <source>Dní_do</source>
        <translation>Days_to</translation>
    </message>
    <message>
        <source>Prostoj</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Plán odstávek po dnech</source>
        <translation>Shutdown plan by days</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::TfrmDruhyUdrA</name>
    <message>
        <source>Archiv druhů údržeb</source>
        <translation>Archive of maintenance kinds</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Datum archivace</source>
        <translation>Archiving date</translation>
    </message>
    <message>
        <source>Archivoval</source>
        <translation>Archived by</translation>
    </message>
    <message>
        <source>Interval(dny)</source>
        <translation>Interval (days)</translation>
    </message>
    <message>
        <source>Hlásit před(dny)</source>
        <translation>Notify before(days)</translation>
    </message>
    <message>
        <source>Tol.polePřed</source>
        <translation>Tol.before</translation>
    </message>
    <message>
        <source>Tol.polePo</source>
        <translation>Tol.after</translation>
    </message>
    <message>
        <source>Typ_údržby</source>
        <translation>Maintenance_type</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Řízení údr.</source>
        <translation>Maint. control</translation>
    </message>
    <message>
        <source>PeriodaDg</source>
        <translation>PeriodDg</translation>
    </message>
    <message>
        <source>ToleranceDg</source>
        <translation>ToleranceDg</translation>
    </message>
    <message>
        <source>Trvání(hod)</source>
        <translation>Duration(h)</translation>
    </message>
    <message>
        <source>Prostoj(hod)</source>
        <translation>Downtime (h)</translation>
    </message>
    <message>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <source>Popis změn</source>
        <translation>Description of changes</translation>
    </message>
    <message>
        <source>Popis údržby</source>
        <translation>Maintenance description</translation>
    </message>
    <message>
        <source>Popis přípravy</source>
        <translation>Preparation description</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Kód profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <source>Poč.prac.</source>
        <translation>No.of workers</translation>
    </message>
    <message>
        <source>ČlovHodin celkem</source>
        <translation>Man-hours in total</translation>
    </message>
    <message>
        <source>Osobní_č.</source>
        <translation>Personal_no.</translation>
    </message>
    <message>
        <source>ČlovHodin</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Profese/Prac.</source>
        <translation>Professions/Workers</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source> Materiál </source>
        <translation> Material </translation>
    </message>
    <message>
        <source>Evid.č</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>Stroje s druhem údržby</source>
        <translation>Machines with the maintenance kind</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tato údržba nemá Archiv!</source>
        <comment>IDS_43</comment>
        <translation>This maintenance has no Archive!</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::TfrmEvidUdrStroje</name>
    <message>
        <source>Stupňovitá</source>
        <translation>Stepped</translation>
    </message>
    <message>
        <source>Nestupňovitá</source>
        <translation>Non-stepped</translation>
    </message>
    <message>
        <source>Oprava</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
    <message>
        <source>Typ údržby</source>
        <translation>Maintenance type</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Vše</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poslední</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Typ_údržby</source>
        <translation>Maintenance_type</translation>
    </message>
    <message>
        <source>Interval(dny)</source>
        <translation>Interval (days)</translation>
    </message>
    <message>
        <source>Hlásit před(dny)</source>
        <translation>Notify before(days)</translation>
    </message>
    <message>
        <source>Tol.polePřed</source>
        <translation>Tol.before</translation>
    </message>
    <message>
        <source>Tol.polePo</source>
        <translation>Tol.after</translation>
    </message>
    <message>
        <source>Řízení údr.</source>
        <translation>Maint. control</translation>
    </message>
    <message>
        <source>PeriodaDg</source>
        <translation>PeriodDg</translation>
    </message>
    <message>
        <source>ToleranceDg</source>
        <translation>ToleranceDg</translation>
    </message>
    <message>
        <source>Přibl.rychlostPer(dny)</source>
        <translation>Approx.period speed(days)</translation>
    </message>
    <message>
        <source>Trvání(hod)</source>
        <translation>Duration(h)</translation>
    </message>
    <message>
        <source>Prostoj(hod)</source>
        <translation>Downtime (h)</translation>
    </message>
    <message>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <source>Zámek</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>P%1 (další řada </source>
        <translation>P%1 (further series </translation>
    </message>
</context>
<context>
    <name>maintenance::forms::TfrmPopisArchivace</name>
    <message>
        <source>Zapište důvod a popis změny</source>
        <translation>Write the reason and description of the change</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::TfrmSchedulerPlanPrac</name>
    <message>
        <source>Plánování pracovníků</source>
        <translation>Worker planning</translation>
    </message>
    <message>
        <source>naplánovat</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>odstranit</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>uložit</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Denní přehled práce</source>
        <translation>Daily work overview</translation>
    </message>
    <message>
        <source>Chcete zkrátit konec práce na </source>
        <translation>Do you want to shorten the end of work to </translation>
    </message>
    <message>
        <source>Opravdu naplánovat?</source>
        <translation>Really plan?</translation>
    </message>
    <message>
        <source>Opravdu odstranit?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <source>Nepodařilo se změnit plán pracovníka!</source>
        <translation>The worker&apos;s plan could not be changed!</translation>
    </message>
    <message>
        <source>Nepodařilo se změnit nedokončenou údržbu pracovníka!</source>
        <translation>The worker&apos;s unfinished maintenance could not be changed!</translation>
    </message>
    <message>
        <source>Opravdu změnit a přesunout na jiného pracovníka?</source>
        <translation>Really change and move to another worker?</translation>
    </message>
    <message>
        <source>Opravdu změnit?</source>
        <translation>Really change?</translation>
    </message>
    <message>
        <source>Nelze naplánovat mimo pracovní dobu!</source>
        <translation>Cannot plan outside working hours!</translation>
    </message>
    <message>
        <source>Nelze naplánovat do dalšího dne!</source>
        <translation>Cannot plan into the next day!</translation>
    </message>
    <message>
        <source>Větu v Plan se nepodařilo najít!</source>
        <translation>The row in Plan could not be found!</translation>
    </message>
    <message>
        <source>Větu v Udrzby se nepodařilo najít!</source>
        <translation>The row in Udrzby could not be found!</translation>
    </message>
    <message>
        <source>Pracovník nemá profesi!</source>
        <translation>The worker has no profession!</translation>
    </message>
    <message>
        <source>2 práce v jeden čas!</source>
        <translation>2 jobs at one time!</translation>
    </message>
    <message>
        <source>Žádní pracovníci v tento den!</source>
        <translation>No workers on this day!</translation>
    </message>
    <message>
        <source>Oprava nedokončená</source>
        <translation>Repair unfinished</translation>
    </message>
    <message>
        <source>Prevence nedokončená</source>
        <translation>Prevention unfinished</translation>
    </message>
    <message>
        <source>Oprava již provedená</source>
        <translation>Repair already performed</translation>
    </message>
    <message>
        <source>Prevence již provedená</source>
        <translation>Prevention already performed</translation>
    </message>
    <message>
        <source>Oprava v plánu</source>
        <translation>Repair in the plan</translation>
    </message>
    <message>
        <source>Prevence v plánu</source>
        <translation>Prevention in the plan</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::TfrmStupneUdrzby</name>
    <message>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Přidat implic. opravu</source>
        <translation>Add default repair</translation>
    </message>
    <message>
        <source>Přidat implic. nestupň. údržbu</source>
        <translation>Add default non-stepped maintenance</translation>
    </message>
    <message>
        <source>Naplnění zodpovědné profese</source>
        <translation>Fill in the responsible profession</translation>
    </message>
    <message>
        <source>Chcete naplnit zodpovědnou profesi?</source>
        <translation>Do you want to fill in the responsible profession?</translation>
    </message>
    <message>
        <source>Pokud není žádná zaškrtlá, zaškrtne se první nalezená profese.</source>
        <translation>If none is ticked, the first profession found is ticked.</translation>
    </message>
    <message>
        <source>Interval(dny)</source>
        <translation>Interval (days)</translation>
    </message>
    <message>
        <source>Hlásit před(dny)</source>
        <translation>Notify before(days)</translation>
    </message>
    <message>
        <source>Tol.polePřed</source>
        <translation>Tol.before</translation>
    </message>
    <message>
        <source>Tol.polePo</source>
        <translation>Tol.after</translation>
    </message>
    <message>
        <source>Typ_údržby</source>
        <translation>Maintenance_type</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Řízení údr.</source>
        <translation>Maint. control</translation>
    </message>
    <message>
        <source>PeriodaDg</source>
        <translation>PeriodDg</translation>
    </message>
    <message>
        <source>ToleranceDg</source>
        <translation>ToleranceDg</translation>
    </message>
    <message>
        <source>Přibl.rychlostPer(dny)</source>
        <translation>Approx.period speed(days)</translation>
    </message>
    <message>
        <source>Pr.denní nápočet</source>
        <translation>Avg.daily count</translation>
    </message>
    <message>
        <source>Je BUN?</source>
        <translation>Is BUN?</translation>
    </message>
    <message>
        <source>Je UNNS?</source>
        <translation>Is UNNS?</translation>
    </message>
    <message>
        <source>Trvání(hod)</source>
        <translation>Duration(h)</translation>
    </message>
    <message>
        <source>&lt;=&gt; Trvání(min)</source>
        <translation>&lt;=&gt; Duration(min)</translation>
    </message>
    <message>
        <source>Prostoj(hod)</source>
        <translation>Downtime (h)</translation>
    </message>
    <message>
        <source>&lt;=&gt; Prostoj(min)</source>
        <translation>&lt;=&gt; Downtime(min)</translation>
    </message>
    <message>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <source>Č.zod.osoby</source>
        <translation>Resp.person no.</translation>
    </message>
    <message>
        <source>Příjmení_zod.osoby</source>
        <translation>Resp.person_surname</translation>
    </message>
    <message>
        <source>JeDoSouhrnPP?</source>
        <translation>JeDoSouhrnPP?</translation>
    </message>
    <message>
        <source>Typ1opravy</source>
        <translation>Repair type1</translation>
    </message>
    <message>
        <source>Typ2opravy</source>
        <translation>Repair type2</translation>
    </message>
    <message>
        <source>Typ3opravy</source>
        <translation>Repair type3</translation>
    </message>
    <message>
        <source>Typ4opravy</source>
        <translation>Repair type4</translation>
    </message>
    <message>
        <source>Typ5opravy</source>
        <translation>Repair type5</translation>
    </message>
    <message>
        <source>Typ6opravy</source>
        <translation>Repair type6</translation>
    </message>
    <message>
        <source>Použít kalendář výjimek</source>
        <translation>Use exception calendar</translation>
    </message>
    <message>
        <source>Plán odstávek?</source>
        <translation>Shutdown plan?</translation>
    </message>
    <message>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <source>EWO?</source>
        <translation>EWO?</translation>
    </message>
    <message>
        <source>Zámek</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Limitní DG?</source>
        <translation>Limit DG?</translation>
    </message>
    <message>
        <source>JeKopiePopisDoPozn</source>
        <translation>JeKopiePopisDoPozn</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>ExtNaklSum</source>
        <translation>ExtNaklSum</translation>
    </message>
    <message>
        <source>Bezp.list</source>
        <translation>Safety sheet</translation>
    </message>
    <message>
        <source>ZodProfese</source>
        <translation>Resp.profession</translation>
    </message>
    <message>
        <source>Limit diagnostiky</source>
        <translation>Limit DG</translation>
    </message>
    <message>
        <source>JePropad</source>
        <translation>JePropad</translation>
    </message>
    <message>
        <source>Fixované datum?</source>
        <translation>Fixed date?</translation>
    </message>
    <message>
        <source>Spec.tolerance pro zápisy</source>
        <translation>Spec.tolerance for entries</translation>
    </message>
    <message>
        <source>Spojený druh údržby</source>
        <translation>Linked maintenance kind</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Název partnera</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>StartTime</translation>
    </message>
    <message>
        <source>Hromadný zápis</source>
        <translation>Bulk entry</translation>
    </message>
    <message>
        <source>JeMimoProvozPosun</source>
        <translation>JeMimoProvozPosun</translation>
    </message>
    <message>
        <source>Reguired Fields</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Profese/Prac.</source>
        <translation>Professions/Workers</translation>
    </message>
    <message>
        <source> Materiál </source>
        <translation> Material </translation>
    </message>
    <message>
        <source>Úkony</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Osobní kód opravy</source>
        <translation>Personal repair kind</translation>
    </message>
    <message>
        <source>Právo</source>
        <translation>Rights</translation>
    </message>
    <message>
        <source>Správci</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Kontrola konzistence DGP druhů údržby</source>
        <translation>Consistency check of DGP maintenance kinds</translation>
    </message>
    <message>
        <source>Chcete archivovat druh údržby před jeho změnou?</source>
        <comment>IDS_7</comment>
        <translation>Do you wish to archive the maintenance kind before its change?</translation>
    </message>
    <message>
        <source>Archivace úspěšně ukončena.</source>
        <comment>IDS_9</comment>
        <translation>Archiving completed successfully.</translation>
    </message>
    <message>
        <source>Prosím zapište důvody a popis změn.</source>
        <comment>IDS_10</comment>
        <translation>Please write the reasons and a description of the changes.</translation>
    </message>
    <message>
        <source>Hotovo!</source>
        <comment>IDS_46</comment>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Archivace před změnou</source>
        <translation>Archive before change</translation>
    </message>
    <message>
        <source>Archivovat stav před změnou druhu údržby</source>
        <translation>Archive the state before changing the maintenance kind</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Zobrazit archiv vybrané údržby</source>
        <translation>Show the archive of the chosen maintenance</translation>
    </message>
    <message>
        <source>nenašel se spojený druh údržby</source>
        <translation>the linked maintenance kind was not found</translation>
    </message>
    <message>
        <source>rozdílná PeriodaDg u spojeného druhu údržby</source>
        <translation>different PeriodaDg of the linked maintenance kind</translation>
    </message>
    <message>
        <source>rozdílná TolerDg u spojeného druhu údržby</source>
        <translation>different TolerDg of the linked maintenance kind</translation>
    </message>
    <message>
        <source>na tento hlavní druh údržby navázáno více DGP</source>
        <translation>more DGP kinds are linked to this main maintenance kind</translation>
    </message>
    <message>
        <source>Změna intervalu z </source>
        <comment>IDS_8</comment>
        <translation>Interval change from </translation>
    </message>
    <message>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <source>U stroje : </source>
        <comment>IDS_11</comment>
        <translation>For machine : </translation>
    </message>
    <message>
        <source> změněn interval údržby stroje z:</source>
        <comment>IDS_12</comment>
        <translation> machine maintenance interval changed from:</translation>
    </message>
    <message>
        <source> na:</source>
        <comment>IDS_13</comment>
        <translation> on:</translation>
    </message>
    <message>
        <source> změněna perioda DG údržby stroje z:</source>
        <comment>IDS_30</comment>
        <translation> DG period of machine maint. changed from:</translation>
    </message>
    <message>
        <source>Přiřazené druhy oprav - </source>
        <translation>Assigned repair kinds - </translation>
    </message>
    <message>
        <source>Další řada Stupňovitá_%1 - </source>
        <translation>Further series Stepped_%1 - </translation>
    </message>
    <message>
        <source>Stroje s druhem údržby</source>
        <translation>Machines with the maintenance kind</translation>
    </message>
    <message>
        <source>Tuto akci smí spustit jen administrátor.</source>
        <translation>Only an administrator may run this action.</translation>
    </message>
</context>
<context>
    <name>maintenance::performed::ServiceRuns</name>
    <message>
        <source>Seznam údržeb nelze projít.</source>
        <translation>The list of maintenance records cannot be walked.</translation>
    </message>
</context>
<context>
    <name>maintenance::planning::DiagnosticSlots</name>
    <message>
        <source>Nulová perioda diagnostiky</source>
        <translation>Zero diagnostics period</translation>
    </message>
    <message>
        <source>Průměrný denní nápočet nelze určit</source>
        <translation>The average daily increase cannot be determined</translation>
    </message>
    <message>
        <source>Více než %1 položek diagnostiky</source>
        <translation>More than %1 diagnostics items</translation>
    </message>
</context>
<context>
    <name>maintenance::planning::DiagnosticsSeries</name>
    <message>
        <source>Žádná věta v DGoStavy - </source>
        <translation>No row in DGoStavy - </translation>
    </message>
    <message>
        <source>Nulový interval údržby</source>
        <translation>Zero maintenance interval</translation>
    </message>
    <message>
        <source>Nulová perioda diagnostiky</source>
        <translation>Zero diagnostics period</translation>
    </message>
    <message>
        <source>Průměrný denní nápočet nelze určit</source>
        <translation>The average daily increase cannot be determined</translation>
    </message>
</context>
<context>
    <name>maintenance::planning::LinePeriodArchive</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Poslední datum, které bude přesunuto:</source>
        <translation>Last date to be moved:</translation>
    </message>
    <message>
        <source>Chcete opravdu přesunout do archívu vše s DatumDo &lt;= </source>
        <translation>Do you really wish to move all with DateUntil &lt;= to archive? </translation>
    </message>
    <message>
        <source>&quot;%1&quot; není platné datum a čas (dd.mm.rrrr hh:mm). Nic nebylo přesunuto.</source>
        <translation>&quot;%1&quot; is not a valid date and time (dd.mm.yyyy hh:mm). Nothing was moved.</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
</context>
<context>
    <name>maintenance::planning::MachinePlanCheck</name>
    <message>
        <source>Je zadán datum, ale chybí druh údržby u stupňovité údržby stroje - </source>
        <translation>A date is entered but the maintenance kind is missing in the stepped maintenance of machine - </translation>
    </message>
    <message>
        <source>Není zadán datum u stupňovité údržby stroje - </source>
        <translation>No date is entered in the stepped maintenance of machine - </translation>
    </message>
    <message>
        <source>Nesprávně zadané datumy posledních stupňovitých údržeb! </source>
        <translation>Incorrect dates of the last stepped maintenances! </translation>
    </message>
    <message>
        <source>Nesprávně zadané intervaly stupňovitých údržeb! </source>
        <translation>Incorrect intervals of stepped maintenances! </translation>
    </message>
    <message>
        <source>Tolerance některého vyššího stupně je menší než 1/2 periody P1 údržby! </source>
        <translation>The tolerance of a higher level is less than 1/2 of the P1 maintenance period! </translation>
    </message>
    <message>
        <source>Údržba jen po poruše - </source>
        <translation>Maintenance only after a failure - </translation>
    </message>
    <message>
        <source>Není zadána žádná údržba stroje - </source>
        <translation>No maintenance is entered for machine - </translation>
    </message>
    <message>
        <source>Průměrný denní nápočet :</source>
        <translation>Average daily increase :</translation>
    </message>
    <message>
        <source>Řada </source>
        <translation>Series </translation>
    </message>
    <message>
        <source> další stupňovité údržby není vyplněna! Stroj - </source>
        <translation> of further stepped maintenance is not filled in! Machine - </translation>
    </message>
</context>
<context>
    <name>maintenance::planning::MachinePlanRun</name>
    <message>
        <source>Stroj nenalezen!</source>
        <translation>Machine not found!</translation>
    </message>
    <message>
        <source>Stroj nebyl plánován (chybně zadaná údržba) - %1: %2</source>
        <translation>The machine was not planned (maintenance entered wrongly) - %1: %2</translation>
    </message>
</context>
<context>
    <name>maintenance::planning::NonSteppedPlanning</name>
    <message>
        <source>Více než %1 položek údržby - %2: %3 [%4]</source>
        <translation>More than %1 maintenance items - %2: %3 [%4]</translation>
    </message>
    <message>
        <source>Nulový interval údržby - %1: %2 [%3]</source>
        <translation>Zero maintenance interval - %1: %2 [%3]</translation>
    </message>
    <message>
        <source>Plánování údržby přerušeno po %1 položkách - %2: %3 [%4]</source>
        <translation>Maintenance planning stopped after %1 items - %2: %3 [%4]</translation>
    </message>
</context>
<context>
    <name>maintenance::planning::PlanDates</name>
    <message>
        <source>špatné pořadí vstupních datumů </source>
        <translation>wrong order of input dates </translation>
    </message>
</context>
<context>
    <name>maintenance::planning::PreliminaryDiagnostics</name>
    <message>
        <source>Nulová perioda diagnostiky - %1: %2 [DGP=%3]</source>
        <translation>Zero diagnostics period - %1: %2 [DGP=%3]</translation>
    </message>
    <message>
        <source>Více než %1 položek předběžné diagnostiky - %2: %3 [DGP=%4]</source>
        <translation>More than %1 preliminary diagnostics items - %2: %3 [DGP=%4]</translation>
    </message>
</context>
<context>
    <name>maintenance::planning::SteppedLevelLoop</name>
    <message>
        <source>Nulový interval 1. stupně údržby - %1: %2 [%3]</source>
        <translation>Zero interval of maintenance level 1 - %1: %2 [%3]</translation>
    </message>
    <message>
        <source>Plánování stupňovité údržby přerušeno po %1 položkách - %2: %3 [%4]</source>
        <translation>Stepped maintenance planning stopped after %1 items - %2: %3 [%4]</translation>
    </message>
</context>
<context>
    <name>people::OkBackButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>people::PeoplePrints</name>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Osobní č.</source>
        <translation>Personal no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Kód profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Aktuální team</source>
        <translation>Current team</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hod.sazba</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source>Karta pracovníka</source>
        <translation>Worker card</translation>
    </message>
    <message>
        <source>Hlavní team</source>
        <translation>Main team</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
</context>
<context>
    <name>people::TfrmCisPovolenkyHlas</name>
    <message>
        <source>Výběry pro povolenky Feltrona</source>
        <translation>Feltrona work-permit choices</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>CisUdaj</source>
        <translation>CisUdaj</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Hasící přístroj - druh</source>
        <translation>Fire extinguisher - kind</translation>
    </message>
    <message>
        <source>Hasící přístroj - typ</source>
        <translation>Fire extinguisher - type</translation>
    </message>
    <message>
        <source>Ochranný oděv</source>
        <translation>Protective clothing</translation>
    </message>
    <message>
        <source>Ochrana hlavy</source>
        <translation>Head protection</translation>
    </message>
    <message>
        <source>Ochrana očí</source>
        <translation>Eye protection</translation>
    </message>
    <message>
        <source>Ochrana dýchadel</source>
        <translation>Respiratory protection</translation>
    </message>
    <message>
        <source>Ochranné rukavice</source>
        <translation>Protective gloves</translation>
    </message>
</context>
<context>
    <name>people::TfrmCisPrac</name>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Osobní č.</source>
        <translation>Personal no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Kód Profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <source>Hlavní team</source>
        <translation>Main team</translation>
    </message>
    <message>
        <source>Aktuální team</source>
        <translation>Current team</translation>
    </message>
    <message>
        <source>Pozn1</source>
        <translation>Note1</translation>
    </message>
    <message>
        <source>Pozn2</source>
        <translation>Note2</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>people::TfrmCisProfs</name>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hod.sazba</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>people::TfrmOsobniPlan</name>
    <message>
        <source>Aktuální den</source>
        <translation>Current day</translation>
    </message>
    <message>
        <source>Dvojklik = Plán údržeb</source>
        <translation>Double-click = Maintenance plan</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh_údržby</source>
        <translation>Maintenance_kind</translation>
    </message>
    <message>
        <source>Dní_do</source>
        <translation>Days_to</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Plán.datum</source>
        <translation>Plan.date</translation>
    </message>
    <message>
        <source>Poř.hlášení</source>
        <translation>Report no.</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Dvojklik = Provedené údržby</source>
        <translation>Double-click = Performed maintenance</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>* zeleně rozepsané údržby s vaší účastí jako pracovníka</source>
        <translation>* unfinished maintenance with your participation as a worker in green</translation>
    </message>
    <message>
        <source>Vícedenní (nedokončené) údržby</source>
        <translation>Multi-day (unfinished) maintenance</translation>
    </message>
    <message>
        <source>Osobní plán (</source>
        <translation>Personal plan (</translation>
    </message>
    <message>
        <source>Vše</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : </source>
        <translation>You have not been granted the right : </translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask the program administrator to grant you the right.</translation>
    </message>
    <message>
        <source>Plánování</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>people::TfrmPrac</name>
    <message>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <source>Chyba exportu: </source>
        <translation>Export error: </translation>
    </message>
    <message>
        <source>Osobní_č.</source>
        <translation>Personal_no.</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Kód Profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Pracovník údržby</source>
        <translation>Maintenance worker</translation>
    </message>
    <message>
        <source>Prac.třída</source>
        <translation>Work class</translation>
    </message>
    <message>
        <source>Hod.sazba</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source>Pozn1</source>
        <translation>Note1</translation>
    </message>
    <message>
        <source>Pozn2</source>
        <translation>Note2</translation>
    </message>
    <message>
        <source>Město</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>č.popisné</source>
        <translation>House no.</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Hlavní team</source>
        <translation>Main team</translation>
    </message>
    <message>
        <source>Aktuální team</source>
        <translation>Current team</translation>
    </message>
    <message>
        <source>Zapsáno</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Nákl.středisko název</source>
        <translation>Cost centre name</translation>
    </message>
    <message>
        <source>neaktivní? (nezobrazovat)</source>
        <translation>inactive? (do not show)</translation>
    </message>
    <message>
        <source>Prac. třída</source>
        <translation>Work class</translation>
    </message>
    <message>
        <source>Hod. sazba</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source>pracovník údržby</source>
        <translation>maintenance worker</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Osobní číslo</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Uložit jako ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <source>Přizpůsobit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Označit všechny jako pracovníky údržby</source>
        <translation>Mark all as maintenance workers</translation>
    </message>
    <message>
        <source>Odznačit všechny jako pracovníky údržby</source>
        <translation>Unmark all as maintenance workers</translation>
    </message>
    <message>
        <source>Zobrazit i neaktivní</source>
        <translation>Show inactive too</translation>
    </message>
    <message>
        <source>Opět skrýt neaktivní</source>
        <translation>Hide inactive again</translation>
    </message>
    <message>
        <source>Export - Odpracované hodiny údržby</source>
        <translation>Export - maintenance hours worked</translation>
    </message>
    <message>
        <source>Chcete opravdu provést?</source>
        <translation>Do you really want to do it?</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Soubor není obrázek: </source>
        <translation>The file is no picture: </translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>people::TfrmRozbTyp</name>
    <message>
        <source>Číselník - rozborové Typy hlášení</source>
        <translation>Code list - analysis types of reports</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Typ%1</source>
        <translation>Type%1</translation>
    </message>
    <message>
        <source>Aplikován vstupní filtr!</source>
        <translation>Input filter applied!</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <source>Team …</source>
        <translation>Team …</translation>
    </message>
</context>
<context>
    <name>people::TfrmVyberPrac</name>
    <message>
        <source>Výběr pracovníka</source>
        <translation>Worker choice</translation>
    </message>
    <message>
        <source>OsobníČíslo</source>
        <translation>PersonalNumber</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Akt.Team</source>
        <translation>Curr.team</translation>
    </message>
    <message>
        <source>Akt.Team …</source>
        <translation>Curr.team …</translation>
    </message>
</context>
<context>
    <name>people::WorkerFilter</name>
    <message>
        <source>Filter error:</source>
        <translation>Filter error:</translation>
    </message>
</context>
<context>
    <name>purchasing::InvoiceLinksPanel</name>
    <message>
        <source>Název dodavatele</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>MimoÚdržbuKč</source>
        <translation>OutsideMaintenanceCZK</translation>
    </message>
    <message>
        <source>Celk.částka s DPH</source>
        <translation>Total amount incl. VAT</translation>
    </message>
</context>
<context>
    <name>purchasing::PartnerEvaluationPanel</name>
    <message>
        <source>Kritérium...</source>
        <translation>Criterion...</translation>
    </message>
    <message>
        <source>Nová známka...</source>
        <translation>New grade...</translation>
    </message>
    <message>
        <source>Chcete opravdu uložit aktuální hodnocení jako platné a zaarchivovat ho?</source>
        <translation>Do you really want to save the current evaluation as valid and archive it?</translation>
    </message>
    <message>
        <source>Hodnocení bylo uloženo!</source>
        <translation>The evaluation was saved!</translation>
    </message>
</context>
<context>
    <name>purchasing::PartnerMachinesTab</name>
    <message>
        <source>Evid.č. ...</source>
        <translation>Reg. no. ...</translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine choice</translation>
    </message>
    <message>
        <source>Přiřadit všechny stroje ve filtru? Celkem </source>
        <translation>Assign every machine in the filter? In total </translation>
    </message>
    <message>
        <source>Stroj nenalezen! Na strojích je aplikován filtr.</source>
        <translation>Machine not found! A filter is applied to the machines.</translation>
    </message>
</context>
<context>
    <name>purchasing::PartnerOrdersTab</name>
    <message>
        <source>Nemáte právo na danou řadu objednávek!</source>
        <translation>You have no right to this order series!</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmARES</name>
    <message>
        <source>Výsledek vyhledávání v systému ARES</source>
        <translation>Result of the ARES search</translation>
    </message>
    <message>
        <source>Výpis dat Obchodního rejstříku v ARES</source>
        <translation>Commercial register data in ARES</translation>
    </message>
    <message>
        <source>Výpis dat Živnostenského rejstříku v ARES</source>
        <translation>Trade licence register data in ARES</translation>
    </message>
    <message>
        <source>Aktualizovat vše</source>
        <translation>Update all</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmCisKritHDod</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmEvidObjR</name>
    <message>
        <source>Řádky objednávek</source>
        <translation>Order rows</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dodavatel</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Termín</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Př.množství</source>
        <translation>Rec.quantity</translation>
    </message>
    <message>
        <source>Zbývá dodat</source>
        <translation>Left to deliver</translation>
    </message>
    <message>
        <source>Evidence řádků objednávek</source>
        <translation>Register of order rows</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Odskok na objednávku</source>
        <translation>Jump to the order</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Export řádků objednávek do excelu</source>
        <translation>Export rows to Excel</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zpětné naplnění uložených údajů</source>
        <translation>Back-fill stored data</translation>
    </message>
    <message>
        <source>Nemáte právo na danou řadu objednávek!</source>
        <translation>You have no right to this order series!</translation>
    </message>
    <message>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmEvidPartHod</name>
    <message>
        <source>Evidence hodnocení partnerů</source>
        <translation>Register of partner evaluations</translation>
    </message>
    <message>
        <source>Kód partnera</source>
        <translation>Partner code</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmEvidPozadR</name>
    <message>
        <source>Evidence řádků požadavků</source>
        <translation>Register of request rows</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Požadavek</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmExportObj</name>
    <message>
        <source>Chcete opravdu spustit export za období </source>
        <translation>Do you really want to run the export for the period </translation>
    </message>
    <message>
        <source>Není zadaná cesta pro uložení souborů!</source>
        <translation>No path for saving the files is entered!</translation>
    </message>
    <message>
        <source>Žádné objednávky pro export!</source>
        <translation>No orders to export!</translation>
    </message>
    <message>
        <source>Soubor </source>
        <translation>File </translation>
    </message>
    <message>
        <source> již existuje! Nelze přepsat.</source>
        <translation> already exists! It cannot be overwritten.</translation>
    </message>
    <message>
        <source> nelze zapsat.</source>
        <translation> cannot be written.</translation>
    </message>
    <message>
        <source>Export proběhl OK!</source>
        <translation>The export went OK!</translation>
    </message>
    <message>
        <source>Export schválených objednávek</source>
        <translation>Export of approved orders</translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Opakovaný export</source>
        <translation>Repeated export</translation>
    </message>
    <message>
        <source>jen stornované</source>
        <translation>cancelled only</translation>
    </message>
    <message>
        <source>Cesta pro uložení souborů</source>
        <translation>Path for saving the files</translation>
    </message>
    <message>
        <source>Po exportu otevřít soubory</source>
        <translation>Open the files after the export</translation>
    </message>
    <message>
        <source>Název souboru s číslem dávky</source>
        <translation>File name with the batch number</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmJouPartneri</name>
    <message>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmKatalogy</name>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Kód mat.</source>
        <translation>Mat. code</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmObjBudget</name>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source> Řada :</source>
        <translation> Series :</translation>
    </message>
    <message>
        <source>Platí Od</source>
        <translation>Valid from</translation>
    </message>
    <message>
        <source>Platí Do</source>
        <translation>Valid to</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmObjKodeslani</name>
    <message>
        <source>Opravdu zapsat fakturaci k obj.č </source>
        <translation>Do you really want to enter invoicing for order no. </translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Město</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Obj.č.</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Plán.dodání</source>
        <translation>Planned delivery</translation>
    </message>
    <message>
        <source>Datum příjmu</source>
        <translation>Receipt date</translation>
    </message>
    <message>
        <source>Fakturace (dny)</source>
        <translation>Invoicing (days)</translation>
    </message>
    <message>
        <source>Plán.datum fakturace</source>
        <translation>Planned invoicing date</translation>
    </message>
    <message>
        <source>Objednávky k odeslání</source>
        <translation>Orders to send</translation>
    </message>
    <message>
        <source>Seznam objednávek k odeslání</source>
        <translation>List of orders to send</translation>
    </message>
    <message>
        <source>Objednávky k ukončení</source>
        <translation>Orders to finish</translation>
    </message>
    <message>
        <source>Seznam objednávek k ukončení</source>
        <translation>List of orders to finish</translation>
    </message>
    <message>
        <source>Objednávky k zápisu fakturace</source>
        <translation>Orders to enter invoicing for</translation>
    </message>
    <message>
        <source>Seznam objednávek k zápisu fakturace</source>
        <translation>List of orders to enter invoicing for</translation>
    </message>
    <message>
        <source>Není vyplněno datum ukončení. Nelze uložit!</source>
        <translation>The finishing date is not filled in. It cannot be saved!</translation>
    </message>
    <message>
        <source>Opravdu ukončit obj.č </source>
        <translation>Do you really want to finish order no. </translation>
    </message>
    <message>
        <source>Chcete ukončiť i Požiadavku č.</source>
        <translation>Do you want to finish the request too? No.</translation>
    </message>
    <message>
        <source>Dodavatel: </source>
        <translation>Supplier: </translation>
    </message>
    <message>
        <source>Obj.č. </source>
        <translation>Order no. </translation>
    </message>
    <message>
        <source>] - byla ukončena</source>
        <translation>] - was finished</translation>
    </message>
    <message>
        <source>Chcete opravdu spustit?</source>
        <translation>Do you really want to run it?</translation>
    </message>
    <message>
        <source>Není vyplněno datum odeslání. Nelze uložit!</source>
        <translation>The sending date is not filled in. It cannot be saved!</translation>
    </message>
    <message>
        <source>Opravdu je odeslaná obj. č.</source>
        <translation>Has order no. really been sent</translation>
    </message>
    <message>
        <source>Změna &quot;Objednáno&quot; v hlavičce požadavku č.</source>
        <translation>Change of &quot;Ordered&quot; in the header of request no.</translation>
    </message>
    <message>
        <source>Mail o ukončení objednávky se nepodařilo odeslat: </source>
        <translation>The mail about finishing the order could not be sent: </translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Uložené</source>
        <translation>Stored</translation>
    </message>
    <message>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <source>% Kč</source>
        <translation>% CZK</translation>
    </message>
    <message>
        <source>Ukončit vše</source>
        <translation>Finish all</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Faktury</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Odskok na detail objednávky</source>
        <translation>Jump to the order&apos;s detail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>Soubor </source>
        <translation>File </translation>
    </message>
    <message>
        <source> nelze zapsat.</source>
        <translation> cannot be written.</translation>
    </message>
    <message>
        <source>Uživatel nenalezen!</source>
        <translation>User not found!</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmObjParam</name>
    <message>
        <source>Parametry objednávky</source>
        <translation>Order parameters</translation>
    </message>
    <message>
        <source>Objednatel</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <source>Provozovna</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Kontakty</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Místo vykládky</source>
        <translation>Unloading place</translation>
    </message>
    <message>
        <source>Bankovní spojení</source>
        <translation>Bank details</translation>
    </message>
    <message>
        <source>Zápis v OR</source>
        <translation>Commercial register entry</translation>
    </message>
    <message>
        <source>Platební podmínky</source>
        <translation>Payment terms</translation>
    </message>
    <message>
        <source>Přezkoumal - Kdo</source>
        <translation>Reviewed by - Who</translation>
    </message>
    <message>
        <source>Tel.1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <source>Tel.2</source>
        <translation>Phone 2</translation>
    </message>
    <message>
        <source>Mail 1</source>
        <translation>Mail 1</translation>
    </message>
    <message>
        <source>Mail 2</source>
        <translation>Mail 2</translation>
    </message>
    <message>
        <source>Mail text</source>
        <translation>Mail text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmObjednavky</name>
    <message>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Přepočet</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Objednávka č.</source>
        <translation>Order no.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Šablona</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Poslat ke schválení</source>
        <translation>Send for approval</translation>
    </message>
    <message>
        <source>Kopie obj.</source>
        <translation>Copy order</translation>
    </message>
    <message>
        <source>Txt</source>
        <translation>Txt</translation>
    </message>
    <message>
        <source>více řádků</source>
        <translation>more rows</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Výběr stroje</source>
        <translation>Machine choice</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Zakázky</source>
        <translation>You are not authorized : Jobs</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask the program administrator to grant the right.</translation>
    </message>
    <message>
        <source>Žádná navigace do zakázek!</source>
        <translation>No navigation to jobs!</translation>
    </message>
    <message>
        <source>Objednávka nebyla vytištěna!</source>
        <translation>The order was not printed!</translation>
    </message>
    <message>
        <source>Chcete opravdu zavřít?</source>
        <translation>Do you really want to close?</translation>
    </message>
    <message>
        <source>Ukončena</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Odeslána</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Vytvořit objednávku dle vybrané poptávky a poptávku ukončit?</source>
        <translation>Create an order by the chosen enquiry and finish the enquiry?</translation>
    </message>
    <message>
        <source>Chcete ukončit i ostatní poptávky se stejným požadavkem?</source>
        <translation>Do you want to finish the other enquiries of the same request too?</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmPartHod</name>
    <message>
        <source>Hodnocení partnera</source>
        <translation>Partner evaluation</translation>
    </message>
    <message>
        <source>V redu</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmPartneri</name>
    <message>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Zkratka</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Naplnit nenaplněnou Zkratku prvními 10 znaky Názvu partnera</source>
        <translation>Fill an empty short name with the first 10 characters of the partner&apos;s name</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Vlastní kód</source>
        <translation>Own code</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Město</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Post code</translation>
    </message>
    <message>
        <source>Země</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>www</source>
        <translation>www</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Kont.osoba</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>VAT no.</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>IČ</source>
        <translation>Company no.</translation>
    </message>
    <message>
        <source>Výpis dat ze systému ARES</source>
        <translation>Data from the ARES register</translation>
    </message>
    <message>
        <source>Obchodní podmínky</source>
        <translation>Trade terms</translation>
    </message>
    <message>
        <source>Datum spolupráce</source>
        <translation>Cooperation since</translation>
    </message>
    <message>
        <source>Smlouva</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Sleva</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Obch.podmínky</source>
        <translation>Trade terms</translation>
    </message>
    <message>
        <source>V evidenci od</source>
        <translation>Registered since</translation>
    </message>
    <message>
        <source>Založil</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Fakturace (dny)</source>
        <translation>Invoicing (days)</translation>
    </message>
    <message>
        <source>Skupiny</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>neaktivní? (nezobrazovat)</source>
        <translation>inactive? (do not show)</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Type a value to find in the column of the table</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Zobrazit i neaktivní</source>
        <translation>Show inactive too</translation>
    </message>
    <message>
        <source>Opět skrýt neaktivní</source>
        <translation>Hide inactive again</translation>
    </message>
    <message>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <source>Hromadné hodnocení</source>
        <translation>Mass evaluation</translation>
    </message>
    <message>
        <source>Odstranit &apos;WhiteSpaces&apos; </source>
        <translation>Remove &apos;WhiteSpaces&apos; </translation>
    </message>
    <message>
        <source>Datum posl.hodnocení:</source>
        <translation>Last evaluation date:</translation>
    </message>
    <message>
        <source>Prům.známka:</source>
        <translation>Average grade:</translation>
    </message>
    <message>
        <source>Potřeba hodnotit?</source>
        <translation>Evaluation due?</translation>
    </message>
    <message>
        <source> Archiv hodnocení</source>
        <translation> Evaluation archive</translation>
    </message>
    <message>
        <source>Popis údržby</source>
        <translation>Maintenance description</translation>
    </message>
    <message>
        <source>Spustit pro vámi označené věty hromadné hodnocení?</source>
        <translation>Run the mass evaluation for the records you marked?</translation>
    </message>
    <message>
        <source>Počet vět ve výběru : </source>
        <translation>Records selected : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chcete opravdu provést?</source>
        <translation>Do you really want to do it?</translation>
    </message>
    <message>
        <source>Naplněno.</source>
        <translation>Filled.</translation>
    </message>
    <message>
        <source>Celkem opraveno položek : </source>
        <translation>Items corrected in total : </translation>
    </message>
    <message>
        <source>ARES</source>
        <translation>ARES</translation>
    </message>
    <message>
        <source>Výpis dat Obchodního rejstříku v ARES</source>
        <translation>Commercial register data in ARES</translation>
    </message>
    <message>
        <source>Výpis dat Statistický RES ČSÚ</source>
        <translation>Statistical register (RES) data</translation>
    </message>
    <message>
        <source>Výpis dat Živnostenského rejstříku v ARES</source>
        <translation>Trade licence register data in ARES</translation>
    </message>
    <message>
        <source>Výpis dat Centrální evidence úpadců v ARES</source>
        <translation>Insolvency register data in ARES</translation>
    </message>
    <message>
        <source>Výpis dat DPH</source>
        <translation>VAT payer data</translation>
    </message>
    <message>
        <source>Výpis dat Obchodního registra SR</source>
        <translation>Slovak commercial register data</translation>
    </message>
    <message>
        <source>Výpis dat Živnostenského registra SR</source>
        <translation>Slovak trade register data</translation>
    </message>
    <message>
        <source>IČ je ve schránce: vložte ho na stránce do pole pro vyhledání.</source>
        <translation>The company number is on the clipboard: paste it into the page&apos;s search field.</translation>
    </message>
    <message>
        <source>V Obchodním rejstříku nenalezena adresa sídla ve městě </source>
        <translation>The commercial register has no seat address in the town </translation>
    </message>
    <message>
        <source>Chcete zkusit vyhledat údaje o provozovně v tomto městě v Živnostenském rejstříku?</source>
        <translation>Do you want to look for an office in this town in the trade licence register?</translation>
    </message>
    <message>
        <source>Chyba výpisu : CZ IČO </source>
        <translation>Listing error : CZ company no. </translation>
    </message>
    <message>
        <source> nenalezeno!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Kód chyby : </source>
        <translation>Error code : </translation>
    </message>
    <message>
        <source>SubKód chyby : </source>
        <translation>Error sub-code : </translation>
    </message>
    <message>
        <source>Objed.kód mat.</source>
        <translation>Supplier&apos;s material code</translation>
    </message>
    <message>
        <source>Objed.název mat.</source>
        <translation>Supplier&apos;s material name</translation>
    </message>
    <message>
        <source>CenaKč</source>
        <translation>Price CZK</translation>
    </message>
    <message>
        <source>CenaCM</source>
        <translation>Price (foreign)</translation>
    </message>
    <message>
        <source>Interval(dny)</source>
        <translation>Interval (days)</translation>
    </message>
    <message>
        <source>Typ_údržby</source>
        <translation>Maintenance_type</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <source>Kont. osoba</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Datum založení</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Kdo založil</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Datum posl.hodnocení</source>
        <translation>Last evaluation date</translation>
    </message>
    <message>
        <source>Prům.známka</source>
        <translation>Average grade</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Hodnocení</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmPoptavky</name>
    <message>
        <source>Poptávky</source>
        <translation>Enquiries</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Přepočet</source>
        <translation>Recount</translation>
    </message>
    <message>
        <source>Vytvořit objednávku</source>
        <translation>Create order</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Řádky poptávky</source>
        <translation>Enquiry rows</translation>
    </message>
    <message>
        <source>Vybrat</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Vytvořit objednávku dle vybrané poptávky a poptávku ukončit?</source>
        <translation>Create an order by the chosen enquiry and finish the enquiry?</translation>
    </message>
    <message>
        <source>Chcete ukončit i ostatní poptávky se stejným požadavkem?</source>
        <translation>Do you want to finish the other enquiries of the same request too?</translation>
    </message>
    <message>
        <source>Objednávka dle poptávky č. </source>
        <translation>Order by enquiry no. </translation>
    </message>
    <message>
        <source> do řady </source>
        <translation> into series </translation>
    </message>
    <message>
        <source> byla vytvořena!</source>
        <translation> was created!</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmPozadavky</name>
    <message>
        <source>Požadavky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source> Hlavička požadavku</source>
        <translation> Request header</translation>
    </message>
    <message>
        <source>Předpokládaný termín</source>
        <translation>Expected date</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Vytvořit objednávku</source>
        <translation>Create order</translation>
    </message>
    <message>
        <source>Vytvořit poptávku</source>
        <translation>Create enquiry</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Řádky požadavku</source>
        <translation> Request rows</translation>
    </message>
    <message>
        <source>Txt</source>
        <translation>Txt</translation>
    </message>
    <message>
        <source>Doplnit do řádku neskladovou položku s implicitním kódem TXTxx</source>
        <translation>Add a non-stock item with the default code TXTxx to the row</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Objednávky</source>
        <translation>You have no right: Orders</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
    <message>
        <source>Nemáte právo vystavovat v dané řadě objednávek!!</source>
        <translation>You have no right to issue in the given order series!!</translation>
    </message>
    <message>
        <source>Vytvořit objednávku dle vybraného požadavku?</source>
        <translation>Create an order by the chosen request?</translation>
    </message>
    <message>
        <source>Objednávka dle požadavku č. </source>
        <translation>Order by request no. </translation>
    </message>
    <message>
        <source> do řady </source>
        <translation> into series </translation>
    </message>
    <message>
        <source> byla vytvořena!</source>
        <translation> was created!</translation>
    </message>
    <message>
        <source>Zadajte</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>počet dopytov</source>
        <translation>number of enquiries</translation>
    </message>
    <message>
        <source>MAX je 5 dopytov!</source>
        <translation>MAX is 5 enquiries!</translation>
    </message>
    <message>
        <source>Vytvořit poptávku dle vybraného požadavku?</source>
        <translation>Create an enquiry by the chosen request?</translation>
    </message>
    <message>
        <source>Vytvorenie </source>
        <translation>Creating </translation>
    </message>
    <message>
        <source> dopytov podľa vybranej požiadavky?</source>
        <translation> enquiries by the chosen request?</translation>
    </message>
    <message>
        <source>Fiktívny partner nenájdený!</source>
        <translation>Placeholder partner not found!</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmPrehledObj</name>
    <message>
        <source>Žádné vystavené objednávky!</source>
        <translation>No issued orders!</translation>
    </message>
    <message>
        <source>Objednávka.</source>
        <translation>Order.</translation>
    </message>
    <message>
        <source>Odskok na detail objednávky</source>
        <translation>Jump to the order&apos;s detail</translation>
    </message>
    <message>
        <source>Přehled vystavených objednávek </source>
        <translation>Overview of issued orders </translation>
    </message>
    <message>
        <source> Objednávky</source>
        <translation> Orders</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>ve schvalovacím řízení</source>
        <translation>awaiting approval</translation>
    </message>
    <message>
        <source>schválené</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamítnuté</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>vše</source>
        <translation>all</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Podnik.č</source>
        <translation>Company No.</translation>
    </message>
    <message>
        <source>Datum vystavení</source>
        <translation>Date issued</translation>
    </message>
    <message>
        <source>Schválit do</source>
        <translation>Approve by</translation>
    </message>
    <message>
        <source>Odesláno</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Schv.řízení?</source>
        <translation>In approval?</translation>
    </message>
    <message>
        <source>Schváleno?</source>
        <translation>Approved?</translation>
    </message>
    <message>
        <source>Zamítnuto?</source>
        <translation>Rejected?</translation>
    </message>
    <message>
        <source>Ukončena</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Datum konce</source>
        <translation>End date</translation>
    </message>
    <message>
        <source> Schvalování</source>
        <translation> Approval</translation>
    </message>
    <message>
        <source>Do kdy schválit</source>
        <translation>Approve by</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Kdy Schváleno</source>
        <translation>When approved</translation>
    </message>
    <message>
        <source>Kdy  zamítnutno</source>
        <translation>When rejected</translation>
    </message>
    <message>
        <source>Důvod</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Typ rozhodnutí</source>
        <translation>Decision type</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmPrehledOsSchvObj</name>
    <message>
        <source>Žádné osobně schvalované objednávky!</source>
        <translation>No orders approved by you!</translation>
    </message>
    <message>
        <source>Přehled osobně schvalovaných objednávek</source>
        <translation>Overview of orders I approve</translation>
    </message>
    <message>
        <source> Schvalované objednávky</source>
        <translation> Orders to approve</translation>
    </message>
    <message>
        <source>všechny schvalované</source>
        <translation>all approved by me</translation>
    </message>
    <message>
        <source>pouze schválené</source>
        <translation>approved only</translation>
    </message>
    <message>
        <source>pouze zamítnuté</source>
        <translation>rejected only</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Podnik.č.</source>
        <translation>Company No.</translation>
    </message>
    <message>
        <source>Řada</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Kdy Vystaveno</source>
        <translation>When issued</translation>
    </message>
    <message>
        <source>Do kdy schválit</source>
        <translation>Approve by</translation>
    </message>
    <message>
        <source>Schváleno?</source>
        <translation>Approved?</translation>
    </message>
    <message>
        <source>Kdy Schváleno</source>
        <translation>When approved</translation>
    </message>
    <message>
        <source>Zamítnuto?</source>
        <translation>Rejected?</translation>
    </message>
    <message>
        <source>Kdy  zamítnutno</source>
        <translation>When rejected</translation>
    </message>
    <message>
        <source>Důvod</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Typ rozhodnutí</source>
        <translation>Decision type</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmRadyObj</name>
    <message>
        <source>Řady objednávek</source>
        <translation>Order series</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vzorec pro číslování řady</source>
        <translation>Numbering formula of the series</translation>
    </message>
    <message>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Max Kč</source>
        <translation>Max CZK</translation>
    </message>
    <message>
        <source>Vazba na číslovací řadu</source>
        <translation>Link to numbering series</translation>
    </message>
    <message>
        <source>Další interní č.</source>
        <translation>Next internal no.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Budget řady</source>
        <translation>Series budget</translation>
    </message>
    <message>
        <source>neaktivní? (nezobrazovat)</source>
        <translation>inactive? (do not show)</translation>
    </message>
    <message>
        <source>Zobrazit i neaktivní</source>
        <translation>Show inactive too</translation>
    </message>
    <message>
        <source>Opět skrýt neaktivní</source>
        <translation>Hide inactive again</translation>
    </message>
    <message>
        <source>Aktivní?</source>
        <translation>Active?</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Jméno uživatele</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Může vystavovat?</source>
        <translation>May issue?</translation>
    </message>
    <message>
        <source>Odesílat po schválení?</source>
        <translation>Send after approval?</translation>
    </message>
    <message>
        <source>Upravovat po schválení?</source>
        <translation>Edit after approval?</translation>
    </message>
    <message>
        <source>Ukončovat?</source>
        <translation>Finish?</translation>
    </message>
    <message>
        <source>Zápis fakturace?</source>
        <translation>Invoicing entry?</translation>
    </message>
    <message>
        <source>Je hlavní?</source>
        <translation>Main?</translation>
    </message>
    <message>
        <source>Je platný?</source>
        <translation>Valid?</translation>
    </message>
    <message>
        <source>Může stornovat?</source>
        <translation>May cancel?</translation>
    </message>
    <message>
        <source> Uživatelé řady</source>
        <translation> Users of the series</translation>
    </message>
    <message>
        <source>Pořadí rozhodování</source>
        <translation>Decision order</translation>
    </message>
    <message>
        <source>Popis funkce uživatele</source>
        <translation>Description of the user&apos;s role</translation>
    </message>
    <message>
        <source> Postupy schvalování řady</source>
        <translation> Approval procedures of the series</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmSchvaleniObj</name>
    <message>
        <source>Objednávku nemůžete schválit zrychleně.</source>
        <translation>You cannot approve the order in the quick way.</translation>
    </message>
    <message>
        <source>Objednávka nenalezena!</source>
        <translation>Order not found!</translation>
    </message>
    <message>
        <source>Opravdu zamítnout schválení této objednávky?</source>
        <translation>Do you really want to reject the approval of this order?</translation>
    </message>
    <message>
        <source>Opravdu schválit tuto objednávku?</source>
        <translation>Do you really want to approve this order?</translation>
    </message>
    <message>
        <source>Objednávku mezitím rozhodl jiný uživatel. Nic nebylo změněno.</source>
        <translation>Another user has decided the order in the meantime. Nothing was changed.</translation>
    </message>
    <message>
        <source>Objednávka ke schválení č. </source>
        <translation>Order to approve No. </translation>
    </message>
    <message>
        <source>Objednávka č. </source>
        <translation>Order No. </translation>
    </message>
    <message>
        <source> je schválena a připravena k odeslání.</source>
        <translation> is approved and ready to be sent.</translation>
    </message>
    <message>
        <source> zamítnuta</source>
        <translation> rejected</translation>
    </message>
    <message>
        <source>Mail úspěšně odeslán na tyto adresy:</source>
        <translation>Mail sent successfully to these addresses:</translation>
    </message>
    <message>
        <source>Sending mail error: </source>
        <translation>Sending mail error: </translation>
    </message>
    <message>
        <source>Objednávky ke schválení</source>
        <translation>Orders to approve</translation>
    </message>
    <message>
        <source>Seznam objednávek ke schválení</source>
        <translation>List of orders to approve</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Podnik.č</source>
        <translation>Company No.</translation>
    </message>
    <message>
        <source>Kdo vystavil</source>
        <translation>Issued by</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kdy vystavil</source>
        <translation>Issued on</translation>
    </message>
    <message>
        <source>Do kdy schválit</source>
        <translation>Approve by</translation>
    </message>
    <message>
        <source>Suma nabídk.cen</source>
        <translation>Sum of offered prices</translation>
    </message>
    <message>
        <source>Zkratka popisu</source>
        <translation>Short description</translation>
    </message>
    <message>
        <source>NazevMat</source>
        <translation>NazevMat</translation>
    </message>
    <message>
        <source>Schvalování</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Důvod</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Typ rozhodnutí </source>
        <translation>Decision type </translation>
    </message>
    <message>
        <source>Schválit</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Zamítnout</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Budget :</source>
        <translation>Budget :</translation>
    </message>
    <message>
        <source>Zbývá :</source>
        <translation>Remaining :</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Odskok na detail objednávky</source>
        <translation>Jump to the order&apos;s detail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmTypyObj</name>
    <message>
        <source>Typy objednávek</source>
        <translation>Order types</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Formát čísla</source>
        <translation>Number format</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmVyberRadyObj</name>
    <message>
        <source>Výběr řady objednávek</source>
        <translation>Order series choice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Všechny řady pro prohlížení</source>
        <translation>All series for viewing</translation>
    </message>
    <message>
        <source>Zobrazí objednávky ze všech přístupných řad pouze pro prohlížení</source>
        <translation>Shows the orders of all accessible series for viewing only</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmVzorecCisObj</name>
    <message>
        <source>Vzorec pro číslování objednávek</source>
        <translation>Formula for numbering orders</translation>
    </message>
    <message>
        <source>doplnit nuly</source>
        <translation>add zeros</translation>
    </message>
    <message>
        <source>místné</source>
        <translation>digit</translation>
    </message>
    <message>
        <source>Dojde ke změně nastavení dalšího interního čísla objednávek.</source>
        <translation>The setting of the next internal order number will change.</translation>
    </message>
    <message>
        <source>z   : </source>
        <translation>from : </translation>
    </message>
    <message>
        <source>na : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Opravdu zapsat tento vzorec číslování?</source>
        <translation>Really save this numbering formula?</translation>
    </message>
    <message>
        <source>Stejná pořadí. Nelze uložit!</source>
        <translation>Equal positions. Cannot save!</translation>
    </message>
    <message>
        <source>Vzorec je na více jak 20 míst!</source>
        <translation>The formula is longer than 20 characters!</translation>
    </message>
    <message>
        <source>Upravte tak, aby ve vzorci bylo max 20 znaků.</source>
        <translation>Change it so that the formula has 20 characters at most.</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmZastupObj</name>
    <message>
        <source>Chcete opravdu převzít zastoupení za uživatele : </source>
        <translation>Do you really want to take over deputising for the user : </translation>
    </message>
    <message>
        <source>Žádné změny v zastoupení nebyly provedeny!</source>
        <translation>No changes in deputising were made!</translation>
    </message>
    <message>
        <source>Úspěšně převzato zastoupení za uživatele : </source>
        <translation>Deputising successfully taken over for the user : </translation>
    </message>
    <message>
        <source>Dne: </source>
        <translation>On: </translation>
    </message>
    <message>
        <source> převzal zastoupení v objednávkách uživatel(</source>
        <translation> the user (</translation>
    </message>
    <message>
        <source>) za uživatele(</source>
        <translation>) took over deputising in orders for the user (</translation>
    </message>
    <message>
        <source>Zastoupení objednávek za vás převzal dne </source>
        <translation>Deputising in orders was taken over for you on </translation>
    </message>
    <message>
        <source> uživatel: </source>
        <translation> by the user: </translation>
    </message>
    <message>
        <source>Chcete opravdu odebrat?</source>
        <translation>Do you really want to remove it?</translation>
    </message>
    <message>
        <source>Žádné odebrání nebylo provedeno!</source>
        <translation>Nothing was removed!</translation>
    </message>
    <message>
        <source>Úspěšně odebrána veškerá zastoupení.</source>
        <translation>All deputising successfully removed.</translation>
    </message>
    <message>
        <source> odebral uživatel(</source>
        <translation> the user (</translation>
    </message>
    <message>
        <source>) veškerá zastoupení v objednávkách</source>
        <translation>) removed all deputising in orders</translation>
    </message>
    <message>
        <source>Zastupování objednávek</source>
        <translation>Deputising in orders</translation>
    </message>
    <message>
        <source> Přebrat zastoupení za uživatele</source>
        <translation> Take over deputising for the user</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Převzít zastoupení</source>
        <translation>Take over deputising</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmZnamkyDod</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source> Barevné označení partnera dle známky</source>
        <translation> Partner colour by grade</translation>
    </message>
</context>
<context>
    <name>purchasing::UnitPicker</name>
    <message>
        <source>Číselník MJ</source>
        <translation>Code list of units</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>reporting</name>
    <message>
        <source>Plán údržeb - jednořádkový</source>
        <translation>Maintenance plan - one line</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Evidenční č.</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>PřipojenK</source>
        <translation>Attached to</translation>
    </message>
    <message>
        <source>Trvání</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>reporting::ListLayout</name>
    <message>
        <source>Vyhotoveno :</source>
        <translation>Printed :</translation>
    </message>
    <message>
        <source>období :</source>
        <translation>period :</translation>
    </message>
    <message>
        <source>od :</source>
        <translation>from :</translation>
    </message>
    <message>
        <source>do :</source>
        <translation>to :</translation>
    </message>
    <message>
        <source>Filtr :</source>
        <translation>Filter :</translation>
    </message>
    <message>
        <source>Strana:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>z</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Velmaris – evidence a plánování údržby</source>
        <translation>Velmaris – maintenance records and planning</translation>
    </message>
</context>
<context>
    <name>reporting::PdfOutput</name>
    <message>
        <source>Soubor %1 nelze zapsat: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>reporting::ReportEngine</name>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>reporting::ReportPreview</name>
    <message>
        <source>Uložit do souboru</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Uložit do PDF</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>reporting::TemplateStore</name>
    <message>
        <source>Popis šablony (</source>
        <translation>Template description (</translation>
    </message>
    <message>
        <source>Změna se projeví až při dalším spuštění programu.</source>
        <translation>Change will be made after program restart.</translation>
    </message>
    <message>
        <source>Chcete opravdu nastavit zpět původní šablonu?</source>
        <translation>Do you really want to set the original template back?</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmDesigner</name>
    <message>
        <source>vlevo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>na střed</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Editace</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>tučně</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>kurzíva</source>
        <translation>italic</translation>
    </message>
    <message>
        <source>podtržení</source>
        <translation>underline</translation>
    </message>
    <message>
        <source>viditelný</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Nahoře</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Šířka</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Zarovnání</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Výška pásu</source>
        <translation>Band height</translation>
    </message>
    <message>
        <source>na výšku</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>na šířku</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>Orientace</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Okraj vlevo</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>Okraj nahoře</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Okraj vpravo</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>Okraj dole</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Přidat popisek</source>
        <translation>Add label</translation>
    </message>
    <message>
        <source>Přidat pole</source>
        <translation>Add field</translation>
    </message>
    <message>
        <source>Přidat čáru</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Uložit jako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Stránka</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Chcete uložit změny v šabloně?</source>
        <translation>Do you wish to save changes in template?</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmParamTisk</name>
    <message>
        <source>Výběr pro tisk</source>
        <translation>Selection for print</translation>
    </message>
    <message>
        <source>Období</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>vše</source>
        <translation>all</translation>
    </message>
    <message>
        <source>od-do</source>
        <translation>from-to</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Začátek období je až po jeho konci. Opravte data.</source>
        <translation>The period starts after its end. Correct the dates.</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmTisky</name>
    <message>
        <source>Statistika údržeb dle opravy Typ1</source>
        <translation>Maintenance statistics by repair Type1</translation>
    </message>
    <message>
        <source>Statistika údržeb dle opravy Typ2</source>
        <translation>Maintenance statistics by repair Type2</translation>
    </message>
    <message>
        <source>Statistika údržeb dle opravy Typ3</source>
        <translation>Maintenance statistics by repair Type3</translation>
    </message>
    <message>
        <source>Statistika údržeb dle opravy Typ4</source>
        <translation>Maintenance statistics by repair Type4</translation>
    </message>
    <message>
        <source>Statistika údržeb dle opravy Typ5</source>
        <translation>Maintenance statistics by repair Type5</translation>
    </message>
    <message>
        <source>Statistika údržeb dle opravy Typ6</source>
        <translation>Maintenance statistics by repair Type6</translation>
    </message>
    <message>
        <source>Procenta plnění plánu</source>
        <translation>Plan fulfilment percentage</translation>
    </message>
    <message>
        <source>Plán/údržba kritických náhradních dílů</source>
        <translation>Plan/maintenance of critical spare parts</translation>
    </message>
    <message>
        <source>Přesnost plánování údržby (KPI-2)</source>
        <translation>Maintenance planning accuracy (KPI-2)</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Linka</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Žádanka č.</source>
        <translation>Requisition No.</translation>
    </message>
    <message>
        <source>List pro zásah při poruše a analýza poruchy (EWO)</source>
        <translation>Failure intervention sheet and failure analysis (EWO)</translation>
    </message>
    <message>
        <source>Suma schválených cen za dodavatele</source>
        <translation>Sum of approved prices per supplier</translation>
    </message>
    <message>
        <source>Podlimitní položky skladu</source>
        <translation>Below-minimum stock items</translation>
    </message>
    <message>
        <source>Počet dílů u stroje</source>
        <translation>Number of parts of the machine</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Stroje v hierarchii</source>
        <translation>Machines in the hierarchy</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmVyberTemplate</name>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Jméno šablony</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Popis šablony</source>
        <translation>Template description</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Opravdu odstranit?</source>
        <translation>Really remove?</translation>
    </message>
</context>
<context>
    <name>shell::TfrmJazMutUpgrade</name>
    <message>
        <source>probíhá výpočet</source>
        <translation>calculation in progress</translation>
    </message>
</context>
<context>
    <name>shell::TfrmMain</name>
    <message>
        <source>Nové hlášení</source>
        <translation>New failure report</translation>
    </message>
</context>
<context>
    <name>shell::TfrmMsgGroup</name>
    <message>
        <source>Skupiny příjemců</source>
        <translation>Recipient groups</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Členové</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Smazat skupinu %1?</source>
        <translation>Delete group %1?</translation>
    </message>
</context>
<context>
    <name>shell::TfrmNovaZprava</name>
    <message>
        <source>Odpovědět do</source>
        <translation>Answer by</translation>
    </message>
    <message>
        <source>Soukromá zpráva</source>
        <translation>Private message</translation>
    </message>
    <message>
        <source>Přidat přílohu</source>
        <translation>Add attachment</translation>
    </message>
    <message>
        <source>Nová zpráva</source>
        <translation>New message</translation>
    </message>
    <message>
        <source>Skupina %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Odebrat přílohu</source>
        <translation>Remove attachment</translation>
    </message>
    <message>
        <source>Předmět</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Příjemci</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Přílohy</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Odeslat</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Soubor nelze přečíst: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>shell::TfrmZpravy</name>
    <message>
        <source>Vytvořeno</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Předmět</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Odpovědět do</source>
        <translation>Answer by</translation>
    </message>
    <message>
        <source>Přečteno</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Příjemci</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Příjemce</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Uložit přílohu</source>
        <translation>Save attachment</translation>
    </message>
    <message>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Přijaté</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Odeslané</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Nová zpráva</source>
        <translation>New message</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Skupiny</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Přílohy: </source>
        <translation>Attachments: </translation>
    </message>
    <message>
        <source>Smazat zprávu?</source>
        <translation>Delete the message?</translation>
    </message>
    <message>
        <source>Příloha</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Soubor nelze uložit: %1</source>
        <translation>The file cannot be saved: %1</translation>
    </message>
</context>
<context>
    <name>statistics::AvailableTimeFill</name>
    <message>
        <source>Disponibilní čas musí být kratší než 24 hodin.</source>
        <translation>The available time must be shorter than 24 hours.</translation>
    </message>
</context>
<context>
    <name>statistics::AvailableTimeImport</name>
    <message>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor %1 je příliš velký.</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <source>Popis importu nelze přečíst: %1</source>
        <translation>The import description cannot be read: %1</translation>
    </message>
    <message>
        <source>Popis importu má neplatné číslo sloupce nebo řádku.</source>
        <translation>The import description has an invalid column or row number.</translation>
    </message>
    <message>
        <source>Řádek %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>skupina, datum nebo hodiny nelze přečíst</source>
        <translation>group, date or hours cannot be read</translation>
    </message>
    <message>
        <source>disponibilní čas musí být kratší než 24 hodin</source>
        <translation>the available time must be shorter than 24 hours</translation>
    </message>
</context>
<context>
    <name>statistics::MtbfByPeriod</name>
    <message>
        <source>Vyberte max 10 Strojů!</source>
        <translation>Choose at most 10 Machines!</translation>
    </message>
</context>
<context>
    <name>statistics::TfrmMTBF</name>
    <message>
        <source>Přepočet</source>
        <translation>Recount</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <source>MTBF II</source>
        <translation>MTBF II</translation>
    </message>
    <message>
        <source>Dvojklik - odskok na kartu stroje</source>
        <translation>Double click - jump to the machine card</translation>
    </message>
    <message>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Počet poruch</source>
        <translation>Failures</translation>
    </message>
    <message>
        <source>Disp.čas</source>
        <translation>Avail. time</translation>
    </message>
    <message>
        <source>Doba poruch</source>
        <translation>Failure time</translation>
    </message>
    <message>
        <source>Intenzita poruch</source>
        <translation>Failure intensity</translation>
    </message>
    <message>
        <source>MTTR</source>
        <translation>MTTR</translation>
    </message>
    <message>
        <source>% doby oprav</source>
        <translation>% of repair time</translation>
    </message>
    <message>
        <source>MTBF za linku</source>
        <translation>MTBF per line</translation>
    </message>
    <message>
        <source>Typ3</source>
        <translation>Type3</translation>
    </message>
    <message>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <source>Disponibilní čas</source>
        <translation>Available time</translation>
    </message>
    <message>
        <source>MTBFsum=průměr</source>
        <translation>MTBFsum=average</translation>
    </message>
    <message>
        <source>MTBF minuty</source>
        <translation>MTBF minutes</translation>
    </message>
    <message>
        <source>MTBF i bez poruch</source>
        <translation>MTBF also without failures</translation>
    </message>
    <message>
        <source>seznam</source>
        <translation>list</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <source> Stroje [0]</source>
        <translation> Machines [0]</translation>
    </message>
    <message>
        <source> Stroje [%1]</source>
        <translation> Machines [%1]</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Období</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>týden</source>
        <translation>week</translation>
    </message>
    <message>
        <source>měsíc</source>
        <translation>month</translation>
    </message>
    <message>
        <source>Opravdu přepočítat dobu poruch za období</source>
        <translation>Really recount fault time for period</translation>
    </message>
    <message>
        <source>od </source>
        <translation>from </translation>
    </message>
    <message>
        <source> do </source>
        <translation> until </translation>
    </message>
    <message>
        <source>Linka(</source>
        <translation>Line(</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>No record!</translation>
    </message>
    <message>
        <source>Sumární: MTBF %1  MTTR %2  %3 %</source>
        <translation>Summary: MTBF %1  MTTR %2  %3 %</translation>
    </message>
    <message>
        <source>Filtr : </source>
        <translation>Filter : </translation>
    </message>
    <message>
        <source>od : </source>
        <translation>from : </translation>
    </message>
    <message>
        <source> do : </source>
        <translation> to : </translation>
    </message>
    <message>
        <source>Sumární: MTBF %1  MTTR %2</source>
        <translation>Summary: MTBF %1  MTTR %2</translation>
    </message>
    <message>
        <source>Vyberte max 10 strojů!</source>
        <translation>Choose at most 10 machines!</translation>
    </message>
    <message>
        <source>Opravdu přepočítat pro všechny stroje?</source>
        <translation>Really recalculate for all machines?</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>MTBF [%1] </source>
        <translation>MTBF [%1] </translation>
    </message>
    <message>
        <source>MTTR [%1] </source>
        <translation>MTTR [%1] </translation>
    </message>
</context>
<context>
    <name>statistics::TfrmMTBFnapln</name>
    <message>
        <source>od </source>
        <translation>from </translation>
    </message>
    <message>
        <source> do </source>
        <translation> until </translation>
    </message>
    <message>
        <source>Naplnění disponibilního času MTBF</source>
        <translation>Filling the available time for MTBF</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Prostoje</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Naplnění</source>
        <translation>Filling</translation>
    </message>
    <message>
        <source>Po</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Út</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>St</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Čt</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Pá</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>disp.čas</source>
        <translation>avail. time</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Naplnit</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Odstranění disp.času</source>
        <translation>Removal of avail. time</translation>
    </message>
    <message>
        <source>Odstranit od-do</source>
        <translation>Remove from-to</translation>
    </message>
    <message>
        <source>Odstranit vše</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Popis importu (*.json)</source>
        <translation>Import description (*.json)</translation>
    </message>
    <message>
        <source>Import dle </source>
        <translation>Import by </translation>
    </message>
    <message>
        <source>Hromadné zápisy údržeb do prostojů k MTBF</source>
        <translation>Bulk writing of maintenance into downtimes for MTBF</translation>
    </message>
    <message>
        <source>Opravdu naplnit z vybraných údržeb?</source>
        <translation>Really fill from the chosen maintenance?</translation>
    </message>
    <message>
        <source>Zapsáno prostojů: %1</source>
        <translation>Downtimes written: %1</translation>
    </message>
    <message>
        <source>Opravdu naplnit disp.čas </source>
        <translation>Really complete avail.time </translation>
    </message>
    <message>
        <source>Disponibilní čas stroje úspěšně naplněn.</source>
        <translation>Available time of machine filled successfully. .</translation>
    </message>
    <message>
        <source>Opravdu odstranit disp.čas </source>
        <translation>Really remove avail.time </translation>
    </message>
    <message>
        <source>Disponibilní čas úspěšně odstraněn.</source>
        <translation>Available time removed successfully.</translation>
    </message>
    <message>
        <source>Opravdu odstranit všechen disp.čas?</source>
        <translation>Really remove all avail.time?</translation>
    </message>
    <message>
        <source>Chcete opravdu naplnit?</source>
        <translation>Do you really want to fill them?</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Importováno: %1, chyb: %2</source>
        <translation>Imported: %1, errors: %2</translation>
    </message>
</context>
<context>
    <name>stock::StockLevelList</name>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Název umístění</source>
        <translation>Location name</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Množství celkem</source>
        <translation>Quantity in total</translation>
    </message>
    <message>
        <source>Min.limit celkem</source>
        <translation>Min.limit in total</translation>
    </message>
    <message>
        <source>Příjem</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>PříjemKč</source>
        <translation>ReceiptCZK</translation>
    </message>
    <message>
        <source>Výdej</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>VýdejKč</source>
        <translation>IssueCZK</translation>
    </message>
    <message>
        <source>PřevodVýdej</source>
        <translation>TransferIssue</translation>
    </message>
    <message>
        <source>PřevodPříjem</source>
        <translation>TransferReceipt</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Stav Kč</source>
        <translation>Stock CZK</translation>
    </message>
    <message>
        <source>Jiný kód</source>
        <translation>Other code</translation>
    </message>
    <message>
        <source>Datum posl.pohybu</source>
        <translation>Last movement</translation>
    </message>
    <message>
        <source>Min.limit</source>
        <translation>Min. limit</translation>
    </message>
    <message>
        <source>Kde</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Kategorie1</source>
        <translation>Category1</translation>
    </message>
    <message>
        <source>Kategorie2</source>
        <translation>Category2</translation>
    </message>
    <message>
        <source>Kategorie3</source>
        <translation>Category3</translation>
    </message>
    <message>
        <source>Přidat Nový kód</source>
        <translation>Add a new code</translation>
    </message>
    <message>
        <source>Číselník mat.</source>
        <translation>Material list</translation>
    </message>
    <message>
        <source>Odskok do číselníku materiálu</source>
        <translation>Jump to the material code list</translation>
    </message>
</context>
<context>
    <name>stock::StockPosting</name>
    <message>
        <source>Doklad nebyl nalezen.</source>
        <translation>The document was not found.</translation>
    </message>
    <message>
        <source>Číslo dokladu %1 je již použito.</source>
        <translation>Document number %1 is already used.</translation>
    </message>
    <message>
        <source>Položka výdejky : </source>
        <translation>Issue item : </translation>
    </message>
    <message>
        <source>s rozdílným skladem!</source>
        <translation>with a different store!</translation>
    </message>
</context>
<context>
    <name>stock::StornoForm</name>
    <message>
        <source>Storno příjmu na sklad</source>
        <translation>Cancellation of a receipt into store</translation>
    </message>
    <message>
        <source>Storno výdeje ze skladu</source>
        <translation>Cancellation of an issue from store</translation>
    </message>
    <message>
        <source>Storno příjemky</source>
        <translation>Receipt cancellation</translation>
    </message>
    <message>
        <source>Storno výdejky</source>
        <translation>Issue cancellation</translation>
    </message>
    <message>
        <source>Suma fakt.ceny</source>
        <translation>Sum of invoiced prices</translation>
    </message>
    <message>
        <source>Suma ceny</source>
        <translation>Price total</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Fixovat</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Chcete vytisknout zafixovaný doklad?</source>
        <translation>Do you want to print the fixed document?</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis storna příjemky?</source>
        <translation>Do you really want to cancel the entry of the receipt cancellation?</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis storna výdejky?</source>
        <translation>Do you really want to cancel the entry of the issue cancellation?</translation>
    </message>
</context>
<context>
    <name>stock::TfrmCisDimenze</name>
    <message>
        <source>Číselník Dimenze</source>
        <translation>Dimensions code list</translation>
    </message>
    <message>
        <source>Dimenze</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>stock::TfrmCisMat</name>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Název 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <source>Jiný kód</source>
        <translation>Other code</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Druh mat.</source>
        <translation>Mat. kind</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Gen.umístění</source>
        <translation>Gen. location</translation>
    </message>
    <message>
        <source>Min.limit</source>
        <translation>Min. limit</translation>
    </message>
    <message>
        <source>Max.limit</source>
        <translation>Max. limit</translation>
    </message>
    <message>
        <source>Krit.limit</source>
        <translation>Crit. limit</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Skl.cena</source>
        <translation>Stock price</translation>
    </message>
    <message>
        <source>Kritický?</source>
        <translation>Critical?</translation>
    </message>
    <message>
        <source>neaktivní? (nezobrazovat)</source>
        <translation>inactive? (hide)</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>PřevodP</source>
        <translation>TransferIn</translation>
    </message>
    <message>
        <source>PřevodV</source>
        <translation>TransferOut</translation>
    </message>
    <message>
        <source>Datum posl.pohybu</source>
        <translation>Last movement</translation>
    </message>
    <message>
        <source>Neskl.položka</source>
        <translation>Non-stock item</translation>
    </message>
    <message>
        <source>Obj.množství</source>
        <translation>Ordered qty</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Výrobce</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Číselník materiálu</source>
        <translation>Material catalogue</translation>
    </message>
    <message>
        <source>Stav na místních skladech</source>
        <translation>Stock in local stores</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Kde</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Specifikace</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Obj.doba</source>
        <translation>Lead time</translation>
    </message>
    <message>
        <source>Plán.cena</source>
        <translation>Planned price</translation>
    </message>
    <message>
        <source>Kategorie1</source>
        <translation>Category1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Č.dokladu</source>
        <translation>Document no.</translation>
    </message>
    <message>
        <source>DruhPohybu</source>
        <translation>DruhPohybu</translation>
    </message>
    <message>
        <source>Příjem</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Výdej</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Převod</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>StavPřed</source>
        <translation>StockBefore</translation>
    </message>
    <message>
        <source>SkladKam</source>
        <translation>SkladKam</translation>
    </message>
    <message>
        <source>Nakl.střed.</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Č.stroje</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>Foto je zbytečně veliké pro náhled.</source>
        <translation>The photo is needlessly large for a preview.</translation>
    </message>
    <message>
        <source>tam nemá vliv na rychlost databázových akcí.</source>
        <translation>there it does not affect the speed of database actions.</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Je pořizován skladový doklad. Nelze!</source>
        <translation>A stock document is being entered. Not possible!</translation>
    </message>
    <message>
        <source>Dvojklik = odskok na skl.doklad</source>
        <translation>Double click = jump to the stock document</translation>
    </message>
</context>
<context>
    <name>stock::TfrmCisSklUmist</name>
    <message>
        <source>Číselník umístění materiálu na místních skladech</source>
        <translation>Material locations in local stores</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>stock::TfrmCisSklad</name>
    <message>
        <source>Číselník místních skladů</source>
        <translation>Local stores</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Min.limit?</source>
        <translation>Min. limit?</translation>
    </message>
    <message>
        <source>1 lokace</source>
        <translation>1 location</translation>
    </message>
    <message>
        <source>Je hlavní?</source>
        <translation>Main?</translation>
    </message>
</context>
<context>
    <name>stock::TfrmCisSkupMat</name>
    <message>
        <source>Číselník skupin materiálu</source>
        <translation>Material groups</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Automatický Kód?</source>
        <translation>Automatic code?</translation>
    </message>
    <message>
        <source>Vzorec pro číslování řady</source>
        <translation>Series numbering formula</translation>
    </message>
    <message>
        <source>Další interní č.</source>
        <translation>Next internal no.</translation>
    </message>
</context>
<context>
    <name>stock::TfrmDimenze</name>
    <message>
        <source>Dimenze1</source>
        <translation>Dimension1</translation>
    </message>
    <message>
        <source>Dimenze2</source>
        <translation>Dimension2</translation>
    </message>
    <message>
        <source>Nakl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Dimenze4</source>
        <translation>Dimension4</translation>
    </message>
    <message>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <source>Přenést</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Přenést hodnoty do řádků</source>
        <translation>Transfer the values to the lines</translation>
    </message>
    <message>
        <source>Dimenze</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Kurz</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Opis fakt.ceny</source>
        <translation>Invoice price copy</translation>
    </message>
    <message>
        <source>Celní náklady</source>
        <translation>Customs costs</translation>
    </message>
    <message>
        <source>Ostatní náklady</source>
        <translation>Other costs</translation>
    </message>
    <message>
        <source>Přepočet</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Opis v cizí měně</source>
        <translation>Foreign currency copy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>stock::TfrmDruhyPoh</name>
    <message>
        <source>Číselník druhů pohybů</source>
        <translation>Movement kinds code list</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dimenze1</source>
        <translation>Dimension1</translation>
    </message>
    <message>
        <source>Dimenze2</source>
        <translation>Dimension2</translation>
    </message>
    <message>
        <source>Nakl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Dimenze4</source>
        <translation>Dimension4</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Účty</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Protiúčet</source>
        <translation>Counter-account</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Druhy pohybů</source>
        <translation>Movement kinds</translation>
    </message>
    <message>
        <source>Zn</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Nakl.střed.</source>
        <translation>Cost centre</translation>
    </message>
</context>
<context>
    <name>stock::TfrmEvidPohybu</name>
    <message>
        <source>Doklady</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Č.dokl</source>
        <translation>Doc.no</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Úč.doklad</source>
        <translation>Acc.document</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Nakl.střed.</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Počet etiket</source>
        <translation>Number of labels</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Odskok na provedené údržby</source>
        <translation>Jump to performed maintenance</translation>
    </message>
    <message>
        <source>Číselník mat.</source>
        <translation>Material list</translation>
    </message>
    <message>
        <source>Odskok do číselníku materiálu</source>
        <translation>Jump to the material code list</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Doklad:</source>
        <translation>Document:</translation>
    </message>
    <message>
        <source>Naplnit do cen CenaPlan z MatCis</source>
        <translation>Fill CenaPlan prices from MatCis</translation>
    </message>
    <message>
        <source>Vše (Uco dle DatumPoh)</source>
        <translation>All (Uco by DatumPoh)</translation>
    </message>
    <message>
        <source>Opravdu chcete změnit účetní období z </source>
        <translation>Do you really want to change the accounting period from </translation>
    </message>
    <message>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Č.dokladu: </source>
        <translation>Document no.: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Datum fixace: </source>
        <translation>Fixing date: </translation>
    </message>
    <message>
        <source>Opravdu chcete změnit účetní období u všech dokladů podle datumu pohybu?</source>
        <translation>Do you really want to change the accounting period of all documents by the movement date?</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Údržba</source>
        <translation>You are not authorized : Maintenance</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Tento skladový doklad není napojen na žádnou provedenou údržbu!</source>
        <translation>This stock document is not linked to any performed maintenance!</translation>
    </message>
    <message>
        <source>Řádek dokladu nenalezen.</source>
        <translation>Document row not found.</translation>
    </message>
    <message>
        <source>Evidence Příjemek</source>
        <comment>IDS_318</comment>
        <translation>Receipt register</translation>
    </message>
    <message>
        <source>Evidence Výdejek</source>
        <comment>IDS_324</comment>
        <translation>Issue register</translation>
    </message>
    <message>
        <source>Evidence Převodek</source>
        <comment>IDS_330</comment>
        <translation>Transfer register</translation>
    </message>
    <message>
        <source>Evidence skladových dokladů</source>
        <comment>IDS_331</comment>
        <translation>Stock document register</translation>
    </message>
    <message>
        <source>Výběr Příjemky pro stornování</source>
        <comment>IDS_301</comment>
        <translation>Choice of the receipt to cancel</translation>
    </message>
    <message>
        <source>Výběr Výdejky pro stornování</source>
        <comment>IDS_307</comment>
        <translation>Choice of the issue to cancel</translation>
    </message>
    <message>
        <source>Změny cen příjemek </source>
        <translation>Receipt price changes </translation>
    </message>
    <message>
        <source>Naposledy pořízení skladové doklady </source>
        <translation>Stock documents entered last </translation>
    </message>
    <message>
        <source>Změny účetních období </source>
        <translation>Accounting period changes </translation>
    </message>
</context>
<context>
    <name>stock::TfrmEvidPolozek</name>
    <message>
        <source>Položky</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Č.dokladu</source>
        <translation>Document no.</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Příjem</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Výdej</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Převod</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Č.stroje</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <source>DruhÚdržby</source>
        <translation>MaintenanceKind</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>StavPřed</source>
        <translation>StockBefore</translation>
    </message>
    <message>
        <source>StavPředKam</source>
        <translation>StateBeforeTo</translation>
    </message>
    <message>
        <source>SkladKam</source>
        <translation>SkladKam</translation>
    </message>
    <message>
        <source>Jiný kód</source>
        <translation>Other code</translation>
    </message>
    <message>
        <source>DruhPohybu</source>
        <translation>DruhPohybu</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Dimenze1</source>
        <translation>Dimension1</translation>
    </message>
    <message>
        <source>Dimenze2</source>
        <translation>Dimension2</translation>
    </message>
    <message>
        <source>Nakl.střed.</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Dimenze4</source>
        <translation>Dimension4</translation>
    </message>
    <message>
        <source>Dodavatel</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Evidence pohybu skladových položek</source>
        <translation>Register of stock item movements</translation>
    </message>
    <message>
        <source>Navigace</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>do číselníku materiálu</source>
        <translation>to the material catalogue</translation>
    </message>
    <message>
        <source>do skladových dokladů</source>
        <translation>to stock documents</translation>
    </message>
    <message>
        <source>do provedených údržeb</source>
        <translation>to performed maintenance</translation>
    </message>
    <message>
        <source>Export Tamrel</source>
        <translation>Export Tamrel</translation>
    </message>
    <message>
        <source>Zpětné naplnění údajů</source>
        <translation>Back-fill data</translation>
    </message>
    <message>
        <source>Nakl.střed. dle strojů</source>
        <translation>Cost centre by machines</translation>
    </message>
    <message>
        <source>SPUSTIT pro zaškrtnuté</source>
        <translation>RUN for the ticked</translation>
    </message>
    <message>
        <source>Stroj vyberte z číselníku.</source>
        <translation>Choose the machine from the code list.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chyba exportu: </source>
        <translation>Export error: </translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Údržba</source>
        <translation>You are not authorized : Maintenance</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Tento skladový doklad není napojen na žádnou provedenou údržbu!</source>
        <translation>This stock document is not linked to any performed maintenance!</translation>
    </message>
</context>
<context>
    <name>stock::TfrmEvidZadanky</name>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Požadováno</source>
        <translation>Requested</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Potvrzené Vydáno</source>
        <translation>Confirmed issued</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Evidence Žádanky</source>
        <translation>Requisition register</translation>
    </message>
    <message>
        <source> Hlavička</source>
        <translation> Header</translation>
    </message>
    <message>
        <source>Žádanka</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Vystaveno</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Vystavil</source>
        <translation>Issued by</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Typ opravy</source>
        <translation>Repair type</translation>
    </message>
    <message>
        <source>Datum výdeje</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Fixováno</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancellation</translation>
    </message>
</context>
<context>
    <name>stock::TfrmInventura</name>
    <message>
        <source>Inventura</source>
        <translation>Stock-taking</translation>
    </message>
    <message>
        <source>InvDokl</source>
        <translation>InvDokl</translation>
    </message>
    <message>
        <source>InvSklUcet</source>
        <translation>InvSklUcet</translation>
    </message>
    <message>
        <source>Č.inv.</source>
        <translation>Inv.no.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Kdo start</source>
        <translation>Started by</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Kdo konec</source>
        <translation>Ended by</translation>
    </message>
    <message>
        <source>Účet.stav Kč</source>
        <translation>Book state CZK</translation>
    </message>
    <message>
        <source>Inv.stav Kč</source>
        <translation>Inv. state CZK</translation>
    </message>
    <message>
        <source>Uco</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Manko Kč</source>
        <translation>Shortage CZK</translation>
    </message>
    <message>
        <source>Přebytek Kč</source>
        <translation>Surplus CZK</translation>
    </message>
    <message>
        <source>Pozn</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Účet.stav</source>
        <translation>Book state</translation>
    </message>
    <message>
        <source>Inv.stav</source>
        <translation>Counted</translation>
    </message>
    <message>
        <source>Inv.cena</source>
        <translation>Inv. price</translation>
    </message>
    <message>
        <source>Akt.cena</source>
        <translation>Curr. price</translation>
    </message>
    <message>
        <source>Přebytek</source>
        <translation>Surplus</translation>
    </message>
    <message>
        <source>Manko</source>
        <translation>Shortage</translation>
    </message>
    <message>
        <source>Jiný kód</source>
        <translation>Other code</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Specifikace</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Změna kdy</source>
        <translation>Changed on</translation>
    </message>
    <message>
        <source>Změna kdo</source>
        <translation>Changed by</translation>
    </message>
    <message>
        <source>Neskl.</source>
        <translation>Non-stock</translation>
    </message>
    <message>
        <source>Pův.umístění</source>
        <translation>Orig. location</translation>
    </message>
    <message>
        <source>UcStavKcUcUz</source>
        <translation>UcStavKcUcUz</translation>
    </message>
    <message>
        <source>MankoKcUcUz</source>
        <translation>MankoKcUcUz</translation>
    </message>
    <message>
        <source>PrebytekKcUcUz</source>
        <translation>PrebytekKcUcUz</translation>
    </message>
    <message>
        <source>RozdilMankoKc</source>
        <translation>RozdilMankoKc</translation>
    </message>
    <message>
        <source>RozdilPrebytekKc</source>
        <translation>RozdilPrebytekKc</translation>
    </message>
    <message>
        <source>InvStavKcUcUz</source>
        <translation>InvStavKcUcUz</translation>
    </message>
    <message>
        <source>InvCenaUcUz</source>
        <translation>InvCenaUcUz</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>ukončení inventury s vystavením dokladů (přebytky a manka)</source>
        <translation>end the stock-taking with documents issued (surpluses and shortages)</translation>
    </message>
    <message>
        <source>ukončení inventury bez vystavení dokladů</source>
        <translation>end the stock-taking without documents</translation>
    </message>
    <message>
        <source>KONEC</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Čtečka</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Načtení z čtečky</source>
        <translation>Load from the reader</translation>
    </message>
    <message>
        <source>Vynulovat pořízené inv.stavy</source>
        <translation>Zero the entered inv. states</translation>
    </message>
    <message>
        <source>Naplnit do inv.stavů účetní stavy</source>
        <translation>Fill the book states into the inv. states</translation>
    </message>
    <message>
        <source>Přepočet</source>
        <translation>Recount</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Procedury</source>
        <translation>Procedures</translation>
    </message>
    <message>
        <source>Inventurní seznam</source>
        <translation>Stock-taking list</translation>
    </message>
    <message>
        <source>Inventurní štítky</source>
        <translation>Stock-taking labels</translation>
    </message>
    <message>
        <source>Výsledek inventury po přepočtu v úč.uzávěrce</source>
        <translation>Stock-taking result after the recalculation in the accounting closing</translation>
    </message>
    <message>
        <source>Výsledek inventury po přepočtu v úč.uzávěrce - dle skl.účtu</source>
        <translation>Stock-taking result after the recalculation in the accounting closing - by stock account</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Přepočet inventury při uzávěrce</source>
        <translation>Stock-taking recalculation at the closing</translation>
    </message>
    <message>
        <source>Naplnit Uco</source>
        <translation>Fill Uco</translation>
    </message>
    <message>
        <source>Naplnit InvDokl</source>
        <translation>Fill InvDokl</translation>
    </message>
    <message>
        <source>Vymazat vybrané</source>
        <translation>Delete the chosen ones</translation>
    </message>
    <message>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Inventura č. :</source>
        <translation>Stock-taking no. :</translation>
    </message>
    <message>
        <source>Účet.stav Kč :</source>
        <translation>Book state CZK :</translation>
    </message>
    <message>
        <source>Inv..stav Kč :</source>
        <translation>Inv. state CZK :</translation>
    </message>
    <message>
        <source>Zadejte</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>počet štítků</source>
        <translation>number of labels</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné celé číslo.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <source>Výsledek INVENTURY po přepočtu cen v účetní uzávěrce</source>
        <translation>STOCK-TAKING result after the price recalculation in the accounting closing</translation>
    </message>
    <message>
        <source>Přebytek :</source>
        <translation>Surplus :</translation>
    </message>
    <message>
        <source>Manko :</source>
        <translation>Shortage :</translation>
    </message>
    <message>
        <source>Rozdíl :</source>
        <translation>Difference :</translation>
    </message>
    <message>
        <source>Automatické spuštění inv.stavu</source>
        <translation>Automatic start of the inv. state</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné číslo.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>Nemáte vyplněnu cestu k souboru csv!</source>
        <translation>The path to the csv file is not filled in!</translation>
    </message>
    <message>
        <source>Soubor </source>
        <translation>File </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Soubor csv je otevřen.</source>
        <translation>The csv file is open.</translation>
    </message>
    <message>
        <source>Import neproběhl v pořádku!</source>
        <translation>The import did not go right!</translation>
    </message>
    <message>
        <source>Vyberte sklad, na který se má z čtečky importovat inv.stav.</source>
        <translation>Choose the store into which the inv. state is to be imported from the reader.</translation>
    </message>
    <message>
        <source>Sklad musí být vybrán!</source>
        <translation>A store must be chosen!</translation>
    </message>
    <message>
        <source>NENAIMPORTOVÁNO! - Kód materiálu : </source>
        <translation>NOT IMPORTED! - Material code : </translation>
    </message>
    <message>
        <source> nenalezen na skladu : </source>
        <translation> not found in the store : </translation>
    </message>
    <message>
        <source> Umístění : </source>
        <translation> Location : </translation>
    </message>
    <message>
        <source>NENAIMPORTOVÁNO! - Umístění : </source>
        <translation>NOT IMPORTED! - Location : </translation>
    </message>
    <message>
        <source> nenalezeno!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Import z čtečky proběhl v pořádku.</source>
        <translation>The import from the reader finished correctly.</translation>
    </message>
    <message>
        <source>Chcete opravdu vynulovat inv.stavy?</source>
        <translation>Do you really want to zero the inv. states?</translation>
    </message>
    <message>
        <source>Chcete opravdu naplnit do inv.stavů účetní stavy?</source>
        <translation>Do you really want to fill the book states into the inv. states?</translation>
    </message>
    <message>
        <source>Pozor, můžete si zrušit dlouhou práci na zápisu ruční inventury!</source>
        <translation>Beware, you may undo long work on entering a manual stock-taking!</translation>
    </message>
    <message>
        <source>Opravdu provést?</source>
        <translation>Really do it?</translation>
    </message>
    <message>
        <source>Kód materiálu není v číselníku. - </source>
        <translation>The material code is not in the code list. - </translation>
    </message>
    <message>
        <source>Chcete opravdu nevratně vymazat vybrané inventury?</source>
        <translation>Do you really want to delete the chosen stock-takings irreversibly?</translation>
    </message>
    <message>
        <source>(Hlavička inventury zůstane zachována, vymažou se pouze řádky)</source>
        <translation>(The stock-taking&apos;s header stays, only its rows are deleted)</translation>
    </message>
    <message>
        <source>Ocenění inventury je konečné až s účetní uzávěrkou měsíce, protože během měsíce se mohou ještě měnit ceny na příjemkách. Stav účetní uzávěrky (</source>
        <translation>The valuation of the stock-taking is final only with the month&apos;s accounting closing, because prices on receipts may still change during the month. State of the accounting closing (</translation>
    </message>
    <message>
        <source>): [uzavřeno] , takže ocenění už je konečné. Poslední přepočet: </source>
        <translation>): [closed] , so the valuation is final. Last recalculation: </translation>
    </message>
    <message>
        <source>): [otevřeno] , takže ocenění se ještě může změnit. Poslední přepočet: </source>
        <translation>): [open] , so the valuation may still change. Last recalculation: </translation>
    </message>
    <message>
        <source>Nelze ukončit inventuru!
<byte value="xd"/>Před ukončením inventury zamkněte velmaris a odhlašte ostatní uživatele.</source>
        <translation>The stock-taking cannot be ended!
<byte value="xd"/>Before ending the stock-taking lock velmaris and sign the other users off.</translation>
    </message>
    <message>
        <source>Ocenění inventury bude stabilní, jen když už se nebudou měnit ceny příjemek s číslem dokladu menším než </source>
        <translation>The valuation of the stock-taking will be stable only when the prices of receipts with a document number lower than </translation>
    </message>
    <message>
        <source>Předběžná uzávěrka neproběhla v pořádku.
<byte value="xd"/>Nelze ukončit inventuru!</source>
        <translation>The preliminary closing did not finish correctly.
<byte value="xd"/>The stock-taking cannot be ended!</translation>
    </message>
    <message>
        <source>Chcete opravdu ukončit inventuru?</source>
        <translation>Do you really want to end the stock-taking?</translation>
    </message>
    <message>
        <source>V PARAM není zadán Druh pohybu manko a přebytek! Zadejte.</source>
        <translation>The movement kind for shortage and surplus is not set in PARAM! Set it.</translation>
    </message>
    <message>
        <source>Nulová inv.cena. Nelze!</source>
        <translation>Zero inv. price. Not possible!</translation>
    </message>
    <message>
        <source>Nelze! Není všude vyplněn inventurní stav.</source>
        <translation>Not possible! The stock-taking state is not filled in everywhere.</translation>
    </message>
    <message>
        <source> inv.stav </source>
        <translation> inv. state </translation>
    </message>
    <message>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Inventura ukončena!</source>
        <translation>Stock-taking ended!</translation>
    </message>
    <message>
        <source>Přepočet uzávěrkových položek inventury č.</source>
        <translation>Recalculation of the closing items of stock-taking no.</translation>
    </message>
    <message>
        <source>Probíhá inventura. Nelze!</source>
        <translation>Stock-taking in progress. Not possible!</translation>
    </message>
    <message>
        <source>Obratová uzávěrka (</source>
        <translation>Turnover closing (</translation>
    </message>
    <message>
        <source>je jiná než účetní</source>
        <translation>differs from the accounting one</translation>
    </message>
    <message>
        <source>Nelze odstartovat inventuru!</source>
        <translation>The stock-taking cannot be started!</translation>
    </message>
    <message>
        <source>Předběžná uzávěrka neproběhla v pořádku.
<byte value="xd"/>Nelze odstartovat inventuru!</source>
        <translation>The preliminary closing did not finish correctly.
<byte value="xd"/>The stock-taking cannot be started!</translation>
    </message>
    <message>
        <source>Chcete opravdu odstartovat inventuru?</source>
        <translation>Do you really want to start the stock-taking?</translation>
    </message>
    <message>
        <source>Chcete nastavit automaticky inventurní stavy stejné jako účetní stavy?</source>
        <translation>Do you want to set the stock-taking states automatically equal to the book states?</translation>
    </message>
    <message>
        <source>Inventura odstartována!</source>
        <translation>Stock-taking started!</translation>
    </message>
    <message>
        <source>Nelze spustit, uživatel (</source>
        <translation>Cannot start, the user (</translation>
    </message>
    <message>
        <source>) právě pořizuje skl.doklad!</source>
        <translation>) is entering a stock document!</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo : Inventura</source>
        <translation>You have no right assigned : Inventura</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Nelze vstoupit! Někdo právě startuje či ukončuje inventuru.</source>
        <translation>Cannot enter! Someone is starting or ending a stock-taking.</translation>
    </message>
</context>
<context>
    <name>stock::TfrmKategorie</name>
    <message>
        <source>Číselník kategorií materiálu</source>
        <translation>Material categories</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>stock::TfrmMain</name>
    <message>
        <source>Pokud jste si jisti, že nikdo skl.doklad nepořizuje,</source>
        <comment>IDS_135</comment>
        <translation>If you are sure nobody is entering a stock document,</translation>
    </message>
    <message>
        <source>je pravděpodobné, že došlo k narušení konzistence skl.dokladů.</source>
        <comment>IDS_136</comment>
        <translation>the stock documents have probably lost their consistency.</translation>
    </message>
    <message>
        <source>Chcete spustit kontrolu konzistence?</source>
        <comment>IDS_137</comment>
        <translation>Do you want to run the consistency check?</translation>
    </message>
    <message>
        <source>Probíhá inventura. Nelze!</source>
        <comment>IDS_165</comment>
        <translation>Stock-taking in progress. Not possible!</translation>
    </message>
    <message>
        <source>Probíhá uzávěrka. Nelze!</source>
        <comment>IDS_166</comment>
        <translation>Closing in progress. Not possible!</translation>
    </message>
    <message>
        <source>Z tohoto skladu nemůžete vydávat!</source>
        <comment>IDS_173</comment>
        <translation>You cannot issue from this store!</translation>
    </message>
    <message>
        <source>Výběr skladu KAM se převádí</source>
        <comment>IDS_296</comment>
        <translation>Choose the store to transfer TO</translation>
    </message>
    <message>
        <source>Výběr skladu ODKUD se převádí</source>
        <comment>IDS_297</comment>
        <translation>Choose the store to transfer FROM</translation>
    </message>
    <message>
        <source>Sklady ODKUD a KAM se má vydávat jsou shodné!</source>
        <comment>IDS_298</comment>
        <translation>The stores FROM and TO are the same!</translation>
    </message>
    <message>
        <source>Vyberte jiné sklady pro převod.</source>
        <comment>IDS_299</comment>
        <translation>Choose other stores for the transfer.</translation>
    </message>
    <message>
        <source>Všechny sklady</source>
        <comment>IDS_207</comment>
        <translation>All stores</translation>
    </message>
    <message>
        <source>Nejsou vyplněné údaje pro osobní převodku v uživ.param!</source>
        <translation>The data for the personal transfer are not filled in the user parameters!</translation>
    </message>
    <message>
        <source>Soubor </source>
        <translation>File </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Nejsou vyplněné údaje pro osobní příjemku v uživ.param!</source>
        <translation>The data for the personal receipt are not filled in the user parameters!</translation>
    </message>
    <message>
        <source>Soubor csv je otevřen.</source>
        <translation>The csv file is open.</translation>
    </message>
    <message>
        <source>Import neproběhl v pořádku!</source>
        <translation>The import did not go right!</translation>
    </message>
    <message>
        <source>Kód materiálu : </source>
        <translation>Material code: </translation>
    </message>
    <message>
        <source>Na tomto skladu nejsou žádné položky pro stornování!</source>
        <comment>IDS_305</comment>
        <translation>There are no items to cancel in this store!</translation>
    </message>
</context>
<context>
    <name>stock::TfrmPrevodka</name>
    <message>
        <source>Převodka</source>
        <comment>IDS_11</comment>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Převod mezi sklady</source>
        <translation>Transfer between stores</translation>
    </message>
    <message>
        <source>Převodka</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>odkud</source>
        <translation>from</translation>
    </message>
    <message>
        <source>kam</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Variab.symbol</source>
        <translation>Variable symbol</translation>
    </message>
    <message>
        <source>Účetní doklad</source>
        <translation>Accounting document</translation>
    </message>
    <message>
        <source>Suma ceny</source>
        <translation>Price total</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>StavPředOdkud</source>
        <translation>StateBeforeFrom</translation>
    </message>
    <message>
        <source>StavPoOdkud</source>
        <translation>StateAfterFrom</translation>
    </message>
    <message>
        <source>StavPředKam</source>
        <translation>StateBeforeTo</translation>
    </message>
    <message>
        <source>StavPoKam</source>
        <translation>StateAfterTo</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>UmístěníKam</source>
        <translation>Target location</translation>
    </message>
    <message>
        <source>přiřadit položky převodu</source>
        <translation>assign transfer lines</translation>
    </message>
    <message>
        <source>Fixovat</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Čtečka</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Načtení z čtečky</source>
        <translation>Load from the reader</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Skener</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Barcode Scanner Mode</source>
        <translation>Barcode Scanner Mode</translation>
    </message>
    <message>
        <source>Nejprve vyplňte Druh pohybu!</source>
        <comment>IDS_0</comment>
        <translation>Fill in the movement kind first!</translation>
    </message>
    <message>
        <source>Kód materiálu </source>
        <comment>IDS_33</comment>
        <translation>Material code </translation>
    </message>
    <message>
        <source> není v číselníku.</source>
        <comment>IDS_34</comment>
        <translation> is not in the code list.</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis převodky?</source>
        <comment>IDS_1</comment>
        <translation>Do you really want to cancel the entry of the transfer?</translation>
    </message>
    <message>
        <source>Doklad není vyplněn! Nelze zafixovat.</source>
        <comment>IDS_2</comment>
        <translation>The document is empty! Cannot fix it.</translation>
    </message>
    <message>
        <source>Chcete opravdu zafixovat?</source>
        <comment>IDS_3</comment>
        <translation>Do you really want to fix it?</translation>
    </message>
    <message>
        <source>Nulové množství! Nelze zafixovat.</source>
        <translation>Zero quantity! Cannot fix it.</translation>
    </message>
    <message>
        <source>Mínusové množství! Nelze zafixovat.</source>
        <translation>Negative quantity! Cannot fix it.</translation>
    </message>
    <message>
        <source>Neexistující skladové umístění! Nelze zafixovat.</source>
        <translation>Storage location does not exist! Cannot fix it.</translation>
    </message>
    <message>
        <source>Položka převodky : </source>
        <comment>IDS_5</comment>
        <translation>Transfer line : </translation>
    </message>
    <message>
        <source>Lokace</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>není na tomto skladu!</source>
        <comment>IDS_6</comment>
        <translation>is not in this store!</translation>
    </message>
    <message>
        <source>Položka převodky se po zafixování dostane do záporného stavu!</source>
        <comment>IDS_7</comment>
        <translation>The transfer item would go below zero after posting!</translation>
    </message>
    <message>
        <source>Chcete zafixovat s mínusovými stavy?</source>
        <comment>IDS_8</comment>
        <translation>Do you want to fix it with negative stock?</translation>
    </message>
    <message>
        <source>Opravte a zafixujte znovu.</source>
        <comment>IDS_9</comment>
        <translation>Correct it and fix it again.</translation>
    </message>
    <message>
        <source>Kód materiálu </source>
        <translation>Material code </translation>
    </message>
    <message>
        <source>duplicitní položka na převodce.</source>
        <translation>duplicate line on the transfer.</translation>
    </message>
    <message>
        <source>Prosím vyhledejte a opravte (sečtěte množství jen do jednoho řádku)</source>
        <translation>Please find and correct it (sum the quantity into one line only)</translation>
    </message>
    <message>
        <source>Chyba při fixaci! Zkuste znovu.</source>
        <comment>IDS_12</comment>
        <translation>Error while fixing! Try again.</translation>
    </message>
    <message>
        <source>Chcete vytisknout zafixovaný doklad?</source>
        <comment>IDS_10</comment>
        <translation>Do you want to print the fixed document?</translation>
    </message>
    <message>
        <source>Doklad %1 je zafixován; tisk se nezdařil: %2</source>
        <translation>Document %1 is fixed; printing failed: %2</translation>
    </message>
</context>
<context>
    <name>stock::TfrmPrijemka</name>
    <message>
        <source>Náklady nelze rozpočítat: opis fakturované ceny musí být větší než nula.</source>
        <translation>The costs cannot be split: the copied invoiced price must be greater than zero.</translation>
    </message>
    <message>
        <source>STORNO Příjemka</source>
        <comment>IDS_5</comment>
        <translation>CANCELLATION Receipt</translation>
    </message>
    <message>
        <source>Příjemka</source>
        <comment>IDS_6</comment>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Č.obj.</source>
        <translation>Order No.</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Dodavatel</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Vystaveno</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Měna</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Příjem na sklad</source>
        <translation>Receipt into the store</translation>
    </message>
    <message>
        <source>Příjemka</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Sklad:</source>
        <translation>Store:</translation>
    </message>
    <message>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <source>Účetní doklad</source>
        <translation>Accounting document</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Variab.symbol</source>
        <translation>Variable symbol</translation>
    </message>
    <message>
        <source>Opis fakt.ceny</source>
        <translation>Invoice price copy</translation>
    </message>
    <message>
        <source>Suma fakt.ceny</source>
        <translation>Sum of invoiced prices</translation>
    </message>
    <message>
        <source>Rozdíl</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Přepočet</source>
        <translation>Recount</translation>
    </message>
    <message>
        <source>Přepočet kurzem</source>
        <translation>Conversion by rate</translation>
    </message>
    <message>
        <source>Kurz / měna</source>
        <translation>Rate / currency</translation>
    </message>
    <message>
        <source>Celní náklady</source>
        <translation>Customs costs</translation>
    </message>
    <message>
        <source>Rozpočítat</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Ostatní náklady</source>
        <translation>Other costs</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>přiřadit položky dle objednávky</source>
        <translation>assign lines by the order</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Akt.pr.cena</source>
        <translation>Curr.avg.price</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>StavPřed</source>
        <translation>StockBefore</translation>
    </message>
    <message>
        <source>StavPo</source>
        <translation>StockAfter</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Dimenze1</source>
        <translation>Dimension1</translation>
    </message>
    <message>
        <source>Dimenze2</source>
        <translation>Dimension2</translation>
    </message>
    <message>
        <source>Nákl.střed.</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Dimenze4</source>
        <translation>Dimension4</translation>
    </message>
    <message>
        <source>Počet etiket</source>
        <translation>Number of labels</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Cena nákup</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>CenaCM/MJ</source>
        <translation>PriceFC/Unit</translation>
    </message>
    <message>
        <source>přiřadit položky příjmu</source>
        <translation>assign receipt lines</translation>
    </message>
    <message>
        <source>Fixovat</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Čtečka</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Načtení z čtečky</source>
        <translation>Load from the reader</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Skener</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Režim snímače čárových kódů</source>
        <translation>Barcode Scanner Mode</translation>
    </message>
    <message>
        <source>Etikety</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Nejprve vyplňte Druh pohybu!</source>
        <comment>IDS_0</comment>
        <translation>Fill in the movement kind first!</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis příjemky?</source>
        <comment>IDS_8</comment>
        <translation>Do you really want to cancel the entry of the receipt?</translation>
    </message>
    <message>
        <source>Doklad není vyplněn! Nelze zafixovat.</source>
        <comment>IDS_1</comment>
        <translation>The document is empty! Cannot fix it.</translation>
    </message>
    <message>
        <source>Nulové množství! Nelze zafixovat.</source>
        <comment>IDS_15</comment>
        <translation>Zero quantity! Cannot fix it.</translation>
    </message>
    <message>
        <source>Není vyplněno umístění! Nelze zafixovat.</source>
        <comment>IDS_16</comment>
        <translation>The location is not filled in! Cannot fix it.</translation>
    </message>
    <message>
        <source>Mínusové množství! Nelze zafixovat.</source>
        <comment>IDS_78</comment>
        <translation>Negative quantity! Cannot fix it.</translation>
    </message>
    <message>
        <source>Neexistující skladové umístění! Nelze zafixovat.</source>
        <comment>IDS_84</comment>
        <translation>Storage location does not exist! Cannot fix it.</translation>
    </message>
    <message>
        <source>Chcete opravdu zafixovat?</source>
        <comment>IDS_2</comment>
        <translation>Do you really want to fix it?</translation>
    </message>
    <message>
        <source> - nulová cena!</source>
        <comment>IDS_17</comment>
        <translation> - zero price!</translation>
    </message>
    <message>
        <source>Nulová cena! Nelze zafixovat?</source>
        <comment>IDS_18</comment>
        <translation>Zero price! Cannot fix it?</translation>
    </message>
    <message>
        <source>Nulová cena! Přesto zafixovat?</source>
        <comment>IDS_19</comment>
        <translation>Zero price! Fix it anyway?</translation>
    </message>
    <message>
        <source>Kód materiálu</source>
        <comment>IDS_91</comment>
        <translation>Material code</translation>
    </message>
    <message>
        <source>duplicitní položka na příjemce.</source>
        <comment>IDS_92</comment>
        <translation>duplicate line on the receipt.</translation>
    </message>
    <message>
        <source>Prosím vyhledejte a opravte (sečtěte množství jen do jednoho řádku)</source>
        <comment>IDS_93</comment>
        <translation>Please find and correct it (sum the quantity into one line only)</translation>
    </message>
    <message>
        <source>Nemáte vyplněnu cestu k souboru csv!</source>
        <comment>IDS_31</comment>
        <translation>The path to the csv file is not filled in!</translation>
    </message>
    <message>
        <source>Soubor </source>
        <comment>IDS_32</comment>
        <translation>File </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <comment>IDS_30</comment>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Soubor csv je otevřen.</source>
        <comment>IDS_34</comment>
        <translation>The csv file is open.</translation>
    </message>
    <message>
        <source>Import neproběhl v pořádku!</source>
        <comment>IDS_35</comment>
        <translation>The import did not complete correctly!</translation>
    </message>
    <message>
        <source>Kód materiálu : </source>
        <comment>IDS_36</comment>
        <translation>Material code : </translation>
    </message>
    <message>
        <source>Import z čtečky proběhl v pořádku.</source>
        <comment>IDS_38</comment>
        <translation>The import from the reader completed correctly.</translation>
    </message>
    <message>
        <source>Objednávka je již ukončena!</source>
        <comment>IDS_11</comment>
        <translation>The order is already finished!</translation>
    </message>
    <message>
        <source>Chcete přesto aktualizovat údaje na kartě materiálu?</source>
        <comment>IDS_21</comment>
        <translation>Do you still want to update the data on the material card?</translation>
    </message>
    <message>
        <source>Chyba při fixaci! Zkuste znovu.</source>
        <comment>IDS_7</comment>
        <translation>Error while fixing! Try again.</translation>
    </message>
    <message>
        <source>Chcete vytisknout zafixovaný doklad?</source>
        <comment>IDS_4</comment>
        <translation>Do you want to print the fixed document?</translation>
    </message>
    <message>
        <source>Doklad %1 je zafixován; tisk se nezdařil: %2</source>
        <translation>Document %1 is fixed; printing failed: %2</translation>
    </message>
    <message>
        <source>Nelze! Příjemka už je naplněná dle objednávky č.</source>
        <translation>Not possible! The receipt is already filled from order No.</translation>
    </message>
    <message>
        <source>Nemáte přiděleno právo do žádné řady objednávek!</source>
        <comment>IDS_9</comment>
        <translation>You have no right to any order series!</translation>
    </message>
    <message>
        <source>Rozdílní dodavatelé v příjemce a objednávce!</source>
        <comment>IDS_10</comment>
        <translation>Different suppliers on the receipt and the order!</translation>
    </message>
    <message>
        <source>Duplicitní položka : </source>
        <comment>IDS_24</comment>
        <translation>Duplicate line : </translation>
    </message>
    <message>
        <source>Přičteno množství : </source>
        <comment>IDS_25</comment>
        <translation>Quantity added : </translation>
    </message>
    <message>
        <source> - nulové množství pro zbývající příjem!</source>
        <translation> - zero quantity for the remaining receipt!</translation>
    </message>
    <message>
        <source>Akt.kurz </source>
        <comment>IDS_27</comment>
        <translation>Current rate </translation>
    </message>
    <message>
        <source> pro přepočet je </source>
        <comment>IDS_28</comment>
        <translation> for conversion is </translation>
    </message>
</context>
<context>
    <name>stock::TfrmSkladUIS</name>
    <message>
        <source>Od : </source>
        <translation>Since : </translation>
    </message>
    <message>
        <source>Pořizování skl.dokladu</source>
        <translation>Entering a stock document</translation>
    </message>
    <message>
        <source>čekejte prosím, zjišťuji každou 1s možnost pořizování ...</source>
        <translation>please wait, checking every second whether entry is possible ...</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Uvedený uživatel právě pořizuje skl.doklad !</source>
        <translation>The user listed is entering a stock document now!</translation>
    </message>
    <message>
        <source>Můžete začít pořizovat skl.doklad</source>
        <translation>You may start entering the stock document</translation>
    </message>
</context>
<context>
    <name>stock::TfrmSkupUmist</name>
    <message>
        <source>Číselník skupina - umístění</source>
        <translation>Code list group - location</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Název skupiny</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Vzorec</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Název umístění</source>
        <translation>Location name</translation>
    </message>
</context>
<context>
    <name>stock::TfrmStavNaSkladech</name>
    <message>
        <source>Stavy na místních skladech</source>
        <translation>Stock levels in local stores</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Možné přesuny mezi sklady s min.limity (Brennick)</source>
        <translation>Possible moves between stores with min. limits (Brennick)</translation>
    </message>
    <message>
        <source>Etikety</source>
        <translation>Labels</translation>
    </message>
</context>
<context>
    <name>stock::TfrmStavNaSkladechLokace</name>
    <message>
        <source>Stavy na místních skladech - lokace</source>
        <translation>Stock levels in local stores - locations</translation>
    </message>
</context>
<context>
    <name>stock::TfrmStornoPrijmu</name>
    <message>
        <source>Doklad nelze stornovat.</source>
        <translation>The document cannot be cancelled.</translation>
    </message>
    <message>
        <source>Neexistující skladové umístění! Nelze zafixovat.</source>
        <translation>Storage location does not exist! Cannot fix it.</translation>
    </message>
    <message>
        <source>Položka STORNO příjemky se po zafixování dostane do záporného stavu!</source>
        <translation>The cancelled receipt line will go into negative stock when fixed!</translation>
    </message>
    <message>
        <source>Chcete zafixovat s mínusovými stavy?</source>
        <translation>Do you want to fix with negative stock?</translation>
    </message>
    <message>
        <source>Opravte a zafixujte znovu.</source>
        <translation>Correct it and fix again.</translation>
    </message>
    <message>
        <source>Doklad není vyplněn! Nelze zafixovat.</source>
        <translation>The document is not filled in! It cannot be fixed.</translation>
    </message>
    <message>
        <source>Chcete opravdu zafixovat?</source>
        <translation>Do you really want to fix it?</translation>
    </message>
    <message>
        <source>Chyba při fixaci! Zkuste znovu.</source>
        <translation>Error while fixing! Try again.</translation>
    </message>
    <message>
        <source>Stornovaný doklad</source>
        <translation>Cancelled document</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Účetní doklad</source>
        <translation>Accounting document</translation>
    </message>
    <message>
        <source>Variab.symbol</source>
        <translation>Variable symbol</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>StavPřed</source>
        <translation>StockBefore</translation>
    </message>
    <message>
        <source>StavPo</source>
        <translation>StockAfter</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Dimenze1</source>
        <translation>Dimension1</translation>
    </message>
    <message>
        <source>Dimenze2</source>
        <translation>Dimension2</translation>
    </message>
    <message>
        <source>Nákl.střed.</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Dimenze4</source>
        <translation>Dimension4</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
</context>
<context>
    <name>stock::TfrmUzaverka</name>
    <message>
        <source>SkladSmStavUco</source>
        <translation>SkladSmStavUco</translation>
    </message>
    <message>
        <source>SkladStavUcoH/SkladStavUco</source>
        <translation>SkladStavUcoH/SkladStavUco</translation>
    </message>
    <message>
        <source>SkladStavUcoU</source>
        <translation>SkladStavUcoU</translation>
    </message>
    <message>
        <source>SklPrijPol</source>
        <translation>SklPrijPol</translation>
    </message>
    <message>
        <source>SklDokRPP</source>
        <translation>SklDokRPP</translation>
    </message>
    <message>
        <source>SkladStavUcoUmist</source>
        <translation>SkladStavUcoUmist</translation>
    </message>
    <message>
        <source>SkladStavUco FIFO</source>
        <translation>SkladStavUco FIFO</translation>
    </message>
    <message>
        <source>KSklad</source>
        <translation>KSklad</translation>
    </message>
    <message>
        <source>UcO</source>
        <translation>UcO</translation>
    </message>
    <message>
        <source>KodMat</source>
        <translation>KodMat</translation>
    </message>
    <message>
        <source>SklUcet</source>
        <translation>SklUcet</translation>
    </message>
    <message>
        <source>PocStav</source>
        <translation>PocStav</translation>
    </message>
    <message>
        <source>PocStavKc</source>
        <translation>PocStavKc</translation>
    </message>
    <message>
        <source>Prijem</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>PrijemKc</source>
        <translation>PrijemKc</translation>
    </message>
    <message>
        <source>StorVydMi</source>
        <translation>StorVydMi</translation>
    </message>
    <message>
        <source>StorVydMiKc</source>
        <translation>StorVydMiKc</translation>
    </message>
    <message>
        <source>PrumCena</source>
        <translation>PrumCena</translation>
    </message>
    <message>
        <source>Vydej</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>StorPriMi</source>
        <translation>StorPriMi</translation>
    </message>
    <message>
        <source>VydejKcFIFO</source>
        <translation>VydejKcFIFO</translation>
    </message>
    <message>
        <source>StorPriMiKcFIFO</source>
        <translation>StorPriMiKcFIFO</translation>
    </message>
    <message>
        <source>VydejKcCalc</source>
        <translation>VydejKcCalc</translation>
    </message>
    <message>
        <source>StorPriMiKcCalc</source>
        <translation>StorPriMiKcCalc</translation>
    </message>
    <message>
        <source>KonStavCalc</source>
        <translation>KonStavCalc</translation>
    </message>
    <message>
        <source>KonStavKcCalc</source>
        <translation>KonStavKcCalc</translation>
    </message>
    <message>
        <source>PocDoklR</source>
        <translation>PocDoklR</translation>
    </message>
    <message>
        <source>DatPoslVyd</source>
        <translation>DatPoslVyd</translation>
    </message>
    <message>
        <source>DatPoslPri</source>
        <translation>DatPoslPri</translation>
    </message>
    <message>
        <source>CisSklad</source>
        <translation>CisSklad</translation>
    </message>
    <message>
        <source>PrevodPrij</source>
        <translation>PrevodPrij</translation>
    </message>
    <message>
        <source>PrevodVyd</source>
        <translation>PrevodVyd</translation>
    </message>
    <message>
        <source>PrevodPrijKcFIFO</source>
        <translation>PrevodPrijKcFIFO</translation>
    </message>
    <message>
        <source>PrevodVydKcFIFO</source>
        <translation>PrevodVydKcFIFO</translation>
    </message>
    <message>
        <source>Evidence uzávěrkových souborů</source>
        <translation>Register of closing files</translation>
    </message>
    <message>
        <source> Měsíční průměrné ceny a sumy pohybů celého podniku</source>
        <translation> Monthly average prices and movement sums of the whole company</translation>
    </message>
    <message>
        <source>VydejKc</source>
        <translation>VydejKc</translation>
    </message>
    <message>
        <source>PrevodPrijKc</source>
        <translation>PrevodPrijKc</translation>
    </message>
    <message>
        <source>PrevodVydKc</source>
        <translation>PrevodVydKc</translation>
    </message>
    <message>
        <source>StorPriMiKc</source>
        <translation>StorPriMiKc</translation>
    </message>
    <message>
        <source>KonStavKc</source>
        <translation>KonStavKc</translation>
    </message>
    <message>
        <source>DatCasPredUZ</source>
        <translation>DatCasPredUZ</translation>
    </message>
    <message>
        <source>DatCasUcUZ</source>
        <translation>DatCasUcUZ</translation>
    </message>
    <message>
        <source> Hlavičky uzávěrek</source>
        <translation> Closing headers</translation>
    </message>
    <message>
        <source> Měsíční sumy pohybů na místních skladech</source>
        <translation> Monthly movement sums in the local stores</translation>
    </message>
    <message>
        <source> Měsíční sumy podle skladových účtů</source>
        <translation> Monthly sums by stock accounts</translation>
    </message>
    <message>
        <source>Uco</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>PrijPC</source>
        <translation>PrijPC</translation>
    </message>
    <message>
        <source>UcoVznik</source>
        <translation>UcoVznik</translation>
    </message>
    <message>
        <source>CDoklVznik</source>
        <translation>CDoklVznik</translation>
    </message>
    <message>
        <source>JeZprev</source>
        <translation>JeZprev</translation>
    </message>
    <message>
        <source>CenaMJ</source>
        <translation>CenaMJ</translation>
    </message>
    <message>
        <source>Prijato</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>PrijZprev</source>
        <translation>PrijZprev</translation>
    </message>
    <message>
        <source>Vydano</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Prevedeno</source>
        <translation>Transferred</translation>
    </message>
    <message>
        <source>CDokl</source>
        <translation>CDokl</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Zn</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Prevod</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>SklKam</source>
        <translation>SklKam</translation>
    </message>
    <message>
        <source>Umisteni</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>tJe</source>
        <translation>tJe</translation>
    </message>
    <message>
        <source>tPocStav</source>
        <translation>tPocStav</translation>
    </message>
    <message>
        <source>tPrijem</source>
        <translation>tPrijem</translation>
    </message>
    <message>
        <source>tVydej</source>
        <translation>tVydej</translation>
    </message>
    <message>
        <source>rPrijem</source>
        <translation>rPrijem</translation>
    </message>
    <message>
        <source>rVydej</source>
        <translation>rVydej</translation>
    </message>
    <message>
        <source>pZbyva</source>
        <translation>pZbyva</translation>
    </message>
    <message>
        <source>pZbyvaKc</source>
        <translation>pZbyvaKc</translation>
    </message>
    <message>
        <source>TolerMez</source>
        <translation>TolerMez</translation>
    </message>
</context>
<context>
    <name>stock::TfrmVyberArtGrp</name>
    <message>
        <source>Výběr skupiny materiálu</source>
        <translation>Choice of material group</translation>
    </message>
    <message>
        <source>Skupina materiálu</source>
        <translation>Material group</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skupina neexistuje!</source>
        <translation>The group does not exist!</translation>
    </message>
</context>
<context>
    <name>stock::TfrmVyberDrP</name>
    <message>
        <source>Výběr druhu pohybu</source>
        <translation>Movement kind choice</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>stock::TfrmVyberSklad</name>
    <message>
        <source>Výběr skladu</source>
        <translation>Choose a store</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Na tento sklad nemáte přidělené právo!</source>
        <translation>You have no right to this store!</translation>
    </message>
    <message>
        <source>všechny</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Lokace-1sklad</source>
        <translation>Locations-1 store</translation>
    </message>
    <message>
        <source>Lokace-všechny</source>
        <translation>Locations-all</translation>
    </message>
</context>
<context>
    <name>stock::TfrmVydejka</name>
    <message>
        <source>Výběr stroje</source>
        <comment>IDS_17</comment>
        <translation>Machine choice</translation>
    </message>
    <message>
        <source>STORNO Výdejka</source>
        <comment>IDS_11</comment>
        <translation>CANCELLATION Issue slip</translation>
    </message>
    <message>
        <source>Výdejka</source>
        <comment>IDS_12</comment>
        <translation>Issue slip</translation>
    </message>
    <message>
        <source>nefixováno</source>
        <translation>not fixed</translation>
    </message>
    <message>
        <source>Celkem: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Stav po</source>
        <translation>Stock after</translation>
    </message>
    <message>
        <source>Stav položek před fixací :</source>
        <translation>Stock of the items before fixing :</translation>
    </message>
    <message>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>stav před</source>
        <translation>stock before</translation>
    </message>
    <message>
        <source>stav po</source>
        <translation>stock after</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Výdej ze skladu</source>
        <translation>Issue from the store</translation>
    </message>
    <message>
        <source>Výdejka</source>
        <translation>Issue slip</translation>
    </message>
    <message>
        <source>Sklad:</source>
        <translation>Store:</translation>
    </message>
    <message>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Variab.symbol</source>
        <translation>Variable symbol</translation>
    </message>
    <message>
        <source>Suma ceny</source>
        <translation>Price total</translation>
    </message>
    <message>
        <source>Účetní doklad</source>
        <translation>Accounting document</translation>
    </message>
    <message>
        <source>Odběratel</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Hlášení:</source>
        <translation>Report:</translation>
    </message>
    <message>
        <source>Dimenze</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>StavPřed</source>
        <translation>StockBefore</translation>
    </message>
    <message>
        <source>StavPo</source>
        <translation>StockAfter</translation>
    </message>
    <message>
        <source>Skl.účet</source>
        <translation>Stock account</translation>
    </message>
    <message>
        <source>Protiúčet</source>
        <translation>Counter-account</translation>
    </message>
    <message>
        <source>Dimenze1</source>
        <translation>Dimension1</translation>
    </message>
    <message>
        <source>Dimenze2</source>
        <translation>Dimension2</translation>
    </message>
    <message>
        <source>Nákl.střed.</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <source>Dimenze4</source>
        <translation>Dimension4</translation>
    </message>
    <message>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <source>přiřadit položky výdeje</source>
        <translation>assign issue items</translation>
    </message>
    <message>
        <source>Fixovat</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Zrušit zápis</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Skener</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Režim snímače čárových kódů</source>
        <translation>Barcode Scanner Mode</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Nejprve vyplňte Druh pohybu!</source>
        <comment>IDS_0</comment>
        <translation>Fill in the movement kind first!</translation>
    </message>
    <message>
        <source>Chcete opravdu zafixovat?</source>
        <comment>IDS_3</comment>
        <translation>Do you really want to fix it?</translation>
    </message>
    <message>
        <source>Doklad není vyplněn! Nelze zafixovat.</source>
        <comment>IDS_2</comment>
        <translation>The document is empty! Cannot fix it.</translation>
    </message>
    <message>
        <source>Nulové množství! Nelze zafixovat.</source>
        <comment>IDS_15</comment>
        <translation>Zero quantity! Cannot fix it.</translation>
    </message>
    <message>
        <source>Kód materiálu </source>
        <translation>Material code </translation>
    </message>
    <message>
        <source>duplicitní položka.</source>
        <translation>duplicate item.</translation>
    </message>
    <message>
        <source>Prosím vyhledejte a opravte (sečtěte množství jen do jednoho řádku)</source>
        <translation>Please find and correct it (sum the quantity into one line only)</translation>
    </message>
    <message>
        <source>Mínusové množství! Nelze zafixovat.</source>
        <translation>Negative quantity! Cannot fix it.</translation>
    </message>
    <message>
        <source>Neexistující skladové umístění! Nelze zafixovat.</source>
        <translation>Storage location does not exist! Cannot fix it.</translation>
    </message>
    <message>
        <source>Položka výdejky : </source>
        <comment>IDS_5</comment>
        <translation>Issue item : </translation>
    </message>
    <message>
        <source>Lokace</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>není na tomto skladu!</source>
        <comment>IDS_6</comment>
        <translation>is not in this store!</translation>
    </message>
    <message>
        <source>Položka výdejky se po zafixování dostane do záporného stavu!</source>
        <comment>IDS_7</comment>
        <translation>The issue item will go into negative stock when fixed!</translation>
    </message>
    <message>
        <source>Chcete zafixovat s mínusovými stavy?</source>
        <comment>IDS_8</comment>
        <translation>Do you want to fix it with negative stock?</translation>
    </message>
    <message>
        <source>Opravte a zafixujte znovu.</source>
        <comment>IDS_9</comment>
        <translation>Correct it and fix it again.</translation>
    </message>
    <message>
        <source>Chcete opravdu zrušit zápis výdejky?</source>
        <comment>IDS_14</comment>
        <translation>Do you really want to cancel the issue entry?</translation>
    </message>
    <message>
        <source>Chyba při fixaci! Zkuste znovu.</source>
        <comment>IDS_13</comment>
        <translation>Error while fixing! Try again.</translation>
    </message>
    <message>
        <source>Doklad %1 je zafixován; %2 se nezdařil: %3</source>
        <translation>Document %1 is fixed; %2 failed: %3</translation>
    </message>
    <message>
        <source>Chcete vytisknout zafixovaný doklad?</source>
        <comment>IDS_10</comment>
        <translation>Do you want to print the fixed document?</translation>
    </message>
    <message>
        <source>tisk</source>
        <translation>the print</translation>
    </message>
    <message>
        <source>mail</source>
        <translation>the mail</translation>
    </message>
    <message>
        <source>Mail není zadán!</source>
        <comment>IDS_16</comment>
        <translation>No mail address given!</translation>
    </message>
    <message>
        <source>Podlimitní množství výdejka č.</source>
        <comment>IDS_18</comment>
        <translation>Below-minimum quantity issue no.</translation>
    </message>
    <message>
        <source>Mail úspěšně odeslán na tyto adresy:</source>
        <comment>IDS_26</comment>
        <translation>Mail sent successfully to these addresses:</translation>
    </message>
    <message>
        <source>Čtečka</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Načtení z čtečky</source>
        <translation>Load from the reader</translation>
    </message>
    <message>
        <source>Nemáte vyplněnu cestu k souboru csv!</source>
        <comment>IDS_20</comment>
        <translation>The path to the csv file is not filled in!</translation>
    </message>
    <message>
        <source>Soubor </source>
        <comment>IDS_21</comment>
        <translation>File </translation>
    </message>
    <message>
        <source> nenalezen!</source>
        <comment>IDS_22</comment>
        <translation> not found!</translation>
    </message>
    <message>
        <source>Soubor csv je otevřen.</source>
        <comment>IDS_23</comment>
        <translation>The csv file is open.</translation>
    </message>
    <message>
        <source>Import neproběhl v pořádku!</source>
        <comment>IDS_24</comment>
        <translation>The import did not complete correctly!</translation>
    </message>
    <message>
        <source>Kód materiálu : </source>
        <comment>IDS_25</comment>
        <translation>Material code : </translation>
    </message>
    <message>
        <source>Import z čtečky proběhl v pořádku.</source>
        <comment>IDS_29</comment>
        <translation>The import from the reader completed correctly.</translation>
    </message>
    <message>
        <source>Chcete vymazat soubor </source>
        <comment>IDS_31</comment>
        <translation>Do you want to delete the file </translation>
    </message>
    <message>
        <source>Soubor se nepodařilo smazat! Smažte ručně</source>
        <comment>IDS_30</comment>
        <translation>The file could not be deleted! Delete it by hand</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Hledaný text nebyl nalezen.</source>
        <translation>The text was not found.</translation>
    </message>
    <message>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Stav Kč</source>
        <translation>Stock CZK</translation>
    </message>
    <message>
        <source>Jiný kód</source>
        <translation>Other code</translation>
    </message>
    <message>
        <source>Stav materiálu na skladu</source>
        <translation>Material stock in the store</translation>
    </message>
    <message>
        <source>Možné přesuny mezi sklady s min.limity (Brennick)</source>
        <translation>Possible moves between stores with min. limits (Brennick)</translation>
    </message>
    <message>
        <source>Min.limit</source>
        <translation>Min. limit</translation>
    </message>
    <message>
        <source>Chybí</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Ze skladu</source>
        <translation>From store</translation>
    </message>
    <message>
        <source>Přebývá</source>
        <translation>Surplus</translation>
    </message>
    <message>
        <source>Etikety</source>
        <translation>Labels</translation>
    </message>
</context>
<context>
    <name>stock::TfrmVzorecCisMat</name>
    <message>
        <source>text 1: zahrnout do vzorce?</source>
        <translation>text 1: include in the formula?</translation>
    </message>
    <message>
        <source>text 1</source>
        <translation>Text 1</translation>
    </message>
    <message>
        <source>text 1: pořadí ve vzorci</source>
        <translation>text 1: position in the formula</translation>
    </message>
    <message>
        <source>oddělovač</source>
        <translation>separator</translation>
    </message>
    <message>
        <source>text 2: zahrnout do vzorce?</source>
        <translation>text 2: include in the formula?</translation>
    </message>
    <message>
        <source>text 2</source>
        <translation>Text 2</translation>
    </message>
    <message>
        <source>+ YYMM</source>
        <translation>+ YYMM</translation>
    </message>
    <message>
        <source>text 2: pořadí ve vzorci</source>
        <translation>text 2: position in the formula</translation>
    </message>
    <message>
        <source>oddělovač 2</source>
        <translation>separator 2</translation>
    </message>
    <message>
        <source>číslo: zahrnout do vzorce?</source>
        <translation>number: include in the formula?</translation>
    </message>
    <message>
        <source>číslovat od</source>
        <translation>number from</translation>
    </message>
    <message>
        <source>celkem míst</source>
        <translation>digits in total</translation>
    </message>
    <message>
        <source>číslo: pořadí ve vzorci</source>
        <translation>number: position in the formula</translation>
    </message>
    <message>
        <source>Vzorec pro číslování kódu materiálu</source>
        <translation>Material code numbering formula</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>stock::TfrmZadankySklad</name>
    <message>
        <source>Potvrzování výdeje na žádankách</source>
        <translation>Confirming issues on requisitions</translation>
    </message>
    <message>
        <source>Naplnit výdej dle požadavků</source>
        <translation>Fill the issue by the requests</translation>
    </message>
    <message>
        <source>FIXACE</source>
        <translation>FIX</translation>
    </message>
    <message>
        <source>ODFIXACE</source>
        <translation>UNFIX</translation>
    </message>
    <message>
        <source>Žádanka je fixovaná. Nelze!</source>
        <translation>The requisition is fixed. Not possible!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chcete opravdu zafixovat?</source>
        <translation>Do you really want to fix it?</translation>
    </message>
    <message>
        <source>Zadejte</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Datum výdeje</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Datum musí být zadán!</source>
        <translation>The date must be entered!</translation>
    </message>
    <message>
        <source>Neplatný formát datumu!</source>
        <translation>Invalid date format!</translation>
    </message>
    <message>
        <source>Zafixováno.</source>
        <translation>Fixed.</translation>
    </message>
    <message>
        <source>Chcete opravdu odfixovat?</source>
        <translation>Do you really want to unfix it?</translation>
    </message>
    <message>
        <source>Odfixováno.</source>
        <translation>Unfixed.</translation>
    </message>
    <message>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
</context>
<context>
    <name>stock::catalogue::GroupFormulaSave</name>
    <message>
        <source>Dojde ke změně nastavení dalšího interního čísla.</source>
        <translation>The next internal number will change.</translation>
    </message>
    <message>
        <source>z   : </source>
        <translation>from : </translation>
    </message>
    <message>
        <source>na : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Opravdu zapsat tento vzorec číslování?</source>
        <translation>Really store this numbering formula?</translation>
    </message>
</context>
<context>
    <name>stock::catalogue::MaterialCodeFormula</name>
    <message>
        <source>Stejná pořadí. Nelze uložit!</source>
        <translation>Equal positions. Cannot save!</translation>
    </message>
    <message>
        <source>Vzorec je na více jak 40 míst!</source>
        <translation>The formula has more than 40 characters!</translation>
    </message>
    <message>
        <source>Upravte tak, aby ve vzorci bylo max 40 znaků.</source>
        <translation>Change it so that the formula has at most 40 characters.</translation>
    </message>
</context>
<context>
    <name>stock::catalogue::StoreDeletion</name>
    <message>
        <source>Nelze!</source>
        <translation>Not allowed!</translation>
    </message>
    <message>
        <source>Opravdu smazat sklad s nulovými stavy ze systému a vymazat i nulové stavy u všech náhradních dílů, které v tomto skladu byly?</source>
        <translation>Really delete the store with zero stock from the system, and also delete the zero stock of all spare parts that were in this store?</translation>
    </message>
    <message>
        <source>Smazat záznam?</source>
        <translation>Delete record?</translation>
    </message>
</context>
<context>
    <name>stock::closing::TfrmUzaverka</name>
    <message>
        <source>U storna dokladu č.%1 položka &quot;%2&quot; chybí vrstva FIFO (PrijPC=%3).</source>
        <translation>In the cancellation of document no.%1 the item &quot;%2&quot; lacks a FIFO layer (PrijPC=%3).</translation>
    </message>
    <message>
        <source>U storna příjemky č.%1 položka &quot;%2&quot; nebyla pokryta vrstvami FIFO. Množství: %3</source>
        <translation>In the cancellation of receipt no.%1 the item &quot;%2&quot; was not covered by FIFO layers. Quantity: %3</translation>
    </message>
    <message>
        <source>U převodky č.%1 položka &quot;%2&quot; nebyla pokryta vrstvami FIFO. Množství: %3</source>
        <translation>In transfer no.%1 the item &quot;%2&quot; was not covered by FIFO layers. Quantity: %3</translation>
    </message>
    <message>
        <source>Kontrola konzistence účetní uzávěrky zjistila rozdíly!</source>
        <translation>The consistency check of the accounting closing found differences!</translation>
    </message>
</context>
<context>
    <name>ui::filters::FieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text (Unicode)</source>
        <translation>Unicode text</translation>
    </message>
    <message>
        <source>Ano/Ne</source>
        <translation>Yes/No</translation>
    </message>
    <message>
        <source>Celé číslo</source>
        <translation>Whole number</translation>
    </message>
    <message>
        <source>Pořadové číslo</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Částka</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum a čas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Dlouhý text</source>
        <translation>Long text</translation>
    </message>
    <message>
        <source>Binární data</source>
        <translation>Binary data</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>ui::forms::CodeListDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ui::forms::DatasetGrid</name>
    <message>
        <source>Export do Excelu</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Sešit Excelu (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Export do souboru %1 se nezdařil: %2</source>
        <translation>Export to the file %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>ui::forms::DatasetNavigator</name>
    <message>
        <source>První záznam</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Předchozí záznam</source>
        <translation>Prior record</translation>
    </message>
    <message>
        <source>Další záznam</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Poslední záznam</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Vložit záznam</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Smazat záznam</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Opravit záznam</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <source>Uložit změny</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Zrušit změny</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <source>Obnovit data</source>
        <translation>Refresh data</translation>
    </message>
</context>
<context>
    <name>ui::forms::DocumentsTab</name>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Popis souboru</source>
        <translation>File description</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <source>Vloží se odkaz na web z clipboardu</source>
        <translation>Inserts a web link from the clipboard</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>ui::forms::FilterButtons</name>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Uložené</source>
        <translation>Stored</translation>
    </message>
    <message>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
</context>
<context>
    <name>ui::forms::FindTextDialog</name>
    <message>
        <source>Rozlišovat velká a malá písmena</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Najít další</source>
        <translation>Find next</translation>
    </message>
</context>
<context>
    <name>ui::forms::FormulaPieces</name>
    <message>
        <source>zahrnout do vzorce?</source>
        <translation>include in the formula?</translation>
    </message>
    <message>
        <source>pořadí ve vzorci</source>
        <translation>position in the formula</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>date</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>number</translation>
    </message>
    <message>
        <source>proměnné</source>
        <translation>variables</translation>
    </message>
    <message>
        <source>číslovat od</source>
        <translation>number from</translation>
    </message>
    <message>
        <source>oddělovač</source>
        <translation>separator</translation>
    </message>
</context>
<context>
    <name>ui::forms::GridFindDialog</name>
    <message>
        <source>Rozlišovat velikost písmen</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Jakákoli část pole</source>
        <translation>Any part of field</translation>
    </message>
    <message>
        <source>Začátek pole</source>
        <translation>Start of field</translation>
    </message>
    <message>
        <source>Celé pole</source>
        <translation>Whole field</translation>
    </message>
    <message>
        <source>Hledat:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Pole:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Shoda:</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>Od prvního záznamu</source>
        <translation>From the first record</translation>
    </message>
    <message>
        <source>Od aktuálního záznamu</source>
        <translation>From the current record</translation>
    </message>
    <message>
        <source>Od aktuálního záznamu zpět</source>
        <translation>From the current record backwards</translation>
    </message>
    <message>
        <source>Od posledního záznamu zpět</source>
        <translation>From the last record backwards</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Hledaný text &quot;%1&quot; nebyl nalezen.</source>
        <translation>The text &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>ui::forms::GridPopupMenu</name>
    <message>
        <source>Přidat záznam</source>
        <translation>Add record</translation>
    </message>
    <message>
        <source>Vložit záznam</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Opravit záznam</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <source>Smazat záznam</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Tisk ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <source>Exportovat ...</source>
        <translation>Export ...</translation>
    </message>
    <message>
        <source>Filtr ...</source>
        <translation>Filter ...</translation>
    </message>
    <message>
        <source>Hledat ...</source>
        <translation>Search ...</translation>
    </message>
    <message>
        <source>Uložit změny</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Zrušit změny</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Označit/odznačit záznamy</source>
        <translation>Select/Unselect records</translation>
    </message>
    <message>
        <source>Označit záznam</source>
        <translation>Select record</translation>
    </message>
    <message>
        <source>Označit všechny záznamy</source>
        <translation>Select All records</translation>
    </message>
    <message>
        <source>Odznačit záznam</source>
        <translation>UnSelect record</translation>
    </message>
    <message>
        <source>Odznačit všechny záznamy</source>
        <translation>UnSelect All records</translation>
    </message>
    <message>
        <source>Uložit rozložení sloupců</source>
        <translation>Save column layout</translation>
    </message>
    <message>
        <source>Obnovit rozložení sloupců</source>
        <translation>Restore column layout</translation>
    </message>
    <message>
        <source>Nastavení...</source>
        <translation>Setup...</translation>
    </message>
    <message>
        <source>Editor mřížky</source>
        <translation>Grid editor</translation>
    </message>
</context>
<context>
    <name>ui::forms::InPlaceEditDialog</name>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ui::forms::RegisterWindow</name>
    <message>
        <source>Editor formuláře</source>
        <translation>Form Editor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>ui::forms::StoredColourCombo</name>
    <message>
        <source>Další barva</source>
        <translation>Other colour</translation>
    </message>
</context>
<context>
    <name>ui::forms::TColEditForm</name>
    <message>
        <source>Editor mřížky</source>
        <translation>Grid editor</translation>
    </message>
    <message>
        <source>Pevné sloupce</source>
        <translation>Fixed columns</translation>
    </message>
    <message>
        <source>Indikátor řádku</source>
        <translation>Row indicator</translation>
    </message>
    <message>
        <source>Vodorovné čáry</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>Svislé čáry</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <source>Výběr celých řádků</source>
        <translation>Whole-row selection</translation>
    </message>
    <message>
        <source>Výběr více řádků</source>
        <translation>Multi-row selection</translation>
    </message>
    <message>
        <source>Pevné sloupce v barvě záhlaví</source>
        <translation>Fixed columns in the title colour</translation>
    </message>
    <message>
        <source>Jen pro čtení</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Titulek</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Šířka</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Viditelný</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Zarovnání</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Nahoru</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Dolů</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Výchozí</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Na střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Výchozí rozvržení se projeví při příštím otevření formuláře.</source>
        <translation>The default layout takes effect when the form is opened again.</translation>
    </message>
</context>
<context>
    <name>ui::forms::TFilterDlg</name>
    <message>
        <source>=</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <source>&lt;&gt;</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Nebylo zadáno jméno tabulky</source>
        <translation>No table name was given</translation>
    </message>
    <message>
        <source>Filtr nelze použít:</source>
        <translation>The filter cannot be used:</translation>
    </message>
    <message>
        <source>Chcete opravdu uložit tento filtr?</source>
        <translation>Do you really want to save this filter?</translation>
    </message>
    <message>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Uživatelská</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Pro pokročilé</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Uložit filtr</source>
        <translation>Save filter</translation>
    </message>
    <message>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <source>Zapnout filtr</source>
        <translation>Apply filter</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Výběrová podmínka</source>
        <translation>Selection condition</translation>
    </message>
    <message>
        <source>&amp;Nerozlišovat velká a malá písmena</source>
        <translation>&amp;Ignore letter case</translation>
    </message>
    <message>
        <source>&amp;Pouze celá slova</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Definice podmínky</source>
        <translation>Condition definition</translation>
    </message>
    <message>
        <source>a  (AND)</source>
        <translation>and  (AND)</translation>
    </message>
    <message>
        <source>nebo (OR)</source>
        <translation>or (OR)</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Položka tabulky</source>
        <translation>Table field</translation>
    </message>
    <message>
        <source>Podmínka</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&amp;SQL filter</source>
        <translation>&amp;SQL filter</translation>
    </message>
    <message>
        <source>Dostupné položky tabulky</source>
        <translation>Available table fields</translation>
    </message>
    <message>
        <source>PLÁN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>STROJE</source>
        <translation>MACHINES</translation>
    </message>
    <message>
        <source>DRUHY ÚDRŽBY</source>
        <translation>MAINTENANCE KINDS</translation>
    </message>
</context>
<context>
    <name>ui::forms::TSMDBGrid</name>
    <message>
        <source>&lt;Žádná data k zobrazení&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <source>Smazat záznam?</source>
        <translation>Delete a record?</translation>
    </message>
    <message>
        <source>Opravdu chcete smazat označené záznamy?</source>
        <translation>Do you really want to delete a selected records?</translation>
    </message>
    <message>
        <source>záznam %1 z %2</source>
        <translation>rec. %1 of %2</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmAbout</name>
    <message>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <source>web</source>
        <translation>web</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmBlobEditor</name>
    <message>
        <source>Načíst</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Obrázky (*.png *.bmp *.jpg *.jpeg *.gif)</source>
        <translation>Pictures (*.png *.bmp *.jpg *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmFormCaption</name>
    <message>
        <source>Editor formuláře</source>
        <translation>Form Editor</translation>
    </message>
    <message>
        <source>Vybírat prvek na formuláři automaticky</source>
        <translation>Auto select component on form</translation>
    </message>
    <message>
        <source>nastavte míru průhlednosti</source>
        <translation>set the degree of translucency</translation>
    </message>
    <message>
        <source>Popisky</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Editační pole</source>
        <translation>Edits</translation>
    </message>
    <message>
        <source>Tlačítka</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Záložky</source>
        <translation>TabSheets</translation>
    </message>
    <message>
        <source>Strom objektů</source>
        <translation>ObjectTree</translation>
    </message>
    <message>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Výchozí</source>
        <translation>By default</translation>
    </message>
    <message>
        <source>Uložit a načíst</source>
        <translation>Save &amp;&amp; Load</translation>
    </message>
    <message>
        <source>Písmo všech popisků</source>
        <translation>Set All Font (Labels)</translation>
    </message>
    <message>
        <source>Písmo všech editačních polí</source>
        <translation>Set All Font (Edits)</translation>
    </message>
    <message>
        <source>Písmo všech tlačítek</source>
        <translation>Set All Font (Buttons)</translation>
    </message>
    <message>
        <source>Nastavit pro tento formulář výchozí položky?</source>
        <translation>Set default items for this form?</translation>
    </message>
    <message>
        <source>Změna se projeví po novém spuštění programu Velmaris!</source>
        <translation>Please restart Velmaris for the change to take effect!</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmGridEditor</name>
    <message>
        <source>Kopírování nastavení mřížek</source>
        <translation>Grid editor copy</translation>
    </message>
    <message>
        <source>Adresář</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Unselect all</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Žádný vybraný uživatel!</source>
        <translation>No selected user!</translation>
    </message>
    <message>
        <source>Žádný .grd soubor v adresáři!</source>
        <translation>No .grd file in directory!</translation>
    </message>
    <message>
        <source>Zkopírovat všechny .grd soubory (</source>
        <translation>Copy all .grd files (</translation>
    </message>
    <message>
        <source>) uživatele [</source>
        <translation>) of user [</translation>
    </message>
    <message>
        <source>) vybraných uživatelů?</source>
        <translation>) selected users?</translation>
    </message>
    <message>
        <source>Smazat existující .grd soubory před zkopírováním?</source>
        <translation>Delete all existing .grd files before copy?</translation>
    </message>
    <message>
        <source>Uživatel [%1] nemá platný název složky, jeho rozvržení se nekopírují.</source>
        <translation>User [%1] has no valid folder name; his layouts are not copied.</translation>
    </message>
    <message>
        <source>Nelze vytvořit adresář %1.</source>
        <translation>Cannot create directory %1.</translation>
    </message>
    <message>
        <source>Nelze přepsat soubor %1.</source>
        <translation>Cannot overwrite file %1.</translation>
    </message>
    <message>
        <source>Nelze zkopírovat soubor %1.</source>
        <translation>Cannot copy file %1.</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmUISfiltr</name>
    <message>
        <source>Předdefinované uložené filtry</source>
        <translation>Predefined stored filters</translation>
    </message>
    <message>
        <source>Hledaný text &quot;%1&quot; nebyl nalezen.</source>
        <translation>The text &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Empty Filter!</source>
        <translation>Empty Filter!</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Název filtru</source>
        <translation>Filter name</translation>
    </message>
    <message>
        <source>Vstupní?</source>
        <translation>Input?</translation>
    </message>
    <message>
        <source>Osobní pořadí</source>
        <translation>Personal order</translation>
    </message>
    <message>
        <source>&amp;Nerozlišovat velká a malá písmena</source>
        <translation>&amp;Ignore letter case</translation>
    </message>
    <message>
        <source>&amp;Pouze celá slova</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <source>SQL filter</source>
        <translation>SQL filter</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
    <message>
        <source>První</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Předchozí</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Poslední</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editovat</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrušit změny</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Podmínka</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmZmenaRozliseni</name>
    <message>
        <source>Nové rozlišení</source>
        <translation>New resolution</translation>
    </message>
</context>
<context>
    <name>ui::forms::TickMarks</name>
    <message>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznačit vše</source>
        <translation>Deselect all</translation>
    </message>
</context>
<context>
    <name>ui::kit::NavigatorActions</name>
    <message>
        <source>Smazat záznam?</source>
        <translation>Delete record?</translation>
    </message>
</context>
<context>
    <name>ui::kit::PictogramImport</name>
    <message>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor %1 není čitelný obrázek.</source>
        <translation>The file %1 is not a readable picture.</translation>
    </message>
</context>
<context>
    <name>ui::kit::RecordDocuments</name>
    <message>
        <source>Chcete opravdu přidat odkaz na tento soubor z lokálního disku?</source>
        <translation>Do you really want to add a link to this file on a local disk?</translation>
    </message>
    <message>
        <source>(Při práci v síti nebudou moci ostatní uživatelé tento soubor otevřít!)</source>
        <translation>(Other users on the network will not be able to open this file!)</translation>
    </message>
    <message>
        <source>Chcete zkpopírovat soubor(y) do síťového úložiště?</source>
        <translation>Do you want to copy the file(s) to the network storage?</translation>
    </message>
    <message>
        <source>Cesta :</source>
        <translation>Path :</translation>
    </message>
    <message>
        <source>Chcete vložit odkaz na web uložený v clipboardu?</source>
        <translation>Do you want to insert the web link from the clipboard?</translation>
    </message>
    <message>
        <source>Clipboard neobsahuje text!</source>
        <translation>The clipboard holds no text!</translation>
    </message>
    <message>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <source>Chcete opravdu vymazat odkaz na tento soubor?</source>
        <translation>Do you really want to delete the link to this file?</translation>
    </message>
    <message>
        <source>(Smaže se pouze spojení, ne soubor fyzicky.)</source>
        <translation>(Only the link is deleted, not the file itself.)</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
</context>
<context>
    <name>ui::kit::RegisterBehaviour</name>
    <message>
        <source>Ve formuláři jsou nepotvrzené změny v datech.</source>
        <translation>The form holds unconfirmed changes of data.</translation>
    </message>
    <message>
        <source> Chcete je uložit ?</source>
        <translation> Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>ui::kit::RegisterFind</name>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Hledaný text &quot;%1&quot; nebyl nalezen.</source>
        <translation>The text &quot;%1&quot; was not found.</translation>
    </message>
</context>
</TS>
