/*
 * Describes seventeen tables for filters, form layout, messages, mail, notifications and
 * documents, one TableDef per function, which uiTables() returns as a single vector. The functions
 * are independent and share no state; what connects them are column and index names repeated as
 * strings, for instance MsgID in Message and MsgTarget. One relation is declared explicitly, the
 * cascade from FiltrPager to SznPager, and it depends on an index defined in the other function.
 * Defaults matter here, as they decide how a row behaves when its writer fills in just part of the
 * columns.
 */
#include "core/schema/tables/DomainTables.h"

#include "core/schema/tables/FieldBuilder.h"
#include "core/schema/tables/KeyBuilder.h"

// Tables of the database: user interface, messages and mail.

namespace core::schema::tables {

using namespace Qt::StringLiterals;

namespace {

// Three flags match a number column by their ending: JeCombiPlan with CisPlan, JeCombiStroje with
// CisStroje and JeCombiDrUdr with CisDrUdr. CaseInsensitive is the one flag that starts as true,
// so a filter saved without options ignores case.
TableDef tableUISFiltr()
{
    TableDef t;
    t.name = u"UISFiltr"_s;
    t.description = u"Saved user filter (table file, filter text, options, combined filters)."_s;
    t.fields = {
        autoInc(u"Cis"_s),
        int16(u"User"_s),
        str(u"File"_s, 15),
        str(u"Popis"_s, 50),
        memo(u"Filter"_s),
        memo(u"Podminka"_s),
        boolean(u"CaseInsensitive"_s).def(true),
        boolean(u"NoPartialCompare"_s).def(false),
        boolean(u"JePokroc"_s).def(false),
        boolean(u"JeVstupni"_s).def(false),
        boolean(u"JeCombi"_s).def(false),
        boolean(u"JeCombiPlan"_s).def(false),
        boolean(u"JeCombiStroje"_s).def(false),
        boolean(u"JeCombiDrUdr"_s).def(false),
        int16(u"CisPlan"_s),
        int16(u"CisStroje"_s),
        int16(u"CisDrUdr"_s),
        byte(u"CombiPodminka"_s),
        boolean(u"Zamek"_s).def(false),
        int16(u"OsobniPor"_s).def(999),
        boolean(u"SqlWhere"_s).def(false),
    };
    // byOsobniPor works together with the default 999: a filter given number 5 comes before those
    // left at 999, and these are then sorted by Popis. A number above 999 would place a filter
    // after the unnumbered ones. byReport narrows to one user and one table, which neither byUser
    // nor byFile does alone.
    t.indices = {
        duplicates(u"byCis"_s, {key(u"Cis"_s)}),
        duplicates(u"byPopis"_s, {key(u"Popis"_s).ss()}),
        duplicates(u"byUser"_s, {key(u"User"_s), key(u"Cis"_s)}),
        duplicates(u"byFile"_s, {key(u"File"_s), key(u"Cis"_s)}),
        duplicates(u"byReport"_s, {key(u"User"_s), key(u"File"_s), key(u"Cis"_s)}),
        duplicates(u"byOsobniPor"_s, {key(u"OsobniPor"_s), key(u"Popis"_s)}),
    };
    return t;
}

// The value sits in one of four columns by type, so a reader must consult TypUdaje before choosing
// which to read. HodnotaBoolean has no default, unlike the other flags in these tables, so it can
// stay unset for an item of another type.
TableDef tableKomfortFiltr()
{
    TableDef t;
    t.name = u"KomfortFiltr"_s;
    t.description =
        u"Items of a user's composite filter (table, field, typed value, link to other items)."_s;
    t.fields = {
        int16(u"UIS"_s),
        str(u"TypKFF"_s, 20),
        autoInc(u"Ident"_s),
        str(u"Soubor"_s, 10),
        str(u"NazevUdaje"_s, 10),
        str(u"TypUdaje"_s, 10),
        str(u"HodnotaString"_s, 255),
        floating(u"HodnotaNum"_s),
        date(u"HodnotaDate"_s),
        boolean(u"HodnotaBoolean"_s),
        str(u"Popis"_s, 70),
        integer(u"VazbaKFF"_s),
        str(u"TypVazby"_s, 3),
    };
    // byVazbaKFF does not include UIS, so a search by link can cross from one filter to another
    // unless the caller also checks UIS.
    t.indices = {
        unique(u"byDefault"_s, {key(u"UIS"_s), key(u"TypKFF"_s), key(u"Ident"_s)}),
        duplicates(u"byVazbaKFF"_s, {key(u"VazbaKFF"_s), key(u"TypKFF"_s)}),
    };
    return t;
}

// The first seven columns, Lang to TabSheet, repeat FormCaption with the same types and widths, so
// change both together. Visible defaults to true so that a row saved just to change a caption or
// position does not hide the control.
TableDef tableFormEditor()
{
    TableDef t;
    t.name = u"FormEditor"_s;
    t.description = u"Per-form user overrides of control captions, positions, fonts, visibility."_s;
    t.fields = {
        byte(u"Lang"_s),        str(u"Form"_s, 64),
        word16(u"Index"_s),     str(u"Name"_s, 64),
        str(u"Caption"_s, 64),  str(u"OwnCaption"_s, 64),
        str(u"TabSheet"_s, 64), str(u"Button"_s, 64),
        word32(u"Tag"_s),       boolean(u"Visible"_s).def(true),
        integer(u"Color"_s),    str(u"DBEdit"_s, 64),
        int16(u"Left"_s),       int16(u"Top"_s),
        int16(u"Width"_s),      int16(u"Height"_s),
        str(u"FName"_s, 30),    byte(u"FCharset"_s),
        byte(u"FSize"_s),       integer(u"FColor"_s),
        byte(u"FStyle"_s),      str(u"Parent"_s, 63),
        str(u"Anchors"_s, 29),
    };
    // A control is identified by Name within a language and form, while FormCaption uses Index for
    // this. There is no user column in the key, so a control has a single override per language,
    // not one per person.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Lang"_s), key(u"Form"_s), key(u"Name"_s)}),
        duplicates(u"byCaption"_s, {key(u"Caption"_s)}),
        duplicates(u"byDBEdit"_s, {key(u"DBEdit"_s)}),
    };
    return t;
}

// Caption and OwnCaption are kept side by side, so a replacement does not destroy the text it
// replaces and can be withdrawn by clearing it.
TableDef tableFormCaption()
{
    TableDef t;
    t.name = u"FormCaption"_s;
    t.description = u"Per-language captions of form controls and their own replacements."_s;
    t.fields = {
        byte(u"Lang"_s),       str(u"Form"_s, 64),       word16(u"Index"_s),     str(u"Name"_s, 64),
        str(u"Caption"_s, 64), str(u"OwnCaption"_s, 64), str(u"TabSheet"_s, 64),
    };
    // Uniqueness rests on Index, so two entries of a form may share a Name but not an Index.
    // byCaption is independent of language and form and finds the same text wherever it occurs.
    t.indices = {
        unique(u"byDefault"_s, {key(u"Lang"_s), key(u"Form"_s), key(u"Index"_s)}),
        duplicates(u"byCaption"_s, {key(u"Caption"_s)}),
    };
    return t;
}

// The table and its blob column share the name Template, so qualify the column in joins. The index
// on Report and Name is not unique, so a name alone may not identify one layout of a report.
TableDef tableTemplate()
{
    TableDef t;
    t.name = u"Template"_s;
    t.description = u"Users' report layouts (report, name, description, layout)."_s;
    // The Czech labels are marked for translation under the context "schema" and stay untranslated
    // here; the code that shows them must use the same context.
    t.fields = {
        blob(u"Template"_s).desc(QT_TRANSLATE_NOOP("schema", "Definice šablony")),
        str(u"Name"_s, 15).desc(QT_TRANSLATE_NOOP("schema", "Jméno šablony")),
        str(u"Text"_s, 100).desc(QT_TRANSLATE_NOOP("schema", "Popis šablony")),
        str(u"Report"_s, 10).desc(QT_TRANSLATE_NOOP("schema", "Sestava")),
    };
    t.indices = {
        duplicates(u"byReport"_s, {key(u"Report"_s), key(u"Name"_s)}),
    };
    return t;
}

TableDef tableReminder()
{
    TableDef t;
    t.name = u"Reminder"_s;
    t.description =
        u"Scheduler events and reminders (start, finish, type, caption, colour, message, state, reminder time)."_s;
    // The default of LabelColor goes through colour() instead of being a bare number, so the
    // stored integer has the form that helper produces. Use it for any new default colour as well.
    // ParentID and the reminder columns have no default and stay unset for an event without them.
    t.fields = {
        autoInc(u"ID"_s),
        dateTime(u"Start"_s),
        dateTime(u"Finish"_s),
        byte(u"Type"_s).def(0),
        byte(u"Options"_s).def(3),
        str(u"Caption"_s, 255),
        integer(u"LabelColor"_s).def(colour(0xFC9684)),
        memo(u"Message"_s),
        dateTime(u"ActualStart"_s),
        dateTime(u"ActualFinish"_s),
        str(u"Location"_s, 50),
        integer(u"ParentID"_s),
        integer(u"State"_s).def(0),
        int16(u"ReminderMinutes"_s),
        dateTime(u"ReminderDate"_s),
    };
    // byStart sorts by the beginning alone. To list day 10, an event running from day 8 to day 12
    // must be found too, so a search limited to starts on day 10 is not enough; Finish has to be
    // tested separately.
    t.indices = {
        unique(u"byDefault"_s, {key(u"ID"_s)}),
        duplicates(u"byStart"_s, {key(u"Start"_s)}),
    };
    return t;
}

// MsgRcp is a memo with the recipient list here, but a single int16 in MsgTarget; MsgAut is an
// int16 here and a string of 30 there. The equal names do not allow a direct join on these
// columns; MsgID is the link.
TableDef tableMessage()
{
    TableDef t;
    t.name = u"Message"_s;
    t.description =
        u"Internal message (text, author, recipient list, times, weights, 5 attachments)."_s;
    // Attachments use five fixed slots, with FileName1 belonging to MsgFile1 and so on up to 5.
    // Name and content must be written to the same slot, and a sixth attachment would need new
    // columns. The blobs live in the message row, so select columns by name when listing messages.
    t.fields = {
        autoInc(u"MsgID"_s),
        str(u"MsgObject"_s, 50),
        memo(u"MsgText"_s),
        int16(u"MsgAut"_s),
        int16(u"MsgAutFnc"_s),
        memo(u"MsgRcp"_s),
        dateTime(u"MsgCreateTime"_s),
        dateTime(u"MsgAnswReqTime"_s),
        str(u"MsgWeightAut"_s, 50),
        str(u"MsgWeightCom"_s, 50),
        str(u"MsgAcuteAut"_s, 50),
        str(u"MsgAreaAut"_s, 50),
        boolean(u"IsSave"_s).def(false),
        integer(u"MsgParentID"_s),
        integer(u"MsgIniID"_s),
        boolean(u"IsRe"_s).def(false),
        boolean(u"IsPrivateMsg"_s).def(false),
        str(u"FileName1"_s, 25),
        str(u"FileName2"_s, 25),
        str(u"FileName3"_s, 25),
        str(u"FileName4"_s, 25),
        str(u"FileName5"_s, 25),
        blob(u"MsgFile1"_s),
        blob(u"MsgFile2"_s),
        blob(u"MsgFile3"_s),
        blob(u"MsgFile4"_s),
        blob(u"MsgFile5"_s),
    };
    // In byMsgAut the keys all descend, so an author's newest message comes first. IsSave is last
    // and affects the order just for messages with equal creation times.
    t.indices = {
        unique(u"Primary"_s, {key(u"MsgID"_s)}),
        duplicates(
            u"byMsgAut"_s,
            {key(u"MsgAut"_s).desc(), key(u"MsgCreateTime"_s).desc(), key(u"IsSave"_s).desc()}),
    };
    return t;
}

// MsgCreateTime and MsgAnswReqTime repeat columns of Message, which lets a recipient's list be
// sorted and filtered by index without a join. Code that changes these times on the message must
// change them here too.
TableDef tableMsgTarget()
{
    TableDef t;
    t.name = u"MsgTarget"_s;
    t.description = u"Delivery of a message to one recipient (read flag)."_s;
    t.fields = {
        integer(u"MsgID"_s),          int16(u"MsgRcp"_s),
        dateTime(u"MsgCreateTime"_s), dateTime(u"MsgAnswReqTime"_s),
        str(u"MsgAut"_s, 30),         boolean(u"IsRead"_s).def(false),
        int16(u"MsgUIS"_s),           graphic(u"Graphic"_s),
    };
    // byMsgRcp puts a recipient's newest deliveries first. IsRead follows both times, so a search
    // for unread ones still walks through all entries of that recipient. No index is unique, so
    // the schema does not prevent a message from being delivered twice to the same recipient.
    t.indices = {
        duplicates(u"ByMsgIDasc"_s, {key(u"MsgID"_s)}),
        duplicates(u"ByMsgIDdes"_s, {key(u"MsgID"_s).desc()}),
        duplicates(u"FilterKey"_s,
                   {key(u"MsgAut"_s).ss(), key(u"MsgCreateTime"_s), key(u"MsgAnswReqTime"_s),
                    key(u"IsRead"_s)}),
        duplicates(u"byMsgRcp"_s,
                   {key(u"MsgRcp"_s).desc(), key(u"MsgCreateTime"_s).desc(),
                    key(u"MsgAnswReqTime"_s).desc(), key(u"IsRead"_s).desc()}),
        duplicates(u"byMsgUIS"_s,
                   {key(u"MsgUIS"_s), key(u"MsgCreateTime"_s), key(u"MsgAnswReqTime"_s)}),
    };
    return t;
}

// A group name is unique per user, not globally: users 1 and 2 can each own a group X. GROUP is an
// SQL keyword, so the column has to be quoted in handwritten queries.
TableDef tableMsgGroup()
{
    TableDef t;
    t.name = u"MsgGroup"_s;
    t.description = u"Internal-mail recipient group of a user."_s;
    t.fields = {
        int16(u"KodUIS"_s).required(),
        str(u"Group"_s, 10).required(),
        str(u"Popis"_s, 50),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUIS"_s), key(u"Group"_s)}),
    };
    return t;
}

// Members refer to their group by KodUIS and its name, not by a number. Renaming or deleting a
// group therefore has to treat these rows as well, as no cascade is declared for them.
TableDef tableMsgGroupRcp()
{
    TableDef t;
    t.name = u"MsgGroupRcp"_s;
    t.description = u"Member of an internal-mail recipient group."_s;
    t.fields = {
        int16(u"KodUIS"_s).required(),
        str(u"Group"_s, 10).required(),
        int16(u"GroupRcp"_s).required(),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"KodUIS"_s), key(u"Group"_s), key(u"GroupRcp"_s)}),
    };
    return t;
}

// ID is the sole index and grows with each insert, so reading by it gives the mails in the order
// they were queued. Selecting by Send or DateTime has no index to rely on.
TableDef tableMail()
{
    TableDef t;
    t.name = u"Mail"_s;
    t.description =
        u"The mail queue: outgoing mails queued by the handheld app and by workstations for the designated sending workstation."_s;
    t.fields = {
        str(u"Sender"_s, 255), memo(u"Recipients"_s),     str(u"Subject"_s, 255),
        memo(u"Body"_s),       str(u"Attachment"_s, 255), boolean(u"Send"_s).def(false),
        blob(u"File"_s),       autoInc(u"ID"_s),          dateTime(u"DateTime"_s),
    };
    t.indices = {
        unique(u"byID"_s, {key(u"ID"_s)}),
    };
    return t;
}

// PorFP is a plain required number and not an autoInc, so the code that creates a rule must choose
// a free one; the unique index rejects a repeated number. JeAkt defaults to true, so a new rule is
// active as soon as it is saved.
TableDef tableFiltrPager()
{
    TableDef t;
    t.name = u"FiltrPager"_s;
    t.description =
        u"Notification rules: event, active flag, rule number and the stored failure-report filter that decides whom a notification reaches."_s;
    t.fields = {
        word16(u"PorFP"_s).required(),
        str(u"Nazev"_s, 60).required(),
        word16(u"FiltrHlas"_s).required(),
        str(u"Directory"_s, 255),
        boolean(u"JeNazevPorHlas"_s).def(true),
        str(u"File"_s, 30),
        boolean(u"JeAkt"_s).def(true),
        str(u"TypZpravy"_s, 2),
        str(u"PevnaZprava"_s, 40),
        byte(u"DelkaZpravy"_s),
        str(u"Podnet"_s, 15),
        str(u"SablonaMailu"_s, 15),
        word16(u"FiltrPlan"_s),
        boolean(u"JeSeznamHlas"_s).def(false),
        boolean(u"SkipIfEmpty"_s).def(false),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"PorFP"_s)}),
    };
    // Ties a rule to its recipients: rule 4 owns the SznPager rows with PorFP 4. The table, index
    // and field are given as strings, so renaming byPorFP or PorFP in tableSznPager() must be
    // repeated here. That index has to begin with PorFP to find the rows.
    t.cascades = {
        cascade(u"SznPager"_s, u"byPorFP"_s, {u"PorFP"_s}),
    };
    return t;
}

// JeAkt here is separate from the flag of the rule, so one recipient can be switched off while the
// rule stays active. PorFP is required and defaults to 0, so a recipient saved without a rule
// holds 0 instead of null.
TableDef tableSznPager()
{
    TableDef t;
    t.name = u"SznPager"_s;
    t.description = u"Notification recipient (pager/mobile/mail address, user, group, position)."_s;
    t.fields = {
        str(u"CisPager"_s, 7),         str(u"Popis"_s, 50),
        boolean(u"JeAkt"_s).def(true), word16(u"PorFP"_s).required().def(0),
        str(u"Adresa"_s, 80),          str(u"Mobil"_s, 13),
        str(u"TypAdr"_s, 12),          int16(u"KodUIS"_s),
        str(u"UISgr"_s, 15),           str(u"Pozice"_s, 15),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"CisPager"_s)}),
        duplicates(u"byPorFP"_s, {key(u"PorFP"_s), key(u"CisPager"_s)}),
        duplicates(u"byPopis"_s, {key(u"Popis"_s)}),
        duplicates(u"byKodUIS"_s, {key(u"KodUIS"_s)}),
    };
    return t;
}

// Por is not generated and its index allows repeats, so the writer assigns the numbers. byCasSum
// lists the runs with the smallest total time first. The counts PocetUIS and PocetPC are bytes and
// hold at most 255.
TableDef tableTestZaznam()
{
    TableDef t;
    t.name = u"TestZaznam"_s;
    t.description = u"Benchmark result (times, deviations)."_s;
    t.fields = {
        word16(u"Por"_s),           int16(u"KodUIS"_s),         dateTime(u"Cas"_s),
        str(u"IP"_s, 30),           byte(u"PocetUIS"_s),        byte(u"PocetPC"_s),
        memo(u"PopisPC"_s),         memo(u"PopisTestu"_s),      floating(u"CasCteni"_s),
        floating(u"CasZalozeni"_s), floating(u"MaxProdleva"_s), floating(u"CasScitani"_s),
        floating(u"CasZruseni"_s),  floating(u"CasSum"_s),      floating(u"Odchylka"_s),
        floating(u"Odchylka2"_s),   floating(u"CasCteniDB"_s),  word16(u"AvgLatency"_s),
    };
    t.indices = {
        duplicates(u"byDefault"_s, {key(u"Por"_s)}),
        duplicates(u"byCasSum"_s, {key(u"CasSum"_s)}),
    };
    return t;
}

// The three people are stored both as a name and as a number, such as Zadavatel with
// ZadavatelKodUis. Nothing keeps the two in step, so write them together. Status has no default,
// so a new row must be given one or be read as unset.
TableDef tableKaizen()
{
    TableDef t;
    t.name = u"Kaizen"_s;
    t.description =
        u"Improvement suggestions (raised, theme, description, handler, manager, state, rating, realisation)."_s;
    t.fields = {
        autoInc(u"ID"_s),
        dateTime(u"DatumVznik"_s),
        str(u"Zadavatel"_s, 30),
        str(u"Tema"_s, 7),
        memo(u"Popis"_s),
        dateTime(u"DatumZasah"_s),
        str(u"Status"_s, 19),
        str(u"Vyrizovatel"_s, 30),
        memo(u"Poznamka"_s),
        byte(u"Hodnoceni"_s),
        int16(u"ZadavatelKodUis"_s),
        int16(u"VyrizovatelKodUis"_s),
        str(u"Manazer"_s, 30),
        int16(u"ManazerKodUis"_s),
        date(u"DatumRealizace"_s),
    };
    t.indices = {
        unique(u"byDefault"_s, {key(u"ID"_s)}),
    };
    return t;
}

// Holds the path of a file and not its content, unlike the attachments in Message, so moving a
// file on disk requires updating FilePath.
TableDef tableDoc()
{
    TableDef t;
    t.name = u"Doc"_s;
    t.description = u"Registered document files (name, description, path, type)."_s;
    t.fields = {
        str(u"FileName"_s, 25),
        str(u"FilePopis"_s, 50),
        str(u"FilePath"_s, 255),
        str(u"Typ"_s, 10),
    };
    // Neither FileName with Typ nor any other index is unique, so the same file can be registered
    // twice.
    t.indices = {
        duplicates(u"byFileName"_s, {key(u"FileName"_s), key(u"Typ"_s)}),
        duplicates(u"byTyp"_s, {key(u"Typ"_s), key(u"FileName"_s)}),
        duplicates(u"byPopis"_s, {key(u"FilePopis"_s)}),
    };
    return t;
}

// Doc.Typ holds a code from this list and has the same width of 10; keep both widths equal. No
// relation is declared, so changing or deleting a code leaves documents with the old value.
TableDef tableDocTyp()
{
    TableDef t;
    t.name = u"DocTyp"_s;
    t.description = u"Code list of document types."_s;
    t.fields = {
        str(u"Typ"_s, 10).required(),
        str(u"Nazev"_s, 50),
    };
    t.indices = {
        unique(u"byTyp"_s, {key(u"Typ"_s)}),
    };
    return t;
}

} // namespace

// FiltrPager comes before SznPager, which its cascade names, so code that resolves cascades should
// do so with the complete list and not while walking through it. A table function takes effect
// once it is added here.
std::vector<TableDef> uiTables()
{
    std::vector<TableDef> tables;
    tables.reserve(17);
    tables.push_back(tableUISFiltr());
    tables.push_back(tableKomfortFiltr());
    tables.push_back(tableFormEditor());
    tables.push_back(tableFormCaption());
    tables.push_back(tableTemplate());
    tables.push_back(tableReminder());
    tables.push_back(tableMessage());
    tables.push_back(tableMsgTarget());
    tables.push_back(tableMsgGroup());
    tables.push_back(tableMsgGroupRcp());
    tables.push_back(tableMail());
    tables.push_back(tableFiltrPager());
    tables.push_back(tableSznPager());
    tables.push_back(tableTestZaznam());
    tables.push_back(tableKaizen());
    tables.push_back(tableDoc());
    tables.push_back(tableDocTyp());
    return tables;
}

} // namespace core::schema::tables
