<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Filter</name>
    <message>
        <source>"%1" nelze porovnat s "%2".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vzor s * nebo %% nelze použít pro "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Neznámá položka "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"%1" není datum.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"%1" není text.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Neplatná hodnota "%1" pro "%2".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operátor musí stát na začátku podmínky "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(znak %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Neukončený text v apostrofech.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Neukončený název v uvozovkách.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chybí "]" za názvem položky.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Neznámý znak "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Přebytečná uzavírací závorka.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chybí uzavírací závorka.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Neznámá funkce "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Filtr předčasně končí.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nečekané "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"%1" není celé číslo.</source>
        <translation type="unfinished" />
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
        <source>Storno</source>
        <translation>Cancel</translation>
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
        <translation>Programmer's repair procedure</translation>
    </message>
    <message>
        <source>Přihlášeno uživatelů : </source>
        <translation>Logged-in users : </translation>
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
        <source>Osobní příjemka</source>
        <translation>Personal receipt</translation>
    </message>
    <message>
        <source>Osobní převodka</source>
        <translation>Personal transfer</translation>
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
        <source>Top Ten</source>
        <translation>Top Ten</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>Param</translation>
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
        <source>Required Fields</source>
        <translation>Required Fields</translation>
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
        <translation>Renumbering of a worker's personal number</translation>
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
        <source>Table editor</source>
        <translation>Table editor</translation>
    </message>
    <message>
        <source>SQL editor</source>
        <translation>SQL editor</translation>
    </message>
    <message>
        <source>Grid editor copy</source>
        <translation>Grid editor copy</translation>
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
        <source> v </source>
        <comment>IDS_46</comment>
        <translation> at </translation>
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
        <source>Chyba při pokusu o přihlášení!</source>
        <translation>Error when trying to log on!</translation>
    </message>
</context>
</TS>