/*
 * Turns an order's flags into the label, colour and button states of the form. flagsOf reads the
 * flags from the dataset and of applies them as a series of overwrites, so the order of its tests
 * is the priority of the states. flagsOf leaves editableAfterApproval false; a caller that wants
 * it sets it between the two calls.
 */
#include "purchasing/orders/OrderStateDisplay.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace purchasing::orders {

OrderStateDisplay::State OrderStateDisplay::of(const Flags &flags, bool korvel)
{
    State s;
    s.mailEnabled = !korvel;
    // Sets every field that a locking state decides, so a later call leaves nothing of an earlier
    // one: approved and sent is first green, then white with the longer label.
    const auto lock = [&s](const QString &label, Colour colour, bool send, bool mail, bool text) {
        s.label = label;
        s.colour = colour;
        s.locked = true;
        s.sendEnabled = send;
        s.mailEnabled = mail;
        s.textEnabled = text;
    };
    if (flags.JeSchvRizeni)
        lock(tr("ve schvalovacím řízení!"), Colour::Blue, false, false, false);
    if (flags.JeSchvaleno)
        lock(tr("schváleno"), Colour::Green, false, true, false);
    if (flags.JeZamitnuto)
        lock(tr("zamítnuto!"), Colour::Red, false, false, false);
    if (flags.JeSchvaleno && flags.JeOdeslano)
        lock(tr("schváleno & odesláno"), Colour::White, false, true, false);
    if (flags.JeSchvaleno && flags.JeKon)
        lock(tr("schváleno & ukončeno"), Colour::White, false, true, false);
    // A phase name containing "STORNO" in any letter case cancels the order even without JeStorno.
    const bool cancelled =
        flags.JeStorno || flags.phaseName.contains(u"STORNO"_s, Qt::CaseInsensitive);
    if (cancelled)
        lock(tr("STORNO!!!"), Colour::Red, false, false, false);
    else if (flags.JeSchvaleno && flags.editableAfterApproval) {
        // Lifts the lock but keeps the label and colour set above. Being the else branch, it can't
        // reopen a cancelled order.
        s.locked = false;
        s.sendEnabled = true;
        s.mailEnabled = !korvel;
        s.textEnabled = true;
        s.afterApproval = true;
    }
    s.rowsEnabled = flags.hasPartner;
    return s;
}

OrderStateDisplay::Flags OrderStateDisplay::flagsOf(const core::data::Dataset &order)
{
    Flags f;
    // Without a current order the defaults stand: of then locks nothing, but disables the rows for
    // want of a partner.
    if (!order.isActive() || order.isEmpty())
        return f;
    f.JeSchvRizeni = order[u"JeSchvRizeni"_s].asBool();
    f.JeSchvaleno = order[u"JeSchvaleno"_s].asBool();
    f.JeZamitnuto = order[u"JeZamitnuto"_s].asBool();
    f.JeOdeslano = order[u"JeOdeslano"_s].asBool();
    f.JeKon = order[u"JeKon"_s].asBool();
    f.JeStorno = order[u"JeStorno"_s].asBool();
    // Looked up by findField, so a dataset without this field just leaves the phase name empty.
    if (const core::data::Field *phase = order.findField(u"FazeReseniLookUp"_s))
        f.phaseName = phase->asString();
    f.hasPartner = !order[u"Partner"_s].isNull() && order[u"Partner"_s].asLargeInt() != 0;
    return f;
}

} // namespace purchasing::orders
