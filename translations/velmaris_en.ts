<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Anchors</name>
    <message>
        <location filename="../src/ui/overrides/Anchors.cpp" line="29"/>
        <source>Neplatná hodnota ukotvení: %1</source>
        <translation>Invalid anchors value: %1</translation>
    </message>
</context>
<context>
    <name>BelowMinimumMail</name>
    <message>
        <location filename="../src/handheld/stock/BelowMinimumMail.cpp" line="21"/>
        <source>Mail není zadán!</source>
        <translation>Mail is not set!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/BelowMinimumMail.cpp" line="28"/>
        <source>Mail na podlimitní množství zapsán do souboru Mail.</source>
        <translation>Mail about below-minimum quantity written to the Mail table.</translation>
    </message>
</context>
<context>
    <name>DirectionalFind</name>
    <message>
        <location filename="../src/handheld/shell/DirectionalFind.cpp" line="11"/>
        <source>od první věty</source>
        <translation>from the first record</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/DirectionalFind.cpp" line="11"/>
        <source>od aktuální věty vpřed</source>
        <translation>from the current record forwards</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/DirectionalFind.cpp" line="11"/>
        <source>od aktuální věty vzad</source>
        <translation>from the current record backwards</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/DirectionalFind.cpp" line="12"/>
        <source>od poslední věty</source>
        <translation>from the last record</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/DirectionalFind.cpp" line="44"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <location filename="../src/core/filter/BackendLimits.cpp" line="75"/>
        <location filename="../src/core/filter/Checker.cpp" line="123"/>
        <source>&quot;%1&quot; nelze porovnat s &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; cannot be compared with &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Checker.cpp" line="83"/>
        <source>Za &quot;%1&quot; chybí porovnání.</source>
        <translation>A comparison is missing after &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Checker.cpp" line="159"/>
        <source>Neznámá položka &quot;%1&quot;.</source>
        <translation>Unknown field &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Checker.cpp" line="172"/>
        <location filename="../src/core/filter/FilterBarConditions.cpp" line="168"/>
        <source>&quot;%1&quot; není datum.</source>
        <translation>&quot;%1&quot; is not a date.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Checker.cpp" line="186"/>
        <source>&quot;%1&quot; není text.</source>
        <translation>&quot;%1&quot; is not text.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/BackendLimits.cpp" line="56"/>
        <location filename="../src/core/filter/FilterBarConditions.cpp" line="66"/>
        <location filename="../src/core/filter/LiteralReader.cpp" line="60"/>
        <source>Neplatná hodnota &quot;%1&quot; pro &quot;%2&quot;.</source>
        <translation>Invalid value &quot;%1&quot; for &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/FilterBarConditions.cpp" line="187"/>
        <source>Operátor musí stát na začátku podmínky &quot;%1&quot;.</source>
        <translation>The operator must stand at the start of condition &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/FilterError.cpp" line="17"/>
        <source>Vzor s * nebo % nelze použít pro &quot;%1&quot;.</source>
        <translation>A pattern with * or % cannot be used for &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/FilterError.cpp" line="27"/>
        <source>(znak %1)</source>
        <translation>(character %1)</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Lexer.cpp" line="76"/>
        <source>Neukončený text v apostrofech.</source>
        <translation>Unterminated text in single quotes.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Lexer.cpp" line="81"/>
        <source>Neukončený název v uvozovkách.</source>
        <translation>Unterminated name in double quotes.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Lexer.cpp" line="86"/>
        <source>Chybí &quot;]&quot; za názvem položky.</source>
        <translation>Missing &quot;]&quot; after the field name.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Lexer.cpp" line="106"/>
        <location filename="../src/core/filter/Lexer.cpp" line="109"/>
        <source>Neznámý znak &quot;%1&quot;.</source>
        <translation>Unknown character &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Parser.cpp" line="51"/>
        <source>Filtr je vnořen příliš hluboko.</source>
        <translation>The filter is nested too deeply.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Parser.cpp" line="70"/>
        <source>Přebytečná uzavírací závorka.</source>
        <translation>Extra closing bracket.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Parser.cpp" line="117"/>
        <location filename="../src/core/filter/Parser.cpp" line="282"/>
        <source>Chybí uzavírací závorka.</source>
        <translation>Missing closing bracket.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Parser.cpp" line="224"/>
        <source>Neznámá funkce &quot;%1&quot;.</source>
        <translation>Unknown function &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Parser.cpp" line="270"/>
        <source>Filtr předčasně končí.</source>
        <translation>The filter ends too early.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/Parser.cpp" line="274"/>
        <source>Nečekané &quot;%1&quot;.</source>
        <translation>Unexpected &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/TodayMacros.cpp" line="46"/>
        <source>&quot;%1&quot; není celé číslo.</source>
        <translation>&quot;%1&quot; is not a whole number.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/BackendLimits.cpp" line="36"/>
        <source>Text filtru obsahuje znak NUL.</source>
        <translation>The filter text contains a NUL character.</translation>
    </message>
    <message>
        <location filename="../src/core/filter/BackendLimits.cpp" line="67"/>
        <source>Porovnání neobsahuje žádnou položku.</source>
        <translation>The comparison contains no field.</translation>
    </message>
</context>
<context>
    <name>FirstAdministrator</name>
    <message>
        <location filename="../src/core/login/FirstAdministrator.cpp" line="35"/>
        <source>Databáze již má uživatele.</source>
        <translation>The database already has users.</translation>
    </message>
    <message>
        <location filename="../src/core/login/FirstAdministrator.cpp" line="38"/>
        <source>Přihlašovací jméno musí mít 1 až 15 znaků bez &quot;@&quot; a &quot;/&quot;.</source>
        <translation>The login name must have 1 to 15 characters without &quot;@&quot; and &quot;/&quot;.</translation>
    </message>
    <message>
        <location filename="../src/core/login/FirstAdministrator.cpp" line="40"/>
        <source>Celé jméno smí mít nejvýše 30 znaků.</source>
        <translation>The full name may have at most 30 characters.</translation>
    </message>
    <message>
        <location filename="../src/core/login/FirstAdministrator.cpp" line="42"/>
        <source>Nesouhlasí povrzení hesla !</source>
        <translation>The password confirmation does not match!</translation>
    </message>
</context>
<context>
    <name>HandheldLogin</name>
    <message>
        <location filename="../src/handheld/shell/HandheldLogin.cpp" line="44"/>
        <source>Verze Velmarisu není aktuální (%1) !!! </source>
        <translation>The Velmaris version is out of date (%1) !!! </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldLogin.cpp" line="46"/>
        <source>Některé funkce ve Pocketa nebudou správně fungovat!</source>
        <translation>Some features in Pocketa will not work properly!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldLogin.cpp" line="47"/>
        <source>Požádejte správce o aktualizaci verze Velmarisu.</source>
        <translation>Ask your administrator to update your version of Velmaris.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldLogin.cpp" line="76"/>
        <source>ZABLOKOVANÝ UŽIVATEL!!!</source>
        <translation>BLOCKED USER!!!</translation>
    </message>
</context>
<context>
    <name>HandheldTexts</name>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="18"/>
        <source>Nelze!</source>
        <comment>IDS_0</comment>
        <translation>Not possible!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="20"/>
        <source>Velmaris je nyní uzamčen pro přihlašování nových uživatelů</source>
        <comment>IDS_1</comment>
        <translation>Velmaris is now locked for new user logins</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="22"/>
        <source>Zamkl ho uživatel: </source>
        <comment>IDS_2</comment>
        <translation>Locked by user: </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="23"/>
        <source> v </source>
        <comment>IDS_3</comment>
        <translation> at </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="24"/>
        <source>Předpokládaný čas odemknutí v </source>
        <comment>IDS_4</comment>
        <translation>Expected unlock time at </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="26"/>
        <source>Nedostupná síť! Zkontrolujte připojení.</source>
        <comment>IDS_7</comment>
        <translation>Network not available! Check the connection.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="27"/>
        <source>Rozlišení snímače: </source>
        <comment>IDS_43</comment>
        <translation>Sensor resolution: </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="28"/>
        <source>Adresář pro ukládání fotek</source>
        <comment>IDS_45</comment>
        <translation>Folder for storing photos</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="29"/>
        <source>Opravdu ukončit?</source>
        <comment>IDS_46</comment>
        <translation>Really quit?</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="30"/>
        <source>Zadejte server URI.</source>
        <comment>IDS_87</comment>
        <translation>Enter the server URI.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="31"/>
        <source>verze</source>
        <comment>IDS_89</comment>
        <translation>version</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="32"/>
        <source>Uživatel není v Velmarisu označen jako &quot;Handova&quot;!</source>
        <comment>IDS_143</comment>
        <translation>The user is not marked as a handheld user in Velmaris!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="35"/>
        <source>Chybné uživatelské jméno nebo heslo!</source>
        <comment>IDS_144</comment>
        <translation>Wrong user name or password!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="36"/>
        <source>Probíhá testování...</source>
        <comment>IDS_156</comment>
        <translation>Testing...</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="37"/>
        <source>Test spojení - OK</source>
        <comment>IDS_157</comment>
        <translation>Connection test - OK</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="39"/>
        <source>Test spojení - spojení se serverem se nezdařilo!</source>
        <comment>IDS_158</comment>
        <translation>Connection test - connection to the server failed!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="40"/>
        <source>nenalezen!</source>
        <comment>IDS_176</comment>
        <translation>not found!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="41"/>
        <source>Test spojení</source>
        <comment>IDS_269</comment>
        <translation>Connection test</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="43"/>
        <source>Nejsou vyplněné všechny požadované údaje!</source>
        <comment>IDS_315</comment>
        <translation>Not all required data are filled in!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="45"/>
        <source>Chcete opravdu uložit?</source>
        <comment>IDS_316</comment>
        <translation>Do you really want to save?</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="46"/>
        <source>Hlášení č.</source>
        <comment>IDS_410</comment>
        <translation>Report no.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="47"/>
        <source> v pořádku uloženo.</source>
        <comment>IDS_411</comment>
        <translation> saved successfully.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="49"/>
        <source>Hlášení se nepodařilo uložit!</source>
        <comment>IDS_412</comment>
        <translation>The report could not be saved!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="50"/>
        <source>Hlasová zpráva se stále nahrává, vypněte nahrávání.</source>
        <comment>IDS_606</comment>
        <translation>The voice message is still being recorded; stop the recording.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="57"/>
        <source>Opravdu odhlásit uživatele</source>
        <comment>IDS_1638</comment>
        <translation>Really log out user</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="42"/>
        <source>STROJE [</source>
        <comment>IDS_309</comment>
        <translation>MACHINES [</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="54"/>
        <source>(někdo jiný pořizuje skladový doklad! Zkuste znovu)</source>
        <comment>IDS_488</comment>
        <translation>(someone else is entering a stock document! Try again)</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="58"/>
        <source>         Evid.č.</source>
        <comment>IDS_1947</comment>
        <translation>         Reg.no.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="59"/>
        <source>Název</source>
        <comment>IDS_1948</comment>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>MachineClassificationImport</name>
    <message>
        <location filename="../src/core/modules/rep/MachineClassificationImport.cpp" line="25"/>
        <source>Řádek %1: hodnota &quot;%2&quot; je delší než %3 znaků.</source>
        <translation>Row %1: the value &quot;%2&quot; is longer than %3 characters.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/rep/MachineClassificationImport.cpp" line="67"/>
        <source>Řádek %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
</context>
<context>
    <name>MachinePlan</name>
    <message>
        <location filename="../src/handheld/shell/MachinePlan.cpp" line="31"/>
        <source>Nemáte přiděleno právo : Plánování</source>
        <translation>You do not have the right : Planning</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/MachinePlan.cpp" line="39"/>
        <source>Žádné naplánované údržby stroje!</source>
        <translation>No planned maintenance of the machine!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/MachinePlan.cpp" line="47"/>
        <source>PLÁN [</source>
        <translation>PLAN [</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/MachinePlan.cpp" line="48"/>
        <source>OSOBNÍ PLÁN [</source>
        <translation>PERSONAL PLAN [</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/MachinePlan.cpp" line="50"/>
        <source>VICEDENNÍ (NEDOKONČENÉ) ÚDRŽBY</source>
        <translation>MULTI-DAY (UNFINISHED) MAINTENANCE</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/MachinePlan.cpp" line="62"/>
        <source>Žádný pracovník</source>
        <translation>No worker</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/MachinePlan.cpp" line="63"/>
        <source>PRACOVNÍCI :</source>
        <translation>WORKERS :</translation>
    </message>
</context>
<context>
    <name>MaintenanceCosts</name>
    <message>
        <location filename="../src/core/modules/MaintenanceCosts.cpp" line="67"/>
        <source>Chyba přepočtu nákladů!</source>
        <translation>Error while recalculating costs!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/MaintenanceCosts.cpp" line="67"/>
        <source>Datum : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <location filename="../src/core/modules/MaintenanceCosts.cpp" line="68"/>
        <source>Evid.č. : </source>
        <translation>Reg.no. : </translation>
    </message>
    <message>
        <location filename="../src/core/modules/MaintenanceCosts.cpp" line="70"/>
        <source>Druh údržby : </source>
        <translation>Maintenance kind : </translation>
    </message>
    <message>
        <location filename="../src/core/modules/MaintenanceCosts.cpp" line="71"/>
        <source>PC : </source>
        <translation>No. : </translation>
    </message>
</context>
<context>
    <name>NewReportTexts</name>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="10"/>
        <source>Lze zadat max 2 fotografie.</source>
        <comment>IDS_552</comment>
        <translation>At most 2 photos can be attached.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="11"/>
        <source>Opravdu vymazat rozepsané hlášení?</source>
        <comment>IDS_575</comment>
        <translation>Really clear the report being entered?</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="12"/>
        <source>[Hlášení obsahuje hlasovou zprávu]</source>
        <comment>IDS_1070</comment>
        <translation>[The report contains a voice message]</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="13"/>
        <source>[Hlášení obsahuje video]</source>
        <comment>IDS_1072</comment>
        <translation>[The report contains a video]</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="14"/>
        <source>Vymazat hlasovou zprávu?</source>
        <comment>IDS_1373</comment>
        <translation>Delete the voice message?</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="21"/>
        <source>Vyplňte i EWO formulář</source>
        <translation>Fill in the EWO form too</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="26"/>
        <source>Audio capturing device not available</source>
        <translation>Audio capturing device not available</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="31"/>
        <source>Hlasová zpráva se neuložila.</source>
        <translation>The voice message was not saved.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="36"/>
        <source>Datum zadejte ve tvaru %1.</source>
        <translation>Enter the date as %1.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="41"/>
        <source>Čas zadejte ve tvaru hh:mm.</source>
        <translation>Enter the time as hh:mm.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/NewReportTexts.cpp" line="46"/>
        <source>Soubor &quot;%1&quot; není obrázek.</source>
        <translation>The file &quot;%1&quot; is not a picture.</translation>
    </message>
</context>
<context>
    <name>NewReportsNotice</name>
    <message>
        <location filename="../src/shell/jobs/NewReportsNotice.cpp" line="87"/>
        <source>Nová hlášení: %1. Zobrazit?</source>
        <translation>New failure reports: %1. Show them?</translation>
    </message>
</context>
<context>
    <name>PeriodicNotices</name>
    <message>
        <location filename="../src/shell/jobs/PeriodicNotices.cpp" line="57"/>
        <source>Máte nepřečtené zprávy (%1).</source>
        <translation>You have unread messages (%1).</translation>
    </message>
    <message>
        <location filename="../src/shell/jobs/PeriodicNotices.cpp" line="76"/>
        <source>Velmaris je nyní uzamčen pro přihlašování nových uživatelů</source>
        <translation>Velmaris is now locked against logins of new users</translation>
    </message>
    <message>
        <location filename="../src/shell/jobs/PeriodicNotices.cpp" line="77"/>
        <source>Zamkl ho uživatel: </source>
        <translation>Locked by user: </translation>
    </message>
    <message>
        <location filename="../src/shell/jobs/PeriodicNotices.cpp" line="94"/>
        <source>Přepočet plánu byl dokončen.</source>
        <translation>The plan recalculation has finished.</translation>
    </message>
    <message>
        <location filename="../src/shell/jobs/PeriodicNotices.cpp" line="108"/>
        <source>Máte nové objednávky ke schválení.</source>
        <translation>You have new orders to approve.</translation>
    </message>
    <message>
        <location filename="../src/shell/jobs/PeriodicNotices.cpp" line="112"/>
        <source>Žádné objednávky ke schválení.</source>
        <translation>No orders to approve.</translation>
    </message>
    <message>
        <location filename="../src/shell/jobs/PeriodicNotices.cpp" line="126"/>
        <source>Máte nové objednávky na odeslání.</source>
        <translation>You have new orders to send.</translation>
    </message>
</context>
<context>
    <name>PocketaShell</name>
    <message>
        <location filename="../src/handheld/shell/PocketaShell.cpp" line="90"/>
        <source>požadavek návštěvy seřizovače</source>
        <translation>request for a setter&apos;s visit</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <location filename="../src/handheld/remote/RecordWriter.cpp" line="46"/>
        <source>Neplatné číslo: %1</source>
        <translation>Invalid number: %1</translation>
    </message>
    <message>
        <location filename="../src/handheld/remote/RecordWriter.cpp" line="93"/>
        <source>Pole &apos;%1&apos; nenalezeno</source>
        <translation>Field &apos;%1&apos; not found</translation>
    </message>
</context>
<context>
    <name>RepairScreenLists</name>
    <message>
        <location filename="../src/handheld/shell/RepairScreenLists.cpp" line="49"/>
        <source>Nemáte právo přebírat hlášení!</source>
        <translation>You do not have the right to take over reports!</translation>
    </message>
</context>
<context>
    <name>ReportNotification</name>
    <message>
        <location filename="../src/handheld/maintenance/ReportNotification.cpp" line="51"/>
        <source>Chyba PorFP: </source>
        <translation>Error in rule </translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/ReportNotification.cpp" line="52"/>
        <source> - filtr č. </source>
        <translation> - filter no. </translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/ReportNotification.cpp" line="56"/>
        <source>Kontrola OK!</source>
        <translation>Check OK!</translation>
    </message>
</context>
<context>
    <name>ScanMessages</name>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="18"/>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="18"/>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="23"/>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="28"/>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="33"/>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="38"/>
        <source>nenalezen!</source>
        <translation>not found!</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="23"/>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="28"/>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="33"/>
        <source>Úkon</source>
        <translation>Task</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="38"/>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="43"/>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="43"/>
        <source>nenalezeno!</source>
        <translation>not found!</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="48"/>
        <source>QR kód neobsahuje platnou URI</source>
        <translation>The QR code holds no valid URI</translation>
    </message>
</context>
<context>
    <name>SchemaCheck</name>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="23"/>
        <source>upgrade zahájen </source>
        <translation>upgrade started </translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="27"/>
        <source>---------- vytvořeny tabulky ----------</source>
        <translation>---------- tables created ----------</translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="31"/>
        <source>---------- upgradovány tabulky ----------</source>
        <translation>---------- tables upgraded ----------</translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="35"/>
        <source>Stará verze : </source>
        <translation>Old version : </translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="39"/>
        <source>Nová verze : </source>
        <translation>New version : </translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="43"/>
        <source>upgrade úspěšně ukončen </source>
        <translation>upgrade finished successfully </translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="47"/>
        <source>Struktura databáze souhlasí s verzí programu</source>
        <translation>The database structure matches the program version</translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="51"/>
        <source>Struktura databáze nesouhlasí. Nepodařilo se ji opravit. Zkuste znovu</source>
        <translation>The database structure does not match. It could not be repaired. Try again</translation>
    </message>
    <message>
        <location filename="../src/core/schema/SchemaCheck.cpp" line="55"/>
        <source>Chyba upgrade! Chybné naplnění položek souboru. Kontaktujte servis.</source>
        <translation>Upgrade error! The file fields were filled incorrectly. Contact service.</translation>
    </message>
</context>
<context>
    <name>StartupRepairs</name>
    <message>
        <location filename="../src/core/schema/upgrade/StartupRepairs.cpp" line="66"/>
        <source>Nepodařilo se opravit strukturu tabulky, pravděpodobně je nyní používána.</source>
        <translation>The table structure could not be repaired; the table is probably in use now.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/upgrade/StartupRepairs.cpp" line="193"/>
        <source>Věta ZakR CisZak: %1 Por: %2 má změněný CisVykr z: %3 na: %4 kvůli nyní hlídané duplicitě.</source>
        <translation>ZakR record CisZak: %1 Por: %2 has CisVykr changed from: %3 to: %4 because of the duplicate check now in force.</translation>
    </message>
</context>
<context>
    <name>StockDocumentSave</name>
    <message>
        <location filename="../src/handheld/stock/StockDocumentSave.cpp" line="153"/>
        <source>Podlimitní množství výdejka č.</source>
        <translation>Below-minimum quantity, issue no.</translation>
    </message>
</context>
<context>
    <name>StockScanning</name>
    <message>
        <location filename="../src/handheld/shell/forms/StockScanning.cpp" line="60"/>
        <location filename="../src/handheld/shell/forms/StockScanning.cpp" line="64"/>
        <location filename="../src/handheld/shell/forms/StockScanning.cpp" line="66"/>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/StockScanning.cpp" line="61"/>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/StockScanning.cpp" line="65"/>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
</context>
<context>
    <name>StockTexts</name>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="20"/>
        <source>MATERIÁL [</source>
        <translation>MATERIAL [</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="10"/>
        <source>Nelze! Není dokončen zápis příjemky</source>
        <translation>Not possible! The receipt is not finished</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="11"/>
        <source>Nelze! Není dokončen zápis výdejky</source>
        <translation>Not possible! The issue is not finished</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="12"/>
        <source>Výběr skladu ODKUD se převádí</source>
        <translation>Choose the store to transfer FROM</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="13"/>
        <source>Výběr skladu KAM se převádí</source>
        <translation>Choose the store to transfer TO</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="14"/>
        <source>Žádný sklad!</source>
        <translation>No store!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="15"/>
        <source>Nelze! Není dokončen zápis převodky</source>
        <translation>Not possible! The transfer is not finished</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="16"/>
        <source>Výběr skladu</source>
        <translation>Choose a store</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="17"/>
        <source>Materiál již v inventuře existuje na jiném umístění [</source>
        <translation>The material is already counted at another location [</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="18"/>
        <source>Chcete přičíst další kus do tohoto existujícího umístění?</source>
        <translation>Add another piece to this existing location?</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="19"/>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="21"/>
        <source>Opravdu vymazat?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="22"/>
        <source>Nejsou vyplněné všechny požadované údaje!</source>
        <translation>Not all required data are filled in!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="23"/>
        <source>Chcete opravdu uložit?</source>
        <translation>Do you really want to save?</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="24"/>
        <source>Nelze! Shodné sklady.</source>
        <translation>Not possible! The stores are the same.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="25"/>
        <source>Převodka</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="26"/>
        <source>Sklad odkud</source>
        <translation>Store from</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="27"/>
        <source>Příjemka</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="28"/>
        <source>Z tohoto skladu nemůžete vydávat!</source>
        <translation>You cannot issue from this store!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="29"/>
        <source>Výdejka</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="30"/>
        <source>Sklad musí být vybrán</source>
        <translation>A store must be chosen</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="31"/>
        <source>Nenašla se žádná inventura!</source>
        <translation>No stock-taking found!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="33"/>
        <source>Chcete opravdu synchronizovat pořízenou inventuru do otevřené inventury v QVX č.</source>
        <translation>Do you really want to synchronise the counts into the open stock-taking in QVX no.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="34"/>
        <source>Počet položek: </source>
        <translation>Number of items: </translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="35"/>
        <source>Nenašla se položka &quot;</source>
        <translation>Item not found &quot;</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="36"/>
        <source>&quot; v inventuře č.</source>
        <translation>&quot; in stock-taking no.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="37"/>
        <source> na skladu &quot;</source>
        <translation> in store &quot;</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="38"/>
        <source>Nepodařilo se sesynchronizovat všechny položky!</source>
        <translation>Not all items could be synchronised!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="39"/>
        <source>Počet nesesynchronizovaných položek: </source>
        <translation>Number of items not synchronised: </translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="40"/>
        <source>Inventura v pořádku synchronizována.</source>
        <translation>Stock-taking synchronised successfully.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="41"/>
        <source>Nenašla se otevřená inventura!</source>
        <translation>No open stock-taking found!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="42"/>
        <source>Výdejka v QVX byla v pořádku vystavena.</source>
        <translation>The issue was created in QVX successfully.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="43"/>
        <source>Výdejka ze skladu se nezdařila!</source>
        <translation>The issue from the store failed!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="44"/>
        <source>Množství &lt;= 0 !!!</source>
        <translation>Quantity &lt;= 0 !!!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="45"/>
        <source>Cena &lt;= 0 !!!</source>
        <translation>Price &lt;= 0 !!!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="46"/>
        <source>Příjemka v QVX byla v pořádku vystavena.</source>
        <translation>The receipt was created in QVX successfully.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="47"/>
        <source>Příjemka ze skladu se nezdařila!</source>
        <translation>The receipt into the store failed!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="48"/>
        <source>Převodka v QVX byla v pořádku vystavena.</source>
        <translation>The transfer was created in QVX successfully.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="49"/>
        <source>Převodka ze skladu se nezdařila!</source>
        <translation>The transfer from the store failed!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="50"/>
        <source>Probíhá inventura. Nelze!</source>
        <translation>Stock-taking in progress. Not possible!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="51"/>
        <source>Probíhá uzávěrka. Nelze!</source>
        <translation>Stock closing in progress. Not possible!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="52"/>
        <source>Sklad neexistuje.</source>
        <translation>The store does not exist.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="53"/>
        <source>Mínusové množství.</source>
        <translation>Negative quantity.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="54"/>
        <source>Umístění neexistuje.</source>
        <translation>The location does not exist.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="55"/>
        <source>SkladKam neexistuje.</source>
        <translation>The target store does not exist.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="56"/>
        <source>Nulové množství.</source>
        <translation>Zero quantity.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="57"/>
        <source>Položka není na tomto skladu.</source>
        <translation>The item is not in this store.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="58"/>
        <source>Položka převodky se po zafixování dostane do záporného stavu!</source>
        <translation>The transfer item would go below zero after posting!</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="59"/>
        <source>Umisteni neexistuje.</source>
        <translation>The location does not exist.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="60"/>
        <source>UmisteniKam neexistuje.</source>
        <translation>The target location does not exist.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="61"/>
        <source>Nestačí množství pro výdej.</source>
        <translation>Not enough quantity to issue.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="62"/>
        <source>Množství na skladu:</source>
        <translation>Quantity in store:</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="69"/>
        <source>   probíhá fixace skladového dokladu</source>
        <translation>   posting the stock document</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/StockTexts.cpp" line="74"/>
        <source>   probíhá synchronizace inventury</source>
        <translation>   synchronising the stock-taking</translation>
    </message>
</context>
<context>
    <name>StoredPhotoTarget</name>
    <message>
        <location filename="../src/handheld/scanning/StoredPhotoTarget.cpp" line="29"/>
        <source>Fotografii nelze načíst: %1</source>
        <translation>The photo cannot be read: %1</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/StoredPhotoTarget.cpp" line="33"/>
        <source>Chcete opravdu uložit?</source>
        <translation>Do you really want to save?</translation>
    </message>
</context>
<context>
    <name>TChnxPswdForm</name>
    <message>
        <location filename="../src/core/login/PasswordChange.cpp" line="63"/>
        <source>Heslo bylo změněno</source>
        <translation>Password has been changed</translation>
    </message>
    <message>
        <location filename="../src/core/login/PasswordChange.cpp" line="66"/>
        <source>Heslo nebylo změněno</source>
        <translation>Password has not been changed</translation>
    </message>
</context>
<context>
    <name>TDM</name>
    <message>
        <location filename="../src/core/modules/TDM.cpp" line="218"/>
        <source>Nelze změnit, tento filtr byl správcem uzamčen pro změny!</source>
        <translation>Cannot change, the administrator has locked this filter against changes!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/TDM.cpp" line="229"/>
        <source>Empty Filter!</source>
        <translation>Empty Filter!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="43"/>
        <location filename="../src/core/modules/tdm/PerformedMaintenanceRules.cpp" line="82"/>
        <source>Věta je zamčená. Nelze provést!</source>
        <translation>The record is locked. Not possible!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="48"/>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="101"/>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="153"/>
        <location filename="../src/core/modules/tdm/PerformedMaintenanceRules.cpp" line="63"/>
        <location filename="../src/core/modules/tdm/PlanItemRules.cpp" line="54"/>
        <location filename="../src/core/modules/tdm/PlanItemRules.cpp" line="121"/>
        <source>Nemáte přiděleno právo na tento druh údržby!</source>
        <translation>You have no right to this maintenance kind!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="107"/>
        <source>Věta je zamčená. Odemknout?</source>
        <translation>The record is locked. Unlock it?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="123"/>
        <source>Název musí být zadán !</source>
        <translation>The name must be entered !</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="128"/>
        <source>Zadejte u stupň. a nest. údržeb interval větší jak 0!</source>
        <translation>Enter an interval greater than 0 for stepped and non-stepped maintenance!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="130"/>
        <source>Zadejte u opravy interval 0!</source>
        <translation>Enter interval 0 for a repair!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="175"/>
        <source>Na začátku a konci Názvu druhu údržby nelze vkládat mezery!</source>
        <translation>The name of a maintenance kind cannot begin or end with a space!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="176"/>
        <source>Mezery budou odstraněny.</source>
        <translation>The spaces will be removed.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="184"/>
        <source>Vyberte z nabízených možností!</source>
        <translation>Choose one of the offered options!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="194"/>
        <source>Frekvence byla vymazána</source>
        <translation>The frequency was cleared</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="195"/>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="222"/>
        <source>Lze zadat pouze u nestupňovité údržby!</source>
        <translation>It can be entered for non-stepped maintenance only!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="250"/>
        <source>Chcete sebe přiřadit jako Správce tohoto druhu údržby?</source>
        <translation>Do you want to assign yourself as an administrator of this maintenance kind?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="93"/>
        <source>Skupina není v číselníku.</source>
        <translation>The group is not in the code list.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="106"/>
        <source>Chcete přepsat ručně zadaný kód automaticky generovaným kódem %1 ?</source>
        <translation>Do you want to replace the code entered by hand with the generated code %1 ?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="115"/>
        <source>Evidenční číslo a název stroje musí být zadány!</source>
        <translation>The machine number and name must be entered!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="193"/>
        <source>Zadejte &apos;%1&apos; !</source>
        <translation>Enter &apos;%1&apos; !</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/WorkerRules.cpp" line="49"/>
        <source>Není v číselníku!</source>
        <translation>Not in the code list!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/PlanItemRules.cpp" line="84"/>
        <source>Větu už označil uživatel č.%1[%2], nelze měnit!</source>
        <translation>The record was already marked by user no.%1[%2], it cannot be changed!</translation>
    </message>
</context>
<context>
    <name>TDM2</name>
    <message>
        <location filename="../src/core/modules/tdm2/IssuedQuantityRule.cpp" line="96"/>
        <source>Sklad musí být vybrán! Zápis údržby je přerušen.</source>
        <translation>A store must be chosen! Recording the maintenance is interrupted.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/IssueReduction.cpp" line="50"/>
        <source>Opravdu snížit množství na výdejce?</source>
        <translation>Really reduce the quantity on the issue document?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/IssueReduction.cpp" line="71"/>
        <source>Množství na výdejce nebylo sníženo.</source>
        <translation>The quantity on the issue document was not reduced.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/IssueReduction.cpp" line="97"/>
        <source>Nelze změnit, uzavřené období!</source>
        <translation>Cannot change, the period is closed!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/WorkingTimeRules.cpp" line="58"/>
        <source>Nemáte přiděleno právo : Změna plánu odstávek linek</source>
        <translation>You do not have the right: change of the line shutdown plan</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/WorkingTimeRules.cpp" line="59"/>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/BreakdownAnalysisRules.cpp" line="85"/>
        <location filename="../src/core/modules/tdm2/MachineKindRules.cpp" line="61"/>
        <location filename="../src/core/modules/tdm2/MachineKindRules.cpp" line="108"/>
        <location filename="../src/core/modules/tdm2/RecordGuards.cpp" line="23"/>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="194"/>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="241"/>
        <source>Věta je zamčená. Nelze provést!</source>
        <translation>The record is locked. Cannot be done!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="126"/>
        <source>Na začátku a konci Kódu nelze vkládat mezery!</source>
        <translation>The code cannot start or end with blanks!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="127"/>
        <source>Mezery budou odstraněny.</source>
        <translation>The blanks will be removed.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="138"/>
        <source>Skupina není v číselníku.</source>
        <translation>The group is not in the code list.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="151"/>
        <source>Chcete přepsat ručně zadaný kód automaticky generovaným kódem %1 ?</source>
        <translation>Do you want to replace the typed code by the generated code %1 ?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="160"/>
        <source>Kód musí být zadán !</source>
        <translation>The code must be given !</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MachineKindRules.cpp" line="94"/>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="164"/>
        <source>Název musí být zadán !</source>
        <translation>The name must be given !</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="220"/>
        <source>Aktuální položku nelze nyní odstranit! Obsahuje stavy.</source>
        <translation>The current item cannot be deleted now! It has stock.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="222"/>
        <source>Chcete opravdu odstranit aktuální položku?</source>
        <translation>Do you really want to delete the current item?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="230"/>
        <source>Položka skladu %1 %2</source>
        <translation>Stock item %1 %2</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="241"/>
        <source>%1 na místním skladu %2 je se stavem %3 !</source>
        <translation>%1 in the local store %2 has the quantity %3 !</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="247"/>
        <source>%1 je přiřazena jako materiál k druhu údržby %2 !</source>
        <translation>%1 is assigned as material to the maintenance kind %2 !</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="251"/>
        <source>%1 je přiřazena jako materiál k provedené údržbě %2 !</source>
        <translation>%1 is assigned as material to the performed maintenance %2 !</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/UserSettingsRules.cpp" line="57"/>
        <source>Chcete odstranit aktuální řádek importu!</source>
        <translation>Do you want to delete the current import row!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/UserSettingsRules.cpp" line="58"/>
        <source>Opravdu odstranit?</source>
        <translation>Really delete?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MachineKindRules.cpp" line="99"/>
        <source>Zadejte u nest.údržby interval větší jak 0!</source>
        <translation>Enter an interval above 0 for a non-stepped maintenance!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MachineKindRules.cpp" line="101"/>
        <source>Zadejte u opravy interval 0!</source>
        <translation>Enter interval 0 for a repair!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MachineKindRules.cpp" line="125"/>
        <source>Opraví se datum v plánu z : </source>
        <translation>The plan date will be corrected from : </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/MachineKindRules.cpp" line="126"/>
        <source>na : </source>
        <translation>to : </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/CodeListCheck.cpp" line="35"/>
        <source>Hodnota není v číselníku.</source>
        <translation>The value is not in the code list.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/KindResourceRules.cpp" line="111"/>
        <source>Vyberte z nabízených možností!</source>
        <translation>Choose one of the offered options!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/KindResourceRules.cpp" line="174"/>
        <location filename="../src/core/modules/tdm2/RecordGuards.cpp" line="29"/>
        <source>Nemáte přiděleno právo na tento druh údržby!</source>
        <translation>You have no right to this maintenance kind!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/KindResourceRules.cpp" line="274"/>
        <location filename="../src/core/modules/tdm2/RecordMaterialRules.cpp" line="152"/>
        <source>Kód materiálu není v číselníku.</source>
        <translation>The material code is not in the catalogue.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordMaterialRules.cpp" line="178"/>
        <source>Nelze odstranit, navázáno na výdejku!</source>
        <translation>Cannot delete, tied to a stock issue!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/IssuedQuantityRule.cpp" line="66"/>
        <location filename="../src/core/modules/tdm2/IssueReduction.cpp" line="91"/>
        <location filename="../src/core/modules/tdm2/RecordMaterialRules.cpp" line="179"/>
        <source>Nelze změnit, navázáno na výdejku!</source>
        <translation>Cannot change, tied to a stock issue!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordMaterialRules.cpp" line="203"/>
        <source>Nevyplnil jste množství použitého materiálu! Doplňte.</source>
        <translation>You did not fill in the quantity of material used! Fill it in.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordMaterialRules.cpp" line="243"/>
        <source>Materiál je u údržby zapsán už se všemi moduly X0 až X98, další řádek nelze uložit.</source>
        <translation>The material is already recorded on this maintenance with every module X0 to X98; no further row can be stored.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordTaskRules.cpp" line="75"/>
        <source>Tento úkon nelze měnit!</source>
        <translation>This task cannot be changed!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordTaskRules.cpp" line="82"/>
        <source>Tento úkon nelze vymazat!</source>
        <translation>This task cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="157"/>
        <source>Není v číselníku!</source>
        <translation>Not in the code list!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="191"/>
        <source>K dané větě je vyplněn dotazník BRC. Nelze odstranit!</source>
        <translation>A BRC questionnaire is filled in for this row. Cannot delete!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="234"/>
        <source>Nemáte přiděleno právo na tohoto pracovníka!</source>
        <translation>You have no right to this worker!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="270"/>
        <source>K dané větě je vyplněn dotazník BRC. Nelze změnit!</source>
        <translation>A BRC questionnaire is filled in for this row. Cannot change!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="371"/>
        <source>POZOR! Chybný zápis od-do nebo chyba v plánované pracovní době.</source>
        <translation>ATTENTION! Wrong from-to entry or an error in the planned working time.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="372"/>
        <source>Opravte zápis nebo nahlašte změnu pracovní doby.</source>
        <translation>Correct the entry or report a change of the working time.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm2/RecordWorkerRules.cpp" line="389"/>
        <source>POZOR! V této době je již pracovník zapsán na jiné údržbě</source>
        <translation>ATTENTION! At this time the worker is already recorded on another maintenance</translation>
    </message>
</context>
<context>
    <name>TDMdiag</name>
    <message>
        <location filename="../src/core/modules/tdmdiag/ToolMovementRules.cpp" line="41"/>
        <source>Vyberte z nabízených možností [Vyroba,Sklad,Oprava,Udrzba,Po oprave]</source>
        <translation>Choose one of the offered options [Vyroba,Sklad,Oprava,Udrzba,Po oprave]</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ToolMovementRules.cpp" line="57"/>
        <source>Kód stavu není v číselníku!</source>
        <translation>The state code is not in the code list!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ToolMovementFields.cpp" line="77"/>
        <source>Nelze!</source>
        <translation>Cannot!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ToolMovementFields.cpp" line="77"/>
        <source>Zadejte hodnotu 1-12</source>
        <translation>Enter a value from 1 to 12</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="115"/>
        <source>Přestavba</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="121"/>
        <source>Zkontroluj</source>
        <translation>Check it</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="124"/>
        <source>Překalibruj</source>
        <translation>Recalibrate</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="142"/>
        <source>Je již zapsaná údržba. Nelze měnit!</source>
        <translation>Maintenance is already recorded. Cannot change!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="161"/>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="218"/>
        <source>Nasazení je již v hlavním plánu.</source>
        <translation>The fixing is already in the main plan.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="162"/>
        <source>Chcete-li měnit, odstraňte z hlavního plánu!</source>
        <translation>To change it, remove it from the main plan!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="182"/>
        <source>Na tento stroj [%1] je již %2 naplánováno nasazení formy!</source>
        <translation>A mould fixing is already planned on this machine [%1] on %2!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="219"/>
        <source>Chcete opravdu změnit datum v plánu na %1?</source>
        <translation>Do you really want to change the date in the plan to %1?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="240"/>
        <source>Datum v plánu bylo změněno z %1 na %2</source>
        <translation>The date in the plan was changed from %1 to %2</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="284"/>
        <source>Je již zapsaná údržba. Nelze odstranit!</source>
        <translation>Maintenance is already recorded. Cannot delete!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="289"/>
        <source>Stroj nenalezen. Nelze odstranit!</source>
        <translation>Machine not found. Cannot delete!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="330"/>
        <source>Nasazování z plánu odstraněno!</source>
        <translation>The fixing was removed from the plan!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/MaintenanceSideRules.cpp" line="118"/>
        <source>PM karta je již dokončena! Nelze změnit.</source>
        <translation>The PM card is finished already! Cannot change.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/MaintenanceSideRules.cpp" line="124"/>
        <source>Nemáte právo PM kartu měnit!</source>
        <translation>You have no right to change the PM card!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/MaintenanceSideRules.cpp" line="136"/>
        <source>Vyplňte, zda byla splněna kritéria pro hloubkovou analýzu</source>
        <translation>State whether the criteria for a deep analysis were met</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/MaintenanceSideRules.cpp" line="143"/>
        <source>Vyplňte konečné datum hloub.analýzy</source>
        <translation>Fill in the final date of the deep analysis</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/MaintenanceSideRules.cpp" line="149"/>
        <source>Opravdu je PM karta dokončena?</source>
        <translation>Is the PM card really finished?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/MaintenanceSideRules.cpp" line="151"/>
        <source>PM kartu již nepůjde po dokončení změnit. Opravdu provést?</source>
        <translation>The PM card cannot be changed once finished. Really do it?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/MaintenanceSideRules.cpp" line="254"/>
        <source>Vyberte z nabízených možností!</source>
        <translation>Choose one of the offered options!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/NotificationRules.cpp" line="100"/>
        <source>Vyplňte alespoň jeden údaj z : č.pageru, mail, mobil!</source>
        <translation>Fill in at least one of: pager number, mail, mobile!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/NotificationRules.cpp" line="169"/>
        <source>Číslo %1 již má pravidlo deníku diagnostik. Zvolte jiné číslo.</source>
        <translation>Number %1 already belongs to a diagnostic-log rule. Choose another number.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/NotificationRules.cpp" line="173"/>
        <source>Číslo %1 má i pravidlo deníku diagnostik; jeho příjemce nelze přečíslovat.</source>
        <translation>Number %1 also belongs to a diagnostic-log rule; its recipients cannot be renumbered.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/NotificationRules.cpp" line="187"/>
        <source>Číslo %1 již má pravidlo hlášení. Zvolte jiné číslo.</source>
        <translation>Number %1 already belongs to a notification rule. Choose another number.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ToolShopReportRules.cpp" line="91"/>
        <source>Kód nástroje není v číselníku.</source>
        <translation>The tool code is not in the register.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ToolShopReportRules.cpp" line="94"/>
        <source>Jiný kód nástroje není v číselníku.</source>
        <translation>The other tool code is not in the register.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ToolShopReportRules.cpp" line="102"/>
        <source>Doba práce musí být kratší než 24 hodin.</source>
        <translation>The working time must be shorter than 24 hours.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ExternalInvoiceRules.cpp" line="92"/>
        <source>Spusťte kontrolní přepočet!</source>
        <translation>Run the check recalculation!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ExternalInvoiceRules.cpp" line="277"/>
        <source>Faktura nenalezena!</source>
        <translation>Invoice not found!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/ExternalInvoiceRules.cpp" line="392"/>
        <source>Změnit externí náklady dané údržby na částku </source>
        <translation>Change the external costs of this maintenance to the amount </translation>
    </message>
</context>
<context>
    <name>TDMobj</name>
    <message>
        <location filename="../src/core/modules/tdmobj/CurrencyRule.cpp" line="102"/>
        <source>Akt.kurz </source>
        <translation>Current rate </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/CurrencyRule.cpp" line="102"/>
        <source> pro přepočet je </source>
        <translation> for conversion is </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/MaterialChoice.cpp" line="36"/>
        <source>Kód materiálu není v číselníku.</source>
        <translation>The material code is not in the code list.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/OrderHeaderRules.cpp" line="128"/>
        <location filename="../src/core/modules/tdmobj/OrderHeaderRules.cpp" line="140"/>
        <location filename="../src/core/modules/tdmobj/OrderHeaderRules.cpp" line="142"/>
        <location filename="../src/core/modules/tdmobj/OrderHeaderRules.cpp" line="202"/>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/OrderHeaderRules.cpp" line="246"/>
        <source>Objednávka č.%1 byla vymazána, ale záznam o vymazání nelze zapsat do %2.</source>
        <translation>Order no.%1 was deleted, but the deletion record cannot be written to %2.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/OrderNumbering.cpp" line="79"/>
        <source>Nelze! Číselná řada objednávek je vyčerpána (%1).<byte value="xd"/>
Uložte v řadě nový vzorec čísla.</source>
        <translation>Not possible! The order number series is exhausted (%1).<byte value="xd"/>
Save a new number formula in the series.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/EnquiryRules.cpp" line="86"/>
        <source>Nelze! Poptávka je ukončena.</source>
        <translation>Not possible! The enquiry is finished.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="46"/>
        <source>Nová požiadavka</source>
        <translation>New request</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="46"/>
        <source>Nový požadavek</source>
        <translation>New request</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="47"/>
        <source>Kto: </source>
        <translation>Who: </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="47"/>
        <source>Vystavil: </source>
        <translation>Issued by: </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="48"/>
        <source>Kedy: </source>
        <translation>When: </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="48"/>
        <source>Kdy: </source>
        <translation>When: </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="49"/>
        <source>Skratka popisu: </source>
        <translation>Short description: </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="49"/>
        <source>Zkratka popisu: </source>
        <translation>Short description: </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="51"/>
        <source>upozornenie na novú požiadavku</source>
        <translation>notice of a new request</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestNotice.cpp" line="51"/>
        <source>upozornění na nový požadavek</source>
        <translation>notice of a new request</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="25"/>
        <source>Změna &quot;POBJvystaveno&quot; v hlavičce - </source>
        <translation>Change of &quot;Order issued&quot; in the header - </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="27"/>
        <source>Změna &quot;Objednáno&quot; v hlavičce - </source>
        <translation>Change of &quot;Ordered&quot; in the header - </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="29"/>
        <source>Změna &quot;Ukončeno&quot; v hlavičce - </source>
        <translation>Change of &quot;Finished&quot; in the header - </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="91"/>
        <source>Nelze! Požadavek jste nevystavil.</source>
        <translation>Not possible! You did not issue this request.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="95"/>
        <source>Nelze! Požadavek je ukončen.</source>
        <translation>Not possible! The request is finished.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="99"/>
        <source>Nelze! Nemáte právo editace Požadavku.</source>
        <translation>Not possible! You have no right to edit requests.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="114"/>
        <source>Zadejte Stroj!</source>
        <translation>Enter the machine!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="116"/>
        <source>Zadejte Typ operace!</source>
        <translation>Enter the operation type!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/SupplierPriceRules.cpp" line="33"/>
        <source>Není v číselníku!</source>
        <translation>Not in the code list!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmobj/DeliveryDates.cpp" line="146"/>
        <source>Změna &quot;Předpokládaný termín&quot; v hlavičce požadavku č.</source>
        <translation>Change of &quot;Expected date&quot; in the header of request no.</translation>
    </message>
</context>
<context>
    <name>TDMsklad</name>
    <message>
        <location filename="../src/core/modules/tdmsklad/DocumentHeaderRules.cpp" line="106"/>
        <source>Akt.kurz </source>
        <translation>Current rate </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/DocumentHeaderRules.cpp" line="107"/>
        <source> pro přepočet je </source>
        <translation> for conversion is </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/DocumentRowRules.cpp" line="273"/>
        <source>Kód materiálu není v číselníku.</source>
        <translation>The material code is not in the catalogue.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/MovementKindRules.cpp" line="34"/>
        <source>Vyberte z nabízených možností &quot;P&quot;,&quot;V&quot;,&quot;M&quot;</source>
        <translation>Choose one of the offered options &quot;P&quot;,&quot;V&quot;,&quot;M&quot;</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/MovementKindRules.cpp" line="48"/>
        <source>Nelze! Navázáno na inventuru.</source>
        <translation>Not possible! Linked to the stock-taking.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="29"/>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="31"/>
        <source>Soubor %1 je příliš velký.</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="40"/>
        <source>Řádek %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="43"/>
        <source>očekávána 4 pole oddělená středníkem</source>
        <translation>4 fields separated by semicolons expected</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="47"/>
        <source>číslo hlášení &quot;%1&quot; není celé číslo</source>
        <translation>the report number &quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="50"/>
        <source>kód materiálu musí mít 1 až 40 znaků</source>
        <translation>the material code must have 1 to 40 characters</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="53"/>
        <source>počet &quot;%1&quot; není číslo</source>
        <translation>the quantity &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmsklad/RequisitionImport.cpp" line="56"/>
        <source>číslo skladu má nejvýše 10 znaků</source>
        <translation>the store number has 10 characters at most</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/TDMsklad.cpp" line="14"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/TDMsklad.cpp" line="15"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/TDMsklad.cpp" line="16"/>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/TDMsklad.cpp" line="17"/>
        <source>Cena/MJ</source>
        <translation>Price/unit</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/TDMsklad.cpp" line="23"/>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/TDMsklad.cpp" line="25"/>
        <source>UmístěníKam</source>
        <translation>Target location</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/TDMsklad.cpp" line="26"/>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TDMzak</name>
    <message>
        <location filename="../src/core/modules/tdmzak/ClosedJobGuard.cpp" line="47"/>
        <source>Zakázka je již ukončena, nelze změnit!</source>
        <translation>The job is already finished and cannot be changed!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobHeaderRules.cpp" line="129"/>
        <source>Číslo zakázky %1 mezitím dostala jiná zakázka. Zakázka dostane číslo %2.</source>
        <translation>Job number %1 was given to another job meanwhile. The job gets number %2.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobHeaderRules.cpp" line="192"/>
        <source>Změna kontroly zakázky ze dne </source>
        <translation>Job check changed from </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobHeaderRules.cpp" line="194"/>
        <source> na </source>
        <translation> to </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobHeaderRules.cpp" line="195"/>
        <source>Kontrola zakázky dne </source>
        <translation>Job check on </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobHeaderRules.cpp" line="196"/>
        <source>Kontrolovat : </source>
        <translation>To check : </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobHeaderRules.cpp" line="197"/>
        <source>Doplňte co se má kontrolovat.</source>
        <translation>Fill in what is to be checked.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobHeaderRules.cpp" line="198"/>
        <source>Tlačítkem přidejte text do poznámky zakázky</source>
        <translation>Add the text to the job note with the button</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="70"/>
        <source>Rozdílný druh údržby v operaci a výkazu!</source>
        <translation>The maintenance kind differs between the operation and the work report!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="76"/>
        <source>Druh údržby </source>
        <translation>Maintenance kind </translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="76"/>
        <source> nenalezen!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="80"/>
        <source>Druh údržby není typu Zakazka!</source>
        <translation>The maintenance kind is not of the type Zakazka!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="88"/>
        <source>Stroj nenalezen. Nelze zaplánovat!</source>
        <translation>Machine not found. Cannot be planned!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="110"/>
        <source>Zakazka úspěšně zařazena do plánu!</source>
        <translation>The job was included in the plan!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="271"/>
        <source>Provedena změna plánu!</source>
        <translation>The plan has been changed!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="279"/>
        <source>Stroj nenalezen. Nelze odstranit!</source>
        <translation>Machine not found. Cannot be removed!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobPlanLink.cpp" line="286"/>
        <source>Zakázka z plánu odstraněna!</source>
        <translation>The job was removed from the plan!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/JobRowRules.cpp" line="86"/>
        <location filename="../src/core/modules/tdmzak/TemplateRules.cpp" line="47"/>
        <source>běžná výroba</source>
        <translation>normal production</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/OperationRules.cpp" line="73"/>
        <source>Kód Operace není v číselníku.</source>
        <translation>The operation code is not in the code list.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/OperationTypeRules.cpp" line="53"/>
        <source>Denní kapacita</source>
        <translation>Daily capacity</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/OperationTypeRules.cpp" line="114"/>
        <source>Nelze!</source>
        <translation>Not possible!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmzak/WorkReportRules.cpp" line="132"/>
        <source>Je již zapsaná údržba. Nelze odstranit!</source>
        <translation>Maintenance is already recorded. Cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>TRxnxLoginForm</name>
    <message>
        <location filename="../src/core/login/forms/ProgramUnlockForm.cpp" line="26"/>
        <source>Login dialog</source>
        <translation>Login dialog</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/ProgramUnlockForm.cpp" line="32"/>
        <source>Uživatelské jméno:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/ProgramUnlockForm.cpp" line="33"/>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/ProgramUnlockForm.cpp" line="35"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/ProgramUnlockForm.cpp" line="38"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/core/login/LoginAliasBox.cpp" line="29"/>
        <source>Databázi &quot;</source>
        <comment>IDS_5</comment>
        <translation>Database &quot;</translation>
    </message>
    <message>
        <location filename="../src/core/login/LoginAliasBox.cpp" line="30"/>
        <source>&quot; nelze změnit, protože je zadaná v příkazovém řádku!</source>
        <comment>IDS_6</comment>
        <translation>&quot; cannot be changed, it was given on the command line!</translation>
    </message>
    <message>
        <location filename="../src/core/login/LoginDialogLogic.cpp" line="38"/>
        <location filename="../src/core/login/ProgramUnlockLogic.cpp" line="27"/>
        <source>Chybné uživatelské jméno nebo heslo</source>
        <comment>strSInvalidUserName</comment>
        <translation>Invalid user name or password</translation>
    </message>
</context>
<context>
    <name>TableDesigner</name>
    <message>
        <location filename="../src/core/schema/TableDesigner.cpp" line="23"/>
        <source>Chyba při vytváření tabulky.</source>
        <translation>Error while creating the table.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/TableDesigner.cpp" line="28"/>
        <source>Nepodařilo se opravit strukturu tabulky, pravděpodobně je nyní používána.</source>
        <translation>The table structure could not be repaired; the table is probably in use now.</translation>
    </message>
</context>
<context>
    <name>TableRestructure</name>
    <message>
        <location filename="../src/core/schema/TableRestructure.cpp" line="89"/>
        <source>Tabulka %1: pole %2 v nové struktuře není, jeho hodnoty se nepřenesou.</source>
        <translation>Table %1: field %2 is not in the new structure; its values are not carried over.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/TableRestructure.cpp" line="173"/>
        <source>Tabulka %1, věta %2: hodnota „%3“ pole %4 se nepřenesla.</source>
        <translation>Table %1, record %2: value “%3” of field %4 was not carried over.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/TableRestructure.cpp" line="182"/>
        <source>Tabulka %1, věta %2: hodnotu „%3“ pole %4 nelze převést, pole zůstává prázdné.</source>
        <translation>Table %1, record %2: value “%3” of field %4 cannot be converted; the field stays empty.</translation>
    </message>
</context>
<context>
    <name>TdtmLogin</name>
    <message>
        <location filename="../src/core/login/RoleRightsEdit.cpp" line="26"/>
        <source>Typ uživatele %1 musí mít přístup do Servisu!!!</source>
        <comment>IDS_34</comment>
        <translation>User type %1 must have access to Service!!!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/TDM.cpp" line="298"/>
        <location filename="../src/reporting/reports/TemplateStore.cpp" line="104"/>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
</context>
<context>
    <name>TfrmBenchmark</name>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="29"/>
        <source>Por</source>
        <translation>Por</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="30"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="31"/>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="32"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="33"/>
        <source>PocetUIS</source>
        <translation>PocetUIS</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="34"/>
        <source>PocetPC</source>
        <translation>PocetPC</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="35"/>
        <source>CasSum</source>
        <translation>CasSum</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="36"/>
        <source>Odchylka</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="37"/>
        <source>Odchylka2</source>
        <translation>Odchylka2</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="38"/>
        <source>CasZalozeni</source>
        <translation>CasZalozeni</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="39"/>
        <source>MaxProdleva</source>
        <translation>MaxProdleva</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="40"/>
        <source>CasScitani</source>
        <translation>CasScitani</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="41"/>
        <source>CasCteni</source>
        <translation>CasCteni</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="42"/>
        <source>CasZruseni</source>
        <translation>CasZruseni</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="43"/>
        <source>CasCteniDB</source>
        <translation>CasCteniDB</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="44"/>
        <source>AvgLatency</source>
        <translation>AvgLatency</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="45"/>
        <source>PopisPC</source>
        <translation>PopisPC</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="46"/>
        <source>PopisTestu</source>
        <translation>PopisTestu</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/LatencyTest.cpp" line="11"/>
        <source>Average Latency to %1 (%2) : %3 ms (Min %4 ms, Max %5 ms)</source>
        <translation>Average Latency to %1 (%2) : %3 ms (Min %4 ms, Max %5 ms)</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/LatencyTest.cpp" line="39"/>
        <source>ping timed out</source>
        <translation>ping timed out</translation>
    </message>
</context>
<context>
    <name>TfrmCisDPH</name>
    <message>
        <location filename="../src/stock/forms/StockScreens.cpp" line="27"/>
        <source>Číselník sazeb DPH</source>
        <translation>VAT rates</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/StockScreens.cpp" line="29"/>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/StockScreens.cpp" line="30"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TfrmCisMJ</name>
    <message>
        <location filename="../src/stock/forms/StockScreens.cpp" line="20"/>
        <source>Číselník MJ</source>
        <translation>Units of measure</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/StockScreens.cpp" line="22"/>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>TfrmCisPrior</name>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="39"/>
        <source>Priority</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="41"/>
        <source>Priorita</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="42"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypOpePozad</name>
    <message>
        <location filename="../src/purchasing/forms/PurchasingScreens.cpp" line="22"/>
        <source>Typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingScreens.cpp" line="24"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingScreens.cpp" line="25"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingScreens.cpp" line="26"/>
        <source>Oddělení</source>
        <translation>Department</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingScreens.cpp" line="27"/>
        <source>Zabezpečení</source>
        <translation>Security</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypyPrace</name>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="29"/>
        <source>Číselník Typy práce</source>
        <translation>Work types</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="31"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="32"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="33"/>
        <source>Produktivní?</source>
        <translation>Productive?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceScreens.cpp" line="34"/>
        <source>Hod.sazba</source>
        <translation>Hourly rate</translation>
    </message>
</context>
<context>
    <name>TfrmDetectNX</name>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="38"/>
        <source>Vybrat</source>
        <translation>Select</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="42"/>
        <source>AutoDetekce</source>
        <translation>Auto-detection</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="46"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="47"/>
        <source>Databáze</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="48"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="49"/>
        <source>Komunikační protokol</source>
        <translation>Communication protocol</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="51"/>
        <source>TCP/IP (Winsock)</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="52"/>
        <source>NP (NamedPipe)</source>
        <translation>Local socket</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="53"/>
        <source>COM (ComponentObjectModel)</source>
        <translation>Embedded database</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="61"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="63"/>
        <source>Přímé zadání</source>
        <translation>Direct entry</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="71"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="72"/>
        <source>Ukončit aplikaci</source>
        <translation>Close the application</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="136"/>
        <source>Chyby</source>
        <translation>Errors</translation>
    </message>
    <message>
        <location filename="../src/core/connection/forms/TfrmDetectNX.cpp" line="186"/>
        <source>Probíhá připojování</source>
        <comment>IDS_10</comment>
        <translation>Connecting</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="178"/>
        <source>Nepřipojen</source>
        <comment>IDS_9</comment>
        <translation>Not connected</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="31"/>
        <source>Dostupné databáze</source>
        <translation>Available databases</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="53"/>
        <source>Chyba při detekci NX serveru za použití protokolu %1</source>
        <translation>Error detecting the database server using protocol %1</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="110"/>
        <source>Vyberte databázi, kterou chcete požívat jako pracovní !</source>
        <translation>Select the database you want to use as the working one!</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="114"/>
        <location filename="../src/core/connection/ServerDetection.cpp" line="148"/>
        <source>Opravdu chcete vybrat databázi  %1 jako pracovní ?</source>
        <translation>Do you really want to choose database %1 as the working one?</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="122"/>
        <location filename="../src/core/connection/ServerDetection.cpp" line="171"/>
        <source>Změna pracovní databáze byla provedena !</source>
        <translation>The working database has been changed!</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="131"/>
        <source>Neplatná hodnata portu TCP/IP, NP. Platný rozsah je 0 .. 65535.</source>
        <translation>Invalid TCP/IP or local socket port. The valid range is 0 .. 65535.</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="145"/>
        <location filename="../src/core/connection/ServerDetection.cpp" line="180"/>
        <source>Zadejte jméno serveru a databáze !</source>
        <translation>Enter the server name and the database!</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="163"/>
        <location filename="../src/core/startup/DatabaseConnector.cpp" line="45"/>
        <source>Chyba při pokusu o připojení k databázovému serveru !</source>
        <translation>Error when trying to connect to the database server!</translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="192"/>
        <source>Připojení OK / </source>
        <comment>IDS_11</comment>
        <translation>Connected OK / </translation>
    </message>
    <message>
        <location filename="../src/core/connection/ServerDetection.cpp" line="195"/>
        <source>Neexistující databáze !</source>
        <comment>IDS_13</comment>
        <translation>The database does not exist!</translation>
    </message>
</context>
<context>
    <name>TfrmDomena</name>
    <message>
        <location filename="../src/admin/directory/AccountDirectory.cpp" line="40"/>
        <source>Doména %1 není v nastavení LDAP.</source>
        <translation>The domain %1 is not in the LDAP settings.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/AccountDirectory.h" line="26"/>
        <source>Lokální počítač</source>
        <translation>Local computer</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="61"/>
        <source>Uživatel %1 je ve Velmarisu v doméně %2; účet jiné domény s ním nelze propojit.</source>
        <translation>User %1 belongs to the domain %2 in Velmaris; an account of another domain cannot be linked to it.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="74"/>
        <source>Uživatel %1 už ve Velmarisu je.</source>
        <translation>User %1 is already in Velmaris.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="79"/>
        <source>Uživatel %1 už ve Velmarisu je, bez domény. Propojit ho s účtem domény %2?</source>
        <translation>User %1 is already in Velmaris, without a domain. Link it to the account of the domain %2?</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="94"/>
        <source>Uživatel %1 už ve Velmarisu je. S účtem ho může propojit správce v okně Uživatelé domény.</source>
        <translation>User %1 is already in Velmaris. An administrator can link it to the account in the Domain users window.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="109"/>
        <source>Uživatel nebyl nalezen.</source>
        <translation>User not found!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="125"/>
        <source>Pro nového uživatele už není volný kód.</source>
        <translation>No user code is left for a new user.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="151"/>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="154"/>
        <source>Uživatel nebyl přidán.</source>
        <translation>The user was not added.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="157"/>
        <source>Nový uživatel </source>
        <translation>New user </translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="157"/>
        <source> byl přidán do Velmarisu.</source>
        <translation> was added to Velmaris.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="158"/>
        <source>První heslo: </source>
        <translation>First password: </translation>
    </message>
    <message>
        <location filename="../src/admin/directory/DomainUsers.cpp" line="159"/>
        <source>Při prvním přihlášení si ho uživatel změní.</source>
        <translation>The user changes it at the first login.</translation>
    </message>
</context>
<context>
    <name>TfrmFormCaption</name>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="143"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="144"/>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="145"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="146"/>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="152"/>
        <source>Component Name</source>
        <translation>Component Name</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="153"/>
        <source>Own Caption</source>
        <translation>Own Caption</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="154"/>
        <source>Back Color</source>
        <translation>Back Color</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="155"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="156"/>
        <source>Field</source>
        <translation>Field</translation>
    </message>
</context>
<context>
    <name>TfrmHlaseni</name>
    <message>
        <location filename="../src/core/modules/tdmdiag/FailureReportRightChecks.cpp" line="73"/>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="21"/>
        <source>Zápis</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="23"/>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="25"/>
        <source>Vyřízení</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="27"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="29"/>
        <source>Převzetí</source>
        <translation>Take-over</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="31"/>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="33"/>
        <source>Prov.údržby</source>
        <translation>Maintenance done</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="36"/>
        <source>EWO</source>
        <translation>EWO</translation>
    </message>
    <message>
        <location filename="../src/failures/register/ReportRegisterDeclaration.cpp" line="38"/>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>TfrmKomfortFiltr</name>
    <message>
        <location filename="../src/failures/list/ComfortFilter.cpp" line="65"/>
        <location filename="../src/failures/list/ComfortFilter.cpp" line="84"/>
        <source>Opravdu vymazat z KomfortFiltr ?</source>
        <translation>Really remove from the comfort filter?</translation>
    </message>
    <message>
        <location filename="../src/failures/list/ComfortFilter.cpp" line="80"/>
        <source>Nejprve vyberte stroj!</source>
        <translation>Choose a machine first!</translation>
    </message>
    <message>
        <location filename="../src/failures/list/ComfortFilter.cpp" line="93"/>
        <source>Opravdu vymazat aktuální KomfortFiltr ?</source>
        <translation>Really clear the current comfort filter?</translation>
    </message>
</context>
<context>
    <name>TfrmLDAP</name>
    <message>
        <location filename="../src/admin/directory/LdapDirectory.cpp" line="120"/>
        <location filename="../src/admin/directory/LdapDirectory.cpp" line="153"/>
        <location filename="../src/admin/directory/LdapDirectory.cpp" line="167"/>
        <location filename="../src/admin/directory/LdapDirectory.cpp" line="177"/>
        <source>Failed to Connect LDAP!</source>
        <translation>Failed to Connect LDAP!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/LdapDirectory.cpp" line="146"/>
        <source>Sorry Bad something</source>
        <translation>Sorry Bad something</translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../src/admin/directory/LoginOverview.cpp" line="59"/>
        <source>Chcete opravdu archivovat?</source>
        <translation>Do you really wish to archive?</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/LoginOverview.cpp" line="60"/>
        <source>Počet vět ve výběru : </source>
        <translation>No. of lines in selection : </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/core/db/TextChybyDB.cpp" line="12"/>
        <source>Duplicitní hodnota v klíčové položce tabulky !</source>
        <comment>IDS_0</comment>
        <translation>Duplicate value in a key field of the table!</translation>
    </message>
    <message>
        <location filename="../src/core/db/TextChybyDB.cpp" line="15"/>
        <source>Není naplněna vyžadovaná položka tabulky !</source>
        <comment>IDS_1</comment>
        <translation>A required field of the table is empty!</translation>
    </message>
    <message>
        <location filename="../src/core/db/TextChybyDB.cpp" line="18"/>
        <source>Záznam blokován jiným uživatelem !</source>
        <comment>IDS_4</comment>
        <translation>The record is locked by another user!</translation>
    </message>
    <message>
        <location filename="../src/core/db/TextChybyDB.cpp" line="21"/>
        <source>Soubor je blokován jiným uživatelem !</source>
        <comment>IDS_6</comment>
        <translation>The table is locked by another user!</translation>
    </message>
    <message>
        <location filename="../src/core/db/TextChybyDB.cpp" line="24"/>
        <source>Aktivní transakce blokuje provedení akce !</source>
        <comment>IDS_7</comment>
        <translation>An active transaction blocks the action!</translation>
    </message>
    <message>
        <location filename="../src/core/db/TextChybyDB.cpp" line="27"/>
        <source>Chyba při pokusu o zamknutí záznamu !</source>
        <comment>IDS_8</comment>
        <translation>Error when trying to lock the record!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/DatabaseConnector.cpp" line="38"/>
        <location filename="../src/shell/SharedTexts.cpp" line="22"/>
        <source>Pracovní databáze není dostupná !</source>
        <translation>The working database is not available!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/DatabaseConnector.cpp" line="39"/>
        <location filename="../src/shell/SharedTexts.cpp" line="23"/>
        <source>V seznamu budou nabídnuty všechny momentálně dostupné databáze.</source>
        <translation>All databases available now will be offered in the list.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/DatabaseConnector.cpp" line="40"/>
        <location filename="../src/shell/SharedTexts.cpp" line="24"/>
        <source>Vyberte novou pracovní databázi !</source>
        <translation>Choose a new working database!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/MainWindowStart.cpp" line="62"/>
        <location filename="../src/core/startup/StartupSequence.cpp" line="259"/>
        <source>Verze programu je starší než dosud používaná!!!</source>
        <comment>IDS_65</comment>
        <translation>This program version is older than the one used so far!!!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/MainWindowStart.cpp" line="63"/>
        <location filename="../src/core/startup/StartupSequence.cpp" line="260"/>
        <source>Nelze spustit.</source>
        <comment>IDS_66</comment>
        <translation>Cannot be started.</translation>
    </message>
    <message>
        <location filename="../src/core/login/StartupProgramLock.cpp" line="23"/>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="29"/>
        <source>Velmaris je nyní uzamčen pro přihlašování nových uživatelů</source>
        <comment>IDS_71</comment>
        <translation>Velmaris is now locked against logins of new users</translation>
    </message>
    <message>
        <location filename="../src/core/login/StartupProgramLock.cpp" line="24"/>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="30"/>
        <source>Zamkl ho uživatel: </source>
        <comment>IDS_72</comment>
        <translation>Locked by user: </translation>
    </message>
    <message>
        <location filename="../src/core/login/StartupProgramLock.cpp" line="27"/>
        <source>Předpokládaný čas odemknutí v </source>
        <comment>IDS_74</comment>
        <translation>Expected unlocking at </translation>
    </message>
    <message>
        <location filename="../src/core/login/StartupProgramLock.cpp" line="28"/>
        <source>Zadejte heslo pro odemknutí a vstup.</source>
        <comment>IDS_75</comment>
        <translation>Enter the password to unlock and enter.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="31"/>
        <source>(Pokud nejste správce a Velmaris jste nezamkl nevstupujte!!!)</source>
        <comment>IDS_168</comment>
        <translation>(If you are not an administrator and did not lock Velmaris, do not enter!!!)</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="32"/>
        <source>Začít odemykat? (jen pro znalé!)</source>
        <comment>IDS_177</comment>
        <translation>Start unlocking? (experts only!)</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="38"/>
        <source>Přihlašovací jméno</source>
        <comment>IDS_266</comment>
        <translation>Login name</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="44"/>
        <source>Nelze spustit.</source>
        <comment>IDS_267</comment>
        <translation>Cannot be started.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="51"/>
        <source>V případě neoprávněného vstupu můžete způsobit havárii servisních akcí!!!</source>
        <comment>IDS_171</comment>
        <translation>Unauthorised entry can wreck the service work in progress!!!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupLockCheck.cpp" line="52"/>
        <source>Opravdu vstoupit???</source>
        <comment>IDS_172</comment>
        <translation>Really enter???</translation>
    </message>
    <message>
        <location filename="../src/shell/RecordFilters.cpp" line="95"/>
        <source>Filter error:</source>
        <translation>Filter error:</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MaintenanceKindRules.cpp" line="158"/>
        <location filename="../src/core/modules/tdm2/MaterialRules.cpp" line="217"/>
        <location filename="../src/core/modules/tdm2/RecordTaskRules.cpp" line="84"/>
        <location filename="../src/core/modules/tdm2/UserSettingsRules.cpp" line="63"/>
        <location filename="../src/core/modules/TDMarchiv.cpp" line="64"/>
        <location filename="../src/core/modules/tdmdiag/DeploymentPlanRules.cpp" line="282"/>
        <location filename="../src/core/modules/tdmdiag/ExternalInvoiceRules.cpp" line="106"/>
        <location filename="../src/core/modules/tdmobj/EnquiryRules.cpp" line="28"/>
        <location filename="../src/core/modules/tdmobj/OrderHeaderRules.cpp" line="200"/>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="52"/>
        <location filename="../src/core/modules/tdmobj/RequestRules.cpp" line="64"/>
        <location filename="../src/core/modules/tdmzak/ClosedJobGuard.cpp" line="17"/>
        <location filename="../src/shell/SharedTexts.cpp" line="9"/>
        <source>Opravdu chcete smazat vybranou větu souboru  ?</source>
        <translation>Do you really want to delete the selected record?</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="12"/>
        <source>Ve formuláři jsou nepotvrzené změny v datech.</source>
        <translation>The form holds unconfirmed changes of data.</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="12"/>
        <source> Chcete je uložit ?</source>
        <translation> Do you want to save them?</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="13"/>
        <source>Start transakce byl odmítnut ze strany serveru. </source>
        <translation>The server refused to start the transaction. </translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="14"/>
        <source>Akce nebyla provedena. Zkuste akci opakovat později.</source>
        <translation>The action was not carried out. Try again later.</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="15"/>
        <source>Nelze otevřít tabulku uživatelů !</source>
        <translation>Cannot open the table of users!</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="16"/>
        <source>Zadaný uživatel nenalezen v tabulce uživatelů !</source>
        <translation>The user was not found in the table of users!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdmdiag/FailureReportRules.cpp" line="49"/>
        <location filename="../src/shell/SharedTexts.cpp" line="17"/>
        <source>Evidenční číslo musí být zadáno !</source>
        <translation>The machine number must be entered!</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="18"/>
        <source>Kód musí být zadán !</source>
        <translation>The code must be entered!</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="19"/>
        <source>Název musí být zadán !</source>
        <translation>The name must be entered!</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="20"/>
        <source>Jméno musí být zadáno !</source>
        <translation>The name must be entered!</translation>
    </message>
    <message>
        <location filename="../src/shell/SharedTexts.cpp" line="21"/>
        <source>Nesouhlasí povrzení hesla !</source>
        <translation>The password confirmation does not match!</translation>
    </message>
    <message>
        <location filename="../src/shell/ServiceGates.cpp" line="25"/>
        <source>Servisní akce! Spouštějte, jen když dobře víte, co děláte. Můžete nevratně změnit data. Zálohujte před akcí!</source>
        <translation>Service action! Run it only when you know well what you are doing. It can change data irreversibly. Back up before the action!</translation>
    </message>
    <message>
        <location filename="../src/shell/ServiceGates.cpp" line="27"/>
        <source>Chcete opravdu spustit?</source>
        <translation>Do you really want to run it?</translation>
    </message>
    <message>
        <location filename="../src/shell/ServiceGates.cpp" line="44"/>
        <source>Programátorská opravná procedura</source>
        <translation>Programmer&apos;s repair procedure</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="24"/>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="25"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="46"/>
        <source>Změna hesla</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="27"/>
        <source>Odhlášení / přihlášení nového uživatele</source>
        <translation>Log out / log in a new user</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="28"/>
        <source>Zaheslování</source>
        <translation>Password lock</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="29"/>
        <source>Přihlášení uživatelé</source>
        <translation>Logged-in users</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="30"/>
        <location filename="../src/shell/MainMenu.cpp" line="197"/>
        <source>Přehled přihlášení</source>
        <translation>Login overview</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="32"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="53"/>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="36"/>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="37"/>
        <source>Karta stroje / nástroje </source>
        <translation>Machine / tool card </translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="38"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="33"/>
        <source>Nákladová střediska</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="39"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="34"/>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="40"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="35"/>
        <source>Umístění</source>
        <translation>Locations</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="41"/>
        <source>Moduly</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="42"/>
        <source>Skupiny modulů</source>
        <translation>Module groups</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="44"/>
        <source>Evidence údajů u jednotlivých strojů</source>
        <translation>Data register of single machines</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="45"/>
        <source>Typy strojů</source>
        <translation>Machine types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="46"/>
        <source>Zakázky (Ludrow)</source>
        <translation>Jobs (Ludrow)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="47"/>
        <source>Činnosti na zakázce (Ludrow)</source>
        <translation>Activities on a job (Ludrow)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="49"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="36"/>
        <source>Plánování</source>
        <translation>Planning</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="51"/>
        <source>Sestavit plán údržeb / odstávek</source>
        <translation>Build the maintenance / shutdown plan</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="52"/>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="53"/>
        <source>Evidence druhů údržeb</source>
        <translation>Register of maintenance kinds</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="54"/>
        <source>Druhy údržby - ARCHIV</source>
        <translation>Maintenance kinds - ARCHIVE</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="56"/>
        <source>Upozornění na plánované údržby</source>
        <translation>Reminder of planned maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="58"/>
        <source>Upozornění na včasnou přípravu plánovaných údržeb</source>
        <translation>Reminder to prepare planned maintenance in time</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="60"/>
        <source>Kalendář výjimek plánu</source>
        <translation>Plan exception calendar</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="62"/>
        <source>Pevný plán odstávek linek</source>
        <translation>Fixed line shutdown plan</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="63"/>
        <location filename="../src/shell/MainMenu.cpp" line="85"/>
        <source>MATERIÁL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="64"/>
        <location filename="../src/shell/MainMenu.cpp" line="84"/>
        <source>PRACOVNÍCI</source>
        <translation>WORKERS</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="65"/>
        <source>Denní přehled práce</source>
        <translation>Daily work overview</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="67"/>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="68"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="37"/>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="69"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="31"/>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="70"/>
        <source>ARCHIV provedených údržeb</source>
        <translation>ARCHIVE of performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="71"/>
        <source>ARCHIV Hlášení</source>
        <translation>ARCHIVE of failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="73"/>
        <source>Vícedenní (nedokončené) údržby</source>
        <translation>Multi-day (unfinished) maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="74"/>
        <source>EWO formuláře</source>
        <translation>EWO forms</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="76"/>
        <source>Ewo - definování problému - kdy</source>
        <translation>EWO - problem definition - when</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="78"/>
        <source>Hromadné povolenky hlášení</source>
        <translation>Bulk work permits of reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="80"/>
        <source>ÚKONY</source>
        <translation>TASKS</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="82"/>
        <source>Evidence Oprav a Nestupňovitých údržeb</source>
        <translation>Register of repairs and non-graded maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="83"/>
        <source>PROFESE</source>
        <translation>PROFESSIONS</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="86"/>
        <source>PROSTOJE</source>
        <translation>DOWNTIMES</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="87"/>
        <source>Evidence Stroje - Díly</source>
        <translation>Register of machines - parts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="89"/>
        <source>Typy oprav</source>
        <translation>Repair types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="90"/>
        <source>TypOpr1v2</source>
        <translation>TypOpr1v2</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="91"/>
        <source>TypOpr1v2v3</source>
        <translation>TypOpr1v2v3</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="92"/>
        <source>Rozborové typy hlášení</source>
        <translation>Analysis types of reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="95"/>
        <source>Číselník Typ práce</source>
        <translation>Work type list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="96"/>
        <source>Priority</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="97"/>
        <source>Bezpečnostní listy</source>
        <translation>Safety data sheets</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="98"/>
        <source>Číselník závad</source>
        <translation>Fault list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="100"/>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="101"/>
        <source>Deník odečtů diagnostik</source>
        <translation>Diagnostic reading log</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="103"/>
        <source>Deník odečtů diagnostik - ostatní DG</source>
        <translation>Diagnostic reading log - other diagnostics</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="104"/>
        <source>Číselník diagnostik</source>
        <translation>Diagnostics list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="106"/>
        <source>Přehled importovaných dávek</source>
        <translation>Imported batches overview</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="107"/>
        <source>Import dávky</source>
        <translation>Batch import</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="109"/>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="110"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="39"/>
        <source>Karta pracovníka</source>
        <translation>Worker card</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="111"/>
        <source>Profese</source>
        <translation>Professions</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="112"/>
        <source>Číselník Team</source>
        <translation>Team list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="113"/>
        <source>Osobní plán</source>
        <translation>Personal plan</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="114"/>
        <source>Definice směn</source>
        <translation>Shift definitions</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="115"/>
        <source>Kalendář směn</source>
        <translation>Shift calendar</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="117"/>
        <source>Naplňování disponibilního času</source>
        <translation>Filling available time</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="119"/>
        <source>Evidence pracovního disponibilního času</source>
        <translation>Register of available working time</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="121"/>
        <location filename="../src/shell/MainMenu.cpp" line="122"/>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="124"/>
        <source>Evidence hodnocení partnerů</source>
        <translation>Partner ratings register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="125"/>
        <source>Faktury na externí náklady</source>
        <translation>Invoices of external costs</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="126"/>
        <source>Evidence FEXTNR</source>
        <translation>FEXTNR register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="128"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="44"/>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="129"/>
        <source>Skladové karty / číselník materiálu</source>
        <translation>Stock cards / material catalogue</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="130"/>
        <source>Osobní příjemka</source>
        <translation>Personal receipt</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="131"/>
        <source>Osobní převodka</source>
        <translation>Personal transfer</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="132"/>
        <source>Start inventury</source>
        <translation>Start stock-taking</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="133"/>
        <source>MUZ</source>
        <translation>MUZ</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="134"/>
        <source>Číselník MJ</source>
        <translation>Units list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="135"/>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="137"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="43"/>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="138"/>
        <source>Číselník účtů</source>
        <translation>Account list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="139"/>
        <source>Číselník typy objednávek</source>
        <translation>Order type list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="140"/>
        <source>Číselník typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="141"/>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="143"/>
        <location filename="../src/shell/MainMenu.cpp" line="144"/>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="145"/>
        <source>Řady zakázek</source>
        <translation>Job series</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="146"/>
        <source>Opis pracovních výkazů</source>
        <translation>Copy of work reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="148"/>
        <source>Opis materiálu podsestavy</source>
        <translation>Copy of sub-assembly material</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="150"/>
        <source>Evidence podsestav (řádků zakázek)</source>
        <translation>Register of sub-assemblies (job rows)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="152"/>
        <source>Evidence materiálu podsestav</source>
        <translation>Register of sub-assembly material</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="153"/>
        <source>Evidence výkresů</source>
        <translation>Drawing register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="154"/>
        <source>Číselník Stav zakázky</source>
        <translation>Job state list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="155"/>
        <source>Normy</source>
        <translation>Norms</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="156"/>
        <source>Typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="158"/>
        <source>Rozborové typy zakázek</source>
        <translation>Analysis types of jobs</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="160"/>
        <location filename="../src/shell/MainMenu.cpp" line="161"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="40"/>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="162"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="50"/>
        <source>Informační tabule</source>
        <translation>Information board</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="163"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="48"/>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="165"/>
        <source>Tisky/grafy</source>
        <translation>Prints/charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="166"/>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="167"/>
        <source>Grafy prostojů</source>
        <translation>Downtime charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="168"/>
        <source>Grafy plnění plánu</source>
        <translation>Plan fulfilment charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="170"/>
        <source>Grafy využití disponibilní doby</source>
        <translation>Available time use charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="171"/>
        <source>Manažerský přehled</source>
        <translation>Management overview</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="172"/>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="173"/>
        <source>Top Ten</source>
        <translation>Top Ten</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="175"/>
        <source>Param</source>
        <translation>Param</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="176"/>
        <location filename="../src/shell/MainMenu.cpp" line="196"/>
        <source>Uživatelské parametry</source>
        <translation>User parameters</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="178"/>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="179"/>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="180"/>
        <source>Globální parametry</source>
        <translation>Global parameters</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="182"/>
        <source>Práva přístupu ke strojům</source>
        <translation>Machine access rights</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="184"/>
        <source>Práva přístupu ke skladům</source>
        <translation>Store access rights</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="186"/>
        <source>Práva přístupu k pracovníkům</source>
        <translation>Worker access rights</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="188"/>
        <source>Práva pro práci s Hlášeními</source>
        <translation>Rights to work with failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="189"/>
        <source>Evidence MenuRights</source>
        <translation>MenuRights register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="191"/>
        <source>Manažer uživatelských filtrů</source>
        <translation>User filter manager</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="192"/>
        <source>Uživatelé domény</source>
        <translation>Domain users</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="193"/>
        <source>LDAP</source>
        <translation>LDAP</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="194"/>
        <source>Required Fields</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="195"/>
        <source>Kontrola zálohování</source>
        <translation>Backup check</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="200"/>
        <source>Přečíslování Evidenčního čísla stroje </source>
        <translation>Renumbering of a machine number </translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="202"/>
        <source>Přečíslování Kódu materiálu</source>
        <translation>Renumbering of a material code</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="204"/>
        <source>Přečíslování Druhu údržby</source>
        <translation>Renumbering of a maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="206"/>
        <source>Přečíslování Osobního čísla pracovníka</source>
        <translation>Renumbering of a worker&apos;s personal number</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="207"/>
        <source>Archivace Hlášení</source>
        <translation>Archiving of failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="208"/>
        <source>Archivace provedených údržeb</source>
        <translation>Archiving of performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="209"/>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="210"/>
        <source>Žurnál změn dokladů</source>
        <translation>Document change journal</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="211"/>
        <source>Table editor</source>
        <translation>Table editor</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="212"/>
        <source>SQL editor</source>
        <translation>SQL editor</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="213"/>
        <source>Grid editor copy</source>
        <translation>Grid editor copy</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="215"/>
        <source>Import strojů z externího CSV souboru (MS Excelu)</source>
        <translation>Import of machines from an external CSV file (MS Excel)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="217"/>
        <source>Import partnerů z externího CSV souboru (MS Excelu)</source>
        <translation>Import of partners from an external CSV file (MS Excel)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="219"/>
        <source>!!! PŘEVOD ZÁKLADNÍ MĚNY VELMARISU !!!</source>
        <translation>!!! CONVERSION OF VELMARIS BASE CURRENCY !!!</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="220"/>
        <source>BENCHMARK</source>
        <translation>BENCHMARK</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="222"/>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="223"/>
        <source>Čeština</source>
        <translation>Czech</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="224"/>
        <source>Angličtina</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="225"/>
        <source>Němčina</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="226"/>
        <source>Polština</source>
        <translation>Polish</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="227"/>
        <source>Slovenština</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="228"/>
        <source>Srbština</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="229"/>
        <source>Chorvatština</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="230"/>
        <source>Ukrajinština</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="231"/>
        <source>Maďarština</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="232"/>
        <source>Španělština</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="233"/>
        <source>Rumunština</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="234"/>
        <source>Slovinština</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="236"/>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="237"/>
        <source>Zjištění nových verzí</source>
        <translation>Check for new versions</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="238"/>
        <source>Upgrade.log</source>
        <translation>Upgrade.log</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="239"/>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/shell/ToolbarLayout.cpp" line="30"/>
        <source>Karta Stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <location filename="../src/shell/ToolbarLayout.cpp" line="42"/>
        <source>Osobní oprava</source>
        <translation>Personal repair</translation>
    </message>
    <message>
        <location filename="../src/shell/ToolbarLayout.cpp" line="45"/>
        <source>Osobní menu</source>
        <translation>Personal menu</translation>
    </message>
    <message>
        <location filename="../src/shell/ToolbarLayout.cpp" line="47"/>
        <source>Kalendář</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <location filename="../src/shell/ToolbarLayout.cpp" line="51"/>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMain.cpp" line="477"/>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMain.cpp" line="475"/>
        <source>Nástrojová lišta</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <location filename="../src/core/session/TransPlanOwner.cpp" line="34"/>
        <source>Je spuštěn TOTÁLNÍ PŘEPOČET PLÁNU (transakce)!</source>
        <comment>IDS_53</comment>
        <translation>A TOTAL PLAN RECALCULATION (transaction) is running!</translation>
    </message>
    <message>
        <location filename="../src/core/session/TransPlanOwner.cpp" line="35"/>
        <source>Spustil ho uživatel:</source>
        <comment>IDS_45</comment>
        <translation>Started by user:</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="34"/>
        <source>Databáze: </source>
        <comment>IDS_88</comment>
        <translation>Database: </translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="36"/>
        <source> je uzamčena!</source>
        <translation> is locked!</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="56"/>
        <source>Nemáte přiděleno právo na Zamykání/odemykání Velmarisu!</source>
        <translation>You have no right to lock/unlock Velmaris!</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="57"/>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="61"/>
        <source>Velmaris bude uzamčen Vaším heslem a nikdo mimo Vás se nebude moci do něho přihlásit!</source>
        <translation>Velmaris will be locked with your password and nobody but you will be able to log in!</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="63"/>
        <source>Provést?</source>
        <translation>Perform?</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="69"/>
        <source>Předpokládaný čas odemknutí</source>
        <translation>Expected unlocking time</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="69"/>
        <source>čas</source>
        <translation>time</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="91"/>
        <source>Nelze vytvořit adresář Gridy!</source>
        <translation>Cannot create the Gridy folder!</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="95"/>
        <location filename="../src/core/login/StartupProgramLock.cpp" line="25"/>
        <location filename="../src/core/session/TransPlanOwner.cpp" line="35"/>
        <source> v </source>
        <comment>IDS_46</comment>
        <translation> at </translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramLockMenu.cpp" line="96"/>
        <source> (předpokládaný čas odemknutí v </source>
        <translation> (expected unlocking at </translation>
    </message>
    <message>
        <location filename="../src/core/session/TransPlanOwner.cpp" line="37"/>
        <source>Tabulky jsou uzamčeny pro změny.</source>
        <comment>IDS_56</comment>
        <translation>The tables are locked for changes.</translation>
    </message>
    <message>
        <location filename="../src/core/session/TransPlanOwner.cpp" line="38"/>
        <source>Vyčkejte prosím na dokončení transakce.</source>
        <comment>IDS_47</comment>
        <translation>Please wait until the transaction finishes.</translation>
    </message>
    <message>
        <location filename="../src/shell/KeyboardSwitch.cpp" line="19"/>
        <source>Nepodařilo se přepnout klávesnici na EN!</source>
        <comment>IDS_601</comment>
        <translation>Switching the keyboard to EN failed!</translation>
    </message>
    <message>
        <location filename="../src/shell/FormEditorOpener.cpp" line="27"/>
        <source>Form editor je již otevřený pro tento formulář : </source>
        <comment>IDS_10</comment>
        <translation>The form editor is already open for this form: </translation>
    </message>
    <message>
        <location filename="../src/shell/FormEditorOpener.cpp" line="29"/>
        <source>Nejprve ukončete úpravu tohoto formuláře!</source>
        <comment>IDS_11</comment>
        <translation>Finish editing that form first!</translation>
    </message>
    <message>
        <location filename="../src/shell/SapLogon.cpp" line="47"/>
        <source>Chyba při pokusu o přihlášení!</source>
        <translation>Error when trying to log on!</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/MinimiseRestore.cpp" line="34"/>
        <source>minimalizace za </source>
        <comment>IDS_605</comment>
        <translation>minimizing in </translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="66"/>
        <source>Chcete se opravdu odhlásit a přihlásit se pod jiným uživatelem?</source>
        <comment>IDS_595</comment>
        <translation>Do you really want to log out and log in as another user?</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="79"/>
        <source>Chyba odhlášení</source>
        <comment>IDS_597</comment>
        <translation>Logout error</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="145"/>
        <location filename="../src/core/login/TdtmLogin.cpp" line="27"/>
        <source>Zadaný uživatel nenalezen v tabulce uživatelů !</source>
        <comment>strSErrAccesNoUIS</comment>
        <translation>The user was not found in the table of users!</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="165"/>
        <location filename="../src/core/startup/StartupSequence.cpp" line="150"/>
        <location filename="../src/core/startup/StartupSequence.cpp" line="294"/>
        <source>Chyba spuštění Velmarisu! Zkuste znovu.</source>
        <comment>IDS_369</comment>
        <translation>Velmaris start-up error! Try again.</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="187"/>
        <location filename="../src/core/session/DoubleLogin.cpp" line="26"/>
        <source>Jste již jednou do Velmarisu přihlášen!</source>
        <comment>IDS_93</comment>
        <translation>You are already logged in to Velmaris!</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="193"/>
        <location filename="../src/core/session/DoubleLogin.cpp" line="27"/>
        <source>Chcete ukončit Vaše předchozí přihlášení?</source>
        <comment>IDS_24</comment>
        <translation>Do you want to end your previous login?</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="200"/>
        <source>Do 30s dojde k ukončení duplicitního přihlášení.</source>
        <comment>IDS_345</comment>
        <translation>The duplicate login will end within 30s.</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/Relogin.cpp" line="201"/>
        <source>Stiskněte OK a vyčkejte prosím na automatické přihlášení!</source>
        <comment>IDS_346</comment>
        <translation>Press OK and please wait for the automatic login!</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/ShutDown.cpp" line="31"/>
        <source>Není dokončené hlášení! Nejprve uložte nedokončenou práci.</source>
        <comment>IDS_13</comment>
        <translation>A failure report is not finished! Save the unfinished work first.</translation>
    </message>
    <message>
        <location filename="../src/core/lifecycle/ShutDown.cpp" line="36"/>
        <source>Chcete opravdu ukončit program?</source>
        <comment>IDS_9</comment>
        <translation>Do you really want to end the program?</translation>
    </message>
    <message>
        <location filename="../src/core/login/AutoLogin.cpp" line="54"/>
        <location filename="../src/core/login/AutoLogin.cpp" line="89"/>
        <source>Chcete přidat aktuálního přihlášeného uživatele ve windows do uživatelů v Velmarisu?</source>
        <comment>IDS_42</comment>
        <translation>Do you want to add the user currently logged in to Windows to the users of Velmaris?</translation>
    </message>
    <message>
        <location filename="../src/core/login/AutoLogin.cpp" line="56"/>
        <location filename="../src/core/login/AutoLogin.cpp" line="91"/>
        <source>Uživatel: </source>
        <comment>IDS_48</comment>
        <translation>User: </translation>
    </message>
    <message>
        <location filename="../src/core/login/AutoLogin.cpp" line="56"/>
        <source>Doména: </source>
        <comment>IDS_49</comment>
        <translation>Domain: </translation>
    </message>
    <message>
        <location filename="../src/core/login/AutoLogin.cpp" line="73"/>
        <location filename="../src/core/login/AutoLogin.cpp" line="87"/>
        <source>Uživatel </source>
        <comment>IDS_52</comment>
        <translation>User </translation>
    </message>
    <message>
        <location filename="../src/core/login/AutoLogin.cpp" line="74"/>
        <location filename="../src/core/login/AutoLogin.cpp" line="87"/>
        <source> nenalezen!</source>
        <comment>IDS_54</comment>
        <translation> not found!</translation>
    </message>
    <message>
        <location filename="../src/core/login/LoginLog.cpp" line="34"/>
        <location filename="../src/core/login/LoginLog.cpp" line="39"/>
        <source> neúspěšný pokus o přihlášení : </source>
        <comment>IDS_133</comment>
        <translation> failed login attempt : </translation>
    </message>
    <message>
        <location filename="../src/core/login/LoginLog.cpp" line="40"/>
        <source> [ZABLOKOVANÝ UŽIVATEL!!!]</source>
        <comment>IDS_134</comment>
        <translation> [BLOCKED USER!!!]</translation>
    </message>
    <message>
        <location filename="../src/core/login/LoginLog.cpp" line="45"/>
        <source> servisní vstup : </source>
        <translation> service entry : </translation>
    </message>
    <message>
        <location filename="../src/core/login/PasswordChange.cpp" line="21"/>
        <source>Chybné zadání původního hesla !</source>
        <comment>strsErrOldPass</comment>
        <translation>Wrong old password!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="89"/>
        <location filename="../src/core/login/PasswordChange.cpp" line="25"/>
        <source>Nesouhlasí povrzení hesla !</source>
        <comment>strsErrPass</comment>
        <translation>The password confirmation does not match!</translation>
    </message>
    <message>
        <location filename="../src/core/login/PasswordPolicy.cpp" line="43"/>
        <source>Heslo musí být na max.15 znaků!</source>
        <comment>IDS_183</comment>
        <translation>The password may have at most 15 characters!</translation>
    </message>
    <message>
        <location filename="../src/core/login/PasswordPolicy.cpp" line="48"/>
        <source>Heslo musí mít minimálně 8 znaků!</source>
        <comment>IDS_122</comment>
        <translation>The password must have at least 8 characters!</translation>
    </message>
    <message>
        <location filename="../src/core/login/PasswordPolicy.cpp" line="58"/>
        <source>Heslo již bylo v minulosti použito!</source>
        <comment>IDS_124</comment>
        <translation>The password has been used before!</translation>
    </message>
    <message>
        <location filename="../src/core/login/PasswordPolicy.cpp" line="62"/>
        <source>Heslo neobsahuje kombinaci malých, velkých písmen a čísel nebo speciálních znaků!</source>
        <comment>IDS_125</comment>
        <translation>The password does not combine lower-case and upper-case letters with digits or special characters!</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramUnlockLogic.cpp" line="35"/>
        <source>Chcete Velmaris nyní odemknout?</source>
        <translation>Do you want to unlock Velmaris now?</translation>
    </message>
    <message>
        <location filename="../src/core/login/ProgramUnlockLogic.cpp" line="42"/>
        <source>Nelze vymazat soubor </source>
        <translation>Cannot delete file </translation>
    </message>
    <message>
        <location filename="../src/core/login/TdtmLogin.cpp" line="23"/>
        <source>Nelze otevřít tabulku uživatelů !</source>
        <comment>strSErrAccesUIS</comment>
        <translation>Cannot open the table of users!</translation>
    </message>
    <message>
        <location filename="../src/core/login/UserCheck.cpp" line="24"/>
        <source>ZABLOKOVANÝ UŽIVATEL!!!</source>
        <comment>IDS_138</comment>
        <translation>BLOCKED USER!!!</translation>
    </message>
    <message>
        <location filename="../src/core/session/DoubleLogin.cpp" line="30"/>
        <location filename="../src/core/startup/PlanRecalculationWait.cpp" line="35"/>
        <source>Opravdu chcete vstoupit???</source>
        <comment>IDS_80</comment>
        <translation>Do you really want to enter???</translation>
    </message>
    <message>
        <location filename="../src/core/session/DoubleLogin.cpp" line="34"/>
        <source>Dojde k ukončení aplikace.</source>
        <comment>IDS_94</comment>
        <translation>The application will end.</translation>
    </message>
    <message>
        <location filename="../src/core/session/DoubleLogin.cpp" line="35"/>
        <source>Pokuste se znovu přihlásit.</source>
        <comment>IDS_25</comment>
        <translation>Try to log in again.</translation>
    </message>
    <message>
        <location filename="../src/core/session/LoggedUsers.cpp" line="30"/>
        <source>Přihlášeno uživatelů : </source>
        <comment>IDS_96</comment>
        <translation>Logged-in users : </translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupSequence.cpp" line="151"/>
        <source>Kód:</source>
        <comment>IDS_533</comment>
        <translation>Code:</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupSequence.cpp" line="274"/>
        <source>Verze programu je odlišná od struktury databáze.</source>
        <comment>IDS_68</comment>
        <translation>The program version differs from the database structure.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupSequence.cpp" line="275"/>
        <source>Nyní dojde ke kontrole struktury databáze a provede se upgrade.</source>
        <comment>IDS_69</comment>
        <translation>The database structure will now be checked and upgraded.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/PlanRecalculationWait.cpp" line="31"/>
        <source>Chcete pokračovat v čekání na dokončení transakce?</source>
        <comment>IDS_77</comment>
        <translation>Do you want to keep waiting for the transaction to finish?</translation>
    </message>
    <message>
        <location filename="../src/core/startup/PlanRecalculationWait.cpp" line="32"/>
        <source>POZOR!, transakce dosud není ukončena!</source>
        <comment>IDS_78</comment>
        <translation>WARNING!, the transaction has not finished yet!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StatusLine.cpp" line="18"/>
        <source>verze </source>
        <comment>IDS_89</comment>
        <translation>version </translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupSequence.cpp" line="409"/>
        <source>Předchozí přihlášení se nepodařilo ukončit.</source>
        <translation>The previous login could not be ended.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StatusLine.cpp" line="26"/>
        <source>Předchozí přihlášení : </source>
        <comment>IDS_32</comment>
        <translation>Previous login : </translation>
    </message>
    <message>
        <location filename="../src/core/startup/UserStart.cpp" line="108"/>
        <source>Jeden den do změny hesla pro přihlášení!</source>
        <comment>IDS_362</comment>
        <translation>One day left until the login password must be changed!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/UserStart.cpp" line="115"/>
        <source>Změňte heslo pro přihlášení!</source>
        <comment>IDS_363</comment>
        <translation>Change your login password!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/UserStart.cpp" line="117"/>
        <source>Heslo nebylo změněno.</source>
        <comment>IDS_366</comment>
        <translation>The password was not changed.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/UserStart.cpp" line="118"/>
        <source>Nelze vstoupit!</source>
        <comment>IDS_368</comment>
        <translation>You cannot enter!</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="33"/>
        <source>Zamknout Velmaris</source>
        <translation>Lock Velmaris</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="34"/>
        <source>Odemknout Velmaris</source>
        <translation>Unlock Velmaris</translation>
    </message>
    <message>
        <location filename="../src/shell/LanguageSwitch.cpp" line="58"/>
        <source>Překlad do zvoleného jazyka zatím není k dispozici.</source>
        <translation>There is no translation into the chosen language yet.</translation>
    </message>
    <message>
        <location filename="../src/ui/overrides/FormCaptionPass.cpp" line="156"/>
        <location filename="../src/ui/overrides/FormCaptionPass.cpp" line="161"/>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="93"/>
        <source>Jméno musí být zadáno !</source>
        <comment>strsErrNullJmeno</comment>
        <translation>The name must be entered!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="227"/>
        <source>Opravdu chcete smazat vybranou větu souboru  ?</source>
        <comment>strSDelConfirm</comment>
        <translation>Do you really want to delete the selected record  ?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserCopy.cpp" line="85"/>
        <location filename="../src/admin/users/UserCopy.cpp" line="96"/>
        <source>Nelze vytvořit adresář Gridy!</source>
        <comment>IDS_511</comment>
        <translation>Cannot create the Gridy folder!</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="93"/>
        <source>Typy hlášení</source>
        <translation>Report types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="94"/>
        <source>Typy řešení hlášení</source>
        <translation>Report resolution types</translation>
    </message>
</context>
<context>
    <name>TfrmPrevodMeny</name>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="75"/>
        <source>Přepočtená částka je mimo rozsah.</source>
        <translation>The converted amount is out of range.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="83"/>
        <source>Převod do platné měny nelze provést!</source>
        <translation>Cannot convert into the currency in force!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="87"/>
        <source>Chcete opravdu přepočítat všechny ceny v Velmarisu?</source>
        <translation>Do you really want to recalculate all prices in Velmaris?</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="88"/>
        <source>Stávající měna: </source>
        <translation>Current currency: </translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="88"/>
        <source>Nová měna: </source>
        <translation>New currency: </translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="89"/>
        <source>Konverzní kurz: </source>
        <translation>Conversion rate: </translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="90"/>
        <source>Opravdu spustit?</source>
        <translation>Really start?</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="97"/>
        <source>Neplatný kurz!!!</source>
        <translation>Invalid rate!!!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="102"/>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="115"/>
        <source>ERROR!!! Transaction Rollback.</source>
        <translation>ERROR!!! Transaction Rollback.</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="118"/>
        <source>Převod proběhl OK!</source>
        <translation>Conversion finished OK!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/CurrencyConversion.cpp" line="118"/>
        <source>Aktuální měna v Param změněna na: </source>
        <translation>Current currency in Param changed to: </translation>
    </message>
</context>
<context>
    <name>TfrmPrgServis</name>
    <message>
        <location filename="../src/admin/directory/ServiceCodeCheck.cpp" line="22"/>
        <source>Nesprávné programátorské heslo. Kontaktujte servis.</source>
        <translation>Incorrect programming password. Contact service.</translation>
    </message>
</context>
<context>
    <name>TfrmStroje</name>
    <message>
        <location filename="../src/machines/HierarchyMove.cpp" line="40"/>
        <source>Stroj nelze přesunout pod sebe ani pod stroj své větve.</source>
        <translation>A machine cannot be moved under itself or under a machine of its own branch.</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineHeader.cpp" line="17"/>
        <source>Karta nástroje</source>
        <translation>Tool card</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineHeader.cpp" line="17"/>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="29"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="38"/>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="47"/>
        <source>Doplňky</source>
        <translation>Supplements</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="56"/>
        <source>Ext</source>
        <translation>Ext</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="65"/>
        <source>Nestupň. údržby</source>
        <translation>Non-level maintenance</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="74"/>
        <source>Opravy</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="83"/>
        <source>Diag.</source>
        <translation>Diag.</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="92"/>
        <source>Hlášení</source>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="101"/>
        <source>Plán údržeb</source>
        <translation>Maintenance plan</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="110"/>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="119"/>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="128"/>
        <source>Díly</source>
        <translation>Parts</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="137"/>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="146"/>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="155"/>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineRegisterDeclaration.cpp" line="164"/>
        <source>BOZP</source>
        <translation>OHS</translation>
    </message>
</context>
<context>
    <name>TfrmStupneUdrzby</name>
    <message>
        <location filename="../src/maintenance/forms/KindNameHeader.h" line="16"/>
        <source>Druh údržby :</source>
        <translation>Maintenance kind :</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDescription.cpp" line="33"/>
        <source>POZOR, aktuální velikost popisu údržby [%1] = %2 B je větší než max.akceptovatelná (100.000 B) pro tisk!</source>
        <translation>WARNING, the current size of the maintenance description [%1] = %2 B is larger than the maximum a print accepts (100,000 B)!</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="67"/>
        <source>Chcete zkpopírovat soubor(y) do síťového úložiště?</source>
        <translation>Do you want to copy the file(s) into the network store?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="68"/>
        <source>Cesta :</source>
        <translation>Path :</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="74"/>
        <source>Chcete opravdu přidat odkaz na tento soubor z lokálního disku?</source>
        <translation>Do you really want to add a link to this file on a local disk?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="75"/>
        <source>(Při práci v síti nebudou moci ostatní uživatelé tento soubor otevřít!)</source>
        <translation>(Other users on the network will not be able to open this file!)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="101"/>
        <source>Chcete vložit odkaz na web uložený v clipboardu?</source>
        <translation>Do you want to insert the web link from the clipboard?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="104"/>
        <source>Clipboard neobsahuje text!</source>
        <translation>The clipboard holds no text!</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="134"/>
        <source>Požádejte správce programu o přidělení práva.</source>
        <translation>Ask program administrator for authorization.</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="137"/>
        <source>Chcete opravdu vymazat odkaz na tento soubor?</source>
        <translation>Do you really want to delete the link to this file?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDocuments.cpp" line="138"/>
        <source>(Smaže se pouze spojení, ne soubor fyzicky.)</source>
        <translation>(Only the link is deleted, not the file itself.)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/LinkedKinds.cpp" line="43"/>
        <source>už je spojený s druhem</source>
        <translation>is already linked with the kind</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/LinkedKinds.cpp" line="58"/>
        <source>Rozdílná PeriodaDg!</source>
        <translation>Different PeriodaDg!</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/LinkedKinds.cpp" line="60"/>
        <source>Rozdílná TolerDg!</source>
        <translation>Different TolerDg!</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="53"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="54"/>
        <source>Interval(dny)</source>
        <translation>Interval(days)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="55"/>
        <source>Hlásit před(dny)</source>
        <translation>Notify before(days)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="56"/>
        <source>Tol.polePřed</source>
        <translation>Tol.before</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="57"/>
        <source>Tol.polePo</source>
        <translation>Tol.after</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="58"/>
        <source>Typ_údržby</source>
        <translation>Maintenance_type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="59"/>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="60"/>
        <source>Řízení údr.</source>
        <translation>Maint. control</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="61"/>
        <source>PeriodaDg</source>
        <translation>PeriodDg</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="62"/>
        <source>ToleranceDg</source>
        <translation>ToleranceDg</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="63"/>
        <source>Přibl.rychlostPer(dny)</source>
        <translation>Approx.period speed(days)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="64"/>
        <source>Pr.denní nápočet</source>
        <translation>Avg.daily count</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="65"/>
        <source>Je BUN?</source>
        <translation>Is BUN?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="66"/>
        <source>Je UNNS?</source>
        <translation>Is UNNS?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="67"/>
        <source>Trvání(hod)</source>
        <translation>Duration(h)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="68"/>
        <source>&lt;=&gt; Trvání(min)</source>
        <translation>&lt;=&gt; Duration(min)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="69"/>
        <source>Prostoj(hod)</source>
        <translation>Downtime(h)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="70"/>
        <source>&lt;=&gt; Prostoj(min)</source>
        <translation>&lt;=&gt; Downtime(min)</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="71"/>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="72"/>
        <source>Č.zod.osoby</source>
        <translation>Resp.person no.</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="73"/>
        <source>Příjmení_zod.osoby</source>
        <translation>Resp.person_surname</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="74"/>
        <source>JeDoSouhrnPP?</source>
        <translation>JeDoSouhrnPP?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="75"/>
        <source>Typ1opravy</source>
        <translation>Repair type1</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="76"/>
        <source>Typ2opravy</source>
        <translation>Repair type2</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="77"/>
        <source>Typ3opravy</source>
        <translation>Repair type3</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="78"/>
        <source>Typ4opravy</source>
        <translation>Repair type4</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="79"/>
        <source>Typ5opravy</source>
        <translation>Repair type5</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="80"/>
        <source>Typ6opravy</source>
        <translation>Repair type6</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="81"/>
        <source>Použít kalendář výjimek</source>
        <translation>Use exception calendar</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="82"/>
        <source>Plán odstávek?</source>
        <translation>Shutdown plan?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="83"/>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="84"/>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="85"/>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="86"/>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="87"/>
        <source>EWO?</source>
        <translation>EWO?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="88"/>
        <source>Zámek</source>
        <translation>Lock</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="89"/>
        <source>Limitní DG?</source>
        <translation>Limit DG?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="90"/>
        <source>JeKopiePopisDoPozn</source>
        <translation>JeKopiePopisDoPozn</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="91"/>
        <source>Prior</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="92"/>
        <source>ExtNaklSum</source>
        <translation>ExtNaklSum</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="93"/>
        <source>Bezp.list</source>
        <translation>Safety sheet</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="94"/>
        <source>ZodProfese</source>
        <translation>Resp.profession</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="95"/>
        <source>Limit DG</source>
        <translation>Limit DG</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="96"/>
        <source>JePropad</source>
        <translation>JePropad</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="97"/>
        <source>Fixované datum?</source>
        <translation>Fixed date?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="99"/>
        <source>Spec.tolerance pro zápisy</source>
        <translation>Spec.tolerance for entries</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="100"/>
        <source>Spojený druh údržby</source>
        <translation>Linked maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="101"/>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="102"/>
        <source>Název partnera</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="103"/>
        <source>StartTime</source>
        <translation>StartTime</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="104"/>
        <source>Hromadný zápis</source>
        <translation>Bulk entry</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="105"/>
        <source>JeMimoProvozPosun</source>
        <translation>JeMimoProvozPosun</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="106"/>
        <source>Reguired Fields</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="25"/>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="26"/>
        <source>Profese/Prac.</source>
        <translation>Professions/Workers</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="27"/>
        <source> Materiál </source>
        <translation> Material </translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="28"/>
        <source>Úkony</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="29"/>
        <source>Osobní kód opravy</source>
        <translation>Personal repair code</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="30"/>
        <source>Právo</source>
        <translation>Rights</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="31"/>
        <source>Správci</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindRegisterDeclaration.cpp" line="32"/>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDescription.cpp" line="116"/>
        <source>Hotovo!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDescription.cpp" line="121"/>
        <source>Aktuální velikost popisu údržby [%1] = %2 B</source>
        <translation>Current size of the maintenance description [%1] = %2 B</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDescription.cpp" line="139"/>
        <source>Maximální velikost popisu údržby [%1] = %2 B</source>
        <translation>Largest maintenance description [%1] = %2 B</translation>
    </message>
    <message>
        <location filename="../src/maintenance/kinds/KindDescription.cpp" line="92"/>
        <source>Hotovo.</source>
        <translation>Done.</translation>
    </message>
</context>
<context>
    <name>TfrmUIS</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="94"/>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="276"/>
        <source>Číslo uživatele</source>
        <translation>User number</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="277"/>
        <source>Přihlašovací uživatelské jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="278"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="308"/>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="309"/>
        <source>Doména</source>
        <translation>Domain</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="310"/>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="311"/>
        <source>Pracovník</source>
        <translation>Worker</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="312"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="313"/>
        <source>pouze právo na čtení souborů</source>
        <translation>read-only access to files</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="314"/>
        <source>právo na vracení hlášení</source>
        <translation>may return failure reports</translation>
    </message>
</context>
<context>
    <name>TfrmZakazky</name>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="51"/>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="52"/>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="53"/>
        <source>Popis souboru</source>
        <translation>File description</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="54"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="60"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="110"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="379"/>
        <source>Č.výkresu</source>
        <translation>Drawing no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="57"/>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="58"/>
        <source>Řada zakázky</source>
        <translation>Job order series</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="59"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="365"/>
        <source>Podnik.č.zak.</source>
        <translation>Company job no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="61"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="117"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="151"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="369"/>
        <source>Akt.termín</source>
        <translation>Current due date</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="62"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="67"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="116"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="118"/>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="63"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="113"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="173"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="396"/>
        <source>Počet ks</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="64"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="143"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="397"/>
        <source>Plán.hodin/ks</source>
        <translation>Planned hours/pc</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="65"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="111"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="144"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="398"/>
        <source>Plán.hodin celkem</source>
        <translation>Planned hours total</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="66"/>
        <source>Puv.Termín</source>
        <translation>Original due date</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="68"/>
        <source>Typ zakázky</source>
        <translation>Job order type</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="69"/>
        <source>Název TypZak</source>
        <translation>Job order type name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="70"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="374"/>
        <source>Hlášení</source>
        <translation>Failure report</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="71"/>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="72"/>
        <source>Evid.č.</source>
        <translation>Reg. no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="73"/>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="74"/>
        <source>Ukončena</source>
        <translation>Finished</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="75"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="121"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="372"/>
        <source>Datum ukončení</source>
        <translation>End date</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="76"/>
        <source>Zadáno</source>
        <translation>Entered</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="77"/>
        <source>Zadal</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="78"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="119"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="142"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="377"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="79"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="378"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="81"/>
        <source>RozbTyp1 název</source>
        <translation>Analysis type 1 name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="83"/>
        <source>RozbTyp2 název</source>
        <translation>Analysis type 2 name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="85"/>
        <source>Název řady zakázky</source>
        <translation>Job order series name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="86"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="112"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="145"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="399"/>
        <source>Skut.hodin celkem</source>
        <translation>Actual hours total</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="87"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="114"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="401"/>
        <source>Celkem Kč</source>
        <translation>Total CZK</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="88"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="400"/>
        <source>Skut.hodin/ks</source>
        <translation>Actual hours/pc</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="89"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="370"/>
        <source>Kontrola</source>
        <translation>Check</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="90"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="386"/>
        <source>SAP zak.</source>
        <translation>SAP job</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="91"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="387"/>
        <source>Č.sum.obj.</source>
        <translation>Collective order no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="92"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="388"/>
        <source>Č.int.obj.</source>
        <translation>Internal order no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="99"/>
        <source>Vyřízeno hlášení?</source>
        <translation>Report resolved?</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="100"/>
        <source>Typ řešení hlášení</source>
        <translation>Report resolution type</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="109"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="140"/>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="115"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="368"/>
        <source>Pův.termín</source>
        <translation>Original due date</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="120"/>
        <location filename="../src/jobs/JobRegisterDeclaration.cpp" line="23"/>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="122"/>
        <source>JePrůvodka?</source>
        <translation>Traveller?</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="123"/>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="124"/>
        <source>Typ podsestavy</source>
        <translation>Sub-assembly type</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="126"/>
        <source>Název partnera</source>
        <translation>Partner name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="127"/>
        <source>Rozb.typ</source>
        <translation>Analysis type</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="128"/>
        <source>RozbTyp název</source>
        <translation>Analysis type name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="129"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="150"/>
        <source>Rel.předstih(dny)</source>
        <translation>Lead (days)</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="136"/>
        <source>Skut. počet ks</source>
        <translation>Actual pieces</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="141"/>
        <source>Operace</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="146"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="165"/>
        <source>Pozn.</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="147"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="371"/>
        <source>Ukončena?</source>
        <translation>Finished?</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="148"/>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="152"/>
        <source>Plán.hodin(min)/ks</source>
        <translation>Planned time/pc</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="153"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="170"/>
        <source>V plánu?</source>
        <translation>In plan?</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="154"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="171"/>
        <source>Prov.údržba?</source>
        <translation>Maintenance done?</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="158"/>
        <source>Osobní č.</source>
        <translation>Personal no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="159"/>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="160"/>
        <source>Jméno</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="163"/>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="164"/>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="172"/>
        <source>Profese</source>
        <translation>Profession</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="185"/>
        <source>CenaMJLookUp</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="189"/>
        <source>Výdejka</source>
        <translation>Issue slip</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="363"/>
        <source>Zakázka č.</source>
        <translation>Job order no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="364"/>
        <source>Řada zak.</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="366"/>
        <source>Vystavil</source>
        <translation>Issued by</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="367"/>
        <source>Kdy</source>
        <translation>When</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="373"/>
        <source>Norma</source>
        <translation>Norm</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="375"/>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="376"/>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="380"/>
        <source>Zadavatel</source>
        <translation>Orderer</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="384"/>
        <source>Rozb.typ1</source>
        <translation>Analysis type 1</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="385"/>
        <source>Rozb.typ2</source>
        <translation>Analysis type 2</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="389"/>
        <source>Mat</source>
        <translation>Mat</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="390"/>
        <source>Koop</source>
        <translation>Coop</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="391"/>
        <source>Vyk</source>
        <translation>Reports</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="392"/>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="393"/>
        <source>InvZakInt</source>
        <translation>InvZakInt</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="394"/>
        <source>InvZakExt</source>
        <translation>InvZakExt</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="395"/>
        <source>Do plánu</source>
        <translation>Into plan</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="498"/>
        <source> Podsestava</source>
        <translation> Sub-assembly</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="501"/>
        <source> Materiál podsestavy</source>
        <translation> Sub-assembly material</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="505"/>
        <source> Operace</source>
        <translation> Operations</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="507"/>
        <source> Výkazy</source>
        <translation> Work reports</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobRegisterDeclaration.cpp" line="20"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobRegisterDeclaration.cpp" line="21"/>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobRegisterDeclaration.cpp" line="22"/>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
</context>
<context>
    <name>TfrmZaloha</name>
    <message>
        <location filename="../src/admin/directory/BackupCheck.cpp" line="82"/>
        <source>Záloha ze dne </source>
        <translation>Backup date </translation>
    </message>
    <message>
        <location filename="../src/admin/directory/BackupCheck.cpp" line="83"/>
        <source> nenalezena!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/BackupCheck.cpp" line="84"/>
        <source>Požádejte správce sítě o zkontrolování nastavení zálohy (ZeRera.exe)</source>
        <translation>Ask network administrator to check back-up setting (ZeRera.exe)</translation>
    </message>
</context>
<context>
    <name>TfrmZpravy</name>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="162"/>
        <location filename="../src/shell/mail/InternalMail.cpp" line="244"/>
        <source>Zpráva již neexistuje.</source>
        <translation>The message no longer exists.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="182"/>
        <location filename="../src/shell/mail/InternalMail.cpp" line="203"/>
        <source>Zpráva vám není určena.</source>
        <translation>The message is not addressed to you.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="218"/>
        <source>Zadejte alespoň jednoho příjemce.</source>
        <translation>Enter at least one recipient.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="220"/>
        <source>Předmět smí mít nejvýše %1 znaků.</source>
        <translation>The subject may have at most %1 characters.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="223"/>
        <source>Zprávě lze přiložit nejvýše %1 souborů.</source>
        <translation>At most %1 files can be attached to a message.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="228"/>
        <source>Název přílohy musí mít 1 až %1 znaků: %2</source>
        <translation>An attachment name must have 1 to %1 characters: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="62"/>
        <source>Příloha %1 je větší než %2 MiB.</source>
        <translation>The attachment %1 is larger than %2 MiB.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="280"/>
        <source>Zprávu se nepodařilo uložit.</source>
        <translation>The message could not be stored.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="332"/>
        <source>Název skupiny musí mít 1 až %1 znaků.</source>
        <translation>A group name must have 1 to %1 characters.</translation>
    </message>
</context>
<context>
    <name>ToolConnection</name>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="31"/>
        <source>Vyplňte požadované údaje!</source>
        <translation>Fill in the required data!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="36"/>
        <source>Nástroj a Stroj mají stejné evid.č. NELZE!</source>
        <translation>The tool and the machine have the same number. NOT POSSIBLE!</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="42"/>
        <source>Žádný stav „Vyroba“ v číselníku druhů pohybů nástroje</source>
        <translation>No state „Vyroba“ in the code list of tool movement kinds</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="45"/>
        <source>Chcete opravdu připojit nástroj </source>
        <translation>Do you really want to connect the tool </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="46"/>
        <source> ke stroji </source>
        <translation> to the machine </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="46"/>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="51"/>
        <source>Nástroj nenalezen! </source>
        <translation>Tool not found! </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="56"/>
        <source>Aktuální Stav nástroje </source>
        <translation>The current state of the tool </translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="57"/>
        <source> je shodný se zapisovaným pohybem.</source>
        <translation> is the same as the movement to be written.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/ToolConnection.cpp" line="58"/>
        <source>Pohyb nelze zapsat!</source>
        <translation>The movement cannot be written!</translation>
    </message>
</context>
<context>
    <name>ToolScanTarget</name>
    <message>
        <location filename="../src/handheld/scanning/ToolScanTarget.cpp" line="35"/>
        <source>Tento stroj je v QVX evidován jako nástroj</source>
        <translation>This machine is registered in QVX as a tool</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ToolScanTarget.cpp" line="40"/>
        <source>Tento nástroj je již připojen ke stroji</source>
        <translation>This tool is already connected to the machine</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ToolScanTarget.cpp" line="43"/>
        <source>Tento nástroj není v QVX evidován jako nástroj</source>
        <translation>This tool is not registered in QVX as a tool</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/core/services/UpdateCheck.cpp" line="53"/>
        <source>Server s novými verzemi není nastaven.</source>
        <translation>The update server is not set.</translation>
    </message>
</context>
<context>
    <name>XlsxSheet</name>
    <message>
        <location filename="../src/core/services/xlsx/XlsxSheet.cpp" line="69"/>
        <source>Sešit nelze načíst: jeho část %1 má po rozbalení více než %2 MiB.</source>
        <translation>The workbook cannot be read: its part %1 unpacks to more than %2 MiB.</translation>
    </message>
    <message>
        <location filename="../src/core/services/xlsx/XlsxSheet.cpp" line="72"/>
        <source>Sešit nelze načíst: po rozbalení má více než %1 MiB.</source>
        <translation>The workbook cannot be read: it unpacks to more than %1 MiB.</translation>
    </message>
</context>
<context>
    <name>ZbarScanner</name>
    <message>
        <location filename="../src/handheld/scanning/ZbarScanner.cpp" line="37"/>
        <source>Nenalezen soubor </source>
        <translation>File not found </translation>
    </message>
</context>
<context>
    <name>admin::benchmark::TfrmBenchmark</name>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="72"/>
        <source>BENCHMARK</source>
        <translation>BENCHMARK</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="76"/>
        <source>Spustit</source>
        <translation>Run</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="80"/>
        <source>Spustit síťový test pro všechny PC s tímto otevřeným formulářem v </source>
        <translation>Run the network test for all PCs with this form open at </translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="85"/>
        <source>Aktivovat</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="97"/>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="115"/>
        <source>PING Test (Average Latency)</source>
        <translation>PING Test (Average Latency)</translation>
    </message>
    <message>
        <location filename="../src/admin/benchmark/forms/TfrmBenchmark.cpp" line="151"/>
        <source>Chcete opravdu provést?</source>
        <translation>Do you really want to run it?</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmDomena</name>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="42"/>
        <source>Načíst</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="43"/>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="44"/>
        <source>Přidat přihlášeného</source>
        <translation>Add logged-in user</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="47"/>
        <source>Povolit přihlašování a přidávání uživatelů  podle aktuálně přihlášeného uživatele do windows (vzorového uživatele pro kopírování práv zvolte přes popupmenu na seznamu uživatelů)</source>
        <translation>Allow logging in and adding users by the user currently logged in to Windows (choose the template user for copying rights from the popup menu of the user list)</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="55"/>
        <source>Účet zakázán</source>
        <translation>Account disabled</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="59"/>
        <source>Uživatelé domény</source>
        <translation>Domain users</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="65"/>
        <source>Načte seznam uživatelů ze zvolené domény</source>
        <translation>Loads the list of users of the chosen domain</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="66"/>
        <source>Přidat aktuálního uživatele domény do Velmarisu</source>
        <translation>Add the current user of the domain to Velmaris</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="67"/>
        <source>Přidat uživatele právě přihlášeného do windows do Velmarisu</source>
        <translation>Add the user logged in to Windows to Velmaris</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="68"/>
        <source>Vyhledávání</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="72"/>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="99"/>
        <source>Uživatelské jméno</source>
        <translation>User name</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="73"/>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="100"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="74"/>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="101"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="75"/>
        <source>Zakázáno</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="91"/>
        <source>Doména</source>
        <translation>Domain</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="97"/>
        <source> Detail uživatele </source>
        <translation> User detail </translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="113"/>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmDomena.cpp" line="199"/>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmLDAP</name>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="28"/>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="30"/>
        <source>Use LDAP</source>
        <translation>Use LDAP</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="31"/>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="33"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="36"/>
        <source>LDAP</source>
        <translation>LDAP</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="57"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="58"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="59"/>
        <source>BaseDN</source>
        <translation>BaseDN</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="60"/>
        <source>BindUsername</source>
        <translation>BindUsername</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="61"/>
        <source>BindPassword</source>
        <translation>BindPassword</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="62"/>
        <source>SearchAtrribute</source>
        <translation>SearchAtrribute</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="80"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLDAP.cpp" line="80"/>
        <source>Failed to Connect</source>
        <translation>Failed to Connect</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmLogin</name>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="49"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="50"/>
        <source>Předdefinované filtry</source>
        <translation>Predefined filters</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="51"/>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="52"/>
        <source>Archiv</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="53"/>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="56"/>
        <source>Přehled přihlášení</source>
        <translation>Login overview</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="69"/>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="92"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="131"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="133"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="135"/>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="136"/>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="137"/>
        <source>Doba (min)</source>
        <translation>Duration (min)</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="138"/>
        <source>Zápis hlášení</source>
        <translation>Report written</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="139"/>
        <source>Zápis údržby</source>
        <translation>Maintenance written</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="140"/>
        <source>Spuštění celk.plánu</source>
        <translation>Total plan started</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmLogin.cpp" line="141"/>
        <source>Pozn</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmPrevodMeny</name>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrevodMeny.cpp" line="28"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrevodMeny.cpp" line="31"/>
        <source>Převod základní měny Velmarisu</source>
        <translation>Conversion of basic currency of Velmaris</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrevodMeny.cpp" line="42"/>
        <source>Stávající měna:</source>
        <translation>Current currency:</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrevodMeny.cpp" line="43"/>
        <source>Nová měna:</source>
        <translation>New currency:</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrevodMeny.cpp" line="44"/>
        <source>Konverzní kurz:</source>
        <translation>Conversion rate:</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrevodMeny.cpp" line="47"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmPrgServis</name>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrgServis.cpp" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrgServis.cpp" line="17"/>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmPrgServis.cpp" line="23"/>
        <source>Zadejte programátorské heslo :</source>
        <translation>Enter programmer password :</translation>
    </message>
</context>
<context>
    <name>admin::directory::TfrmZaloha</name>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="26"/>
        <source>nezálohováno!</source>
        <translation>no backup!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="27"/>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="28"/>
        <source>Kontrolovat zálohování při spuštění programu</source>
        <translation>Check the backup when the program starts</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="29"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="32"/>
        <source>Kontrola zálohování</source>
        <translation>Backup check</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="35"/>
        <source>Cesta k adresáři zálohy</source>
        <translation>Path to the backup folder</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="43"/>
        <source>záloha prováděná ve dnech</source>
        <translation>backup made on days</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="46"/>
        <source>Po</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="46"/>
        <source>Út</source>
        <translation>Tu</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="46"/>
        <source>St</source>
        <translation>We</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="46"/>
        <source>Čt</source>
        <translation>Th</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="47"/>
        <source>Pá</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="47"/>
        <source>So</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="47"/>
        <source>Ne</source>
        <translation>Su</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="55"/>
        <source>Soubory zálohy</source>
        <translation>Backup files</translation>
    </message>
    <message>
        <location filename="../src/admin/directory/forms/TfrmZaloha.cpp" line="67"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>admin::users::RequiredFields</name>
    <message>
        <location filename="../src/admin/users/RequiredFields.cpp" line="64"/>
        <source>Není vyplněn povinný údaj &quot;%1&quot;!</source>
        <translation>The required field &quot;%1&quot; is not filled in!</translation>
    </message>
</context>
<context>
    <name>admin::users::RowFinder</name>
    <message>
        <location filename="../src/admin/users/RowFinder.cpp" line="23"/>
        <source>Hledat</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RowFinder.cpp" line="23"/>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RowFinder.cpp" line="55"/>
        <source>Hledaný text &quot;%1&quot; nebyl nalezen.</source>
        <translation>Text &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmEvidMenuRights</name>
    <message>
        <location filename="../src/admin/users/forms/MenuRightsPrint.cpp" line="25"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="42"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="137"/>
        <source>Evidence MenuRights</source>
        <translation>MenuRights register</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/MenuRightsPrint.cpp" line="26"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="73"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/MenuRightsPrint.cpp" line="27"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="74"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/MenuRightsPrint.cpp" line="28"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="75"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="106"/>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/MenuRightsPrint.cpp" line="29"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="76"/>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/MenuRightsPrint.cpp" line="30"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="77"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="72"/>
        <source>Dvojklik = změna přístupu k položce menu</source>
        <translation>Double click = change access to the menu item</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="115"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="121"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="126"/>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="134"/>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="140"/>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="142"/>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore original template</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="159"/>
        <source>přiřadit práva podle vzoru uživatele</source>
        <translation>assign rights by template user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="165"/>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="181"/>
        <location filename="../src/admin/users/MenuRightsRegister.cpp" line="99"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmEvidMenuRights.cpp" line="178"/>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/admin/users/MenuRightsRegister.cpp" line="60"/>
        <source>Vyberte uživatele!</source>
        <comment>IDS_37</comment>
        <translation>Select user!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/MenuRightsRegister.cpp" line="63"/>
        <source>Chcete opravdu přiřadit práva podle uživatele: </source>
        <comment>IDS_38</comment>
        <translation>Do you really wish to assign rights by user: </translation>
    </message>
    <message>
        <location filename="../src/admin/users/MenuRightsRegister.cpp" line="64"/>
        <source>pro vybrané uživatele (</source>
        <comment>IDS_39</comment>
        <translation>for the selected users (</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmFiltrHlas</name>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="27"/>
        <source>na Vyřízení</source>
        <translation>to Resolve</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="29"/>
        <source>Právo na vyřízení hlášení - jen hl. z filtru lze Vyřídit</source>
        <translation>Right to resolve reports - only reports of the filter can be resolved</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="31"/>
        <source>na Převzetí</source>
        <translation>to Take over</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="33"/>
        <source>Právo na převzetí (úplné ukončení) hlášení (2)</source>
        <translation>Right to take over (fully close) reports (2)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="35"/>
        <source>na Upozornění</source>
        <translation>to Warning</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="37"/>
        <source>Právo na upozornění na hlášení (3)</source>
        <translation>Right to warnings about reports (3)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="38"/>
        <source>na Typ hlášení</source>
        <translation>to Report type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="40"/>
        <source>Právo, jaký typ hlášení smí zadat (4)</source>
        <translation>Right to the report types the user may enter (4)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="41"/>
        <source>na Typ řešení</source>
        <translation>to Resolution type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="43"/>
        <source>Právo, jaký typ hřešení smí zadat (5)</source>
        <translation>Right to the resolution types the user may enter (5)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="44"/>
        <source>na Nové hlášení</source>
        <translation>to New report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="102"/>
        <source>Vyberte uživatele!</source>
        <comment>IDS_1</comment>
        <translation>Select user!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="128"/>
        <source>Chcete opravdu vymazat filtr?</source>
        <comment>IDS_0</comment>
        <translation>Do you really wish to delete filter?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="137"/>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="58"/>
        <source>Číslo uživatele</source>
        <translation>User number</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="138"/>
        <source>Přihl.jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="139"/>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="59"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="140"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="141"/>
        <source>Typ uživatele</source>
        <translation>User type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="142"/>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="61"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/admin/users/FailureReportRights.cpp" line="143"/>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="62"/>
        <source>Skupina název</source>
        <translation>Group name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="36"/>
        <source>Práva pro práci s Hlášeními</source>
        <translation>Rights to work with failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="40"/>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="55"/>
        <source>Seznam uživatelů</source>
        <translation>User list</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="60"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="69"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="77"/>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="84"/>
        <source>Označit všechny uživatele skupiny : </source>
        <translation>Select all users of the group : </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="91"/>
        <source>Uživatelský filtr práv</source>
        <translation>User rights filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="100"/>
        <source>Výběr filtru</source>
        <translation>Choose filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="104"/>
        <source>Výmaz filtru</source>
        <translation>Delete filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="107"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmFiltrHlas.cpp" line="114"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmMainMenu</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmMainMenu.cpp" line="51"/>
        <source>MainMenu Rights</source>
        <translation>MainMenu Rights</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmManazFiltr</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="35"/>
        <source>Manažer uživatelských filtrů</source>
        <translation>User filter manager</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="50"/>
        <source>Všechny filtry v databázi</source>
        <translation>All filters in the database</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/SavedFilterPrint.cpp" line="30"/>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="53"/>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/SavedFilterPrint.cpp" line="29"/>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="54"/>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/SavedFilterPrint.cpp" line="31"/>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="55"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="56"/>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="67"/>
        <source>Zámek?</source>
        <translation>Lock?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="57"/>
        <source>JePokročilý</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="69"/>
        <source>Kopírovat aktuální filtr do ostatních se stejným číslem filtru</source>
        <translation>Copy the current filter to the others with the same filter number</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="70"/>
        <source>Odstranit vybrané</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="96"/>
        <source>Seznam uživatelů</source>
        <translation>User list</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="98"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="99"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="100"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="101"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="105"/>
        <source>Přidat uživatele</source>
        <translation>Add users</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="106"/>
        <source>Odebrat vybrané uživatele z vybraných filtrů</source>
        <translation>Remove selected users from selected filters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/SavedFilterManager.cpp" line="134"/>
        <source>Opravdu odstranit vybrané filtry u uživatele </source>
        <translation>Really remove selected filters of user </translation>
    </message>
    <message>
        <location filename="../src/admin/users/SavedFilterManager.cpp" line="164"/>
        <source>Chcete opravdu vymazat vybrané filtry?</source>
        <translation>Do you really wish to delete chosen filters?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/SavedFilterManager.cpp" line="234"/>
        <source>Vyberte uživatele!</source>
        <translation>Select user!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/SavedFilterManager.cpp" line="237"/>
        <source>Chcete opravdu přiřadit práva podle uživatele: </source>
        <translation>Do you really wish to assign rights according to user: </translation>
    </message>
    <message>
        <location filename="../src/admin/users/SavedFilterManager.cpp" line="238"/>
        <source>pro vybrané uživatele (</source>
        <translation>for selected users (</translation>
    </message>
    <message>
        <location filename="../src/admin/users/SavedFilterManager.cpp" line="239"/>
        <source>)  v Seznamu uživatelů?</source>
        <translation>)  on User list?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/SavedFilterPrint.cpp" line="28"/>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="83"/>
        <source>Uživatelské filtry</source>
        <translation>User filters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/SavedFilterPrint.cpp" line="32"/>
        <source>Definice</source>
        <translation>Definition</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmManazFiltr.cpp" line="76"/>
        <source>Tisky</source>
        <translation>Prints</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmObjectRights</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="59"/>
        <source>Práva přístupu ke skladům</source>
        <translation>Access rights to stores</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="60"/>
        <source>Práva přístupu k pracovníkům</source>
        <translation>Access rights to workers</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="70"/>
        <source>Objekty uživatele</source>
        <translation>User&apos;s objects</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="73"/>
        <source>Zobrazit sklady s právem pro aktuálního uživatele</source>
        <translation>Show the stores the current user has a right to</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="74"/>
        <source>Zobrazit pracovníky s právem pro aktuálního uživatele</source>
        <translation>Show the workers the current user has a right to</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="79"/>
        <source>použít práva k pracovníkům (pokud ne, všichni uživatelé vidí všechny pracovníky)</source>
        <translation>use rights to workers (if not, all users see all workers)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="87"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="103"/>
        <source>Sklady</source>
        <translation>Stores</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="103"/>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="122"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="132"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="197"/>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="122"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="197"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="124"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="132"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="200"/>
        <source>Os.č.</source>
        <translation>Pers.no.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="125"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="201"/>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="126"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="178"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="202"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="223"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="145"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="150"/>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="169"/>
        <source>Uživatelé s právem přístupu</source>
        <translation>Users with access right</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="178"/>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="223"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="181"/>
        <source>Přidat uživatele</source>
        <translation>Add user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="184"/>
        <source>Odebrat uživatele</source>
        <translation>Remove user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="214"/>
        <source>Seznam uživatelů</source>
        <translation>User list</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="229"/>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="241"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmObjectRights.cpp" line="340"/>
        <source>Označit všechny uživatele skupiny : </source>
        <translation>Select all users of the group : </translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmParam</name>
    <message>
        <location filename="../src/admin/users/AccountingStockStart.cpp" line="64"/>
        <source>Probíhá inventura. Nelze!</source>
        <translation>A stock-taking is in progress. Not possible!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/AccountingStockStart.cpp" line="69"/>
        <source>Odstartovat účetní sklad od aktuálního stavu skladu jako začátku období %1 (dle today)?</source>
        <translation>Start accounting stock from the current stock levels as the beginning of period %1 (as of today)?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/AccountingStockStart.cpp" line="80"/>
        <source>Nelze spustit, uživatel (%1) právě pořizuje skl.doklad!</source>
        <translation>Cannot start, user (%1) is entering a stock document right now!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/AccountingStockStart.cpp" line="86"/>
        <source>Transakce je již jednou spuštěna! Zkuste znovu.</source>
        <translation>A transaction is already running! Try again.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/AccountingStockStart.cpp" line="108"/>
        <source>Chyba uzávěrky!</source>
        <translation>Closing error!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/AccountingStockStart.cpp" line="114"/>
        <source>Nastaveno aktuální účetní období na %1</source>
        <translation>Current accounting period set to %1</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="79"/>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="159"/>
        <source>Nastavit zpět defaultní barvy</source>
        <translation>Reset default colours</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="166"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="167"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="171"/>
        <source>Ulice</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="172"/>
        <source>P.O.Box</source>
        <translation>P.O.Box</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="173"/>
        <source>PSČ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="174"/>
        <source>Město</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="175"/>
        <source>Kód země</source>
        <translation>Country code</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="176"/>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="177"/>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="178"/>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="179"/>
        <source>Měna</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="181"/>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="182"/>
        <source>Implicitní DPH</source>
        <translation>Default VAT</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="190"/>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="206"/>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="209"/>
        <source>Obrázky</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="214"/>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="216"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="220"/>
        <source>Přizpůsobit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="220"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="222"/>
        <source>Uložit jako ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="224"/>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="235"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="597"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="611"/>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="236"/>
        <source>Umožnit ukládání nadlimitní Foto ke stroji </source>
        <translation>Allow storing oversized photos with a machine </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="237"/>
        <source>Zkratka stroje = 7 znaků z Evidenčního čísla</source>
        <translation>Machine short name = 7 characters of the registration number</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="238"/>
        <source>Náklady</source>
        <translation>Costs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="243"/>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="244"/>
        <source>Upozornění na plánované údržby (dní před plánovaným datem)</source>
        <translation>Notice of planned maintenance (days before the planned date)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="246"/>
        <source>EWO formulář </source>
        <translation>EWO form </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="247"/>
        <source>Do počátku prostoje automaticky dát &apos;OdstavenOd&apos; z hlášení</source>
        <translation>Fill the downtime start with &apos;OdstavenOd&apos; of the failure report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="249"/>
        <source>Kontrola disponibilního času pracovníků</source>
        <translation>Check the workers&apos; available time</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="250"/>
        <source>Kontrola paralelního času pracovníků</source>
        <translation>Check the workers&apos; parallel time</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="251"/>
        <source>Kopírovat text z hlášení do poznámky při zápisu údržby</source>
        <translation>Copy the failure report&apos;s text into the note of the maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="252"/>
        <source>Přenášet text z Message v plánu do poznámky v popisu údržby?</source>
        <translation>Carry the plan&apos;s Message text into the maintenance note?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="254"/>
        <source>Dotaz před zápisem údržby na přiřazení akt.datumu k preventivní údržbě</source>
        <translation>Ask before a maintenance entry whether to assign today&apos;s date to preventive maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="256"/>
        <source>Kontrola vyplnění prostoje</source>
        <translation>Check that the downtime is filled in</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="258"/>
        <source>Do provedených údržeb doplňovat materiál jen vystavováním žádanek v jediné řadě</source>
        <translation>Add material to performed maintenance only by issuing requisitions in a single series</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="260"/>
        <source>Do provedených údržeb nedoplňovat čas z plánu</source>
        <translation>Do not fill performed maintenance with the time from the plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="263"/>
        <source>Hierarchické TypOpr1-6</source>
        <translation>Hierarchical TypOpr1-6</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="263"/>
        <source>TypOpr1-3 vazby</source>
        <translation>TypOpr1-3 links</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="268"/>
        <source>Povinně vyplnit ůkony při zápisu údržby</source>
        <translation>Tasks required in the maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="270"/>
        <source>Automatické vyřízení hlášení</source>
        <translation>Automatic settling of failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="272"/>
        <source>zámek</source>
        <translation>lock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="273"/>
        <source>Nezamykat</source>
        <translation>Do not lock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="273"/>
        <source>Zamykat automaticky údržby po zápisu</source>
        <translation>Lock maintenance automatically after the entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="274"/>
        <source>Ptát se na zamknutí údržby při každém zápisu</source>
        <translation>Ask about locking at every maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="275"/>
        <source>Zkrácený zápis</source>
        <translation>Short entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="276"/>
        <source>začátek údržby = datum 1.reakce z  hlášení</source>
        <translation>maintenance start = date of the first reaction of the failure report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="277"/>
        <source>začátek údržby = datum zápisu hlášení</source>
        <translation>maintenance start = date the failure report was entered</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="278"/>
        <source>konec údržby = systémový čas zápisu údržby </source>
        <translation>maintenance end = system time of the maintenance entry </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="279"/>
        <source>počet dalších pracovníků = 3</source>
        <translation>number of further workers = 3</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="280"/>
        <source>tlačítko pro uložení údržby bez vyřízení hlášení</source>
        <translation>button to save the maintenance without settling the failure report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="281"/>
        <source>vždy zapsat prostoj</source>
        <translation>always enter the downtime</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="283"/>
        <source>Oprava z hlášení</source>
        <translation>Repair from a failure report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="285"/>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="287"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="521"/>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="288"/>
        <source>automatická vícedenní</source>
        <translation>automatic multi-day</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="289"/>
        <source>odškrtnutím v opravě &quot;Nedokončená&quot; se ukončí zápis opravy a vyřídí se navázané hlášení </source>
        <translation>unticking &quot;Unfinished&quot; in a repair ends the repair entry and settles the linked failure report </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="293"/>
        <source>Pevné předčíslí zakázek údržby</source>
        <translation>Fixed prefix of maintenance jobs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="298"/>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="299"/>
        <source>Plánovat na dnů</source>
        <translation>Plan for days</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="300"/>
        <source>Plánování dle CIP</source>
        <translation>Planning by CIP</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="301"/>
        <source>Plán odstávek linek</source>
        <translation>Line shutdown plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="302"/>
        <source>Automaticky spouštět plán v</source>
        <translation>Run the plan automatically at</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="303"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="371"/>
        <source>v</source>
        <translation>at</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="304"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="372"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="543"/>
        <source>uživatelem</source>
        <translation>as user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="305"/>
        <source>JePropad</source>
        <translation>JePropad</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="306"/>
        <source>Použít v plánu speciální Toleranci pro zápisy</source>
        <translation>Use a special tolerance for entries in the plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="307"/>
        <source>Typ hlášení pro prevenci</source>
        <translation>Failure-report type for prevention</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="311"/>
        <source>Kalendář plánu</source>
        <translation>Plan calendar</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="312"/>
        <source>zobrazit Název místo Evid.č.</source>
        <translation>show the name instead of the reg. no.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="313"/>
        <source>počet údržeb / den</source>
        <translation>maintenances / day</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="313"/>
        <source>barva v kalendáři</source>
        <translation>colour in the calendar</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="338"/>
        <source>Plán seznam</source>
        <translation>Plan list</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="339"/>
        <source>Označovat vytisknuté prac.příkazy</source>
        <translation>Mark printed work orders</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="341"/>
        <source>barva pro prošlé údržby</source>
        <translation>colour of overdue maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="341"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="342"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="397"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="496"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="503"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="572"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="573"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="574"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="341"/>
        <source>barva pro údržby v toleranci</source>
        <translation>colour of maintenance within tolerance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="342"/>
        <source>barva pro připravované údržby</source>
        <translation>colour of upcoming maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="348"/>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="349"/>
        <source>Začít vystavovat automatickou výdejku při zápisu údržby</source>
        <translation>Start issuing an automatic issue slip with the maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="351"/>
        <source> (zaškrtnout po naplnění číselníku a prvotním příjmu na jednotlivé místní sklady)</source>
        <translation> (tick after filling the catalogue and the first receipt into the local stores)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="352"/>
        <source>vyskladnit k aktuálnímu datu, nebrat v potaz datum údržby </source>
        <translation>issue as of today, regardless of the maintenance date </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="354"/>
        <source>Pořadové číslo dokladů </source>
        <translation>Document sequence number </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="355"/>
        <source>Povolit existenci mínusových stavů na skladu</source>
        <translation>Allow negative stock levels</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="356"/>
        <source>Výdejka z číselníku materiálu (1 místní sklad)</source>
        <translation>Issue slip from the material catalogue (1 local store)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="362"/>
        <source>Implicitní druh pohybu pro automatický výdej při zápisu údržby</source>
        <translation>Default movement kind of the automatic issue with the maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="364"/>
        <source>Číslo dávky exportu</source>
        <translation>Export batch number</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="365"/>
        <source>Posuv čísla skladového dokladu</source>
        <translation>Stock document number offset</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="366"/>
        <source>Tisk etiket při fixaci příjemky</source>
        <translation>Print labels when a receipt is fixed</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="367"/>
        <source>Rozpočet ostatních nákladů do řádků příjemky</source>
        <translation>Spread other costs over the receipt lines</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="368"/>
        <source>Druh pohybu manko</source>
        <translation>Movement kind for shortage</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="369"/>
        <source>přebytek</source>
        <translation>surplus</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="370"/>
        <source>Automaticky spouštět Inv.soupis v </source>
        <translation>Run the inventory list automatically at </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="373"/>
        <source>Hybridní sklad SAP</source>
        <translation>Hybrid SAP store</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="379"/>
        <source>adresář pro import a export</source>
        <translation>folder for import and export</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="380"/>
        <source>RAVELLA auto.import skladu z NahradniDily.txt</source>
        <translation>RAVELLA automatic stock import from NahradniDily.txt</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="382"/>
        <source>uživatel</source>
        <translation>user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="383"/>
        <source>Notifikace podlimitního množství</source>
        <translation>Below-minimum notification</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="384"/>
        <source>neposílat</source>
        <translation>do not send</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="384"/>
        <source>na mail přihlášeného uživatele</source>
        <translation>to the logged user&apos;s mail</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="384"/>
        <source>maily </source>
        <translation>mails </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="386"/>
        <source>Kontrolovat stav materiálu pro plánované údržby?</source>
        <translation>Check the material stock for planned maintenance?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="387"/>
        <source>Používat pro materiálové náklady údržeb jen při zápisu údržby uložené ceny materiálu?</source>
        <translation>Use only the material prices stored with the maintenance entry for material costs?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="390"/>
        <source>Lokace</source>
        <translation>Locations</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="391"/>
        <source>Účetní sklad</source>
        <translation>Accounting stock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="392"/>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="394"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="492"/>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="397"/>
        <source>Min.limit</source>
        <translation>Min. limit</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="397"/>
        <source>Krit.limit</source>
        <translation>Crit. limit</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="397"/>
        <source>Kritický?</source>
        <translation>Critical?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="400"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="418"/>
        <source>Hláška Učo při startu</source>
        <translation>Accounting message at start-up</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="428"/>
        <source>Diagnostiky</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="429"/>
        <source>Povolit automatický zápis pohybů (Výroba, Sklad) nástroje z dávky odečtu diagnostik</source>
        <translation>Allow automatic tool movements (production, store) from the diagnostics reading batch</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="437"/>
        <source>Implicitní Kód druhu pohybu nástroje Sklad -&gt; Výroba</source>
        <translation>Default tool movement code Store -&gt; Production</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="439"/>
        <source>Implicitní Kód druhu pohybu nástroje Výroba -&gt; Sklad</source>
        <translation>Default tool movement code Production -&gt; Store</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="446"/>
        <source>Import dávky odečtů diagnostik z DBF souboru dle Pellar</source>
        <translation>Import the diagnostics reading batch from a DBF file (Pellar)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="447"/>
        <source>import z QVXDGDAV.TXT</source>
        <translation>import from QVXDGDAV.TXT</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="451"/>
        <source>odstranit QVXDGDAV.TXT po importu</source>
        <translation>delete QVXDGDAV.TXT after the import</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="452"/>
        <source>Import dávky odečtů diagnostik z DBF souboru dle Tilbern</source>
        <translation>Import the diagnostics reading batch from a DBF file (Tilbern)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="453"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="454"/>
        <source>Zpráva o chybách</source>
        <translation>Error report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="455"/>
        <source>Druh údržby pro plán nasazování</source>
        <translation>Maintenance kind of the deployment plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="460"/>
        <source>Automaticky přeplánovat stroj po zápisu diagnostiky</source>
        <translation>Replan the machine automatically after a diagnostics entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="465"/>
        <source>SAP</source>
        <translation>SAP</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="466"/>
        <source>Vystavovat automatickou SAP výdejku při zápisu údržby</source>
        <translation>Issue an automatic SAP issue slip with the maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="467"/>
        <source>Implicitní druh pohybu</source>
        <translation>Default movement kind</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="468"/>
        <source>Implicitní nákl.středisko</source>
        <translation>Default cost centre</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="473"/>
        <source>Implicitní sklad</source>
        <translation>Default store</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="482"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="601"/>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="483"/>
        <source>Posílat e-maily při poslání ke schválení a po schválení objednávky</source>
        <translation>Send e-mails when an order is sent for approval and after its approval</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="485"/>
        <source>Pouze schválené objednávky v Externích fakturách</source>
        <translation>Only approved orders in external invoices</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="486"/>
        <source>Přepočet cizí měny podle standardu EU</source>
        <translation>Convert foreign currency by the EU standard</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="487"/>
        <source>Druh údržby pro rozpis faktury</source>
        <translation>Maintenance kind of the invoice breakdown</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="494"/>
        <source>ve schvalovacím řízení</source>
        <translation>awaiting approval</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="494"/>
        <source>schváleno</source>
        <translation>approved</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="494"/>
        <source>zamítnuto</source>
        <translation>rejected</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="495"/>
        <source>odesláno</source>
        <translation>sent</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="495"/>
        <source>ukončeno</source>
        <translation>closed</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="495"/>
        <source>fakturováno</source>
        <translation>invoiced</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="499"/>
        <source>Seznam Požadavky</source>
        <translation>Requests list</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="502"/>
        <source>Zpracováno</source>
        <translation>Processed</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="502"/>
        <source>POBJvystaveno</source>
        <translation>Order issued</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="502"/>
        <source>Objednáno</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="502"/>
        <source>Ukončeno</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="510"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="596"/>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="516"/>
        <source>Posílat Hlášení na Pager txt:</source>
        <translation>Send failure reports to the pager txt:</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="518"/>
        <source>Automaticky spouštět export každých</source>
        <translation>Run the export automatically every</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="519"/>
        <source>min uživatelem</source>
        <translation>min as user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="523"/>
        <source>Automaticky vytisknout Nové hlášení na síťovou tiskárnu</source>
        <translation>Print new failure reports automatically on the network printer</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="527"/>
        <source>Síťová tiskárna</source>
        <translation>Network printer</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="537"/>
        <source>Výpočet reakční doby podle Team disponibilní čas</source>
        <translation>Reaction time by the team&apos;s available time</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="541"/>
        <source>Mail (denní test)</source>
        <translation>Mail (daily test)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="545"/>
        <source>Zadávání Rozjezdu při převzetí hlášení</source>
        <translation>Enter the start-up when a failure report is taken over</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="547"/>
        <source>Typ prostoje</source>
        <translation>Downtime type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="553"/>
        <source>Vyřízení hlášení pouze zápisem opravy</source>
        <translation>Settle failure reports only by a repair entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="556"/>
        <source>Pouze osobní oprava</source>
        <translation>Personal repair only</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="557"/>
        <source>Pouze zkrácený zápis opravy</source>
        <translation>Short repair entry only</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="568"/>
        <source>Žádné hlášky při odeslání mailu</source>
        <translation>No messages when a mail is sent</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="569"/>
        <source>Hlášení seznam</source>
        <translation>Failure reports list</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="570"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="572"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="573"/>
        <source>Barva po &quot;Kontrola dne&quot;</source>
        <translation>Colour after &quot;Day check&quot;</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="572"/>
        <source>barva pro nevyřízené hlášení</source>
        <translation>colour of open failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="573"/>
        <source>barva pro odsunuté hlášení</source>
        <translation>colour of postponed failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="574"/>
        <source>barva pro vyřízené hlášení</source>
        <translation>colour of settled failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="580"/>
        <source>Ostatní</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="581"/>
        <source>Síťové úložiště dokumentů</source>
        <translation>Network document storage</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="584"/>
        <source>FormEditor</source>
        <translation>FormEditor</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="586"/>
        <source>FormEditor (uživatelská úprava vybraných formulářů)</source>
        <translation>FormEditor (user adjustment of selected forms)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="590"/>
        <source>All forms by Default</source>
        <translation>All forms by Default</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="598"/>
        <source>Zápis údržby</source>
        <translation>Maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="599"/>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="600"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="612"/>
        <source>Číselník materiálu</source>
        <translation>Material catalogue</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="602"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="650"/>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="603"/>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="604"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="613"/>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="635"/>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="605"/>
        <source>Požadavky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="606"/>
        <source>Poptávky</source>
        <translation>Enquiries</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="610"/>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="617"/>
        <source>Politika kontroly hesla</source>
        <translation>Password policy</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="618"/>
        <source>Rozbalovací seznam uživatelů v přihlašovacím dialogu</source>
        <translation>Drop-down user list in the login dialog</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="619"/>
        <source>Local Date Format</source>
        <translation>Local Date Format</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="620"/>
        <source>FilterBar Case Insensitive</source>
        <translation>FilterBar Case Insensitive</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="624"/>
        <source>Max attachment size (MB)</source>
        <translation>Max attachment size (MB)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="628"/>
        <source>Error mails Diag</source>
        <translation>Error mails Diag</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="629"/>
        <source>Error mails Plan</source>
        <translation>Error mails Plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="636"/>
        <source>Hodnotit partnery při vystavení objednávky</source>
        <translation>Rate partners when an order is issued</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="637"/>
        <source>Perioda hodnocení</source>
        <translation>Rating period</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="642"/>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="643"/>
        <source>Defaultně nastavovat fixované datum?</source>
        <translation>Fixed date by default?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="644"/>
        <source>Defaultně Použít kalendář výjimek?</source>
        <translation>Use the exceptions calendar by default?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="645"/>
        <source>Defaultně JeDoSouhrnPP?</source>
        <translation>JeDoSouhrnPP by default?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParam.cpp" line="651"/>
        <source>Počet pracovních dnů plánovací dávky zakázek</source>
        <translation>Working days of the job planning batch</translation>
    </message>
    <message>
        <location filename="../src/admin/users/SystemParameters.cpp" line="114"/>
        <source>Opravdu vrátit všechny formuláře do původní podoby?</source>
        <translation>Really return all forms to their original look?</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmParamUIS</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmParamUIS.cpp" line="27"/>
        <source>Uživatelské parametry </source>
        <translation>User parameters </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParamUIS.cpp" line="41"/>
        <source>Delete registry keys (Forms size and placement)</source>
        <translation>Delete registry keys (Forms size and placement)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmParamUIS.cpp" line="49"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmPovUdaje</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="33"/>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="34"/>
        <source>Zápis údržby</source>
        <translation>Maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="36"/>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="38"/>
        <source>Zkrácený zápis opravy</source>
        <translation>Short repair entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="39"/>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="53"/>
        <source>Required fields</source>
        <translation>Required fields</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="75"/>
        <source>Dostupné položky tabulky</source>
        <translation>Available fields of the table</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="84"/>
        <source>Required Fields</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="87"/>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPovUdaje.cpp" line="95"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="33"/>
        <source>Evidenční_č.</source>
        <translation>Reg._no.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="34"/>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="39"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="38"/>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="42"/>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="43"/>
        <source>Typ_hlášení</source>
        <translation>Report_type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="44"/>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="49"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="46"/>
        <source>Oprava</source>
        <translation>Repair</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="47"/>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../src/admin/users/RequiredFieldsEditor.cpp" line="48"/>
        <source>Do</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmPrava</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="33"/>
        <source>Nákladová střediska</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="34"/>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="35"/>
        <source>Umístění</source>
        <translation>Locations</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="36"/>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="37"/>
        <source>Plánovaní</source>
        <translation>Planning</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="38"/>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="39"/>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="40"/>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="41"/>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="42"/>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="43"/>
        <source>Partneři zápis</source>
        <translation>Partners write</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="44"/>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="45"/>
        <source>Objednávky</source>
        <translation>Purchase orders</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="46"/>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="47"/>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="48"/>
        <source>Tisky</source>
        <translation>Prints</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="49"/>
        <source>Vyřizovat hlášení</source>
        <translation>Resolve reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="50"/>
        <source>Přebírat hlášení</source>
        <translation>Take over reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="51"/>
        <source>Zápis opravy z hlášení</source>
        <translation>Repair entry from report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="52"/>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="53"/>
        <source>Měnit BRC</source>
        <translation>Change BRC</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="54"/>
        <source>Zamykat/odemykat QVX</source>
        <translation>Lock/unlock QVX</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="55"/>
        <source>Spouštět plán</source>
        <translation>Run plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="56"/>
        <source>Filtrovat plán</source>
        <translation>Filter plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="57"/>
        <source>Export objednávek</source>
        <translation>Export of purchase orders</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="58"/>
        <source>Změna plánu odstávek linek</source>
        <translation>Change of line shutdown plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="59"/>
        <source>Změna kalendáře plánu</source>
        <translation>Change of plan calendar</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="60"/>
        <source>Seznam přihl.uživatelů</source>
        <translation>List of logged users</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="61"/>
        <source>Vkládat opravu jen do plánu</source>
        <translation>Enter repairs only into plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="62"/>
        <source>Plánování na lidi</source>
        <translation>Planning for people</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="63"/>
        <source>Plán nasazování nástrojů</source>
        <translation>Tool deployment plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="64"/>
        <source>Inventura</source>
        <translation>Stock-taking</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="65"/>
        <source>Inventura start a konec</source>
        <translation>Stock-taking start and end</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="66"/>
        <source>Editace EWO/Požadavky/Poptávky</source>
        <translation>Edit EWO/Requests/Enquiries</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="67"/>
        <source>Editace Hlášení</source>
        <translation>Edit reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="68"/>
        <source>Editace evidence údržby mat</source>
        <translation>Edit maintenance material</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="70"/>
        <source>Plán nasazování nástrojů (Zodp.pracovník)</source>
        <translation>Tool deployment plan (resp. worker)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="71"/>
        <source>Editace INFO tabule dne</source>
        <translation>Edit INFO board of the day</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="73"/>
        <source>Založit skladovou položku jen uvnitř skupin</source>
        <translation>Create stock items only within groups</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="74"/>
        <source>INFO tabule dne</source>
        <translation>INFO board of the day</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="75"/>
        <source>Měsíční uzávěrka</source>
        <translation>Monthly closing</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="76"/>
        <source>Zamykat provedenou údržbu</source>
        <translation>Lock performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="77"/>
        <source>Odemykat provedenou údržbu</source>
        <translation>Unlock performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="78"/>
        <source>Editace Číselníku materiálu</source>
        <translation>Edit material catalogue</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="79"/>
        <source>EWO checkbox</source>
        <translation>EWO checkbox</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="80"/>
        <source>Přesouvání strojů v hierarchii</source>
        <translation>Move machines in hierarchy</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="81"/>
        <source>Mazání dokumentů</source>
        <translation>Delete documents</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="82"/>
        <source>Vystavovat skl.doklady</source>
        <translation>Issue stock documents</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="83"/>
        <source>Editace tiskových šablon</source>
        <translation>Edit print templates</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="84"/>
        <source>Skrýt náklady</source>
        <translation>Hide costs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="98"/>
        <source>Práva dle typu uživatele</source>
        <translation>Rights by user type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="102"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="103"/>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="122"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="145"/>
        <source>Typ uživatele</source>
        <translation>User type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="149"/>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="183"/>
        <source>Vlastní název</source>
        <translation>Own name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrava.cpp" line="182"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmPrihlaseniUIS</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrihlaseniUIS.cpp" line="30"/>
        <source>Přihlášení uživatelé</source>
        <translation>Logged-in users</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrihlaseniUIS.cpp" line="39"/>
        <source>Odhlásit všechny uživatele mimo mě</source>
        <translation>Log out all users except me</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrihlaseniUIS.cpp" line="46"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrihlaseniUIS.cpp" line="58"/>
        <source>Velmaris je uzamčen</source>
        <comment>IDS_1</comment>
        <translation>Velmaris is locked</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmPrihlaseniUIS.cpp" line="59"/>
        <source>Velmaris není uzamčen!</source>
        <comment>IDS_0</comment>
        <translation>Velmaris is not locked!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/LoggedClients.cpp" line="54"/>
        <source> (Kód:</source>
        <comment>IDS_2</comment>
        <translation> (Code:</translation>
    </message>
    <message>
        <location filename="../src/admin/users/LoggedClients.cpp" line="62"/>
        <source>Celkem přihl.uživatelů k db(</source>
        <comment>IDS_12</comment>
        <translation>Total users logged to db(</translation>
    </message>
    <message>
        <location filename="../src/admin/users/LoggedClients.cpp" line="63"/>
        <source>; k serveru:</source>
        <comment>IDS_13</comment>
        <translation>; to server:</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmStrojeRights</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="58"/>
        <source>Práva přístupu ke strojům</source>
        <translation>Access rights to machines</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="62"/>
        <source>Excel soubory (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="76"/>
        <source>Uživatelé s právem přístupu</source>
        <translation>Users with access rights</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="79"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="80"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="81"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="82"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="83"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="88"/>
        <source>Refresh uživ.fitrů práv všech uživatelů</source>
        <translation>Refresh the rights filters of all users</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="105"/>
        <source>Uživatelský filtr práv</source>
        <translation>User rights filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="110"/>
        <source>Test filtrů</source>
        <translation>Filter test</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="111"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="112"/>
        <source>Zpětné naplnění</source>
        <translation>Re-link</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="116"/>
        <source>Výběr filtru strojů</source>
        <translation>Choose machine filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="118"/>
        <source>EVIDCISLO IS NOT NULL (všechny stroje)</source>
        <translation>EVIDCISLO IS NOT NULL (all machines)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="119"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="120"/>
        <source>Výmaz filtru</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TickedUsers.cpp" line="52"/>
        <source>přiřadit práva podle vzoru uživatele</source>
        <translation>assign rights according to a template user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="135"/>
        <location filename="../src/admin/users/forms/TickedUsers.cpp" line="60"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="131"/>
        <source>Nezobrazovat uživatelům stroje mimo provoz</source>
        <translation>Do not show machines out of operation to users</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="278"/>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="162"/>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="250"/>
        <source>Vyberte uživatele!</source>
        <comment>IDS_1</comment>
        <translation>Select user!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="85"/>
        <source>Chyba filtru u uživatele (</source>
        <comment>IDS_22</comment>
        <translation>Filter error at user (</translation>
    </message>
    <message>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="226"/>
        <source>Chcete opravdu vymazat filtr?</source>
        <comment>IDS_6</comment>
        <translation>Do you really want to clear the filter?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="227"/>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="255"/>
        <source>pro vybrané uživatele (</source>
        <comment>IDS_3</comment>
        <translation>for selected users (</translation>
    </message>
    <message>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="228"/>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="256"/>
        <source>)  v Seznamu uživatelů?</source>
        <comment>IDS_4</comment>
        <translation>)  on User list?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/MachineRightsFilters.cpp" line="253"/>
        <source>Chcete opravdu přiřadit práva podle uživatele: </source>
        <comment>IDS_2</comment>
        <translation>Do you really wish to assign rights according to user: </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="140"/>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="218"/>
        <source>Evid.č</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmStrojeRights.cpp" line="218"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmUIS</name>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="104"/>
        <location filename="../src/admin/users/UserAdministration.cpp" line="252"/>
        <location filename="../src/admin/users/UserCopy.cpp" line="189"/>
        <source>Nelze změnit!</source>
        <comment>IDS_61</comment>
        <translation>Cannot change!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="107"/>
        <source>Nelze změnit typ uživatele!</source>
        <comment>IDS_1</comment>
        <translation>Cannot change the user type!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="128"/>
        <source>Bude nastaven nový uživatel win.</source>
        <comment>IDS_53</comment>
        <translation>A new Windows user will be set up.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="223"/>
        <source>Uživatele nelze smazat!</source>
        <comment>IDS_0</comment>
        <translation>The user cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="256"/>
        <source>Opravdu zablokovat uživatele a nepovolit mu přístup do QVX?</source>
        <comment>IDS_67</comment>
        <translation>Really block the user and deny him access to QVX?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="257"/>
        <source>Opravdu odblokovat uživatele a povolit mu přístup do QVX?</source>
        <comment>IDS_68</comment>
        <translation>Really unblock the user and allow him access to QVX?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserAdministration.cpp" line="277"/>
        <source>Chcete zneaktivnit odesílání sms a e-mailů pro tohoto uživatele?</source>
        <translation>Do you want to switch off sending SMS and e-mails for this user?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/UserCopy.cpp" line="184"/>
        <source>Uživatel nenalezen.</source>
        <translation>User not found.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/ReportMenu.cpp" line="22"/>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/ReportMenu.cpp" line="24"/>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore the original template</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="119"/>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="444"/>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="46"/>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="184"/>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="243"/>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="47"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="185"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="186"/>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="478"/>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="49"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="187"/>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="53"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="188"/>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="189"/>
        <source>pouze právo na čtení souborů</source>
        <translation>read-only access to files</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="190"/>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="333"/>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="50"/>
        <source>Typ uživatele</source>
        <translation>User type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="191"/>
        <source>Zapsáno</source>
        <translation>Created</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="192"/>
        <source>Handova</source>
        <translation>Handova</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="244"/>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="257"/>
        <source>Nastavit práva na jednotlivé položky menu</source>
        <translation>Set rights to the items of the menu</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="258"/>
        <source>Záložky</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="259"/>
        <source>Nastavit práva na záložky</source>
        <translation>Set rights to tabs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="261"/>
        <source>Kopie práv na záložky</source>
        <translation>Copy of tab rights</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="298"/>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="478"/>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="299"/>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="479"/>
        <source>Pro kontrolu znovu</source>
        <translation>&amp;Confirm password:</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="327"/>
        <source>blokace (nepovolit přístup)</source>
        <translation>blocked (no access)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="350"/>
        <source>Práva typu uživatele</source>
        <translation>Rights of the user type</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="351"/>
        <source>Nastavit práva podle vzoru</source>
        <translation>Set rights by a template</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="434"/>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="476"/>
        <source>Číslo uživatele</source>
        <translation>User number</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="477"/>
        <source>Přihlašovací uživatelské jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="495"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="510"/>
        <source>Označit jako &apos;Vzorový uživatel pro přidání nového uživatele z  windows&apos;</source>
        <translation>Mark as &apos;Template user for adding a new user from  windows&apos;</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="512"/>
        <source>Zrušit označení jako &apos;Vzorový uživatel pro přidání nového uživatele z  windows&apos;</source>
        <translation>Unmark as &apos;Template user for adding a new user from  windows&apos;</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="516"/>
        <source>Vytvořit kopii tohoto uživatele</source>
        <translation>Create a copy of this user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="517"/>
        <source>nový uživatel</source>
        <translation>new user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="518"/>
        <source>existující uživatel</source>
        <translation>existing user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="652"/>
        <source>Skutečně zkopírovat práva na záložky tohoto uživatele?</source>
        <translation>Really copy the tab rights of this user?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="654"/>
        <source>Počet vybraných uživatelů: </source>
        <translation>Number of selected users: </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="679"/>
        <source>Skutečně zkopírovat?</source>
        <translation>Really copy?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="729"/>
        <source>Skutečně vytvořit kopii tohoto uživatele?</source>
        <translation>Really create a copy of this user?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="48"/>
        <source>Přihl.jméno</source>
        <translation>Login name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="52"/>
        <source>Pouze právo číst</source>
        <translation>Read only</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="54"/>
        <source>Blokace</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserPrints.cpp" line="74"/>
        <source>CELKEM UŽIVATELŮ :</source>
        <translation>TOTAL USERS :</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUIS.cpp" line="240"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmUISparamAll</name>
    <message>
        <location filename="../src/admin/users/AllUsersParameters.cpp" line="146"/>
        <source>Žádný vybraný uživatel!</source>
        <translation>No selected user!</translation>
    </message>
    <message>
        <location filename="../src/admin/users/AllUsersParameters.cpp" line="151"/>
        <source>Chcete opravdu zkopírovat uživ.parametry uživatele</source>
        <translation>Do you really want to copy the user parameters of user</translation>
    </message>
    <message>
        <location filename="../src/admin/users/AllUsersParameters.cpp" line="153"/>
        <source>) vybraných uživatelů?</source>
        <translation>) selected users?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="41"/>
        <source>Uživatelské parametry</source>
        <translation>User parameters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="51"/>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="75"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="52"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="53"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="62"/>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="63"/>
        <source>Odznačit vše</source>
        <translation>Select none</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="87"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="91"/>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="124"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="250"/>
        <source>Označit všechny uživatele typu : </source>
        <translation>Select all users of role : </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="251"/>
        <source>Označit všechny uživatele skupiny : </source>
        <translation>Select all users of group : </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="253"/>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmUISparamAll.cpp" line="266"/>
        <source>Copy to all users</source>
        <translation>Copy to all users</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmVyberUIS</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="27"/>
        <source>Výběr uživatele</source>
        <translation>User choice</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="38"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="39"/>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="50"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="40"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="53"/>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="58"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmVyberUIS.cpp" line="59"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>admin::users::TfrmZalozkyRights</name>
    <message>
        <location filename="../src/admin/users/forms/TfrmZalozkyRights.cpp" line="56"/>
        <source>Právo na záložky</source>
        <translation>Tab rights</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmZalozkyRights.cpp" line="67"/>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmZalozkyRights.cpp" line="68"/>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmZalozkyRights.cpp" line="130"/>
        <source>Skrýt záložku</source>
        <translation>Hide Tab</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmZalozkyRights.cpp" line="142"/>
        <location filename="../src/admin/users/TabRights.cpp" line="58"/>
        <location filename="../src/admin/users/TabRights.cpp" line="59"/>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TfrmZalozkyRights.cpp" line="149"/>
        <source>Zápis provedené údržby</source>
        <translation>Performed maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="40"/>
        <location filename="../src/admin/users/TabRights.cpp" line="41"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="42"/>
        <location filename="../src/admin/users/TabRights.cpp" line="43"/>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="44"/>
        <location filename="../src/admin/users/TabRights.cpp" line="45"/>
        <source>Doplňky</source>
        <translation>Supplements</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="46"/>
        <location filename="../src/admin/users/TabRights.cpp" line="47"/>
        <source>Ext</source>
        <translation>Ext</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="48"/>
        <source>Nest.údržby</source>
        <translation>Non-level maint.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="49"/>
        <source>Nestupň. údržby</source>
        <translation>Non-level maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="50"/>
        <location filename="../src/admin/users/TabRights.cpp" line="51"/>
        <source>Opravy</source>
        <translation>Repairs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="52"/>
        <location filename="../src/admin/users/TabRights.cpp" line="53"/>
        <source>Diag</source>
        <translation>Diag</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="54"/>
        <location filename="../src/admin/users/TabRights.cpp" line="55"/>
        <source>Hlášení</source>
        <translation>Reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="56"/>
        <location filename="../src/admin/users/TabRights.cpp" line="57"/>
        <source>Plán údržeb</source>
        <translation>Maintenance plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="60"/>
        <location filename="../src/admin/users/TabRights.cpp" line="61"/>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="62"/>
        <location filename="../src/admin/users/TabRights.cpp" line="63"/>
        <source>Díly</source>
        <translation>Parts</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="64"/>
        <location filename="../src/admin/users/TabRights.cpp" line="65"/>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="66"/>
        <location filename="../src/admin/users/TabRights.cpp" line="67"/>
        <location filename="../src/admin/users/TabRights.cpp" line="83"/>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="68"/>
        <location filename="../src/admin/users/TabRights.cpp" line="69"/>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="70"/>
        <location filename="../src/admin/users/TabRights.cpp" line="71"/>
        <source>BOZP</source>
        <translation>OHS</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="79"/>
        <source>Hlavní</source>
        <translation>Main</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="80"/>
        <source>Profese/Prac</source>
        <translation>Professions/Work</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="81"/>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="82"/>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="84"/>
        <source>Externí faktury</source>
        <translation>External invoices</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="85"/>
        <source>Úkony</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="86"/>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <location filename="../src/admin/users/TabRights.cpp" line="166"/>
        <source>Jedna ze záložek &quot;Profese/Prac&quot; a &quot;Pracovníci&quot; musí být vždy přístupná!</source>
        <translation>One of the tabs &quot;Professions/Work&quot; and &quot;Workers&quot; must always be accessible!</translation>
    </message>
</context>
<context>
    <name>admin::users::TickMarks</name>
    <message>
        <location filename="../src/admin/users/forms/TickMarks.cpp" line="18"/>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/TickMarks.cpp" line="22"/>
        <source>Odznačit vše</source>
        <translation>Deselect all</translation>
    </message>
</context>
<context>
    <name>admin::users::UserParamTabs</name>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="135"/>
        <source>Upozornění</source>
        <translation>Notices</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="136"/>
        <source>Zobrazovat po startu</source>
        <translation>Show after start</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="137"/>
        <source>Upozornění na plánované údržby</source>
        <translation>Notice of planned maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="138"/>
        <source>Upozornění na včasnou přípravu plánovaných údržeb</source>
        <translation>Notice to prepare planned maintenance in time</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="139"/>
        <source>Hlášení ke strojům</source>
        <translation>Failure reports of machines</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="140"/>
        <source>Osobní plán</source>
        <translation>Personal plan</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="141"/>
        <source>INFO tabule dne</source>
        <translation>Daily INFO board</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="142"/>
        <source>Podlimitní položky skladu</source>
        <translation>Stock items below minimum</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="143"/>
        <source>Manažerský přehled</source>
        <translation>Management overview</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="145"/>
        <source>Při maximalizaci programu z Hlavního panelu požadovat zadání hesla</source>
        <translation>Ask for the password when the program is restored from the taskbar</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="150"/>
        <source>Automaticky minimalizovat program při nečinnosti po minutách</source>
        <translation>Minimise the program after minutes of inactivity</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="162"/>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="169"/>
        <source>Osobní kód opravy</source>
        <translation>Personal repair kind</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="170"/>
        <source>zámek</source>
        <translation>lock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="171"/>
        <source>Nezamykat</source>
        <translation>Do not lock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="171"/>
        <source>Zamykat automaticky údržby po zápisu</source>
        <translation>Lock maintenance automatically after the entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="172"/>
        <source>Ptát se na zamknutí údržby při každém zápisu</source>
        <translation>Ask about locking at every maintenance entry</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="173"/>
        <source>Zápis hotové údržby</source>
        <translation>Entry of performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="174"/>
        <source>Dotaz na přepočet nákladů</source>
        <translation>Question on recalculating costs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="175"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="181"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="185"/>
        <source>vždy zobrazit dotaz</source>
        <translation>always ask</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="176"/>
        <source>automaticky přepočítat náklady před uložením (zruší se případné ruční úpravy nákladů)</source>
        <translation>recalculate costs automatically before saving (discards manual cost changes)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="178"/>
        <source>nezobrazovat dotaz a automaticky nepřepočítávat</source>
        <translation>do not ask and do not recalculate</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="180"/>
        <source>Dotaz na tisk zápisu hotové údržby</source>
        <translation>Question on printing the performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="181"/>
        <source>automaticky tisknout</source>
        <translation>print automatically</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="182"/>
        <source>nezobrazovat dotaz a netisknout</source>
        <translation>do not ask and do not print</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="184"/>
        <source>Dotaz na export spotřeby materiálu do Excelu</source>
        <translation>Question on exporting material consumption to Excel</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="185"/>
        <source>automaticky exportovat</source>
        <translation>export automatically</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="186"/>
        <source>nezobrazovat dotaz a neexportovat</source>
        <translation>do not ask and do not export</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="188"/>
        <source>Dotaz na uložení hotové údržby</source>
        <translation>Ask before saving performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="189"/>
        <source>Dotaz na použití náhradního dílu</source>
        <translation>Ask whether a spare part was used</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="190"/>
        <source>Kontrola zadání množství použitého materiálu</source>
        <translation>Check the quantity of used material</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="191"/>
        <source>Upozornění na nevyplněný čas od-do údržby</source>
        <translation>Warn about an empty from-to time of maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="192"/>
        <source>Upozornění na nevyplněnou profesi a pracovníka</source>
        <translation>Warn about an empty profession and worker</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="193"/>
        <source>Upozornění na nevyplněný čas jakéhokoliv pracovníka v údržbě</source>
        <translation>Warn about an empty time of any worker in maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="195"/>
        <source>Naplnit mne jako pracovníka</source>
        <translation>Fill me in as the worker</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="201"/>
        <source>Plánování</source>
        <translation>Planning</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="202"/>
        <source>Po přepočtu celkového plánu zobrazit plán</source>
        <translation>Show the plan after the total plan recalculation</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="203"/>
        <source>Po přepočtu celkového plánu automaticky otevřít okno plánu</source>
        <translation>Open the plan window automatically after the total plan recalculation</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="206"/>
        <source>Po přepočtu celkového plánu zobrazit chybová hlášení</source>
        <translation>Show the error messages after the total plan recalculation</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="207"/>
        <source>Sestavovat plán odstávek při plánování na kartě stroje</source>
        <translation>Build the shutdown plan when planning on the machine card</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="208"/>
        <source>Před přepočtem plánu pustit kontrolu konzistence plánu</source>
        <translation>Run the plan consistency check before the recalculation</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="213"/>
        <source>Tel./mail</source>
        <translation>Phone/mail</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="214"/>
        <source>Telefon 1</source>
        <translation>Telephone 1</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="215"/>
        <source>Telefon 2</source>
        <translation>Telephone 2</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="216"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="217"/>
        <source>Nastavení zasílání SMS z E-mailu</source>
        <translation>SMS by e-mail settings</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="218"/>
        <source>Operátor</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="220"/>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="221"/>
        <source>Reg.jméno </source>
        <translation>Reg. name </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="224"/>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="229"/>
        <source>Tvar adresy</source>
        <translation>Address form</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="230"/>
        <source>Zasílat SMS z Hlášení</source>
        <translation>Send SMS from failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="236"/>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="237"/>
        <source>Adresář pro uložení PrintScreen</source>
        <translation>Folder for screen captures</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="239"/>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="240"/>
        <source>Režim zjednodušených vícedenních oprav</source>
        <translation>Simplified multi-day repairs mode</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="241"/>
        <source>Zjišťování nových Hlášení</source>
        <translation>Detecting new failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="242"/>
        <source>automaticky zjišťovat a upozorňovat</source>
        <translation>detect and announce automatically</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="245"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="259"/>
        <source>Interval pro zjišťování v min.</source>
        <translation>Detection interval in min.</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="268"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="412"/>
        <source>Win notifikace</source>
        <translation>Win notifications</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="270"/>
        <source>automaticky skočit v seznamu na poslední hlášení</source>
        <translation>jump to the newest report in the list</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="271"/>
        <source>zobrazit hlášku při neaktivním okně s Hlášeními</source>
        <translation>show a message when the failure-report window is inactive</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="274"/>
        <source>Instalace síťové tiskárny pro automatický tisk nového hlášení</source>
        <translation>Install a network printer for printing new failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="282"/>
        <source>Tisk</source>
        <translation>Printing</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="283"/>
        <source>Adresář pro uložení tisku do souboru</source>
        <translation>Folder for printing to file</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="290"/>
        <source>Dotaz na zobrazení hlášení jako tiskové sestavy</source>
        <translation>Ask whether to show a failure report as a printed report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="295"/>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="296"/>
        <source>ID řady objednávek pro vystavení Objednávky z Hlášení</source>
        <translation>Order series ID for orders issued from failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="298"/>
        <source>Typ řešení (změna) po vystavení Objednávky z Hlášení</source>
        <translation>Resolution type (change) after an order is issued from a failure report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="300"/>
        <source>Implicitní fáze řešení objednávky</source>
        <translation>Default order handling phase</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="305"/>
        <source>Implicitní účet do FEXTNR</source>
        <translation>Default account for FEXTNR</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="306"/>
        <source>Zapisovat číslo objednávky do textu mailu </source>
        <translation>Write the order number into the mail text </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="307"/>
        <source>Zapisovat informace o stroji do textu objednávky při vystavení z hlášení</source>
        <translation>Write the machine data into the order text when issued from a failure report</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="315"/>
        <source>Podpis</source>
        <translation>Signature</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="316"/>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="318"/>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="323"/>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="329"/>
        <source>Ext.faktury</source>
        <translation>Ext. invoices</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="331"/>
        <source>Druh údržby pro automatické vytvoření věty FEXTNR</source>
        <translation>Maintenance kind for creating FEXTNR lines automatically</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="337"/>
        <source>Při importu faktur generovat rozpis faktur na údržby při existenci objednávky</source>
        <translation>When importing invoices, break them down onto maintenance if an order exists</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="339"/>
        <source>Dotazy</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="340"/>
        <source>Generování rozpisu k aktuální externí faktuře</source>
        <translation>Generating the breakdown of the current external invoice</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="341"/>
        <source>Doplnění rozpisu k aktuální externí faktuře</source>
        <translation>Completing the breakdown of the current external invoice</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="342"/>
        <source>Změna částky externích nákladů údržby</source>
        <translation>Changing the external cost amount of maintenance</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="348"/>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="365"/>
        <source>Plná cesta k souboru čtečky (*.csv)</source>
        <translation>Full path of the reader file (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="366"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="374"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="383"/>
        <source>CSV Text files</source>
        <translation>CSV Text files</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="367"/>
        <source>Vymazat automaticky soubor po načtení</source>
        <translation>Delete the file automatically after reading</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="368"/>
        <source>Dotaz na tisk zafixovaného dokladu</source>
        <translation>Ask about printing a fixed document</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="369"/>
        <source>Povolit nulové ceny v příjemce?</source>
        <translation>Allow zero prices in a receipt?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="370"/>
        <source>Upozornění na nulové ceny v příjemce?</source>
        <translation>Warn about zero prices in a receipt?</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="371"/>
        <source>Monopříjemka VARNEL</source>
        <translation>Single receipt VARNEL</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="372"/>
        <source>Náhled poznámek z dokladů při výběru ze skladu</source>
        <translation>Preview document notes when picking from stock</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="373"/>
        <source>Osobní převodka</source>
        <translation>Personal transfer</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="375"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="384"/>
        <source>Vymazat po načtení</source>
        <translation>Delete after reading</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="376"/>
        <source>Sklad odkud</source>
        <translation>Source store</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="377"/>
        <source>Sklad kam (osobní sklad)</source>
        <translation>Target store (personal store)</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="379"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="386"/>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="395"/>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="380"/>
        <source>Vyber více hlavních skladů</source>
        <translation>Choose more main stores</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="382"/>
        <source>Osobní příjemka</source>
        <translation>Personal receipt</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="385"/>
        <source>Sklad kam</source>
        <translation>Target store</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="388"/>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="389"/>
        <source>Měnit CS-EN nastavení klávesnice při převodce</source>
        <translation>Switch the CS-EN keyboard layout in the transfer</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="390"/>
        <source>Nasnímaný kód je uložen do systémové schránky (clipboard) </source>
        <translation>The scanned code arrives through the clipboard </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="392"/>
        <source>Nasnímaný kód je ukončen formátovacím znakem (CR/LF) </source>
        <translation>The scanned code ends with a line break (CR/LF) </translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="394"/>
        <source>Výdejka</source>
        <translation>Issue slip</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="401"/>
        <source>Ostatní</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="403"/>
        <source>Síťové úložiště dokumentů</source>
        <translation>Network document storage</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="405"/>
        <source>Webcam úložiště</source>
        <translation>Webcam storage</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="408"/>
        <source>Zobrazit parametry skenování</source>
        <translation>Show the scanning parameters</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="410"/>
        <source>Multi Monitor</source>
        <translation>Multi Monitor</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="411"/>
        <source>Win TrayIcon</source>
        <translation>Win TrayIcon</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="414"/>
        <source>No NxFeatures</source>
        <translation>No NxFeatures</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="418"/>
        <source>Práva přístupu ke strojům</source>
        <translation>Machine access rights</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="426"/>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="427"/>
        <source>ID řady zakázek pro vystavení Zakázky z Hlášení</source>
        <translation>Job series ID for jobs issued from failure reports</translation>
    </message>
    <message>
        <location filename="../src/admin/users/forms/UserParamTabs.cpp" line="429"/>
        <source>Typ řešení (změna) po vystavení Zakázky z Hlášení</source>
        <translation>Resolution type (change) after a job is issued from a failure report</translation>
    </message>
</context>
<context>
    <name>core::benchmark::DatabaseBenchmark</name>
    <message>
        <location filename="../src/core/benchmark/DatabaseBenchmark.cpp" line="336"/>
        <source>Test ukončen na %1 z %2 PC</source>
        <translation>Test finished on %1 of %2 PCs</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/DatabaseBenchmark.cpp" line="407"/>
        <source>Test ukončen!</source>
        <translation>Test finished!</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/DatabaseBenchmark.cpp" line="407"/>
        <source>Čas celkem: </source>
        <translation>Total time: </translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/DatabaseBenchmark.cpp" line="408"/>
        <source>Čtení aktuální DB: </source>
        <translation>Reading the current DB: </translation>
    </message>
</context>
<context>
    <name>core::data::DataModule</name>
    <message>
        <location filename="../src/core/data/DataContext.cpp" line="14"/>
        <source>Tabulka %1 není ve schématu databáze.</source>
        <translation>Table %1 is not in the database schema.</translation>
    </message>
</context>
<context>
    <name>core::data::DataModules</name>
    <message>
        <location filename="../src/core/data/DataModules.h" line="38"/>
        <source>Datový modul byl vytvořen dvakrát</source>
        <translation>A data module was created twice</translation>
    </message>
    <message>
        <location filename="../src/core/data/DataModules.h" line="60"/>
        <source>Datový modul byl použit před svým vytvořením</source>
        <translation>A data module was used before its creation</translation>
    </message>
</context>
<context>
    <name>core::data::Dataset</name>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="69"/>
        <source>%1: během editace nelze měnit režim jen pro čtení</source>
        <translation>%1: cannot change read-only while editing</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="79"/>
        <source>%1: pole %2 je uvedeno dvakrát</source>
        <translation>%1: duplicate field %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="122"/>
        <source>%1: pole &apos;%2&apos; neexistuje</source>
        <translation>%1: field &apos;%2&apos; not found</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="190"/>
        <source>%1: pole %2 nelze nastavit během výpočtu</source>
        <translation>%1: field %2 cannot be set while calculating</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="195"/>
        <source>%1: záznam není v režimu editace ani vkládání</source>
        <translation>%1: not in edit or insert mode</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="201"/>
        <source>%1: pole %2 nelze měnit</source>
        <translation>%1: field %2 cannot be modified</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="290"/>
        <source>%1: datová sada je zavřená</source>
        <translation>%1: the dataset is closed</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="296"/>
        <source>%1: otevřenou datovou sadu takto měnit nelze</source>
        <translation>%1: an open dataset cannot be changed this way</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="303"/>
        <source>%1: datovou sadu jen pro čtení nelze měnit</source>
        <translation>%1: cannot modify a read-only dataset</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="775"/>
        <source>%1: záznam %2 neexistuje</source>
        <translation>%1: no record %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="788"/>
        <source>%1: %2 hodnot pro pole %3</source>
        <translation>%1: %2 values for the fields %3</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="827"/>
        <location filename="../src/core/data/Dataset.cpp" line="833"/>
        <source>%1: datová sada nemá klíčové řazení</source>
        <translation>%1: the dataset has no key order</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="1015"/>
        <source>Pole &apos;%1&apos; musí mít hodnotu</source>
        <translation>Field &apos;%1&apos; must have a value</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="1091"/>
        <source>%1: z prázdné datové sady nelze mazat</source>
        <translation>%1: cannot delete from an empty dataset</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="1124"/>
        <source>%1: chybí překladač filtru pro &apos;%2&apos;</source>
        <translation>%1: no filter compiler for &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>core::data::Field</name>
    <message>
        <location filename="../src/core/data/Field.cpp" line="81"/>
        <source>&apos;%1&apos; není platná hodnota pole &apos;%2&apos;</source>
        <translation>&apos;%1&apos; is not a valid value for field &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/core/data/Field.cpp" line="179"/>
        <source>%1 není platná hodnota pole &apos;%2&apos;. Povolený rozsah je %3 až %4</source>
        <translation>%1 is not a valid value for field &apos;%2&apos;. The allowed range is %3 to %4</translation>
    </message>
</context>
<context>
    <name>core::data::MemDataset</name>
    <message>
        <location filename="../src/core/data/MemDataset.cpp" line="110"/>
        <source>%1: záznam již neexistuje</source>
        <translation>%1: the record no longer exists</translation>
    </message>
    <message>
        <location filename="../src/core/data/MemDataset.cpp" line="126"/>
        <source>%1: datová sada je zavřená</source>
        <translation>%1: the dataset is closed</translation>
    </message>
    <message>
        <location filename="../src/core/data/MemDataset.cpp" line="128"/>
        <source>%1: hledání klíče s %2 hodnotami v řazení o %3 polích</source>
        <translation>%1: FindKey with %2 values on an order of %3 fields</translation>
    </message>
</context>
<context>
    <name>core::data::QueryDataset</name>
    <message>
        <location filename="../src/core/data/QueryDataset.cpp" line="70"/>
        <source>%1: parametr %2 neexistuje</source>
        <translation>%1: no parameter %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/QueryDataset.cpp" line="147"/>
        <source>%1: dotaz nelze editovat</source>
        <translation>%1: the query is not editable</translation>
    </message>
    <message>
        <location filename="../src/core/data/QueryDataset.cpp" line="239"/>
        <source>%1: editovatelný dotaz musí vybírat %2</source>
        <translation>%1: an editable query must select %2</translation>
    </message>
</context>
<context>
    <name>core::data::QueryParameters</name>
    <message>
        <location filename="../src/core/data/QueryParameters.cpp" line="72"/>
        <source>Neukončený název parametru v: %1</source>
        <translation>Unterminated parameter name in: %1</translation>
    </message>
</context>
<context>
    <name>core::data::TableDataset</name>
    <message>
        <location filename="../src/core/data/TableDataset.cpp" line="66"/>
        <source>%1: index %2 neexistuje</source>
        <translation>%1: index %2 not found</translation>
    </message>
    <message>
        <location filename="../src/core/data/TableDataset.cpp" line="116"/>
        <source>%1: rozsah má více polí než řazení</source>
        <translation>%1: the range has more fields than the order</translation>
    </message>
    <message>
        <location filename="../src/core/data/TableDataset.cpp" line="402"/>
        <source>%1: hledání klíče s %2 hodnotami v řazení o %3 polích</source>
        <translation>%1: FindKey with %2 values on an order of %3 fields</translation>
    </message>
    <message>
        <location filename="../src/core/data/TableDataset.cpp" line="415"/>
        <source>%1: datová sada je zavřená</source>
        <translation>%1: the dataset is closed</translation>
    </message>
</context>
<context>
    <name>core::log::TfrmVypis</name>
    <message>
        <location filename="../src/core/log/forms/TfrmVypis.cpp" line="28"/>
        <source>Výpis</source>
        <translation>Listing</translation>
    </message>
    <message>
        <location filename="../src/core/log/forms/TfrmVypis.cpp" line="35"/>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/core/log/forms/TfrmVypis.cpp" line="36"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>core::login::FirstAdministratorForm</name>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="26"/>
        <source>První správce</source>
        <translation>First administrator</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="34"/>
        <source>Uživatelské jméno:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="35"/>
        <source>Celé jméno:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="36"/>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="37"/>
        <source>Pro kontrolu znovu</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="39"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="40"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/FirstAdministratorForm.cpp" line="43"/>
        <source>Databáze nemá žádného uživatele. Zadejte prvního správce.</source>
        <translation>The database has no users. Enter the first administrator.</translation>
    </message>
</context>
<context>
    <name>core::login::TChnxPswdForm</name>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="37"/>
        <source>Změna hesla</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="42"/>
        <source>Původní heslo</source>
        <translation>&amp;Old password:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="43"/>
        <source>Nové heslo</source>
        <translation>&amp;New password:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="44"/>
        <source>Pro kontrolu znovu</source>
        <translation>&amp;Confirm password:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="46"/>
        <source>OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="48"/>
        <source>Zavřít</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="76"/>
        <source>slabé</source>
        <translation>Weak</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="80"/>
        <source>dostatečné</source>
        <translation>Fair</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="84"/>
        <source>dobré</source>
        <translation>Good</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TChnxPswdForm.cpp" line="88"/>
        <source>silné</source>
        <translation>Strong</translation>
    </message>
</context>
<context>
    <name>core::login::TRxnxLoginForm</name>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="316"/>
        <source>Odemknutí aplikace</source>
        <translation>Unlock application</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="316"/>
        <source>Login dialog</source>
        <translation>Login dialog</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="319"/>
        <source>Vložte vaše heslo</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="320"/>
        <source>Uživatelské jméno:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="321"/>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="322"/>
        <source>Databáze :</source>
        <translation>Database :</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="323"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="324"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/core/login/forms/TRxnxLoginForm.cpp" line="325"/>
        <source>Minimalizovat</source>
        <translation>Minimize</translation>
    </message>
</context>
<context>
    <name>core::services::DocumentStore</name>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="59"/>
        <location filename="../src/core/services/DocumentStore.cpp" line="123"/>
        <source>Soubor %1 nebyl nalezen.</source>
        <translation>The file %1 was not found.</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="64"/>
        <source>Složku dokumentů %1 nelze vytvořit.</source>
        <translation>The document folder %1 cannot be created.</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="75"/>
        <source>Dokument %1 už ve složce je.
Přepsat jej? (Ne: uložit jako %2)</source>
        <translation>The document %1 is already in the folder.
Overwrite it? (No: save as %2)</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="81"/>
        <source>Dokument %1 nelze přepsat.</source>
        <translation>The document %1 cannot be overwritten.</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="91"/>
        <source>Soubor %1 nelze zkopírovat do složky dokumentů %2.</source>
        <translation>The file %1 cannot be copied to the document folder %2.</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="111"/>
        <source>Dokument %1 neleží ve složce dokumentů.</source>
        <translation>The document %1 is not in the document folder.</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="116"/>
        <source>Soubor %1 je program nebo skript.
Opravdu jej spustit?</source>
        <translation>The file %1 is a program or a script.
Do you really want to run it?</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="126"/>
        <source>Pro soubor %1 není přiřazen žádný program.</source>
        <translation>No program is associated with the file %1.</translation>
    </message>
    <message>
        <location filename="../src/core/services/DocumentStore.cpp" line="138"/>
        <source>Odkaz nelze otevřít:</source>
        <translation>The link cannot be opened:</translation>
    </message>
</context>
<context>
    <name>core::session::MessagingSession</name>
    <message>
        <location filename="../src/core/session/MessagingSession.cpp" line="64"/>
        <source>Server zpráv tuto stanici odmítl; zprávy mezi stanicemi nejsou k dispozici.</source>
        <translation>The messaging server refused this workstation; messages between workstations are unavailable.</translation>
    </message>
</context>
<context>
    <name>failures::ReportTypeList</name>
    <message>
        <location filename="../src/failures/forms/ReportTypeList.cpp" line="66"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/ReportTypeList.cpp" line="71"/>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
</context>
<context>
    <name>failures::TfrmCisTypRes</name>
    <message>
        <location filename="../src/failures/forms/TfrmCisTypRes.cpp" line="15"/>
        <source>Číselník - Typy řešení hlášení</source>
        <translation>Code list - Report resolution types</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmCisTypRes.cpp" line="17"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmCisTypRes.cpp" line="18"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmCisTypRes.cpp" line="19"/>
        <source>Barva pro odsunuté</source>
        <translation>Colour of postponed</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmCisTypRes.cpp" line="20"/>
        <source>Font - Barva pro odsunuté</source>
        <translation>Font - Colour of postponed</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmCisTypRes.cpp" line="22"/>
        <source>Barva pro odsunuté po &quot;Kontrola dne&quot;</source>
        <translation>Colour of postponed after &quot;Check date&quot;</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmCisTypRes.cpp" line="24"/>
        <source>Font - Barva pro odsunuté po &quot;Kontrola dne&quot;</source>
        <translation>Font - Colour of postponed after &quot;Check date&quot;</translation>
    </message>
</context>
<context>
    <name>failures::TfrmHlaseni</name>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="83"/>
        <source>Poř.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="84"/>
        <source>Kdy_zapsáno</source>
        <translation>Written_on</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="85"/>
        <source>Kdo_zapsal</source>
        <translation>Written_by</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="86"/>
        <source>Kdo zapsal(celé jméno)</source>
        <translation>Written by (full name)</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="87"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="389"/>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="88"/>
        <source>ZkratkaHlášení</source>
        <translation>ReportAbbreviation</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="89"/>
        <source>Typ_hlášení</source>
        <translation>Report_type</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="90"/>
        <source>Vyřízeno?</source>
        <translation>Resolved?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="91"/>
        <source>Odsunuto?</source>
        <translation>Postponed?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="92"/>
        <source>Převzato?</source>
        <translation>Taken over?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="93"/>
        <source>Kdy_vyřízeno</source>
        <translation>Resolved_on</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="94"/>
        <source>Kdo_vyřídil</source>
        <translation>Resolved_by</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="95"/>
        <source>Reakční doba(hod)</source>
        <translation>Reaction time (h)</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="96"/>
        <source>JinéEvid.č.</source>
        <translation>OtherReg.no.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="97"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="146"/>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="98"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="145"/>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="99"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="147"/>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="100"/>
        <source>Nástroj?</source>
        <translation>Tool?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="101"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="143"/>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="102"/>
        <source>Vyrešit do</source>
        <translation>Solve by</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="103"/>
        <source>Kontrola dne</source>
        <translation>Check on</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="104"/>
        <source>Název stroje</source>
        <translation>Machine name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="105"/>
        <source>Název typu hláš.</source>
        <translation>Report type name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="106"/>
        <source>Kdo převzal</source>
        <translation>Taken over by</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="107"/>
        <source>Kdy převzal</source>
        <translation>Taken over on</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="108"/>
        <source>Nakl.stř. název</source>
        <translation>Cost centre name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="109"/>
        <source>Je mimo provoz</source>
        <translation>Out of operation</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="110"/>
        <source>Název typu řeš.</source>
        <translation>Resolution type name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="111"/>
        <source>SMS?</source>
        <translation>SMS?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="112"/>
        <source>Num02</source>
        <translation>Num02</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="113"/>
        <source>KódStav</source>
        <translation>StateCode</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="114"/>
        <source>RozbTyp1</source>
        <translation>RozbTyp1</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="115"/>
        <source>RozbTyp2</source>
        <translation>RozbTyp2</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="116"/>
        <source>RozbTyp3</source>
        <translation>RozbTyp3</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="117"/>
        <source>RozbTyp4</source>
        <translation>RozbTyp4</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="118"/>
        <source>Datum 1.reakce</source>
        <translation>First reaction date</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="119"/>
        <source>Doba do 1.reakce(hod)</source>
        <translation>Time to first reaction (h)</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="120"/>
        <source>Připojen k stroji č.</source>
        <translation>Attached to machine no.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="121"/>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="122"/>
        <source>STOP?</source>
        <translation>STOP?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="123"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="149"/>
        <source>Stroj odstaven od</source>
        <translation>Machine stopped since</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="124"/>
        <source>Útvar</source>
        <translation>Department</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="125"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="150"/>
        <source>Zdroj</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="126"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="154"/>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="127"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="144"/>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="128"/>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="129"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="153"/>
        <source>Safety</source>
        <translation>Safety</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="130"/>
        <source>Zakázka</source>
        <translation>Job</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="131"/>
        <source>Objednávka</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="132"/>
        <source>Zod.osoba stroj</source>
        <translation>Machine resp. person</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="133"/>
        <source>Odhad konce opravy</source>
        <translation>Estimated end of repair</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="134"/>
        <source>CisPovolenky</source>
        <translation>CisPovolenky</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="135"/>
        <source>JeOpr</source>
        <translation>JeOpr</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="140"/>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="141"/>
        <source>Jiné evid.č.</source>
        <translation>Other reg.no.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="142"/>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="148"/>
        <source>Zkratka hlášení</source>
        <translation>Report abbreviation</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="151"/>
        <source>Číslo alarmu</source>
        <translation>Alarm number</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="152"/>
        <source>Vyřešit do</source>
        <translation>Solve by</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="155"/>
        <source>Zodpovědná osoba</source>
        <translation>Responsible person</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="156"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="191"/>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="254"/>
        <source>Nové</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="254"/>
        <source>Vyřídit</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="255"/>
        <source>Převzít</source>
        <translation>Take over</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="262"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="273"/>
        <source> Hlášení ke strojům</source>
        <translation> Machine failure reports</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="328"/>
        <source>Filtry</source>
        <translation>Filters</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="340"/>
        <source>pouze Nevyřízené</source>
        <translation>only Unresolved</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="341"/>
        <source>pouze Vyřízené nepřevzaté</source>
        <translation>only Resolved not taken over</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="343"/>
        <source>bez Převzatých</source>
        <translation>without Taken over</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="344"/>
        <source>Zapsal = </source>
        <translation>Written by = </translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="345"/>
        <source>KomfortFiltr</source>
        <translation>ComfortFilter</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="365"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="935"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="367"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="935"/>
        <source>Najít text v popisu hlášení</source>
        <translation>Find text in the report description</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="420"/>
        <source>Celkem náklady :</source>
        <translation>Total costs :</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="421"/>
        <source>Počet údržeb :</source>
        <translation>Maintenance records :</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="422"/>
        <source>Počet hodin trvání :</source>
        <translation>Hours of duration :</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="423"/>
        <source>Počet hodin prostojů :</source>
        <translation>Hours of downtime :</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="424"/>
        <source>interní</source>
        <translation>internal</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="424"/>
        <source>externí</source>
        <translation>external</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="425"/>
        <source>materiálové</source>
        <translation>material</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="426"/>
        <source>prostoje</source>
        <translation>downtime</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="632"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="641"/>
        <source>Není dokončené hlášení! Nejprve uložte nedokončenou práci.</source>
        <translation>A failure report is not finished! Save the unfinished work first.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="761"/>
        <source>Počet údržeb : %1</source>
        <translation>Maintenance records : %1</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="882"/>
        <source>Chybně nastavený vstupní filtr, nelze aplikovat!</source>
        <translation>The input filter is set up wrongly and cannot be applied!</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="883"/>
        <source>Zkontrolujte a opravte.</source>
        <translation>Check and correct it.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="906"/>
        <source>Aplikován následující filtr: </source>
        <translation>The following filter was applied: </translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="951"/>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="973"/>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="969"/>
        <source>Vyhledávání ukončeno.</source>
        <translation>Search finished.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="501"/>
        <source>Oprava</source>
        <translation>Repair</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmHlaseni.cpp" line="517"/>
        <source>Auto DropDown</source>
        <translation>Auto DropDown</translation>
    </message>
</context>
<context>
    <name>failures::TfrmKomfortFiltr</name>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="25"/>
        <source>KomfortFiltr</source>
        <translation>ComfortFilter</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="47"/>
        <source>Dvojklik = přidání/výmaz  v KomfortFiltr</source>
        <translation>Double-click = add/remove  in ComfortFilter</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="51"/>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="52"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="64"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="65"/>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="66"/>
        <source>Název modulu</source>
        <translation>Module name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="67"/>
        <source>Bod_ID</source>
        <translation>Bod_ID</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="68"/>
        <source>BodParent_ID</source>
        <translation>BodParent_ID</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="78"/>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="79"/>
        <source>Údaj</source>
        <translation>Item</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="80"/>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="81"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="89"/>
        <source>Vymazat filtr</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="92"/>
        <source>Filtruj</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmKomfortFiltr.cpp" line="95"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>failures::TfrmTypHlas</name>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="21"/>
        <source>Číselník - Typy hlášení</source>
        <translation>Code list - Report types</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="23"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="24"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="25"/>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="26"/>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="27"/>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="28"/>
        <source>STOP?</source>
        <translation>STOP?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="29"/>
        <source>EWO?</source>
        <translation>EWO?</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="30"/>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="31"/>
        <source>Barva pro nové</source>
        <translation>Colour of new</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="32"/>
        <source>RozbTyp2</source>
        <translation>RozbTyp2</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="33"/>
        <source>Font - Barva pro nové</source>
        <translation>Font - Colour of new</translation>
    </message>
    <message>
        <location filename="../src/failures/forms/TfrmTypHlas.cpp" line="34"/>
        <source>Reguired Fields</source>
        <translation>Required Fields</translation>
    </message>
</context>
<context>
    <name>failures::forms::TfrmHlaseni</name>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="72"/>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="73"/>
        <source>Soubor </source>
        <comment>IDS_102</comment>
        <translation>File </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="72"/>
        <source> nenalezen!</source>
        <comment>IDS_103</comment>
        <translation> not found!</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="73"/>
        <source> nelze otevřít!</source>
        <comment>IDS_105</comment>
        <translation> cannot be opened!</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="115"/>
        <source>Nulová zpráva na Pagery. Soubor je prázdný!!!</source>
        <comment>IDS_94</comment>
        <translation>Zero message to pagers. The file is empty!!!</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="116"/>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="138"/>
        <source>Všechny filtry nulové!!!</source>
        <comment>IDS_95</comment>
        <translation>All filters are zero!!!</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="118"/>
        <source>Zkusit poslat znovu?</source>
        <comment>IDS_96</comment>
        <translation>Try sending again?</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="127"/>
        <source>Posláno na Pager č. : </source>
        <comment>IDS_124</comment>
        <translation>Sent to pager No. : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="134"/>
        <source>Posláno na Pager č. (Změna na &quot;Prevzata&quot; Typu hlášení </source>
        <comment>IDS_91</comment>
        <translation>Sent to pager No. (Change to &quot;Prevzata&quot; of report type </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/PagerFiles.cpp" line="135"/>
        <source>Posláno na Pager č. (Změna na &quot;Nahlasena&quot; Typu hlášení </source>
        <comment>IDS_89</comment>
        <translation>Sent to pager No. (Change to &quot;Nahlasena&quot; of report type </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="72"/>
        <source>Posláno na Mail : </source>
        <comment>IDS_137</comment>
        <translation>Sent to Mail : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="107"/>
        <source>Nyní dojde k odeslání emailu přes SMTP server. (Nutné aktivní připojení k internetu!!!)</source>
        <comment>IDS_170</comment>
        <translation>Email will be sent via SMTP server now. (Active access to internet necessary!!!)</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="144"/>
        <source>Nyní dojde k odeslání emailu z vašeho emailového klienta.</source>
        <comment>IDS_138</comment>
        <translation>Email will be sent from your email client.</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="170"/>
        <location filename="../src/failures/notify/ReportMail.cpp" line="202"/>
        <source>QVX č.hlášení </source>
        <comment>IDS_178</comment>
        <translation>QVX report No. </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="172"/>
        <source>Stroj č. : </source>
        <comment>IDS_179</comment>
        <translation>Machine No. : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="178"/>
        <source>TypHlášení : </source>
        <comment>IDS_180</comment>
        <translation>ReportType : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="180"/>
        <source>Umístění : </source>
        <comment>IDS_181</comment>
        <translation>Placement : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="181"/>
        <source>Nahlásil : </source>
        <comment>IDS_182</comment>
        <translation>Reported by : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="324"/>
        <source>Mail úspěšně odeslán na adresu helpdesku %1:</source>
        <comment>IDS_186</comment>
        <translation>Mail sent successfully to the help desk address %1:</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="329"/>
        <source>Mail úspěšně odeslán na tyto adresy:</source>
        <comment>IDS_188</comment>
        <translation>Mail sent successfully to these addresses:</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportMail.cpp" line="349"/>
        <source>Přílohu vložte do mailu ručně z umístění:</source>
        <comment>IDS_198</comment>
        <translation>Enclose attachment to mail manually from location:</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportNotifications.cpp" line="122"/>
        <source>Chyba! Soubor neexistuje.</source>
        <comment>IDS_203</comment>
        <translation>Error! File does not exist.</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportNotifications.cpp" line="125"/>
        <source>Chyba! K souboru není přiřazena aplikace.</source>
        <comment>IDS_204</comment>
        <translation>Error! The application isn&apos;t assigned to file.</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="46"/>
        <source>Hlášení poruchy</source>
        <translation>Failure report</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="55"/>
        <source>Číslo hlášení :</source>
        <translation>Report No. :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="56"/>
        <source>Stroj č. :</source>
        <translation>Machine No. :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="57"/>
        <source>Název stroje :</source>
        <translation>Machine name :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="58"/>
        <source>Typ hlášení :</source>
        <translation>Report type :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="59"/>
        <source>Zkratka :</source>
        <translation>Abbreviation :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="60"/>
        <source>Umístění :</source>
        <translation>Placement :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="61"/>
        <source>Nahlásil :</source>
        <translation>Reported by :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="62"/>
        <source>Kdy :</source>
        <translation>When :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="63"/>
        <source>Vyřešit do :</source>
        <translation>Solve by :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/ReportPdf.cpp" line="71"/>
        <source>Popis :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsByMail.cpp" line="69"/>
        <source>Dojde k pokusu odeslat upozorňovací SMS.</source>
        <comment>IDS_0</comment>
        <translation>An attempt to send alert SMS will be made.</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsByMail.cpp" line="71"/>
        <source>Jste připojen k internetu? Chcete odeslat?</source>
        <comment>IDS_1</comment>
        <translation>Are you connected to Internet? Do you wish to send?</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsByMail.cpp" line="89"/>
        <source>Stroj : </source>
        <comment>IDS_2</comment>
        <translation>Machine : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsByMail.cpp" line="97"/>
        <source>SMS úspěšně odeslána</source>
        <comment>IDS_5</comment>
        <translation>SMS sent successfully</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsByMail.cpp" line="99"/>
        <source>Chyba odeslání! SMS se nepodařilo odeslat: </source>
        <comment>IDS_6</comment>
        <translation>Sending failed! SMS has not been sent: </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="62"/>
        <source>Nove hlaseni QVX c.</source>
        <comment>IDS_143</comment>
        <translation>New QVX report No.</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="64"/>
        <source>) (Typ hlaseni:</source>
        <comment>IDS_144</comment>
        <translation>) (Type of report:</translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="120"/>
        <source>Poslána SMS na : </source>
        <comment>IDS_160</comment>
        <translation>SMS sent to : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="123"/>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="133"/>
        <source>Nepodařilo se odeslat SMS na : </source>
        <comment>IDS_158</comment>
        <translation>SMS failed to : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="131"/>
        <source>SMS úspěšně odeslána na : </source>
        <comment>IDS_161</comment>
        <translation>SMS sent successfully to : </translation>
    </message>
    <message>
        <location filename="../src/failures/notify/SmsGateway.cpp" line="136"/>
        <source>Nulová zpráva na SMS!!!</source>
        <comment>IDS_163</comment>
        <translation>Zero SMS message!!!</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::FailureReportSave</name>
    <message>
        <location filename="../src/handheld/maintenance/FailureReportSave.cpp" line="96"/>
        <source>probíhá ukládání nového hlášení</source>
        <translation>saving the new report</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/FailureReportSave.cpp" line="126"/>
        <source>Soubor %1 nelze přečíst.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/FailureReportSave.cpp" line="128"/>
        <source>Hlasová zpráva má %1 MiB, server přijme nejvýše %2 MiB.</source>
        <translation>The voice message has %1 MiB; the server accepts at most %2 MiB.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/FailureReportSave.cpp" line="129"/>
        <source>Fotografie má %1 MiB, server přijme nejvýše %2 MiB.</source>
        <translation>The photo has %1 MiB; the server accepts at most %2 MiB.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/FailureReportSave.cpp" line="134"/>
        <source>Soubor %1 není čitelný obrázek.</source>
        <translation>The file %1 is not a readable picture.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/FailureReportSave.cpp" line="208"/>
        <source>Server nevrátil číslo hlášení.</source>
        <translation>The server returned no report number.</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::MachineListModel</name>
    <message>
        <location filename="../src/handheld/maintenance/MachineListModel.cpp" line="59"/>
        <source>Evid.č.</source>
        <translation>Reg.no.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/MachineListModel.cpp" line="59"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/MachineListModel.cpp" line="59"/>
        <source>Jiné evid.č.</source>
        <translation>Other reg.no.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/MachineListModel.cpp" line="60"/>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/MachineListModel.cpp" line="60"/>
        <source>Bod odstávky</source>
        <translation>Shutdown point</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/MachineListModel.cpp" line="60"/>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/MachineListModel.cpp" line="61"/>
        <source>Nástroj?</source>
        <translation>Tool?</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::NewHlasPage</name>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="57"/>
        <source>Evid.č.</source>
        <translation>Reg.No.</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="59"/>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="64"/>
        <source>SKEN</source>
        <translation>SCAN</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="60"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="62"/>
        <source>Porucha</source>
        <translation>Failure</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="67"/>
        <source>teď</source>
        <translation>now</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="76"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="80"/>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="82"/>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="83"/>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="84"/>
        <source>EWO formulář</source>
        <translation>EWO form</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="86"/>
        <source>ULOŽIT</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="103"/>
        <source>Odstaven od</source>
        <translation>Down since</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="127"/>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="152"/>
        <source>Rozb.typ1</source>
        <translation>Anal.type1</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="153"/>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="154"/>
        <source>Typ řešení</source>
        <translation>Resolution type</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="165"/>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="188"/>
        <source>&quot;Co&quot; - Jaký výrobek se zpracovával?</source>
        <translation>&quot;What&quot; - Which product was being processed?</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="189"/>
        <source>&quot;Kdy&quot;</source>
        <translation>&quot;When&quot;</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="190"/>
        <source>&quot;Kde&quot; - Periferie/Agregát/Nástroj</source>
        <translation>&quot;Where&quot; - Periphery/Unit/Tool</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="191"/>
        <source>&quot;Kdo&quot;</source>
        <translation>&quot;Who&quot;</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="192"/>
        <source>&quot;Jaké&quot; - Objevily se předzvěsti poruchy, nebo se stalo ve zvláštní podmínce?</source>
        <translation>&quot;Which&quot; - Were there signs of the failure beforehand, or did it happen under special conditions?</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="193"/>
        <source>&quot;Jak&quot; - Jaké jsou důsledky poruchy na funkčnost stroje</source>
        <translation>&quot;How&quot; - What does the failure mean for the machine&apos;s function</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="365"/>
        <source>HLAS</source>
        <translation>VOICE</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="366"/>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="367"/>
        <source>PŘEHRÁT</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="425"/>
        <source>Fotografie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/NewHlasPage.cpp" line="426"/>
        <source>Obrázky (*.jpg *.jpeg *.png *.bmp);;Všechny soubory (*)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.bmp);;All files (*)</translation>
    </message>
</context>
<context>
    <name>handheld::maintenance::StrojePage</name>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="49"/>
        <source>VYBRAT</source>
        <translation>SELECT</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="51"/>
        <source>KARTA</source>
        <translation>CARD</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="52"/>
        <source>PLÁN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="53"/>
        <source>PROVEDENÉ ÚDRŽBY</source>
        <translation>MAINTENANCE DONE</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="54"/>
        <source>NOVÉ HLÁŠENÍ</source>
        <translation>NEW REPORT</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="55"/>
        <source>HLÁŠENÍ</source>
        <translation>REPORTS</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="56"/>
        <source>OPRAVA</source>
        <translation>REPAIR</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="57"/>
        <source>Foto stroje</source>
        <translation>Machine photo</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="59"/>
        <source>Hledat</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="63"/>
        <source>SKEN</source>
        <translation>SCAN</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="65"/>
        <source>SEZNAM / STROM</source>
        <translation>LIST / TREE</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="66"/>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="77"/>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <location filename="../src/handheld/maintenance/forms/StrojePage.cpp" line="78"/>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
</context>
<context>
    <name>handheld::scanning::ScannerPage</name>
    <message>
        <location filename="../src/handheld/scanning/forms/ScannerPage.cpp" line="67"/>
        <source>Rozlišení:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/forms/ScannerPage.cpp" line="26"/>
        <source>ZAVŘÍT</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/forms/ScannerPage.cpp" line="32"/>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/forms/ScannerPage.cpp" line="81"/>
        <source>Skenuji</source>
        <translation>Scanning</translation>
    </message>
</context>
<context>
    <name>handheld::shell::ColorPanel</name>
    <message>
        <location filename="../src/handheld/shell/forms/ColorPanel.cpp" line="25"/>
        <location filename="../src/handheld/shell/forms/ColorPanel.cpp" line="66"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ColorPanel.cpp" line="26"/>
        <location filename="../src/handheld/shell/forms/ColorPanel.cpp" line="67"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>handheld::shell::HarnikPage</name>
    <message>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="24"/>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="25"/>
        <source>PŘIPOJIT NÁSTROJ</source>
        <translation>CONNECT TOOL</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="26"/>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="27"/>
        <source>Skenovat</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="30"/>
        <source>PŘIPOJENÍ / ODPOJENÍ NÁSTROJE</source>
        <translation>TOOL CONNECTION / DISCONNECTION</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="33"/>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="47"/>
        <source>PŘIPOJENÍ NÁSTROJE</source>
        <translation>TOOL CONNECTION</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="48"/>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/HarnikPage.cpp" line="51"/>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
</context>
<context>
    <name>handheld::shell::LoginPage</name>
    <message>
        <location filename="../src/handheld/shell/forms/LoginPage.cpp" line="62"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/LoginPage.cpp" line="63"/>
        <source>Přihlásit QR kódem</source>
        <translation>Log in with a QR code</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/LoginPage.cpp" line="60"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/LoginPage.cpp" line="61"/>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>handheld::shell::MenuPage</name>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="127"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dlouhým stiskem dlaždici skryjete nebo zobrazíte.</source>
        <translation type="vanished">A long tap hides or shows a tile.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="125"/>
        <source>Velikost písma</source>
        <translation>Font size</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="115"/>
        <source>PŘIPOJENÍ / ODPOJENÍ NÁSTROJE</source>
        <translation>TOOL CONNECT / DISCONNECT</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="111"/>
        <source>STROJE</source>
        <translation>MACHINES</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="112"/>
        <source>NOVÉ HLÁŠENÍ</source>
        <translation>NEW REPORT</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="113"/>
        <source>HLÁŠENÍ</source>
        <translation>REPORTS</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="114"/>
        <source>OPRAVA / PREVENCE</source>
        <translation>REPAIR / PREVENTION</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="115"/>
        <source>MATERIÁL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="116"/>
        <source>SKLAD</source>
        <translation>STOCK</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="117"/>
        <source>PLÁN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="118"/>
        <source>NASTAVENÍ</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="123"/>
        <source>Přetažením dlaždice na jinou je prohodíte, dlouhým stiskem dlaždici skryjete nebo zobrazíte.</source>
        <translation>Drag a tile onto another to swap them; a long tap hides or shows a tile.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="126"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>handheld::shell::ParamPage</name>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="164"/>
        <source>Barva hlavního menu</source>
        <translation>Main menu colour</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="165"/>
        <source>Rozvržení hlavního menu</source>
        <translation>Main menu layout</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="166"/>
        <source>upozornění na nová hlášení</source>
        <translation>notify of new reports</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="167"/>
        <source>požadovat heslo při přihlášení</source>
        <translation>require the password at login</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="168"/>
        <source>kontinuální alarm</source>
        <translation>continuous alarm</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="169"/>
        <source>ULOŽIT</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="170"/>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="171"/>
        <source>Čeština</source>
        <translation>Czech</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="171"/>
        <source>Angličtina</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="171"/>
        <source>Polština</source>
        <translation>Polish</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="171"/>
        <source>Slovenština</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="153"/>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="162"/>
        <source>Skenovat URI</source>
        <translation>Scan URI</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="154"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="155"/>
        <source>Služba</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="156"/>
        <source>Databáze</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="157"/>
        <source>Typ čárového kódu</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="158"/>
        <source>Fotky</source>
        <translation>Photos</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="159"/>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="160"/>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="161"/>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>handheld::shell::ScanningWiring</name>
    <message>
        <location filename="../src/handheld/shell/forms/ScanningWiring.cpp" line="213"/>
        <source>Kamera nenalezena.</source>
        <translation>Camera not found.</translation>
    </message>
</context>
<context>
    <name>handheld::shell::SignaturePad</name>
    <message>
        <location filename="../src/handheld/shell/forms/SignaturePad.cpp" line="12"/>
        <source>Podpis(y)</source>
        <translation>Signature(s)</translation>
    </message>
</context>
<context>
    <name>handheld::shell::TfrmMain</name>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="550"/>
        <source>Čekejte...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="551"/>
        <source>&lt;   Zpět</source>
        <translation>&lt;   Back</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="554"/>
        <source>KONEC</source>
        <translation>END</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="555"/>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="556"/>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="557"/>
        <source>Pocketa: hlášení poruch, údržba a sklad údržby na dílně.</source>
        <translation>Pocketa: failure reports, maintenance and the maintenance store on the shop floor.</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="552"/>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="184"/>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="185"/>
        <source>Typ hlášení</source>
        <translation>Report type</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="553"/>
        <source>SKEN</source>
        <translation>SCAN</translation>
    </message>
</context>
<context>
    <name>handheld::stock::InventuraPage</name>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="26"/>
        <source>SYNCHRONIZOVAT</source>
        <translation>SYNCHRONISE</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="40"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="40"/>
        <source>Inv.stav</source>
        <translation>Counted</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="40"/>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="50"/>
        <source>Umístění</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="40"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="41"/>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="41"/>
        <source>Změna kdy</source>
        <translation>Changed on</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="41"/>
        <source>Změna kdo</source>
        <translation>Changed by</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="42"/>
        <source>Datum zápisu</source>
        <translation>Written on</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/InventuraPage.cpp" line="49"/>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>handheld::stock::MaterialCardPage</name>
    <message>
        <location filename="../src/handheld/stock/forms/MaterialCardPage.cpp" line="21"/>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/MaterialCardPage.cpp" line="21"/>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>handheld::stock::MaterialPage</name>
    <message>
        <location filename="../src/handheld/stock/forms/MaterialPage.cpp" line="22"/>
        <source>VYBRAT</source>
        <translation>CHOOSE</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/MaterialPage.cpp" line="23"/>
        <source>KARTA</source>
        <translation>CARD</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/MaterialPage.cpp" line="28"/>
        <source>Hledat</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/MaterialPage.cpp" line="34"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/MaterialPage.cpp" line="34"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>handheld::stock::SklDokPage</name>
    <message>
        <location filename="../src/handheld/stock/forms/SklDokPage.cpp" line="60"/>
        <source>Sklad kam</source>
        <translation>Store to</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SklDokPage.cpp" line="62"/>
        <source>Druh pohybu</source>
        <translation>Movement kind</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SklDokPage.cpp" line="64"/>
        <source>Evid.č.</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SklDokPage.cpp" line="66"/>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SklDokPage.cpp" line="68"/>
        <source>Variab.symbol</source>
        <translation>Variable symbol</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SklDokPage.cpp" line="73"/>
        <source>ULOŽIT</source>
        <translation>SAVE</translation>
    </message>
</context>
<context>
    <name>handheld::stock::SkladPage</name>
    <message>
        <location filename="../src/handheld/stock/forms/SkladPage.cpp" line="13"/>
        <source>PŘÍJEMKA</source>
        <translation>RECEIPT</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SkladPage.cpp" line="14"/>
        <source>VÝDEJKA</source>
        <translation>ISSUE</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SkladPage.cpp" line="15"/>
        <source>PŘEVODKA</source>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SkladPage.cpp" line="16"/>
        <source>INVENTURA</source>
        <translation>STOCK-TAKING</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/SkladPage.cpp" line="20"/>
        <source>Sklad</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>handheld::stock::StorePickerPanel</name>
    <message>
        <location filename="../src/handheld/stock/forms/StorePickerPanel.cpp" line="19"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/handheld/stock/forms/StorePickerPanel.cpp" line="20"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>jobs::JobDocuments</name>
    <message>
        <location filename="../src/jobs/JobDocuments.cpp" line="60"/>
        <source>Chcete zkpopírovat soubor(y) do síťového úložiště?</source>
        <translation>Do you want to copy the file(s) to the network storage?</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobDocuments.cpp" line="61"/>
        <source>Cesta : </source>
        <translation>Path : </translation>
    </message>
    <message>
        <location filename="../src/jobs/JobDocuments.cpp" line="65"/>
        <source>Chcete opravdu přidat odkaz na tento soubor z lokálního disku?</source>
        <translation>Do you really want to add a link to this file on a local disk?</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobDocuments.cpp" line="66"/>
        <source>(Při práci v síti nebudou moci ostatní uživatelé tento soubor otevřít!)</source>
        <translation>(Other users on the network will not be able to open this file!)</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobDocuments.cpp" line="69"/>
        <source>Nelze vytvořit adresář </source>
        <translation>Cannot create the folder </translation>
    </message>
    <message>
        <location filename="../src/jobs/JobDocuments.cpp" line="109"/>
        <source>Podsestava s tímto číslem výkazu již existuje. Nezaloženo!</source>
        <translation>A sub-assembly with this drawing number already exists. Not created!</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobDocuments.cpp" line="120"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>jobs::JobNote</name>
    <message>
        <location filename="../src/jobs/JobNote.cpp" line="37"/>
        <source>Opravdu přidat text do poznámky?</source>
        <translation>Really add the text to the note?</translation>
    </message>
</context>
<context>
    <name>jobs::JobPrintLayouts</name>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="91"/>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="96"/>
        <source>Zakázky</source>
        <translation>Job orders</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="97"/>
        <source>Filtr :</source>
        <translation>Filter :</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="103"/>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="103"/>
        <source>Řada</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="103"/>
        <source>Pod.č.zak.</source>
        <translation>Company no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="104"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="104"/>
        <source>Pův.termín</source>
        <translation>Original due date</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="104"/>
        <source>Počet ks</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="105"/>
        <source>Plán. hod/ks</source>
        <translation>Planned h/pc</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="105"/>
        <source>Plán.hod Celkem</source>
        <translation>Planned h total</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="105"/>
        <source>Hodin celkem</source>
        <translation>Hours total</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="106"/>
        <source>Celkem Kč</source>
        <translation>Total CZK</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="106"/>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="212"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="123"/>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="139"/>
        <source>plán.hodin:</source>
        <translation>planned hours:</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="125"/>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="141"/>
        <source>kapacita hodin:</source>
        <translation>capacity hours:</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="127"/>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="143"/>
        <source>rozdíl:</source>
        <translation>difference:</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="129"/>
        <source>dnů:</source>
        <translation>days:</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="186"/>
        <source>Průvodka</source>
        <translation>Traveller</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="201"/>
        <source>Výrobní průvodka - nástrojárna</source>
        <translation>Production traveller - tool shop</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="202"/>
        <source>int. č. zakázky :</source>
        <translation>internal job order no. :</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="204"/>
        <source>č. zakázky</source>
        <translation>job order no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="206"/>
        <source>Pro středisko</source>
        <translation>For cost centre</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="208"/>
        <source>Zadavatel</source>
        <translation>Orderer</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="210"/>
        <source>Číslo výkresu</source>
        <translation>Drawing number</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="214"/>
        <source>Termín dokončení</source>
        <translation>Completion date</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="216"/>
        <source>Náhradní termín</source>
        <translation>Substitute date</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="217"/>
        <source>Vystavil (datum/podpis)</source>
        <translation>Issued by (date/signature)</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="218"/>
        <source>Počet kusů</source>
        <translation>Number of pieces</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="220"/>
        <source>poznámky:</source>
        <translation>notes:</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="223"/>
        <source>část 1</source>
        <translation>part 1</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="224"/>
        <source>Poř.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="226"/>
        <source>Kód  Název  Množství</source>
        <translation>Code  Name  Quantity</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="234"/>
        <source>část 2</source>
        <translation>part 2</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="235"/>
        <source>Operace</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="236"/>
        <source>Postup operací</source>
        <translation>Operation sequence</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="237"/>
        <source>Plán.čas operací</source>
        <translation>Planned operation time</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="238"/>
        <source>Skut.čas operací</source>
        <translation>Actual operation time</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="239"/>
        <source>datum/podpis pracovníka</source>
        <translation>date/signature of the worker</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="256"/>
        <source>část 3</source>
        <translation>part 3</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="257"/>
        <source>Pozastavení výroby (zjištěná neshoda)</source>
        <translation>Production stopped (nonconformity found)</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="258"/>
        <source>Rozhodnutí  (uvolnění výroby)</source>
        <translation>Decision  (production released)</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="259"/>
        <source>Poznámka  (zvláštní ustanovení)</source>
        <translation>Note  (special provisions)</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="260"/>
        <source>Číslo zakázky v SAP</source>
        <translation>Job order number in SAP</translation>
    </message>
    <message>
        <location filename="../src/jobs/JobPrintLayouts.cpp" line="261"/>
        <source>Kontroloval, uzavřel (datum/podpis)</source>
        <translation>Checked, closed (date/signature)</translation>
    </message>
</context>
<context>
    <name>jobs::MassRollUp</name>
    <message>
        <location filename="../src/jobs/MassRollUp.cpp" line="25"/>
        <source>Chcete opravdu spustit?</source>
        <translation>Do you really want to start?</translation>
    </message>
    <message>
        <location filename="../src/jobs/MassRollUp.cpp" line="48"/>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
</context>
<context>
    <name>jobs::SeriesChoice</name>
    <message>
        <location filename="../src/jobs/SeriesChoice.cpp" line="67"/>
        <source>Uživatel nenalezen!</source>
        <translation>User not found!</translation>
    </message>
</context>
<context>
    <name>jobs::SeriesFormula</name>
    <message>
        <location filename="../src/jobs/SeriesFormula.cpp" line="39"/>
        <source>Dojde ke změně nastavení dalšího interního čísla zakázek.</source>
        <translation>The next internal job order number will change.</translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesFormula.cpp" line="40"/>
        <source>z   : </source>
        <translation>from : </translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesFormula.cpp" line="41"/>
        <source>na : </source>
        <translation>to : </translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesFormula.cpp" line="42"/>
        <source>Opravdu zapsat tento vzorec číslování?</source>
        <translation>Really save this numbering formula?</translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesFormula.cpp" line="48"/>
        <source>Stejná pořadí. Nelze uložit!</source>
        <translation>Equal positions. Cannot save!</translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesFormula.cpp" line="55"/>
        <source>Vzorec je na více jak 20 míst!</source>
        <translation>The formula is longer than 20 characters!</translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesFormula.cpp" line="56"/>
        <source>Upravte tak, aby ve vzorci bylo max 20 znaků.</source>
        <translation>Change it so that the formula has 20 characters at most.</translation>
    </message>
</context>
<context>
    <name>jobs::SeriesUserCopy</name>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="26"/>
        <source>Zadejte</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="26"/>
        <source>Kopie z ID řady : </source>
        <translation>Copy from series ID : </translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="38"/>
        <source>Chcete opravdu zkopírovat vše z řady ID : </source>
        <translation>Do you really want to copy everything from series ID : </translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="39"/>
        <source> do řady ID : </source>
        <translation> to series ID : </translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="48"/>
        <source>Řada ID : </source>
        <translation>Series ID : </translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="48"/>
        <source> nenalezena!</source>
        <translation> not found!</translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="59"/>
        <source>Uživatel %1 je již v řadě ID : %2. Nic nebylo zkopírováno.</source>
        <translation>User %1 is already in series ID : %2. Nothing was copied.</translation>
    </message>
    <message>
        <location filename="../src/jobs/SeriesUserCopy.cpp" line="73"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>jobs::WorkReportLinks</name>
    <message>
        <location filename="../src/jobs/WorkReportLinks.cpp" line="64"/>
        <source>Zakázka %1, podsestava %2, operace %3: výkaz propojen s operací č. %4</source>
        <translation>Job order %1, sub-assembly %2, operation %3: work report linked to operation no. %4</translation>
    </message>
</context>
<context>
    <name>jobs::forms::JobDocumentsTab</name>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="86"/>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="87"/>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="88"/>
        <source>Vloží se odkaz na web z clipboardu</source>
        <translation>Inserts a web link from the clipboard</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="89"/>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="90"/>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="91"/>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="92"/>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="180"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="93"/>
        <source>Založit podsestavu</source>
        <translation>Create sub-assembly</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="94"/>
        <source>Založit podsestavu podle  čísla výkresu</source>
        <translation>Create a sub-assembly by the drawing number</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="180"/>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobDocumentsTab.cpp" line="183"/>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
</context>
<context>
    <name>jobs::forms::JobPrints</name>
    <message>
        <location filename="../src/jobs/forms/JobPrints.cpp" line="127"/>
        <source>Parametr</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/JobPrints.cpp" line="127"/>
        <source>Denní kapacita v hodinách</source>
        <translation>Daily capacity in hours</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmRadyZak</name>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="58"/>
        <source>Řady zakázek</source>
        <translation>Job order series</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="72"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="73"/>
        <source>Vzorec pro číslování řady</source>
        <translation>Numbering formula of the series</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="74"/>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="75"/>
        <source>Max Kč</source>
        <translation>Max CZK</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="76"/>
        <source>Vazba na číslovací řadu</source>
        <translation>Link to numbering series</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="77"/>
        <source>Další interní č.</source>
        <translation>Next internal no.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="110"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="111"/>
        <source>Jméno uživatele</source>
        <translation>User name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="112"/>
        <source>Může vystavovat?</source>
        <translation>May issue?</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="121"/>
        <source>Kopie z jiné řady</source>
        <translation>Copy from another series</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="123"/>
        <source>Zkopíruje uživatelé řady z jiné řady</source>
        <translation>Copies the users of another series</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="124"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmRadyZak.cpp" line="126"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmVyberRadyZak</name>
    <message>
        <location filename="../src/jobs/forms/TfrmVyberRadyZak.cpp" line="25"/>
        <source>Výběr řady zakázek</source>
        <translation>Job order series choice</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVyberRadyZak.cpp" line="37"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVyberRadyZak.cpp" line="39"/>
        <source>Středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVyberRadyZak.cpp" line="43"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVyberRadyZak.cpp" line="45"/>
        <source>Všechny řady pro prohlížení</source>
        <translation>All series for viewing</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVyberRadyZak.cpp" line="47"/>
        <source>Zobrazí objednávky ze všech přístupných řad pouze pro prohlížení</source>
        <translation>Shows the job orders of all accessible series for viewing only</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVyberRadyZak.cpp" line="48"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmVzorecCisZak</name>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="28"/>
        <source>Vzorec pro číslování zakázek</source>
        <translation>Job order numbering formula</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="31"/>
        <source>zahrnout do vzorce?</source>
        <translation>include in the formula?</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="41"/>
        <source>pořadí ve vzorci</source>
        <translation>position in the formula</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="43"/>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="52"/>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="44"/>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="53"/>
        <source>datum</source>
        <translation>date</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="45"/>
        <source>číslo</source>
        <translation>number</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="48"/>
        <source>proměnné</source>
        <translation>variables</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="58"/>
        <source>číslovat od</source>
        <translation>number from</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="59"/>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="62"/>
        <source>oddělovač</source>
        <translation>separator</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="68"/>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmVzorecCisZak.cpp" line="70"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>jobs::forms::TfrmZakazky</name>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="230"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="589"/>
        <source>Zakázky</source>
        <translation>Job orders</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="253"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="431"/>
        <source>Hromadný přepočet</source>
        <translation>Mass recalculation</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="439"/>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="454"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="456"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="464"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="479"/>
        <source>Text pro přidání do poznámky</source>
        <translation>Text to add to the note</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="485"/>
        <source>Přidat do pozn.</source>
        <translation>Add to note</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="565"/>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="580"/>
        <source>Průvodka (všechny podsestavy)</source>
        <translation>Traveller (all sub-assemblies)</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="582"/>
        <source>Průvodka (aktuální podsestava)</source>
        <translation>Traveller (current sub-assembly)</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="584"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="592"/>
        <source>Editace vlastní šablony </source>
        <translation>Edit own template </translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="586"/>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="594"/>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore the original template</translation>
    </message>
    <message>
        <location filename="../src/jobs/forms/TfrmZakazky.cpp" line="670"/>
        <source>Žádné zakázky pro export!</source>
        <translation>No job orders to export!</translation>
    </message>
</context>
<context>
    <name>machines::MachineTreeModel</name>
    <message>
        <location filename="../src/machines/MachineTreeModel.cpp" line="239"/>
        <source>Evidenční_č.</source>
        <translation>Reg._no.</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineTreeModel.cpp" line="239"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>machines::SubtreeView</name>
    <message>
        <location filename="../src/machines/SubtreeView.cpp" line="28"/>
        <source> [strojů </source>
        <comment>IDS_64</comment>
        <translation> [machines </translation>
    </message>
    <message>
        <location filename="../src/machines/SubtreeView.cpp" line="29"/>
        <source> / uzlů </source>
        <comment>IDS_65</comment>
        <translation> / nodes </translation>
    </message>
</context>
<context>
    <name>machines::TfrmCisBezpList</name>
    <message>
        <location filename="../src/machines/forms/TfrmCisBezpList.cpp" line="26"/>
        <source>Číselník bezpečnostních listů</source>
        <translation>Safety data sheets</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmCisBezpList.cpp" line="28"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmCisBezpList.cpp" line="29"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmCisBezpList.cpp" line="30"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmCisBezpList.cpp" line="31"/>
        <source>Piktogram</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmCisBezpList.cpp" line="48"/>
        <source>Piktogram...</source>
        <translation>Pictogram...</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmCisBezpList.cpp" line="81"/>
        <source>Bitmaps (*.bmp);;JPG (*.jpg *.jpeg)</source>
        <translation>Bitmaps (*.bmp);;JPG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>machines::TfrmStroje</name>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="117"/>
        <source>Karta stroje</source>
        <translation>Machine card</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="188"/>
        <source>Evidenční číslo</source>
        <translation>Machine number</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="197"/>
        <location filename="../src/machines/MachineListColumns.cpp" line="30"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="204"/>
        <source>Posun na předchozí stroj (PgUp)</source>
        <translation>Move to the previous machine (PgUp)</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="208"/>
        <source>Posun na další stroj (PgDn)</source>
        <translation>Move to the next machine (PgDn)</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="235"/>
        <source>Seznam</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="236"/>
        <source>Hierarchie</source>
        <translation>Hierarchy</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="29"/>
        <source>Evidenční_č.</source>
        <translation>Reg._no.</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="31"/>
        <source>Bod_odstávky</source>
        <translation>Shutdown_point</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="33"/>
        <source>Název_BO</source>
        <translation>Shutdown_point_name</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="34"/>
        <source>Nákl.středisko</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="36"/>
        <source>Název_NS</source>
        <translation>Cost_centre_name</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="37"/>
        <source>Jiné_evid.č.</source>
        <translation>Other_machine_no.</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="739"/>
        <source>Zkratka</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="39"/>
        <source>Výrobní_č.</source>
        <translation>Serial_no.</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="740"/>
        <source>Nástroj</source>
        <translation>Tool</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="73"/>
        <source>Výstraha?</source>
        <translation>Warning?</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="74"/>
        <source>STOP?</source>
        <translation>STOP?</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="741"/>
        <source>Skupina číslování</source>
        <translation>Numbering group</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="328"/>
        <source>Evidenční č.</source>
        <translation>Machine no.</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="367"/>
        <source>Přenést do 1.levelu hierarchie</source>
        <translation>Move to the first level of the hierarchy</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="370"/>
        <source>Rozbalit</source>
        <translation>Expand</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="373"/>
        <source>Sbalit</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="541"/>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="543"/>
        <source>DETAILY UZLU</source>
        <comment>IDS_67</comment>
        <translation>NODE DETAILS</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="545"/>
        <source>deaktivace</source>
        <comment>IDS_69</comment>
        <translation>deactivate</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="647"/>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="668"/>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="329"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="383"/>
        <source>Bez zápisu?</source>
        <translation>Without records?</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="387"/>
        <source>aktuální</source>
        <translation>current</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="390"/>
        <source>označit všechny uzly</source>
        <translation>mark all nodes</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="393"/>
        <source>odznačit všechny uzly</source>
        <translation>unmark all nodes</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="342"/>
        <source>pouze NÁSTROJE</source>
        <translation>TOOLS only</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="344"/>
        <source>pouze STROJE</source>
        <translation>MACHINES only</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="192"/>
        <source>refresh</source>
        <translation>refresh</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="293"/>
        <source>První</source>
        <translation>First</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="294"/>
        <source>Předchozí</source>
        <translation>Prior</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="295"/>
        <source>Další</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="296"/>
        <source>Poslední</source>
        <translation>Last</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmStroje.cpp" line="308"/>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="59"/>
        <source>Hmotnost Kg</source>
        <translation>Weight kg</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="60"/>
        <source>Příkon kW</source>
        <translation>Power input kW</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="61"/>
        <source>Výkon kW</source>
        <translation>Power output kW</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="71"/>
        <source>Denní údržba</source>
        <translation>Daily maintenance</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="72"/>
        <source>Týdenní údržba</source>
        <translation>Weekly maintenance</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="75"/>
        <source>Datum odstavení</source>
        <translation>Shutdown date</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="78"/>
        <source>Skupina modulu</source>
        <translation>Module group</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="90"/>
        <location filename="../src/machines/MachineListColumns.cpp" line="91"/>
        <source>Zodp.osoba stroj</source>
        <translation>Responsible person (machine)</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="96"/>
        <source>Sestava nástrojů</source>
        <translation>Tool set</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="113"/>
        <source>Výroba</source>
        <translation>Production</translation>
    </message>
    <message>
        <location filename="../src/machines/MachineListColumns.cpp" line="115"/>
        <source>Skupina údajů</source>
        <translation>Data group</translation>
    </message>
</context>
<context>
    <name>machines::TfrmTypyStroje</name>
    <message>
        <location filename="../src/machines/forms/MachineTypePrint.cpp" line="68"/>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="28"/>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="66"/>
        <source>Číselník - Typy strojů</source>
        <translation>Machine types</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/MachineTypePrint.cpp" line="69"/>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="48"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/MachineTypePrint.cpp" line="69"/>
        <source>Typ1</source>
        <translation>Type1</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/MachineTypePrint.cpp" line="83"/>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="56"/>
        <source>Typ%1</source>
        <translation>Type%1</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="63"/>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="68"/>
        <source>Editace vlastní šablony</source>
        <translation>Edit own template</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="70"/>
        <source>Nastavit zpět původní šablonu</source>
        <translation>Restore the original template</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="82"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/machines/forms/TfrmTypyStroje.cpp" line="84"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmCisZavPrVyk</name>
    <message>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="20"/>
        <source>Číselník závad pracovního výkazu</source>
        <translation>Work report defects</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="22"/>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="63"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="23"/>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="64"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="25"/>
        <source>Přiřadit do Typu opravy</source>
        <translation>Assign to repair type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="26"/>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="61"/>
        <source>Typ opravy</source>
        <translation>Repair type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmCisZavPrVyk.cpp" line="41"/>
        <source>Typ opravy...</source>
        <translation>Repair type...</translation>
    </message>
</context>
<context>
    <name>maintenance::TfrmVyberRok</name>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="23"/>
        <source>Výběr období</source>
        <translation>Period selection</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="29"/>
        <source>rok</source>
        <translation>year</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="31"/>
        <source>vydal </source>
        <translation>issued by </translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="34"/>
        <source>dne</source>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="40"/>
        <source>neměnit datum</source>
        <translation>keep the date</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="40"/>
        <source>aktuální datum</source>
        <translation>current date</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="41"/>
        <source>jiné datum</source>
        <translation>other date</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="54"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmVyberRok.cpp" line="64"/>
        <source>Zadejte datum zápisu</source>
        <translation>Enter the date of the entry</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindDescriptionTabs</name>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="40"/>
        <source>Popis40</source>
        <translation>Description40</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="46"/>
        <source>Popis údržby</source>
        <translation>Maintenance description</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="52"/>
        <source>Popis přípravy</source>
        <translation>Preparation description</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="64"/>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="66"/>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="72"/>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="77"/>
        <source>JPG soubory</source>
        <translation>JPG files</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="260"/>
        <source>Soubor %1 nelze přečíst.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="131"/>
        <source>Zpětné naplnění Popi40</source>
        <translation>Refill Popis40</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="142"/>
        <source>Zjistit velikost aktuálního popisu údržby</source>
        <translation>Size of the current maintenance description</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="147"/>
        <source>Zjistit velikost maximálního popisu údržby</source>
        <translation>Size of the largest maintenance description</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="111"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="112"/>
        <source>Najít text v popisu údržby</source>
        <translation>Find text in the maintenance description</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="137"/>
        <source>Přeformátování starých textů na RichText</source>
        <translation>Reformat old texts to rich text</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="197"/>
        <source>Vyhledávání ukončeno.</source>
        <translation>Searching finished.</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDescriptionTabs.cpp" line="202"/>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindDocumentsTab</name>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="39"/>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="40"/>
        <source>Cesta</source>
        <translation>Path</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="41"/>
        <source>Popis souboru</source>
        <translation>File description</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="48"/>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="50"/>
        <source>Odkaz na web</source>
        <translation>Web link</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="52"/>
        <source>Vloží se odkaz na web z clipboardu</source>
        <translation>Inserts the web link from the clipboard</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="53"/>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="55"/>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="57"/>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="59"/>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="145"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="145"/>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindDocumentsTab.cpp" line="148"/>
        <source>Nenalezeno!</source>
        <translation>Not found!</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindListTab</name>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="26"/>
        <source> Profese</source>
        <translation> Professions</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="28"/>
        <source>Kód profese</source>
        <translation>Profession code</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="29"/>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="62"/>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="43"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="31"/>
        <source>Poč.prac.</source>
        <translation>No.of workers</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="32"/>
        <source>ČlovHodin celkem</source>
        <translation>Man-hours in total</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="34"/>
        <source>&lt;=&gt; Minuty celkem</source>
        <translation>&lt;=&gt; Minutes in total</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="36"/>
        <source>ZodProfese</source>
        <translation>Resp.profession</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="38"/>
        <source> Pracovníci pod profesí</source>
        <translation> Workers of the profession</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="40"/>
        <source>Osobní_č.</source>
        <translation>Personal_no.</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="42"/>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="44"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="45"/>
        <source>ČlovHodin</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="46"/>
        <source>&lt;=&gt; Minuty</source>
        <translation>&lt;=&gt; Minutes</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="47"/>
        <source>Profese</source>
        <translation>Professions</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="49"/>
        <source>Zod.osoba</source>
        <translation>Resp.person</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="50"/>
        <source>Typ práce</source>
        <translation>Work type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="59"/>
        <source> Materiál</source>
        <translation> Material</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="61"/>
        <source>Kód materiálu</source>
        <translation>Material code</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="63"/>
        <source>Množství</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindResourceTabs.cpp" line="64"/>
        <source>Modul</source>
        <translation>Module</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="42"/>
        <source>Úkon</source>
        <translation>Task</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="44"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="45"/>
        <source>hNum</source>
        <translation>hNum</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="46"/>
        <source>hBool</source>
        <translation>hBool</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="47"/>
        <source>hDate</source>
        <translation>hDate</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="48"/>
        <source>hStr40</source>
        <translation>hStr40</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="49"/>
        <source>hMemo</source>
        <translation>hMemo</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="50"/>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindPersonalCodeTab</name>
    <message>
        <location filename="../src/maintenance/forms/KindPersonalCodeTab.cpp" line="29"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindPersonalCodeTab.cpp" line="30"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindPersonalCodeTab.cpp" line="31"/>
        <source>Celé jméno</source>
        <translation>Full name</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindTasksTab</name>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="124"/>
        <source>Číselník úkonů</source>
        <translation>Task code list</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="126"/>
        <source>Úkon</source>
        <translation>Task</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="127"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="128"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="163"/>
        <source>Could not load image</source>
        <translation>Could not load image</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindTasksTab.cpp" line="163"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::KindUsersTab</name>
    <message>
        <location filename="../src/maintenance/forms/KindUsersTab.cpp" line="48"/>
        <source> Uživatelé s právy</source>
        <translation> Users with rights</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindUsersTab.cpp" line="49"/>
        <source> Uživatelé s právem odemykat a měnit údržbu</source>
        <translation> Users who may unlock and change the maintenance</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindUsersTab.cpp" line="54"/>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindUsersTab.cpp" line="54"/>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindUsersTab.cpp" line="66"/>
        <source>Pokud není zadán žádný uživatel, mají k dané údržbě právo všichni uživatelé</source>
        <translation>When no user is listed, every user has the right to this maintenance</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/KindUsersTab.cpp" line="67"/>
        <source>Admin má automatické právo!</source>
        <translation>The administrator has the right automatically!</translation>
    </message>
</context>
<context>
    <name>maintenance::forms::TfrmStupneUdrzby</name>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="122"/>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="198"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="231"/>
        <source>Přidat implic. opravu</source>
        <translation>Add default repair</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/TfrmStupneUdrzby.cpp" line="234"/>
        <source>Přidat implic. nestupň. údržbu</source>
        <translation>Add default non-stepped maintenance</translation>
    </message>
</context>
<context>
    <name>purchasing::TfrmTypyObj</name>
    <message>
        <location filename="../src/purchasing/forms/TfrmTypyObj.cpp" line="16"/>
        <source>Typy objednávek</source>
        <translation>Order types</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/TfrmTypyObj.cpp" line="18"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/TfrmTypyObj.cpp" line="19"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/TfrmTypyObj.cpp" line="20"/>
        <source>Formát čísla</source>
        <translation>Number format</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/TfrmTypyObj.cpp" line="28"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>reporting::ListLayout</name>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="40"/>
        <source>Vyhotoveno :</source>
        <translation>Printed :</translation>
    </message>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="49"/>
        <source>období :</source>
        <translation>period :</translation>
    </message>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="50"/>
        <source>od :</source>
        <translation>from :</translation>
    </message>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="53"/>
        <source>do :</source>
        <translation>to :</translation>
    </message>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="59"/>
        <source>Filtr :</source>
        <translation>Filter :</translation>
    </message>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="75"/>
        <source>Strana:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="80"/>
        <source>z</source>
        <translation>of</translation>
    </message>
    <message>
        <location filename="../src/reporting/engine/ListLayout.cpp" line="96"/>
        <source>Velmaris – evidence a plánování údržby</source>
        <translation>Velmaris – maintenance records and planning</translation>
    </message>
</context>
<context>
    <name>reporting::PdfOutput</name>
    <message>
        <location filename="../src/reporting/reports/PdfOutput.cpp" line="23"/>
        <source>Soubor %1 nelze zapsat: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>reporting::ReportEngine</name>
    <message>
        <location filename="../src/reporting/engine/ReportEngine.cpp" line="244"/>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>reporting::ReportPreview</name>
    <message>
        <location filename="../src/reporting/forms/ReportPreview.cpp" line="25"/>
        <source>Uložit do souboru</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/ReportPreview.cpp" line="27"/>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/ReportPreview.cpp" line="40"/>
        <source>Uložit do PDF</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>reporting::TemplateStore</name>
    <message>
        <location filename="../src/reporting/reports/TemplateStore.cpp" line="75"/>
        <source>Popis šablony (</source>
        <translation>Template description (</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TemplateStore.cpp" line="121"/>
        <source>Změna se projeví až při dalším spuštění programu.</source>
        <translation>Change will be made after program restart.</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TemplateStore.h" line="52"/>
        <source>Chcete opravdu nastavit zpět původní šablonu?</source>
        <translation>Do you really want to set the original template back?</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmDesigner</name>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="39"/>
        <source>vlevo</source>
        <translation>left</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="40"/>
        <source>na střed</source>
        <translation>centre</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="41"/>
        <source>vpravo</source>
        <translation>right</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="55"/>
        <source>Editace</source>
        <translation>Editing</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="72"/>
        <source>tučně</source>
        <translation>bold</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="73"/>
        <source>kurzíva</source>
        <translation>italic</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="74"/>
        <source>podtržení</source>
        <translation>underline</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="78"/>
        <source>viditelný</source>
        <translation>visible</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="79"/>
        <location filename="../src/reporting/reports/LayoutDesigner.cpp" line="49"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="80"/>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="81"/>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="82"/>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="83"/>
        <source>Nahoře</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="84"/>
        <source>Šířka</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="85"/>
        <source>Výška</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="86"/>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="87"/>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="93"/>
        <source>Zarovnání</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="101"/>
        <source>Výška pásu</source>
        <translation>Band height</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="108"/>
        <source>na výšku</source>
        <translation>portrait</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="109"/>
        <source>na šířku</source>
        <translation>landscape</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="110"/>
        <source>Orientace</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="111"/>
        <source>Okraj vlevo</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="111"/>
        <source>Okraj nahoře</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="112"/>
        <source>Okraj vpravo</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="112"/>
        <source>Okraj dole</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="119"/>
        <source>Přidat popisek</source>
        <translation>Add label</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="120"/>
        <source>Přidat pole</source>
        <translation>Add field</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="121"/>
        <source>Přidat čáru</source>
        <translation>Add line</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="122"/>
        <source>Odstranit</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="131"/>
        <source>Uložit jako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmDesigner.cpp" line="179"/>
        <source>Stránka</source>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/LayoutDesigner.cpp" line="66"/>
        <source>Chcete uložit změny v šabloně?</source>
        <translation>Do you wish to save changes in template?</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmParamTisk</name>
    <message>
        <location filename="../src/reporting/forms/TfrmParamTisk.cpp" line="90"/>
        <source>Výběr pro tisk</source>
        <translation>Selection for print</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmParamTisk.cpp" line="91"/>
        <source>Období</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmParamTisk.cpp" line="92"/>
        <source>vše</source>
        <translation>all</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmParamTisk.cpp" line="93"/>
        <source>od-do</source>
        <translation>from-to</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmParamTisk.cpp" line="95"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/ParamTisk.cpp" line="137"/>
        <source>Začátek období je až po jeho konci. Opravte data.</source>
        <translation>The period starts after its end. Correct the dates.</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmTisky</name>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="25"/>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="63"/>
        <source>Statistika údržeb dle opravy Typ1</source>
        <translation>Maintenance statistics by repair Type1</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="28"/>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="66"/>
        <source>Statistika údržeb dle opravy Typ2</source>
        <translation>Maintenance statistics by repair Type2</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="31"/>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="69"/>
        <source>Statistika údržeb dle opravy Typ3</source>
        <translation>Maintenance statistics by repair Type3</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="39"/>
        <source>Statistika údržeb dle opravy Typ4</source>
        <translation>Maintenance statistics by repair Type4</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="47"/>
        <source>Statistika údržeb dle opravy Typ5</source>
        <translation>Maintenance statistics by repair Type5</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="55"/>
        <source>Statistika údržeb dle opravy Typ6</source>
        <translation>Maintenance statistics by repair Type6</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="76"/>
        <source>Procenta plnění plánu</source>
        <translation>Plan fulfilment percentage</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="79"/>
        <source>Plán/údržba kritických náhradních dílů</source>
        <translation>Plan/maintenance of critical spare parts</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="81"/>
        <source>Přesnost plánování údržby (KPI-2)</source>
        <translation>Maintenance planning accuracy (KPI-2)</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="83"/>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="86"/>
        <source>Linka</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="98"/>
        <source>Žádanka č.</source>
        <translation>Requisition No.</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="101"/>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="105"/>
        <source>List pro zásah při poruše a analýza poruchy (EWO)</source>
        <translation>Failure intervention sheet and failure analysis (EWO)</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="111"/>
        <source>Suma schválených cen za dodavatele</source>
        <translation>Sum of approved prices per supplier</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="119"/>
        <source>Podlimitní položky skladu</source>
        <translation>Below-minimum stock items</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="127"/>
        <source>Počet dílů u stroje</source>
        <translation>Number of parts of the machine</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="135"/>
        <source>Hlášení</source>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TfrmTisky.cpp" line="143"/>
        <source>Stroje v hierarchii</source>
        <translation>Machines in the hierarchy</translation>
    </message>
</context>
<context>
    <name>reporting::TfrmVyberTemplate</name>
    <message>
        <location filename="../src/reporting/forms/TfrmVyberTemplate.cpp" line="40"/>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmVyberTemplate.cpp" line="43"/>
        <source>Jméno šablony</source>
        <translation>Template name</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmVyberTemplate.cpp" line="44"/>
        <source>Popis šablony</source>
        <translation>Template description</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmVyberTemplate.cpp" line="50"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/reporting/forms/TfrmVyberTemplate.cpp" line="73"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TemplatePicker.cpp" line="48"/>
        <source>Opravdu odstranit?</source>
        <translation>Really remove?</translation>
    </message>
</context>
<context>
    <name>shell::TfrmJazMutUpgrade</name>
    <message>
        <location filename="../src/shell/forms/TfrmJazMutUpgrade.cpp" line="27"/>
        <source>probíhá výpočet</source>
        <translation>calculation in progress</translation>
    </message>
</context>
<context>
    <name>shell::TfrmMain</name>
    <message>
        <location filename="../src/shell/forms/TfrmMain.cpp" line="241"/>
        <source>Nové hlášení</source>
        <translation>New failure report</translation>
    </message>
</context>
<context>
    <name>shell::TfrmMsgGroup</name>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="28"/>
        <source>Skupiny příjemců</source>
        <translation>Recipient groups</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="37"/>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="38"/>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="39"/>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="45"/>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="46"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="47"/>
        <source>Členové</source>
        <translation>Members</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="55"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMsgGroup.cpp" line="85"/>
        <source>Smazat skupinu %1?</source>
        <translation>Delete group %1?</translation>
    </message>
</context>
<context>
    <name>shell::TfrmNovaZprava</name>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="39"/>
        <source>Odpovědět do</source>
        <translation>Answer by</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="41"/>
        <source>Soukromá zpráva</source>
        <translation>Private message</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="43"/>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="97"/>
        <source>Přidat přílohu</source>
        <translation>Add attachment</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="46"/>
        <source>Nová zpráva</source>
        <translation>New message</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="56"/>
        <source>Skupina %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="68"/>
        <source>Odebrat přílohu</source>
        <translation>Remove attachment</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="80"/>
        <source>Předmět</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="81"/>
        <source>Příjemci</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="82"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="84"/>
        <source>Přílohy</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="87"/>
        <source>Odeslat</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="88"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="123"/>
        <source>Soubor nelze přečíst: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>shell::TfrmZpravy</name>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="53"/>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="61"/>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="146"/>
        <source>Vytvořeno</source>
        <translation>Created</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="54"/>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="145"/>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="55"/>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="62"/>
        <source>Předmět</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="56"/>
        <source>Odpovědět do</source>
        <translation>Answer by</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="57"/>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="68"/>
        <source>Přečteno</source>
        <translation>Read</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="63"/>
        <source>Příjemci</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="67"/>
        <source>Příjemce</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="72"/>
        <source>Odpovědět</source>
        <translation>Reply</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="73"/>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="189"/>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="200"/>
        <source>Uložit přílohu</source>
        <translation>Save attachment</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="77"/>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="98"/>
        <source>Přijaté</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="99"/>
        <source>Odeslané</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="101"/>
        <source>Nová zpráva</source>
        <translation>New message</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="102"/>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="103"/>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="104"/>
        <source>Skupiny</source>
        <translation>Groups</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="105"/>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="106"/>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="154"/>
        <source>Přílohy: </source>
        <translation>Attachments: </translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="170"/>
        <source>Smazat zprávu?</source>
        <translation>Delete the message?</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="189"/>
        <source>Příloha</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="205"/>
        <source>Soubor nelze uložit: %1</source>
        <translation>The file cannot be saved: %1</translation>
    </message>
</context>
<context>
    <name>stock::TfrmVyberSklad</name>
    <message>
        <location filename="../src/stock/forms/TfrmVyberSklad.cpp" line="12"/>
        <source>Výběr skladu</source>
        <translation>Choose a store</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/TfrmVyberSklad.cpp" line="14"/>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/TfrmVyberSklad.cpp" line="15"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/TfrmVyberSklad.cpp" line="29"/>
        <source>Nemáte přiděleno právo na tento sklad!</source>
        <translation>You have no right to this store!</translation>
    </message>
</context>
<context>
    <name>ui::forms::CodeListDialog</name>
    <message>
        <location filename="../src/ui/forms/CodeListDialog.cpp" line="38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/CodeListDialog.cpp" line="41"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ui::forms::DatasetGrid</name>
    <message>
        <location filename="../src/ui/forms/DatasetGrid.cpp" line="34"/>
        <source>Export do Excelu</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetGrid.cpp" line="35"/>
        <source>Sešit Excelu (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetGrid.cpp" line="92"/>
        <source>Export do souboru %1 se nezdařil: %2</source>
        <translation>Export to the file %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>ui::forms::DatasetNavigator</name>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="26"/>
        <source>První záznam</source>
        <translation>First record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="29"/>
        <source>Předchozí záznam</source>
        <translation>Prior record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="32"/>
        <source>Další záznam</source>
        <translation>Next record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="35"/>
        <source>Poslední záznam</source>
        <translation>Last record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="38"/>
        <source>Vložit záznam</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="41"/>
        <source>Smazat záznam</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="44"/>
        <source>Opravit záznam</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="47"/>
        <source>Uložit změny</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="50"/>
        <source>Zrušit změny</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="53"/>
        <source>Obnovit data</source>
        <translation>Refresh data</translation>
    </message>
</context>
<context>
    <name>ui::forms::FindTextDialog</name>
    <message>
        <location filename="../src/ui/forms/FindTextDialog.cpp" line="17"/>
        <source>Rozlišovat velká a malá písmena</source>
        <translation>Match case</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/FindTextDialog.cpp" line="20"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/FindTextDialog.cpp" line="25"/>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/FindTextDialog.cpp" line="30"/>
        <source>Najít další</source>
        <translation>Find next</translation>
    </message>
</context>
<context>
    <name>ui::forms::GridPopupMenu</name>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="13"/>
        <source>Add record</source>
        <translation>Add record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="14"/>
        <source>Insert record</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="17"/>
        <source>Edit record</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="20"/>
        <source>Delete record</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="24"/>
        <source>Print ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="26"/>
        <source>Export ...</source>
        <translation>Export ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="28"/>
        <source>Filter ...</source>
        <translation>Filter ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="31"/>
        <source>Search ...</source>
        <translation>Search ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="34"/>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="37"/>
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="40"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="45"/>
        <source>Select/Unselect records</source>
        <translation>Select/Unselect records</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="46"/>
        <source>Select record</source>
        <translation>Select record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="47"/>
        <source>Select All records</source>
        <translation>Select All records</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="49"/>
        <source>UnSelect record</source>
        <translation>UnSelect record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="50"/>
        <source>UnSelect All records</source>
        <translation>UnSelect All records</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="52"/>
        <source>Save column layout</source>
        <translation>Save column layout</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="54"/>
        <source>Restore column layout</source>
        <translation>Restore column layout</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="57"/>
        <source>Setup...</source>
        <translation>Setup...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="58"/>
        <source>Grid editor</source>
        <translation>Grid editor</translation>
    </message>
</context>
<context>
    <name>ui::forms::RegisterWindow</name>
    <message>
        <location filename="../src/ui/forms/RegisterWindow.cpp" line="185"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/RegisterWindow.cpp" line="189"/>
        <source>Uložené</source>
        <translation>Stored</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/RegisterWindow.cpp" line="191"/>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/RegisterWindow.cpp" line="240"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::forms::StoredColourCombo</name>
    <message>
        <location filename="../src/ui/forms/StoredColourCombo.cpp" line="40"/>
        <source>Další barva</source>
        <translation>Other colour</translation>
    </message>
</context>
<context>
    <name>ui::forms::TColEditForm</name>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="50"/>
        <source>Grid editor</source>
        <translation>Grid editor</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="57"/>
        <source>Pevné sloupce</source>
        <translation>Fixed columns</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="64"/>
        <source>Indikátor řádku</source>
        <translation>Row indicator</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="65"/>
        <source>Vodorovné čáry</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="66"/>
        <source>Svislé čáry</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="67"/>
        <source>Výběr celých řádků</source>
        <translation>Whole-row selection</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="68"/>
        <source>Výběr více řádků</source>
        <translation>Multi-row selection</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="69"/>
        <source>Pevné sloupce v barvě záhlaví</source>
        <translation>Fixed columns in the title colour</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="70"/>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="76"/>
        <source>Jen pro čtení</source>
        <translation>Read only</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="75"/>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="75"/>
        <source>Titulek</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="75"/>
        <source>Šířka</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="75"/>
        <source>Viditelný</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="76"/>
        <source>Zarovnání</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="85"/>
        <source>Nahoru</source>
        <translation>Up</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="86"/>
        <source>Dolů</source>
        <translation>Down</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="102"/>
        <source>Vložit</source>
        <translation>Insert</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="106"/>
        <source>Výchozí</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="138"/>
        <source>Vlevo</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="138"/>
        <source>Vpravo</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="138"/>
        <source>Na střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TColEditForm.cpp" line="217"/>
        <source>Výchozí rozvržení se projeví při příštím otevření formuláře.</source>
        <translation>The default layout takes effect when the form is opened again.</translation>
    </message>
</context>
<context>
    <name>ui::forms::TFilterDlg</name>
    <message>
        <location filename="../src/ui/filters/ConditionList.cpp" line="11"/>
        <source>=</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/ConditionList.cpp" line="11"/>
        <source>&lt;&gt;</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/ConditionList.cpp" line="11"/>
        <source>&gt;</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/ConditionList.cpp" line="11"/>
        <source>&gt;=</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/ConditionList.cpp" line="11"/>
        <source>&lt;</source>
        <translation>Less than</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/ConditionList.cpp" line="11"/>
        <source>&lt;=</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/FilterDialog.cpp" line="78"/>
        <location filename="../src/ui/filters/FilterDialog.cpp" line="174"/>
        <source>Nebylo zadáno jméno tabulky</source>
        <translation>No table name was given</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/FilterDialog.cpp" line="165"/>
        <location filename="../src/ui/filters/FilterDialog.cpp" line="199"/>
        <location filename="../src/ui/filters/FilterDialog.cpp" line="442"/>
        <location filename="../src/ui/filters/ListFilter.cpp" line="36"/>
        <source>Filtr nelze použít:</source>
        <translation>The filter cannot be used:</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/FilterDialog.cpp" line="268"/>
        <source>Chcete opravdu uložit tento filtr?</source>
        <translation>Do you really want to save this filter?</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="63"/>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="71"/>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="76"/>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="80"/>
        <source>Filtr</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="65"/>
        <source>Uživatelská</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="66"/>
        <source>Pro pokročilé</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="74"/>
        <source>Uložit filtr</source>
        <translation>Save filter</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="79"/>
        <source>Otevřít předdefinované filtry</source>
        <translation>Open predefined filters</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="81"/>
        <source>Zapnout filtr</source>
        <translation>Apply filter</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="83"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="112"/>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="170"/>
        <source>Výběrová podmínka</source>
        <translation>Selection condition</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="115"/>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="185"/>
        <source>&amp;Nerozlišovat velká a malá písmena</source>
        <translation>&amp;Ignore letter case</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="116"/>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="186"/>
        <source>&amp;Pouze celá slova</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="117"/>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="188"/>
        <source>Smazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="120"/>
        <source>Definice podmínky</source>
        <translation>Condition definition</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="121"/>
        <source>a  (AND)</source>
        <translation>and  (AND)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="122"/>
        <source>nebo (OR)</source>
        <translation>or (OR)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="127"/>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="131"/>
        <source>Položka tabulky</source>
        <translation>Table field</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="133"/>
        <source>Podmínka</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="135"/>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="187"/>
        <source>&amp;SQL filter</source>
        <translation>&amp;SQL filter</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="191"/>
        <source>Dostupné položky tabulky</source>
        <translation>Available table fields</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="226"/>
        <source>PLÁN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="226"/>
        <source>STROJE</source>
        <translation>MACHINES</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TFilterDlg.cpp" line="226"/>
        <source>DRUHY ÚDRŽBY</source>
        <translation>MAINTENANCE KINDS</translation>
    </message>
</context>
<context>
    <name>ui::forms::TSMDBGrid</name>
    <message>
        <location filename="../src/ui/forms/TSMDBGrid.cpp" line="443"/>
        <source>&lt;No data to display&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TSMDBGrid.cpp" line="679"/>
        <source>Delete a record?</source>
        <translation>Delete a record?</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TSMDBGrid.cpp" line="680"/>
        <source>Do you really want to delete a selected records?</source>
        <translation>Do you really want to delete a selected records?</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmAbout</name>
    <message>
        <location filename="../src/ui/forms/TfrmAbout.cpp" line="58"/>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmAbout.cpp" line="78"/>
        <source>web</source>
        <translation>web</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmAbout.cpp" line="82"/>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmBlobEditor</name>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="40"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="41"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="42"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="43"/>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="44"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="53"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="54"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="107"/>
        <location filename="../src/ui/forms/TfrmBlobEditor.cpp" line="118"/>
        <source>Obrázky (*.png *.bmp *.jpg *.jpeg *.gif)</source>
        <translation>Pictures (*.png *.bmp *.jpg *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmFormCaption</name>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="210"/>
        <source>Form Editor</source>
        <translation>Form Editor</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="218"/>
        <source>Auto select component on form</source>
        <translation>Auto select component on form</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="230"/>
        <source>set the degree of translucency</source>
        <translation>set the degree of translucency</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="233"/>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="234"/>
        <source>Edits</source>
        <translation>Edits</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="235"/>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="236"/>
        <source>TabSheets</source>
        <translation>TabSheets</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="240"/>
        <source>ObjectTree</source>
        <translation>ObjectTree</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="245"/>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="248"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="250"/>
        <source>By default</source>
        <translation>By default</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="253"/>
        <source>Save &amp;&amp; Load</source>
        <translation>Save &amp;&amp; Load</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="356"/>
        <source>Set All Font (Labels)</source>
        <translation>Set All Font (Labels)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="357"/>
        <source>Set All Font (Edits)</source>
        <translation>Set All Font (Edits)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="358"/>
        <source>Set All Font (Buttons)</source>
        <translation>Set All Font (Buttons)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="613"/>
        <source>Set default items for this form?</source>
        <translation>Set default items for this form?</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="617"/>
        <source>Please restart Velmaris for the change to take effect!</source>
        <translation>Please restart Velmaris for the change to take effect!</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmGridEditor</name>
    <message>
        <location filename="../src/ui/forms/TfrmGridEditor.cpp" line="33"/>
        <source>Grid editor copy</source>
        <translation>Grid editor copy</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmGridEditor.cpp" line="37"/>
        <location filename="../src/ui/forms/TfrmGridEditor.cpp" line="44"/>
        <source>Adresář</source>
        <translation>Directory</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmGridEditor.cpp" line="72"/>
        <source>Označit vše</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmGridEditor.cpp" line="73"/>
        <source>Odznačit vše</source>
        <translation>Unselect all</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmGridEditor.cpp" line="84"/>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmGridEditor.cpp" line="104"/>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="59"/>
        <source>Žádný vybraný uživatel!</source>
        <translation>No selected user!</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="64"/>
        <source>Žádný .grd soubor v adresáři!</source>
        <translation>No .grd file in directory!</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="67"/>
        <source>Zkopírovat všechny .grd soubory (</source>
        <translation>Copy all .grd files (</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="68"/>
        <source>) uživatele [</source>
        <translation>) of user [</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="70"/>
        <source>) vybraných uživatelů?</source>
        <translation>) selected users?</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="73"/>
        <source>Smazat existující .grd soubory před zkopírováním?</source>
        <translation>Delete all existing .grd files before copy?</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="85"/>
        <source>Uživatel [%1] nemá platný název složky, jeho rozvržení se nekopírují.</source>
        <translation>User [%1] has no valid folder name; his layouts are not copied.</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="92"/>
        <source>Nelze vytvořit adresář %1.</source>
        <translation>Cannot create directory %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="101"/>
        <source>Nelze přepsat soubor %1.</source>
        <translation>Cannot overwrite file %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/grid/GridLayoutCopier.cpp" line="104"/>
        <source>Nelze zkopírovat soubor %1.</source>
        <translation>Cannot copy file %1.</translation>
    </message>
</context>
<context>
    <name>ui::forms::TfrmUISfiltr</name>
    <message>
        <location filename="../src/ui/filters/StoredFilterBrowser.cpp" line="27"/>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="53"/>
        <source>Předdefinované uložené filtry</source>
        <translation>Predefined stored filters</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/StoredFilterBrowser.cpp" line="70"/>
        <source>Hledaný text &quot;%1&quot; nebyl nalezen.</source>
        <translation>The text &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <location filename="../src/ui/filters/StoredFilterBrowser.cpp" line="78"/>
        <source>Empty Filter!</source>
        <translation>Empty Filter!</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="59"/>
        <source>č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="60"/>
        <source>Název filtru</source>
        <translation>Filter name</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="63"/>
        <source>Vstupní?</source>
        <translation>Input?</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="64"/>
        <source>Osobní pořadí</source>
        <translation>Personal order</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="75"/>
        <source>&amp;Nerozlišovat velká a malá písmena</source>
        <translation>&amp;Ignore letter case</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="76"/>
        <source>&amp;Pouze celá slova</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="77"/>
        <source>SQL filter</source>
        <translation>SQL filter</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="91"/>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="91"/>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="91"/>
        <source>Druhy údržby</source>
        <translation>Maintenance kinds</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="117"/>
        <source>První</source>
        <translation>First</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="117"/>
        <source>Předchozí</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="118"/>
        <source>Další</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="118"/>
        <source>Poslední</source>
        <translation>Last</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="119"/>
        <source>Vymazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="119"/>
        <source>Editovat</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="120"/>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="120"/>
        <source>Zrušit změny</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="121"/>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="131"/>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="215"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="132"/>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="133"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="145"/>
        <source>Podmínka</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmUISfiltr.cpp" line="215"/>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
</context>
<context>
    <name>ui::kit::NavigatorActions</name>
    <message>
        <location filename="../src/ui/kit/NavigatorActions.cpp" line="43"/>
        <source>Smazat záznam?</source>
        <translation>Delete record?</translation>
    </message>
</context>
<context>
    <name>ui::kit::PictogramImport</name>
    <message>
        <location filename="../src/ui/kit/PictogramImport.cpp" line="19"/>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <location filename="../src/ui/kit/PictogramImport.cpp" line="29"/>
        <source>Soubor %1 není čitelný obrázek.</source>
        <translation>The file %1 is not a readable picture.</translation>
    </message>
</context>
<context>
    <name>ui::kit::RegisterBehaviour</name>
    <message>
        <location filename="../src/ui/kit/RegisterBehaviour.cpp" line="119"/>
        <source>Ve formuláři jsou nepotvrzené změny v datech.</source>
        <translation>The form holds unconfirmed changes of data.</translation>
    </message>
    <message>
        <location filename="../src/ui/kit/RegisterBehaviour.cpp" line="120"/>
        <source> Chcete je uložit ?</source>
        <translation> Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>ui::kit::RegisterFind</name>
    <message>
        <location filename="../src/ui/kit/RegisterFind.cpp" line="30"/>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/ui/kit/RegisterFind.cpp" line="30"/>
        <source>Hledaný text:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <location filename="../src/ui/kit/RegisterFind.cpp" line="74"/>
        <source>Hledaný text &quot;%1&quot; nebyl nalezen.</source>
        <translation>The text &quot;%1&quot; was not found.</translation>
    </message>
</context>
</TS>
