/*
 * Describes the journal tables that can be shown and works out their preset filter and cell
 * colours. The list is fixed, and the colours depend on the row's state and on whether a field is
 * bookkeeping.
 */
#include "admin/service/JournalCatalogue.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace admin::service {

const std::vector<JournalKind> &JournalCatalogue::journals()
{
    // Built on the first call and kept until the program ends, so the pointers handed out by find
    // stay valid.
    static const std::vector<JournalKind> list{
        {u"JouStroje"_s,
         QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Stroje"),
         {u"EvidCislo"_s},
         u"EvidCislo"_s},
        {u"JouMatCis"_s,
         QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Číselník materiálu"),
         {u"KodMat"_s},
         u"KodMat"_s},
        {u"JouPartneri"_s,
         QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "Partneři"),
         {u"Kod"_s},
         u"Kod"_s},
        {u"SklDokRjou"_s,
         QT_TRANSLATE_NOOP("admin::service::TfrmJournal", "SklDokR"),
         {u"CDokl"_s, u"Sklad"_s, u"KodPol"_s, u"Por"_s},
         {}},
    };
    return list;
}

const JournalKind *JournalCatalogue::find(const QString &table)
{
    for (const JournalKind &journal : journals())
        if (journal.table.compare(table, Qt::CaseInsensitive) == 0)
            return &journal;
    return nullptr;
}

// The answer depends on the journal: KodMat is bookkeeping in JouMatCis but not in JouStroje.
bool JournalCatalogue::isBookkeeping(const JournalKind &journal, const QString &field)
{
    static const QStringList header{u"Kdy"_s,  u"KodUIS"_s, u"Kdo"_s,
                                    u"Stav"_s, u"State"_s,  u"ID"_s};
    return header.contains(field, Qt::CaseInsensitive)
        || journal.keys.contains(field, Qt::CaseInsensitive);
}

// Needs a journal with a preset field; SklDokRjou has none. Doubled quotes keep the value one
// literal: A'1 on Kod gives [Kod] = 'A''1'.
QString JournalCatalogue::presetFilter(const JournalKind &journal, const QString &value)
{
    QString quoted = value;
    quoted.replace(u'\'', u"''"_s);
    return u'[' + journal.presetField + u"] = '"_s + quoted + u'\'';
}

JournalCellColours::Cell JournalCellColours::of(const QString &state, const QString &stav,
                                                bool bookkeeping, bool hasValue)
{
    if (state == u"Insert"_s)
        return {Colour::Black, Colour::Lime};
    if (state == u"Delete"_s)
        return {Colour::White, Colour::Red};
    // An edited row colours only cells with a value, and only when stav is exactly New or Old;
    // otherwise the default cell is returned.
    if (state != u"Edit"_s || !hasValue || (stav != u"New"_s && stav != u"Old"_s))
        return {};
    return {stav == u"New"_s ? Colour::Green : Colour::Red,
            bookkeeping ? Colour::White : Colour::Yellow};
}

} // namespace admin::service
