/*
 * Changes the state flags and the expected date of the request that is current in fftPozadH. Both
 * operations check the user's right and the current record, put the header into edit mode, and
 * then open a transaction in which the header is posted through its dataset and the rows are
 * updated by SQL. Because that SQL bypasses fftPozadR, an open row dataset is refreshed after the
 * commit.
 */
#include "purchasing/requests/RequestStates.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DisplayFormat.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"

#include <QDateTime>
#include <QLocale>

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

namespace {

// What one state needs: its two header fields and the name shown in the question.
struct StateText
{
    const char *flag;
    const char *date;
    const char *name;
    // True when PozadR has the same two fields, so that a change is repeated on every row.
    bool onRows;
};

// The state's numeric value is the index, so the entries have to keep the order of the State enum.
// A state added to the enum needs its entry at the same position, or the lookup reads the wrong
// one or runs past the end.
const StateText &textOf(RequestStates::State state)
{
    static const StateText texts[] = {
        {"Zpracovano", "ZpracovanoDate", "Zpracováno", false},
        {"POBJvystaveno", "POBJvystavenoDate", "POBJvystaveno", true},
        {"Objednano", "ObjednanoDate", "Objednáno", true},
        {"JeUkonceno", "UkoncenoDate", "Ukončeno", true},
    };
    return texts[static_cast<int>(state)];
}

} // namespace

RequestStates::RequestStates(core::modules::TDMobj &dm, core::Prompt &prompt, bool mayEdit)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_mayEdit(mayEdit)
{
}

QString RequestStates::flagField(State state)
{
    return QString::fromLatin1(textOf(state).flag);
}

QString RequestStates::dateField(State state)
{
    return QString::fromLatin1(textOf(state).date);
}

// Writes the flag and its date together: pressing a clear Ordered on 5 March stores true and 5
// March 00:00 in the header and in every row, and pressing it again stores false and NULL.
// Processed changes the header only. The other states' flags are left as they are.
bool RequestStates::toggle(State state, const QDate &today)
{
    if (!m_mayEdit) {
        m_prompt.warning(tr("Nemáte právo!"));
        return false;
    }
    core::data::TableDataset &header = m_dm.fftPozadH;
    if (!header.isActive() || header.isEmpty() || header[u"CisPozad"_s].isNull())
        return false;
    const StateText &text = textOf(state);
    const bool set = !header[flagField(state)].asBool();
    QString question = (set ? tr("Chcete opravdu nastavit stav \"%1\" ?")
                            : tr("Chcete opravdu zrušit stav \"%1\" ?"))
                           .arg(QString::fromUtf8(text.name));
    if (text.onRows)
        question += u"\n"_s
            + (set ? tr("(dojde k nastavení i u všech řádků)")
                   : tr("(dojde ke zrušení i u všech řádků)"));
    if (!m_prompt.confirm(question))
        return false;

    // A default QVariant is written as NULL, so clearing a state clears its date too.
    const QVariant date = set ? QVariant(QDateTime(today, QTime(0, 0))) : QVariant();
    {
        // The guard refuses (with its message) before the transaction; only
        // the cancel of the finished state passes it.
        bool &bypass = m_dm.shared().PozadHEditZKodu;
        // The flag is shared, so it is raised just for the edit() call and put back at the end of
        // this block, even when edit() throws. The "bypass ||" keeps it raised if a caller had
        // raised it already.
        const QScopedValueRollback<bool> unguarded(bypass,
                                                   bypass || (!set && state == State::Finished));
        if (!header.isEditing())
            header.edit();
    }
    core::db::SaveScope scope(m_dm.context().connection,
                              core::data::rereadCursors({&header, &m_dm.fftPozadR}));
    header[flagField(state)] = set;
    header[dateField(state)] = date;
    header.post();
    // Field names cannot be bound as parameters, so they are joined into the text; they come from
    // the fixed table above, while the values are bound.
    if (text.onRows)
        m_dm.context().connection.exec(u"UPDATE PozadR SET "_s + flagField(state) + u" = ?, "_s
                                           + dateField(state) + u" = ? WHERE CisPozad = ?"_s,
                                       {set, date, header[u"CisPozad"_s].value()});
    scope.commit();
    if (m_dm.fftPozadR.isActive())
        m_dm.fftPozadR.refresh();
    return true;
}

// Asks no question beforehand; the message at the end tells the user what was done. An invalid
// date becomes NULL in the header and the rows alike.
bool RequestStates::setExpectedDate(const QDate &date)
{
    if (!m_mayEdit) {
        m_prompt.warning(tr("Nemáte právo!"));
        return false;
    }
    core::data::TableDataset &header = m_dm.fftPozadH;
    if (!header.isActive() || header.isEmpty() || header[u"CisPozad"_s].isNull())
        return false;
    const QVariant value = date.isValid() ? QVariant(date) : QVariant();
    if (!header.isEditing())
        header.edit();
    core::db::SaveScope scope(m_dm.context().connection,
                              core::data::rereadCursors({&header, &m_dm.fftPozadR}));
    header[u"PredpokladTermin"_s] = value;
    header.post();
    m_dm.context().connection.exec(u"UPDATE PozadR SET PredpokladTermin = ? WHERE CisPozad = ?"_s,
                                   {value, header[u"CisPozad"_s].value()});
    // The refresh and the message follow the commit, so success is reported only once the change
    // is stored.
    scope.commit();
    if (m_dm.fftPozadR.isActive())
        m_dm.fftPozadR.refresh();
    if (date.isValid())
        m_prompt.message(tr("Nastaven předpokládaný termín splnění požadavku na") + u' '
                         + core::data::formatDate(date) + u'\n'
                         + tr("(došlo k nastavení i u všech řádků)"));
    else
        m_prompt.message(tr("Byl vymazán předpokládaný termín splnění požadavku.") + u'\n'
                         + tr("(došlo k výmazu i u všech řádků)"));
    return true;
}

} // namespace purchasing::requests
