/*
 * Decides what a press of a stock button leads to: a document, stock-taking, a maintenance issue,
 * or the store picker first. A button method checks for unfinished work, loads the stores and then
 * either calls choose() itself or shows the picker, whose OK calls choose() later. m_ok carries
 * the button's purpose between the two steps, and m_stores has to be the list the row number
 * refers to. Documents end in openDocument(), which reads the movement kinds and puts the kind
 * letter into the shared TDMsklad, where the next button press finds it.
 */
#include "handheld/stock/StoreChoice.h"

#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/stock/LocalCountTable.h"
#include "handheld/stock/StockTexts.h"
#include "handheld/stock/TDMsklad.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace handheld::stock {

// The four objects are held by reference and must outlive this one.
StoreChoice::StoreChoice(remote::RemoteDatabase &database, core::Prompt &prompt, TDMsklad &dm,
                         LocalCountTable &counts)
    : m_database(database)
    , m_prompt(prompt)
    , m_dm(dm)
    , m_counts(counts)
{
}

bool StoreChoice::connected() const
{
    return m_database.isConnected() && m_database.hasSession();
}

// Rows in TDMsklad block a new document. With rows of kind "P", the "P" button reopens the
// receipt, while the "V" button shows the NedokoncenaPrijemka warning and yields Nothing. Without
// rows, opened is left as the caller set it.
bool StoreChoice::underWay(const QString &kind, Opened &opened)
{
    if (!m_dm.hasRows())
        return false;
    opened = Opened::Nothing;
    if (m_dm.kind == kind) {
        opened = Opened::Document;
        return true;
    }
    const StockTexts::Id refusal = m_dm.kind == u"P" ? StockTexts::NedokoncenaPrijemka
        : m_dm.kind == u"M"                          ? StockTexts::NedokoncenaPrevodka
                                                     : StockTexts::NedokoncenaVydejka;
    m_prompt.message(StockTexts::text(refusal), core::Prompt::Icon::Warning);
    return true;
}

// The server answers the stores of the session's user.
bool StoreChoice::loadStores(bool mainOnly)
{
    // The query comes before the clear, so if it throws, the previous list and selection are still
    // there.
    const remote::RemoteRows rows =
        m_database.query(mainOnly ? u"tblCisSkladHlavni"_s : u"tblCisSklad"_s);
    m_stores.clear();
    for (int i = 0; i < rows.count(); ++i)
        m_stores.append(
            {rows.value(i, u"Cislo"_s).toString(), rows.value(i, u"Nazev"_s).toString()});
    m_current = m_stores.isEmpty() ? -1 : 0;
    if (m_stores.isEmpty()) {
        m_prompt.message(StockTexts::text(StockTexts::ZadnySklad), core::Prompt::Icon::Warning);
        return false;
    }
    return true;
}

// Returns the first match ignoring case, or -1, which the callers take as a preset store the user
// is not offered.
int StoreChoice::indexOf(const QString &store) const
{
    for (int i = 0; i < m_stores.size(); ++i) {
        if (m_stores.at(i).cislo.compare(store, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void StoreChoice::showPicker(Ok ok, const QString &label)
{
    // Besides making the picker visible this fixes what choose() will do with the next row.
    m_ok = ok;
    m_pickerLabel = label;
    m_pickerVisible = true;
}

void StoreChoice::close()
{
    m_pickerVisible = false;
}

StoreChoice::Opened StoreChoice::prijemka(const shell::HandheldUser &user)
{
    m_pickerVisible = false;
    Opened opened = Opened::Nothing;
    // The order matters: an unfinished document is answered before loadStores() can replace the
    // list. If there is no connection or no store, opened is still Nothing.
    if (!connected() || underWay(u"P"_s, opened) || !loadStores(false))
        return opened;
    // Set even when no picker appears, because the direct calls of choose() below branch on it.
    m_ok = Ok::Prijemka;
    const QString preset = user.uisParam(u"SkladKamPrijem"_s).toString();
    if (!preset.isEmpty()) {
        // A preset store the user has no rights to leads nowhere.
        m_current = indexOf(preset);
        return m_current >= 0 ? choose(m_current, user) : Opened::Nothing;
    }
    if (m_stores.size() == 1)
        return choose(0, user);
    showPicker(Ok::Prijemka, StockTexts::text(StockTexts::VyberSkladu));
    return Opened::Nothing;
}

StoreChoice::Opened StoreChoice::prevodka(const shell::HandheldUser &user)
{
    m_pickerVisible = false;
    Opened opened = Opened::Nothing;
    if (!connected() || underWay(u"M"_s, opened) || !loadStores(false))
        return opened;
    // An empty m_skladKam tells choose() that the target is still to be picked, so one left from
    // an earlier transfer has to go.
    m_sklad.clear();
    m_skladKam.clear();
    m_ok = Ok::Prevodka;
    const QString from = user.uisParam(u"SkladOdPrevod"_s).toString();
    const QString to = user.uisParam(u"SkladKamPrevod"_s).toString();
    const QString kind = user.uisParam(u"DrPprevod"_s).toString();
    // The presets count only together: if one of the three is missing, both stores are picked by
    // hand, the target first.
    if (from.isEmpty() || to.isEmpty() || kind.isEmpty()) {
        showPicker(Ok::Prevodka, StockTexts::text(StockTexts::VyberSkladuKam));
        return Opened::Nothing;
    }
    // With the target already filled in, choose() takes the next row as the source.
    m_skladKam = to;
    m_sklad = from;
    if (user.uisParam(u"VyberViceHlavnichSkladu"_s).toBool()) {
        // The list now holds the main stores instead, and the user picks the source from it. When
        // there are none, loadStores() has already shown the warning.
        if (loadStores(true))
            showPicker(Ok::Prevodka, StockTexts::text(StockTexts::VyberSkladuOdkud));
        return Opened::Nothing;
    }
    m_current = indexOf(from);
    return m_current >= 0 ? choose(m_current, user) : Opened::Nothing;
}

StoreChoice::Opened StoreChoice::vydejka()
{
    m_pickerVisible = false;
    Opened opened = Opened::Nothing;
    if (!connected() || underWay(u"V"_s, opened) || !loadStores(false))
        return opened;
    // The picker is shown even for a single store, unlike in prijemka().
    showPicker(Ok::Vydejka, StockTexts::text(StockTexts::VyberSkladu));
    return Opened::Nothing;
}

StoreChoice::Opened StoreChoice::inventura()
{
    m_pickerVisible = false;
    // Counts already on the device come first and need no server: their store is taken over and
    // stock-taking opens at once.
    const QString counted = m_counts.firstStore();
    if (!counted.isEmpty()) {
        m_sklad = counted;
        return Opened::StockTaking;
    }
    if (!connected() || !loadStores(false))
        return Opened::Nothing;
    showPicker(Ok::Inventura, StockTexts::text(StockTexts::VyberSkladu));
    return Opened::Nothing;
}

StoreChoice::Opened StoreChoice::vydejkaUdrzby(const std::function<QList<Store>()> &offered)
{
    m_pickerVisible = false;
    Opened opened = Opened::Nothing;
    if (!connected() || underWay(u"V"_s, opened))
        return opened;
    // Emptied up front, so an abandoned or refused choice leaves no store or kind from an earlier
    // issue.
    m_issueStore.clear();
    m_issueMovementKind.clear();
    m_stores = offered();
    m_current = m_stores.isEmpty() ? -1 : 0;
    if (m_stores.isEmpty()) {
        m_prompt.message(StockTexts::text(StockTexts::ZadnySklad), core::Prompt::Icon::Warning);
        return Opened::Nothing;
    }
    showPicker(Ok::VydejkaUdr, StockTexts::text(StockTexts::VyberSkladu));
    return Opened::Nothing;
}

// A row outside the list closes the picker with a warning, whereas a refused store leaves it open
// for another pick.
StoreChoice::Opened StoreChoice::chooseIssueStore(int row, const shell::HandheldUser &user)
{
    if (row < 0 || row >= m_stores.size()) {
        m_pickerVisible = false;
        m_prompt.message(StockTexts::text(StockTexts::SkladMusiBytVybran),
                         core::Prompt::Icon::Warning);
        return Opened::Nothing;
    }
    m_current = row;
    const QString chosen = m_stores.at(row).cislo;
    // A user with his own store may not issue from the store he transfers to.
    if (user.uisParam(u"OsSklad"_s).toBool()
        && chosen.compare(user.uisParam(u"SkladKamPrevod"_s).toString(), Qt::CaseInsensitive)
            == 0) {
        m_issueStore.clear();
        m_prompt.message(StockTexts::text(StockTexts::NelzeVydavat), core::Prompt::Icon::Warning);
        return Opened::Nothing;
    }
    // The movement kind comes from the first source that is not empty: the parameter
    // ImplDruhPohybu, then DrPvydej, then the first kind the server lists for "V". The query runs
    // only if both parameters are blank.
    QString kind = user.param(u"ImplDruhPohybu"_s).toString().trimmed();
    if (kind.isEmpty())
        kind = user.uisParam(u"DrPvydej"_s).toString().trimmed();
    if (kind.isEmpty())
        kind =
            m_database.query(u"tblDruhyPoh"_s, {{u"Zn"_s, u"V"_s}}).value(0, u"DrP"_s).toString();
    m_issueStore = chosen;
    m_issueMovementKind = kind;
    m_pickerVisible = false;
    return Opened::MaintenanceIssue;
}

StoreChoice::Opened StoreChoice::choose(int row, const shell::HandheldUser &user)
{
    if (m_ok == Ok::VydejkaUdr)
        return chooseIssueStore(row, user);
    // A row outside the list changes nothing, and the picker stays as it is.
    if (row < 0 || row >= m_stores.size())
        return Opened::Nothing;
    m_current = row;
    const QString chosen = m_stores.at(row).cislo;
    switch (m_ok) {
    case Ok::Prijemka:
        m_sklad = chosen;
        return openDocument(u"P"_s, user.uisParam(u"DrPprijem"_s).toString());
    case Ok::Vydejka: {
        m_sklad = chosen;
        const QString only = user.uisParam(u"SkladKamPrevod"_s).toString();
        // With OsSklad set and SkladKamPrevod "S2", picking "S1" is refused and "s2" passes. If
        // either setting is empty or off, the test does not apply.
        if (!only.isEmpty() && only.compare(chosen, Qt::CaseInsensitive) != 0
            && user.uisParam(u"OsSklad"_s).toBool()) {
            m_sklad.clear();
            m_prompt.message(StockTexts::text(StockTexts::NelzeVydavat),
                             core::Prompt::Icon::Warning);
            return Opened::Nothing;
        }
        return openDocument(u"V"_s, user.uisParam(u"DrPvydej"_s).toString());
    }
    case Ok::Prevodka:
        // A transfer by hand passes here twice: picking "A" stores the target and asks again, then
        // picking "B" makes "B" the source and opens the document.
        if (m_skladKam.isEmpty()) {
            // The first pick is the target; the picker comes again for the source.
            m_skladKam = chosen;
            showPicker(Ok::Prevodka, StockTexts::text(StockTexts::VyberSkladuOdkud));
            return Opened::Nothing;
        }
        m_sklad = chosen;
        // After this refusal the target is kept and the picker stays open, so the next pick is
        // again a source.
        if (m_sklad.compare(m_skladKam, Qt::CaseInsensitive) == 0) {
            m_prompt.message(StockTexts::text(StockTexts::ShodneSklady),
                             core::Prompt::Icon::Warning);
            return Opened::Nothing;
        }
        return openDocument(u"M"_s, user.uisParam(u"DrPprevod"_s).toString());
    case Ok::Inventura:
        m_sklad = chosen;
        m_pickerVisible = false;
        return Opened::StockTaking;
    case Ok::VydejkaUdr:
    case Ok::None: break;
    }
    return Opened::Nothing;
}

// m_sklad must be set beforehand, as an empty store gives an empty list. List positions equal the
// server's row numbers, which is why i can serve as m_movementIndex; if a code occurs twice, the
// last one is chosen.
void StoreChoice::readMovementKinds(const QString &kind, const QString &preferred)
{
    m_movementKinds.clear();
    m_movementIndex = -1;
    if (m_sklad.isEmpty())
        return;
    const remote::RemoteRows kinds = m_database.query(u"tblDruhyPoh"_s, {{u"Zn"_s, kind}});
    for (int i = 0; i < kinds.count(); ++i) {
        const QString code = kinds.value(i, u"DrP"_s).toString();
        m_movementKinds << u'[' + code + u"] "_s + kinds.value(i, u"NazevDrP"_s).toString();
        if (!preferred.isEmpty() && code.compare(preferred, Qt::CaseInsensitive) == 0)
            m_movementIndex = i;
    }
}

void StoreChoice::reloadMovementKinds(const QString &chosenCode)
{
    if (connected()) {
        readMovementKinds(m_dm.kind, chosenCode);
        return;
    }
    // Without the server the list stays; the user's choice does too.
    const QString prefix = u'[' + chosenCode + u']';
    m_movementIndex = -1;
    for (int i = 0; i < m_movementKinds.size(); ++i)
        if (!chosenCode.isEmpty() && m_movementKinds.at(i).startsWith(prefix, Qt::CaseInsensitive))
            m_movementIndex = i;
}

StoreChoice::Opened StoreChoice::openDocument(const QString &kind, const QString &defaultKind)
{
    // The kinds are read before the letter is set, so if the query throws, TDMsklad keeps its old
    // kind and the picker stays open.
    readMovementKinds(kind, defaultKind);
    m_dm.kind = kind;
    m_pickerVisible = false;
    return Opened::Document;
}

QString StoreChoice::caption() const
{
    if (m_dm.kind == u"P")
        return StockTexts::text(StockTexts::Prijemka);
    // Any letter other than "P" and "M", including an empty one, is captioned as an issue.
    return StockTexts::text(m_dm.kind == u"M" ? StockTexts::Prevodka : StockTexts::Vydejka);
}

QString StoreChoice::storeLabel() const
{
    return StockTexts::text(m_dm.kind == u"M" ? StockTexts::SkladOdkud : StockTexts::Sklad);
}

} // namespace handheld::stock
