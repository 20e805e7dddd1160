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
        <source>Test spojení</source>
        <comment>IDS_269</comment>
        <translation>Connection test</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/HandheldTexts.cpp" line="42"/>
        <source>(někdo jiný pořizuje skladový doklad! Zkuste znovu)</source>
        <comment>IDS_488</comment>
        <translation>(someone else is entering a stock document! Try again)</translation>
    </message>
</context>
<context>
    <name>LinkOpening</name>
    <message>
        <location filename="../src/handheld/scanning/LinkOpening.cpp" line="24"/>
        <source>Odkaz nelze otevřít:</source>
        <translation>The link cannot be opened:</translation>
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
        <location filename="../src/core/modules/rep/MachineClassificationImport.cpp" line="66"/>
        <source>Řádek %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
</context>
<context>
    <name>NavigatorActions</name>
    <message>
        <source>Smazat záznam?</source>
        <translation type="vanished">Delete the record?</translation>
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
    <name>PictogramImport</name>
    <message>
        <source>Soubor %1 nelze otevřít.</source>
        <translation type="vanished">File %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor %1 není čitelný obrázek.</source>
        <translation type="vanished">File %1 is not a readable picture.</translation>
    </message>
</context>
<context>
    <name>PocketaShell</name>
    <message>
        <location filename="../src/handheld/shell/PocketaShell.cpp" line="88"/>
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
    <name>ScanMessages</name>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="18"/>
        <source>Stroj</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="18"/>
        <location filename="../src/handheld/scanning/ScanMessages.cpp" line="23"/>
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
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="95"/>
        <source>Skupina není v číselníku.</source>
        <translation>The group is not in the code list.</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="108"/>
        <source>Chcete přepsat ručně zadaný kód automaticky generovaným kódem %1 ?</source>
        <translation>Do you want to replace the code entered by hand with the generated code %1 ?</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="117"/>
        <source>Evidenční číslo a název stroje musí být zadány!</source>
        <translation>The machine number and name must be entered!</translation>
    </message>
    <message>
        <location filename="../src/core/modules/tdm/MachineRules.cpp" line="198"/>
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
        <location filename="../src/core/modules/tdm2/BreakdownAnalysisRules.cpp" line="87"/>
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
        <location filename="../src/core/schema/TableDesigner.cpp" line="22"/>
        <source>Chyba při vytváření tabulky.</source>
        <translation>Error while creating the table.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/TableDesigner.cpp" line="27"/>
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
        <location filename="../src/core/modules/TDM.cpp" line="314"/>
        <location filename="../src/reporting/reports/TemplateStore.cpp" line="99"/>
        <source>Nemáte právo!</source>
        <translation>You are not authorized!</translation>
    </message>
</context>
<context>
    <name>TfrmBenchmark</name>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="29"/>
        <source>Por</source>
        <translation>Por</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="30"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="31"/>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="32"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="33"/>
        <source>PocetUIS</source>
        <translation>PocetUIS</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="34"/>
        <source>PocetPC</source>
        <translation>PocetPC</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="35"/>
        <source>CasSum</source>
        <translation>CasSum</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="36"/>
        <source>Odchylka</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="37"/>
        <source>Odchylka2</source>
        <translation>Odchylka2</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="38"/>
        <source>CasZalozeni</source>
        <translation>CasZalozeni</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="39"/>
        <source>MaxProdleva</source>
        <translation>MaxProdleva</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="40"/>
        <source>CasScitani</source>
        <translation>CasScitani</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="41"/>
        <source>CasCteni</source>
        <translation>CasCteni</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="42"/>
        <source>CasZruseni</source>
        <translation>CasZruseni</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="43"/>
        <source>CasCteniDB</source>
        <translation>CasCteniDB</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="44"/>
        <source>AvgLatency</source>
        <translation>AvgLatency</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="45"/>
        <source>PopisPC</source>
        <translation>PopisPC</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="46"/>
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
        <location filename="../src/stock/forms/StockCodeLists.cpp" line="16"/>
        <source>Číselník sazeb DPH</source>
        <translation>VAT rates</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/StockCodeLists.cpp" line="18"/>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/StockCodeLists.cpp" line="19"/>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TfrmCisMJ</name>
    <message>
        <location filename="../src/stock/forms/StockCodeLists.cpp" line="9"/>
        <source>Číselník MJ</source>
        <translation>Units of measure</translation>
    </message>
    <message>
        <location filename="../src/stock/forms/StockCodeLists.cpp" line="11"/>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>TfrmCisPrior</name>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="19"/>
        <source>Priority</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="21"/>
        <source>Priorita</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="22"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypOpePozad</name>
    <message>
        <location filename="../src/purchasing/forms/PurchasingCodeLists.cpp" line="9"/>
        <source>Typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingCodeLists.cpp" line="11"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingCodeLists.cpp" line="12"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingCodeLists.cpp" line="13"/>
        <source>Oddělení</source>
        <translation>Department</translation>
    </message>
    <message>
        <location filename="../src/purchasing/forms/PurchasingCodeLists.cpp" line="14"/>
        <source>Zabezpečení</source>
        <translation>Security</translation>
    </message>
</context>
<context>
    <name>TfrmCisTypyPrace</name>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="9"/>
        <source>Číselník Typy práce</source>
        <translation>Work types</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="11"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="12"/>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="13"/>
        <source>Produktivní?</source>
        <translation>Productive?</translation>
    </message>
    <message>
        <location filename="../src/maintenance/forms/MaintenanceCodeLists.cpp" line="14"/>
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
    <message>
        <source>Storno</source>
        <translation type="vanished">Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmFormCaption</name>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="139"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="140"/>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="141"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="142"/>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="148"/>
        <source>Component Name</source>
        <translation>Component Name</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="149"/>
        <source>Own Caption</source>
        <translation>Own Caption</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="150"/>
        <source>Back Color</source>
        <translation>Back Color</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="151"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="152"/>
        <source>Field</source>
        <translation>Field</translation>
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
        <location filename="../src/core/startup/StartupSequence.cpp" line="254"/>
        <source>Verze programu je starší než dosud používaná!!!</source>
        <comment>IDS_65</comment>
        <translation>This program version is older than the one used so far!!!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/MainWindowStart.cpp" line="63"/>
        <location filename="../src/core/startup/StartupSequence.cpp" line="255"/>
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
        <location filename="../src/core/modules/tdm2/UserSettingsRules.cpp" line="63"/>
        <location filename="../src/core/modules/TDMarchiv.cpp" line="64"/>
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
        <location filename="../src/shell/MainMenu.cpp" line="193"/>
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
        <location filename="../src/shell/MainMenu.cpp" line="34"/>
        <source>Stroje</source>
        <translation>Machines</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="35"/>
        <source>Karta stroje / nástroje </source>
        <translation>Machine / tool card </translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="36"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="33"/>
        <source>Nákladová střediska</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="37"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="34"/>
        <source>Body odstávky</source>
        <translation>Shutdown points</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="38"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="35"/>
        <source>Umístění</source>
        <translation>Locations</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="39"/>
        <source>Moduly</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="40"/>
        <source>Skupiny modulů</source>
        <translation>Module groups</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="42"/>
        <source>Evidence údajů u jednotlivých strojů</source>
        <translation>Data register of single machines</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="43"/>
        <source>Typy strojů</source>
        <translation>Machine types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="44"/>
        <source>Zakázky (Ludrow)</source>
        <translation>Jobs (Ludrow)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="45"/>
        <source>Činnosti na zakázce (Ludrow)</source>
        <translation>Activities on a job (Ludrow)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="47"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="36"/>
        <source>Plánování</source>
        <translation>Planning</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="49"/>
        <source>Sestavit plán údržeb / odstávek</source>
        <translation>Build the maintenance / shutdown plan</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="50"/>
        <source>Druh údržby</source>
        <translation>Maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="51"/>
        <source>Evidence druhů údržeb</source>
        <translation>Register of maintenance kinds</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="52"/>
        <source>Druhy údržby - ARCHIV</source>
        <translation>Maintenance kinds - ARCHIVE</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="54"/>
        <source>Upozornění na plánované údržby</source>
        <translation>Reminder of planned maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="56"/>
        <source>Upozornění na včasnou přípravu plánovaných údržeb</source>
        <translation>Reminder to prepare planned maintenance in time</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="58"/>
        <source>Kalendář výjimek plánu</source>
        <translation>Plan exception calendar</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="60"/>
        <source>Pevný plán odstávek linek</source>
        <translation>Fixed line shutdown plan</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="61"/>
        <location filename="../src/shell/MainMenu.cpp" line="83"/>
        <source>MATERIÁL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="62"/>
        <location filename="../src/shell/MainMenu.cpp" line="82"/>
        <source>PRACOVNÍCI</source>
        <translation>WORKERS</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="63"/>
        <source>Denní přehled práce</source>
        <translation>Daily work overview</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="65"/>
        <source>Údržba</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="66"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="37"/>
        <source>Provedené údržby</source>
        <translation>Performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="67"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="31"/>
        <source>Hlášení</source>
        <translation>Failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="68"/>
        <source>ARCHIV provedených údržeb</source>
        <translation>ARCHIVE of performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="69"/>
        <source>ARCHIV Hlášení</source>
        <translation>ARCHIVE of failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="71"/>
        <source>Vícedenní (nedokončené) údržby</source>
        <translation>Multi-day (unfinished) maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="72"/>
        <source>EWO formuláře</source>
        <translation>EWO forms</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="74"/>
        <source>Ewo - definování problému - kdy</source>
        <translation>EWO - problem definition - when</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="76"/>
        <source>Hromadné povolenky hlášení</source>
        <translation>Bulk work permits of reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="78"/>
        <source>ÚKONY</source>
        <translation>TASKS</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="80"/>
        <source>Evidence Oprav a Nestupňovitých údržeb</source>
        <translation>Register of repairs and non-graded maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="81"/>
        <source>PROFESE</source>
        <translation>PROFESSIONS</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="84"/>
        <source>PROSTOJE</source>
        <translation>DOWNTIMES</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="85"/>
        <source>Evidence Stroje - Díly</source>
        <translation>Register of machines - parts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="87"/>
        <source>Typy oprav</source>
        <translation>Repair types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="88"/>
        <source>TypOpr1v2</source>
        <translation>TypOpr1v2</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="89"/>
        <source>TypOpr1v2v3</source>
        <translation>TypOpr1v2v3</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="90"/>
        <source>Rozborové typy hlášení</source>
        <translation>Analysis types of reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="91"/>
        <source>Číselník Typ práce</source>
        <translation>Work type list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="92"/>
        <source>Priority</source>
        <translation>Priorities</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="93"/>
        <source>Bezpečnostní listy</source>
        <translation>Safety data sheets</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="94"/>
        <source>Číselník závad</source>
        <translation>Fault list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="96"/>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="97"/>
        <source>Deník odečtů diagnostik</source>
        <translation>Diagnostic reading log</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="99"/>
        <source>Deník odečtů diagnostik - ostatní DG</source>
        <translation>Diagnostic reading log - other diagnostics</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="100"/>
        <source>Číselník diagnostik</source>
        <translation>Diagnostics list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="102"/>
        <source>Přehled importovaných dávek</source>
        <translation>Imported batches overview</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="103"/>
        <source>Import dávky</source>
        <translation>Batch import</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="105"/>
        <source>Pracovníci</source>
        <translation>Workers</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="106"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="39"/>
        <source>Karta pracovníka</source>
        <translation>Worker card</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="107"/>
        <source>Profese</source>
        <translation>Professions</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="108"/>
        <source>Číselník Team</source>
        <translation>Team list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="109"/>
        <source>Osobní plán</source>
        <translation>Personal plan</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="110"/>
        <source>Definice směn</source>
        <translation>Shift definitions</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="111"/>
        <source>Kalendář směn</source>
        <translation>Shift calendar</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="113"/>
        <source>Naplňování disponibilního času</source>
        <translation>Filling available time</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="115"/>
        <source>Evidence pracovního disponibilního času</source>
        <translation>Register of available working time</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="117"/>
        <location filename="../src/shell/MainMenu.cpp" line="118"/>
        <source>Partneři</source>
        <translation>Partners</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="120"/>
        <source>Evidence hodnocení partnerů</source>
        <translation>Partner ratings register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="121"/>
        <source>Faktury na externí náklady</source>
        <translation>Invoices of external costs</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="122"/>
        <source>Evidence FEXTNR</source>
        <translation>FEXTNR register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="124"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="44"/>
        <source>Sklad</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="125"/>
        <source>Skladové karty / číselník materiálu</source>
        <translation>Stock cards / material catalogue</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="126"/>
        <source>Osobní příjemka</source>
        <translation>Personal receipt</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="127"/>
        <source>Osobní převodka</source>
        <translation>Personal transfer</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="128"/>
        <source>Start inventury</source>
        <translation>Start stock-taking</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="129"/>
        <source>MUZ</source>
        <translation>MUZ</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="130"/>
        <source>Číselník MJ</source>
        <translation>Units list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="131"/>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="133"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="43"/>
        <source>Objednávky</source>
        <translation>Orders</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="134"/>
        <source>Číselník účtů</source>
        <translation>Account list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="135"/>
        <source>Číselník typy objednávek</source>
        <translation>Order type list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="136"/>
        <source>Číselník typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="137"/>
        <source>Archivace</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="139"/>
        <location filename="../src/shell/MainMenu.cpp" line="140"/>
        <source>Zakázky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="141"/>
        <source>Řady zakázek</source>
        <translation>Job series</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="142"/>
        <source>Opis pracovních výkazů</source>
        <translation>Copy of work reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="144"/>
        <source>Opis materiálu podsestavy</source>
        <translation>Copy of sub-assembly material</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="146"/>
        <source>Evidence podsestav (řádků zakázek)</source>
        <translation>Register of sub-assemblies (job rows)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="148"/>
        <source>Evidence materiálu podsestav</source>
        <translation>Register of sub-assembly material</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="149"/>
        <source>Evidence výkresů</source>
        <translation>Drawing register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="150"/>
        <source>Číselník Stav zakázky</source>
        <translation>Job state list</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="151"/>
        <source>Normy</source>
        <translation>Norms</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="152"/>
        <source>Typy operací</source>
        <translation>Operation types</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="154"/>
        <source>Rozborové typy zakázek</source>
        <translation>Analysis types of jobs</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="156"/>
        <location filename="../src/shell/MainMenu.cpp" line="157"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="40"/>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="158"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="50"/>
        <source>Informační tabule</source>
        <translation>Information board</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="159"/>
        <location filename="../src/shell/ToolbarLayout.cpp" line="48"/>
        <source>Dokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="161"/>
        <source>Tisky/grafy</source>
        <translation>Prints/charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="162"/>
        <source>Údržby</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="163"/>
        <source>Grafy prostojů</source>
        <translation>Downtime charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="164"/>
        <source>Grafy plnění plánu</source>
        <translation>Plan fulfilment charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="166"/>
        <source>Grafy využití disponibilní doby</source>
        <translation>Available time use charts</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="167"/>
        <source>Manažerský přehled</source>
        <translation>Management overview</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="168"/>
        <source>MTBF</source>
        <translation>MTBF</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="169"/>
        <source>Top Ten</source>
        <translation>Top Ten</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="171"/>
        <source>Param</source>
        <translation>Param</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="172"/>
        <location filename="../src/shell/MainMenu.cpp" line="192"/>
        <source>Uživatelské parametry</source>
        <translation>User parameters</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="174"/>
        <source>Servis</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="175"/>
        <source>Uživatelé</source>
        <translation>Users</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="176"/>
        <source>Globální parametry</source>
        <translation>Global parameters</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="178"/>
        <source>Práva přístupu ke strojům</source>
        <translation>Machine access rights</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="180"/>
        <source>Práva přístupu ke skladům</source>
        <translation>Store access rights</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="182"/>
        <source>Práva přístupu k pracovníkům</source>
        <translation>Worker access rights</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="184"/>
        <source>Práva pro práci s Hlášeními</source>
        <translation>Rights to work with failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="185"/>
        <source>Evidence MenuRights</source>
        <translation>MenuRights register</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="187"/>
        <source>Manažer uživatelských filtrů</source>
        <translation>User filter manager</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="188"/>
        <source>Uživatelé domény</source>
        <translation>Domain users</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="189"/>
        <source>LDAP</source>
        <translation>LDAP</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="190"/>
        <source>Required Fields</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="191"/>
        <source>Kontrola zálohování</source>
        <translation>Backup check</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="196"/>
        <source>Přečíslování Evidenčního čísla stroje </source>
        <translation>Renumbering of a machine number </translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="198"/>
        <source>Přečíslování Kódu materiálu</source>
        <translation>Renumbering of a material code</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="200"/>
        <source>Přečíslování Druhu údržby</source>
        <translation>Renumbering of a maintenance kind</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="202"/>
        <source>Přečíslování Osobního čísla pracovníka</source>
        <translation>Renumbering of a worker&apos;s personal number</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="203"/>
        <source>Archivace Hlášení</source>
        <translation>Archiving of failure reports</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="204"/>
        <source>Archivace provedených údržeb</source>
        <translation>Archiving of performed maintenance</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="205"/>
        <source>Žurnál změn</source>
        <translation>Change journal</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="206"/>
        <source>Žurnál změn dokladů</source>
        <translation>Document change journal</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="207"/>
        <source>Table editor</source>
        <translation>Table editor</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="208"/>
        <source>SQL editor</source>
        <translation>SQL editor</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="209"/>
        <source>Grid editor copy</source>
        <translation>Grid editor copy</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="211"/>
        <source>Import strojů z externího CSV souboru (MS Excelu)</source>
        <translation>Import of machines from an external CSV file (MS Excel)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="213"/>
        <source>Import partnerů z externího CSV souboru (MS Excelu)</source>
        <translation>Import of partners from an external CSV file (MS Excel)</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="215"/>
        <source>!!! PŘEVOD ZÁKLADNÍ MĚNY VELMARISU !!!</source>
        <translation>!!! CONVERSION OF VELMARIS BASE CURRENCY !!!</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="216"/>
        <source>BENCHMARK</source>
        <translation>BENCHMARK</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="218"/>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="219"/>
        <source>Čeština</source>
        <translation>Czech</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="220"/>
        <source>Angličtina</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="221"/>
        <source>Němčina</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="222"/>
        <source>Polština</source>
        <translation>Polish</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="223"/>
        <source>Slovenština</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="224"/>
        <source>Srbština</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="225"/>
        <source>Chorvatština</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="226"/>
        <source>Ukrajinština</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="227"/>
        <source>Maďarština</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="228"/>
        <source>Španělština</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="229"/>
        <source>Rumunština</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="230"/>
        <source>Slovinština</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="232"/>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="233"/>
        <source>Zjištění nových verzí</source>
        <translation>Check for new versions</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="234"/>
        <source>Upgrade.log</source>
        <translation>Upgrade.log</translation>
    </message>
    <message>
        <location filename="../src/shell/MainMenu.cpp" line="235"/>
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
        <location filename="../src/shell/forms/TfrmMain.cpp" line="473"/>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
    <message>
        <location filename="../src/shell/forms/TfrmMain.cpp" line="471"/>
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
        <location filename="../src/shell/FormEditorOpener.cpp" line="48"/>
        <source>Form editor je již otevřený pro tento formulář : </source>
        <comment>IDS_10</comment>
        <translation>The form editor is already open for this form: </translation>
    </message>
    <message>
        <location filename="../src/shell/FormEditorOpener.cpp" line="50"/>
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
        <location filename="../src/core/startup/StartupSequence.cpp" line="145"/>
        <location filename="../src/core/startup/StartupSequence.cpp" line="289"/>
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
        <location filename="../src/core/startup/StartupSequence.cpp" line="146"/>
        <source>Kód:</source>
        <comment>IDS_533</comment>
        <translation>Code:</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupSequence.cpp" line="269"/>
        <source>Verze programu je odlišná od struktury databáze.</source>
        <comment>IDS_68</comment>
        <translation>The program version differs from the database structure.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/StartupSequence.cpp" line="270"/>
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
        <location filename="../src/core/startup/StartupSequence.cpp" line="404"/>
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
        <location filename="../src/core/startup/UserStart.cpp" line="103"/>
        <source>Jeden den do změny hesla pro přihlášení!</source>
        <comment>IDS_362</comment>
        <translation>One day left until the login password must be changed!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/UserStart.cpp" line="106"/>
        <source>Změňte heslo pro přihlášení!</source>
        <comment>IDS_363</comment>
        <translation>Change your login password!</translation>
    </message>
    <message>
        <location filename="../src/core/startup/UserStart.cpp" line="108"/>
        <source>Heslo nebylo změněno.</source>
        <comment>IDS_366</comment>
        <translation>The password was not changed.</translation>
    </message>
    <message>
        <location filename="../src/core/startup/UserStart.cpp" line="109"/>
        <source>Nelze vstoupit!</source>
        <comment>IDS_368</comment>
        <translation>You cannot enter!</translation>
    </message>
    <message>
        <location filename="../src/app/DesktopProgram.cpp" line="475"/>
        <source>Zamknout Velmaris</source>
        <translation>Lock Velmaris</translation>
    </message>
    <message>
        <location filename="../src/app/DesktopProgram.cpp" line="477"/>
        <source>Odemknout Velmaris</source>
        <translation>Unlock Velmaris</translation>
    </message>
    <message>
        <location filename="../src/shell/LanguageSwitch.cpp" line="58"/>
        <source>Překlad do zvoleného jazyka zatím není k dispozici.</source>
        <translation>There is no translation into the chosen language yet.</translation>
    </message>
    <message>
        <source>Přihlášeno uživatelů : </source>
        <translation type="vanished">Logged-in users : </translation>
    </message>
    <message>
        <location filename="../src/ui/overrides/FormCaptionPass.cpp" line="156"/>
        <location filename="../src/ui/overrides/FormCaptionPass.cpp" line="161"/>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>TfrmZpravy</name>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="142"/>
        <location filename="../src/shell/mail/InternalMail.cpp" line="213"/>
        <source>Zpráva již neexistuje.</source>
        <translation>The message no longer exists.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="162"/>
        <source>Zpráva vám není určena.</source>
        <translation>The message is not addressed to you.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="188"/>
        <source>Zadejte alespoň jednoho příjemce.</source>
        <translation>Enter at least one recipient.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="190"/>
        <source>Předmět smí mít nejvýše %1 znaků.</source>
        <translation>The subject may have at most %1 characters.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="193"/>
        <source>Zprávě lze přiložit nejvýše %1 souborů.</source>
        <translation>At most %1 files can be attached to a message.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="198"/>
        <source>Název přílohy musí mít 1 až %1 znaků: %2</source>
        <translation>An attachment name must have 1 to %1 characters: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="249"/>
        <source>Zprávu se nepodařilo uložit.</source>
        <translation>The message could not be stored.</translation>
    </message>
    <message>
        <location filename="../src/shell/mail/InternalMail.cpp" line="301"/>
        <source>Název skupiny musí mít 1 až %1 znaků.</source>
        <translation>A group name must have 1 to %1 characters.</translation>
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
    <name>ZbarScanner</name>
    <message>
        <location filename="../src/handheld/scanning/ZbarScanner.cpp" line="37"/>
        <source>Nenalezen soubor </source>
        <translation>File not found </translation>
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
    <name>core::benchmark::TfrmBenchmark</name>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="70"/>
        <source>BENCHMARK</source>
        <translation>BENCHMARK</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="74"/>
        <source>Spustit</source>
        <translation>Run</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="78"/>
        <source>Spustit síťový test pro všechny PC s tímto otevřeným formulářem v </source>
        <translation>Run the network test for all PCs with this form open at </translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="83"/>
        <source>Aktivovat</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="95"/>
        <source>čekejte prosím...</source>
        <translation>please wait...</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="116"/>
        <source>PING Test (Average Latency)</source>
        <translation>PING Test (Average Latency)</translation>
    </message>
    <message>
        <location filename="../src/core/benchmark/forms/TfrmBenchmark.cpp" line="150"/>
        <source>Chcete opravdu provést?</source>
        <translation>Do you really want to run it?</translation>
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
        <location filename="../src/core/data/Dataset.cpp" line="66"/>
        <source>%1: během editace nelze měnit režim jen pro čtení</source>
        <translation>%1: cannot change read-only while editing</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="76"/>
        <source>%1: pole %2 je uvedeno dvakrát</source>
        <translation>%1: duplicate field %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="113"/>
        <source>%1: pole &apos;%2&apos; neexistuje</source>
        <translation>%1: field &apos;%2&apos; not found</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="174"/>
        <source>%1: pole %2 nelze nastavit během výpočtu</source>
        <translation>%1: field %2 cannot be set while calculating</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="179"/>
        <source>%1: záznam není v režimu editace ani vkládání</source>
        <translation>%1: not in edit or insert mode</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="185"/>
        <source>%1: pole %2 nelze měnit</source>
        <translation>%1: field %2 cannot be modified</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="262"/>
        <source>%1: datová sada je zavřená</source>
        <translation>%1: the dataset is closed</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="268"/>
        <source>%1: otevřenou datovou sadu takto měnit nelze</source>
        <translation>%1: an open dataset cannot be changed this way</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="275"/>
        <source>%1: datovou sadu jen pro čtení nelze měnit</source>
        <translation>%1: cannot modify a read-only dataset</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="716"/>
        <source>%1: záznam %2 neexistuje</source>
        <translation>%1: no record %2</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="729"/>
        <source>%1: %2 hodnot pro pole %3</source>
        <translation>%1: %2 values for the fields %3</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="768"/>
        <location filename="../src/core/data/Dataset.cpp" line="774"/>
        <source>%1: datová sada nemá klíčové řazení</source>
        <translation>%1: the dataset has no key order</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="938"/>
        <source>Pole &apos;%1&apos; musí mít hodnotu</source>
        <translation>Field &apos;%1&apos; must have a value</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="1011"/>
        <source>%1: z prázdné datové sady nelze mazat</source>
        <translation>%1: cannot delete from an empty dataset</translation>
    </message>
    <message>
        <location filename="../src/core/data/Dataset.cpp" line="1041"/>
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
        <location filename="../src/core/data/TableDataset.cpp" line="65"/>
        <source>%1: index %2 neexistuje</source>
        <translation>%1: index %2 not found</translation>
    </message>
    <message>
        <location filename="../src/core/data/TableDataset.cpp" line="115"/>
        <source>%1: rozsah má více polí než řazení</source>
        <translation>%1: the range has more fields than the order</translation>
    </message>
    <message>
        <location filename="../src/core/data/TableDataset.cpp" line="388"/>
        <source>%1: hledání klíče s %2 hodnotami v řazení o %3 polích</source>
        <translation>%1: FindKey with %2 values on an order of %3 fields</translation>
    </message>
    <message>
        <location filename="../src/core/data/TableDataset.cpp" line="401"/>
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
    <name>core::session::MessagingSession</name>
    <message>
        <location filename="../src/core/session/MessagingSession.cpp" line="64"/>
        <source>Server zpráv tuto stanici odmítl; zprávy mezi stanicemi nejsou k dispozici.</source>
        <translation>The messaging server refused this workstation; messages between workstations are unavailable.</translation>
    </message>
</context>
<context>
    <name>handheld::shell::LoginPage</name>
    <message>
        <location filename="../src/handheld/shell/forms/LoginPage.cpp" line="16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/LoginPage.cpp" line="32"/>
        <source>Uživatel</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/LoginPage.cpp" line="34"/>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>handheld::shell::MenuPage</name>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="31"/>
        <source>STROJE</source>
        <translation>MACHINES</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="32"/>
        <source>NOVÉ HLÁŠENÍ</source>
        <translation>NEW REPORT</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="33"/>
        <source>HLÁŠENÍ</source>
        <translation>REPORTS</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="34"/>
        <source>OPRAVA / PREVENCE</source>
        <translation>REPAIR / PREVENTION</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="35"/>
        <source>MATERIÁL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="36"/>
        <source>SKLAD</source>
        <translation>STOCK</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="37"/>
        <source>PLÁN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/MenuPage.cpp" line="38"/>
        <source>NASTAVENÍ</source>
        <translation>SETTINGS</translation>
    </message>
</context>
<context>
    <name>handheld::shell::ParamPage</name>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="42"/>
        <source>upozornění na nová hlášení</source>
        <translation>notify of new reports</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="44"/>
        <source>požadovat heslo při přihlášení</source>
        <translation>require the password at login</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="49"/>
        <source>kontinuální alarm</source>
        <translation>continuous alarm</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="53"/>
        <source>ULOŽIT</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="78"/>
        <source>Čeština</source>
        <translation>Czech</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="78"/>
        <source>Angličtina</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="78"/>
        <source>Polština</source>
        <translation>Polish</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="78"/>
        <source>Slovenština</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="81"/>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="82"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="83"/>
        <source>Služba</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="84"/>
        <source>Databáze</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="88"/>
        <source>Typ čárového kódu</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="89"/>
        <source>Fotky</source>
        <translation>Photos</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="90"/>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="91"/>
        <source>Snímač</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/ParamPage.cpp" line="94"/>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>handheld::shell::TfrmMain</name>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="39"/>
        <source>Čekejte...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="40"/>
        <source>&lt;   Zpět</source>
        <translation>&lt;   Back</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="71"/>
        <source>KONEC</source>
        <translation>END</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="72"/>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="77"/>
        <source>O aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/handheld/shell/forms/TfrmMain.cpp" line="86"/>
        <source>Pocketa: hlášení poruch, údržba a sklad údržby na dílně.</source>
        <translation>Pocketa: failure reports, maintenance and the maintenance store on the shop floor.</translation>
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
        <location filename="../src/reporting/engine/ReportEngine.cpp" line="243"/>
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
        <location filename="../src/reporting/reports/TemplateStore.cpp" line="70"/>
        <source>Popis šablony (</source>
        <translation>Template description (</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TemplateStore.cpp" line="116"/>
        <source>Změna se projeví až při dalším spuštění programu.</source>
        <translation>Change will be made after program restart.</translation>
    </message>
    <message>
        <location filename="../src/reporting/reports/TemplateStore.h" line="49"/>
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
        <location filename="../src/shell/forms/TfrmMain.cpp" line="222"/>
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
        <location filename="../src/shell/forms/TfrmNovaZprava.cpp" line="99"/>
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
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="198"/>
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
        <location filename="../src/shell/forms/TfrmZpravy.cpp" line="203"/>
        <source>Soubor nelze uložit: %1</source>
        <translation>The file cannot be saved: %1</translation>
    </message>
    <message>
        <source>Přečetli</source>
        <translation type="vanished">Read by</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation type="vanished">Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation type="vanished">No</translation>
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
        <location filename="../src/ui/forms/DatasetGrid.cpp" line="39"/>
        <source>Export do Excelu</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetGrid.cpp" line="40"/>
        <source>Sešit Excelu (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetGrid.cpp" line="91"/>
        <source>Export do souboru %1 se nezdařil: %2</source>
        <translation>Export to the file %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>ui::forms::DatasetNavigator</name>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="25"/>
        <source>První záznam</source>
        <translation>First record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="28"/>
        <source>Předchozí záznam</source>
        <translation>Prior record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="31"/>
        <source>Další záznam</source>
        <translation>Next record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="34"/>
        <source>Poslední záznam</source>
        <translation>Last record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="37"/>
        <source>Vložit záznam</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="40"/>
        <source>Smazat záznam</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="43"/>
        <source>Opravit záznam</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="46"/>
        <source>Uložit změny</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="49"/>
        <source>Zrušit změny</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/DatasetNavigator.cpp" line="52"/>
        <source>Obnovit data</source>
        <translation>Refresh data</translation>
    </message>
</context>
<context>
    <name>ui::forms::GridPopupMenu</name>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="25"/>
        <source>Add record</source>
        <translation>Add record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="27"/>
        <source>Insert record</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="30"/>
        <source>Edit record</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="32"/>
        <source>Delete record</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="35"/>
        <source>Print ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="36"/>
        <source>Export ...</source>
        <translation>Export ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="37"/>
        <source>Filter ...</source>
        <translation>Filter ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="39"/>
        <source>Search ...</source>
        <translation>Search ...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="41"/>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="43"/>
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="46"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="50"/>
        <source>Select/Unselect records</source>
        <translation>Select/Unselect records</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="51"/>
        <source>Select record</source>
        <translation>Select record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="52"/>
        <source>Select All records</source>
        <translation>Select All records</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="54"/>
        <source>UnSelect record</source>
        <translation>UnSelect record</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="55"/>
        <source>UnSelect All records</source>
        <translation>UnSelect All records</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="57"/>
        <source>Save column layout</source>
        <translation>Save column layout</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="59"/>
        <source>Restore column layout</source>
        <translation>Restore column layout</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="61"/>
        <source>Setup...</source>
        <translation>Setup...</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/GridPopupMenu.cpp" line="62"/>
        <source>Grid editor</source>
        <translation>Grid editor</translation>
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
        <location filename="../src/ui/forms/TSMDBGrid.cpp" line="439"/>
        <source>&lt;No data to display&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TSMDBGrid.cpp" line="675"/>
        <source>Delete a record?</source>
        <translation>Delete a record?</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TSMDBGrid.cpp" line="676"/>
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
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="222"/>
        <source>Form Editor</source>
        <translation>Form Editor</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="230"/>
        <source>Auto select component on form</source>
        <translation>Auto select component on form</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="242"/>
        <source>set the degree of translucency</source>
        <translation>set the degree of translucency</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="245"/>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="246"/>
        <source>Edits</source>
        <translation>Edits</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="247"/>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="248"/>
        <source>TabSheets</source>
        <translation>TabSheets</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="252"/>
        <source>ObjectTree</source>
        <translation>ObjectTree</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="257"/>
        <source>Zadejte hodnotu pro nalezení v daném sloupci tabulky</source>
        <translation>Enter a value to find in this column of the table</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="260"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="262"/>
        <source>By default</source>
        <translation>By default</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="265"/>
        <source>Save &amp;&amp; Load</source>
        <translation>Save &amp;&amp; Load</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="370"/>
        <source>Set All Font (Labels)</source>
        <translation>Set All Font (Labels)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="371"/>
        <source>Set All Font (Edits)</source>
        <translation>Set All Font (Edits)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="372"/>
        <source>Set All Font (Buttons)</source>
        <translation>Set All Font (Buttons)</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="619"/>
        <source>Set default items for this form?</source>
        <translation>Set default items for this form?</translation>
    </message>
    <message>
        <location filename="../src/ui/forms/TfrmFormCaption.cpp" line="623"/>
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
</TS>
