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
</context>
</TS>