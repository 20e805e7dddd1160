/*
 * Registers the request and enquiry screens and carries out the conversions started from them:
 * request to order, request to enquiry, and enquiry to order. The screens receive the conversions
 * as callbacks, so the rights checks, questions and error display stay here, while the classes in
 * purchasing/requests do the writing. The steps pass data through the shared datasets of TDMobj
 * and TDM2: a picker or form leaves its choice as the current record, and the next step reads it
 * there. Each conversion stops at the first refusal, cancelled choice or displayed error that
 * comes before its write.
 */
#include "purchasing/forms/RequestScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "purchasing/forms/TfrmEvidPozadR.h"
#include "purchasing/forms/TfrmObjednavky.h"
#include "purchasing/forms/TfrmPoptavky.h"
#include "purchasing/forms/TfrmPozadavky.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/requests/OrderFromEnquiry.h"
#include "purchasing/requests/RequestToEnquiry.h"
#include "purchasing/requests/RequestToOrder.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The requests' and the enquiries' texts, in their screens' contexts.
struct RequestText
{
    // These actions are free functions with no tr() of their own. The macro supplies one whose
    // context is the literal class name, so that name must stay equal to the screen's for its
    // translations to be found.
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmPozadavky)
};
struct EnquiryText
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmPoptavky)
};

// "Vytvořit objednávku": rights, an order already made, the series and the
// order form, the question and the partner come before the one transaction
// that makes the order.
void requestToOrder(core::AppContext &context, const core::ScreenRegistry &screens,
                    const OrderEntry &entry, qint64 request)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    core::Prompt &prompt = context.prompt;
    const auto rights = core::login::RoleRights::load(
        context.connection, modules.get<core::modules::TDM>().loggedUserRole());
    if (!rights.right(u"mniObj"_s)) {
        prompt.warning(RequestText::tr("Nemáte přiděleno právo : Objednávky") + u"\n"_s
                       + RequestText::tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    if (!rights.right(u"EditEWO"_s)) {
        prompt.warning(RequestText::tr("Nemáte právo!"));
        return;
    }
    // existingOrder() returns a ready text rather than a flag: when it is not empty, it is shown
    // as the warning and nothing is made. A failed query ends the action too, so an unanswered
    // check never counts as "no order yet".
    QString made;
    if (!core::data::runShowingErrors(&prompt, [&] {
            made = requests::RequestToOrder::existingOrder(context.connection, request);
        }))
        return;
    if (!made.isEmpty()) {
        prompt.warning(made);
        return;
    }
    // No range is given, so the choice is not narrowed by cost centre or amount as it is for an
    // enquiry.
    if (!entry.chooseSeries(std::nullopt))
        return;
    TfrmObjednavky *form = entry.showOrders();
    if (!form)
        return;
    auto &dm = modules.get<core::modules::TDMobj>();
    // Tested only now because fftObjH stands on the chosen series once the order form is shown;
    // before that it would answer for another state.
    if (dm.fftObjH.isReadOnly()) {
        prompt.warning(RequestText::tr("Nemáte právo vystavovat v dané řadě objednávek!!"));
        return;
    }
    if (!prompt.confirm(RequestText::tr("Vytvořit objednávku dle vybraného požadavku?")))
        return;
    core::data::Dataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    // The partner screen serves as a picker: on success the chosen partner is the current record
    // of fftPartneri. The active and empty tests keep Kod from being read where there is no
    // record.
    if (!screens.open(u"TfrmPartneri"_s, QString()) || !partners.isActive() || partners.isEmpty())
        return;
    const int partner = partners[u"Kod"_s].asInt();
    requests::RequestToOrder conversion(dm, prompt);
    if (!core::data::runShowingErrors(&prompt, [&] { conversion.make(request, partner); }))
        return;
    // The series is read from the current record of fftObjH, so this must follow make().
    prompt.message(RequestText::tr("Objednávka dle požadavku č. ") + QString::number(request)
                   + RequestText::tr(" do řady ") + dm.fftObjH[u"IDradyObj"_s].asString()
                   + RequestText::tr(" byla vytvořena!"));
    // The form was shown before the order existed, so it is notified by hand once the order is in
    // fftObjH.
    form->DBEdit12Change();
}

// "Vytvořit poptávku": the number of partner slots (the multi-partner
// installation asks, 1 to 5), the right, the partner or the placeholder come
// before the one transaction that makes the enquiry; then it is shown.
void requestToEnquiry(core::AppContext &context, const core::ScreenRegistry &screens,
                      qint64 request)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    core::Prompt &prompt = context.prompt;
    auto &main = modules.get<core::modules::TDM>();
    // Any other installation skips the count question and keeps slots at 1.
    const bool multiPartner = orders::isInstallation(main, orders::Installation::MultiPartner);
    int slots = 1;
    if (multiPartner) {
        const std::optional<QString> typed =
            prompt.input(RequestText::tr("Zadajte"), RequestText::tr("počet dopytov"), u"1"_s);
        bool number = false;
        // " 3 " gives 3. "abc" gives 0 with number false, a cancelled input leaves number false,
        // and "0" is a number but fails the lower limit; these three end without a message.
        slots = typed ? typed->trimmed().toInt(&number) : 0;
        // Cancel, no whole number or none at all: nothing to make.
        if (!number || slots < 1)
            return;
        // The limit comes from maxSlots but the warning spells out 5, so the two have to change
        // together.
        if (slots > requests::RequestToEnquiry::maxSlots) {
            prompt.warning(RequestText::tr("MAX je 5 dopytov!"));
            return;
        }
    }
    const QString question = slots == 1
        ? RequestText::tr("Vytvořit poptávku dle vybraného požadavku?")
        : RequestText::tr("Vytvorenie ") + QString::number(slots)
            + RequestText::tr(" dopytov podľa vybranej požiadavky?");
    if (!prompt.confirm(question))
        return;
    // An enquiry asks for EditEWO alone; mniObj is asked for only where an order is made.
    if (!core::login::RoleRights::load(context.connection, main.loggedUserRole())
             .right(u"EditEWO"_s)) {
        prompt.warning(RequestText::tr("Nemáte právo!"));
        return;
    }
    int partner = 0;
    // With several slots no single partner can be picked, so the enquiry is made for the
    // placeholder partner, where 0 means none was found. With one slot the user picks the partner,
    // in the multi-partner installation too.
    if (slots > 1) {
        partner = requests::RequestToEnquiry::placeholderPartner(context.connection);
        if (partner == 0) {
            prompt.warning(RequestText::tr("Fiktívny partner nenájdený!"));
            return;
        }
    } else {
        core::data::Dataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
        if (!screens.open(u"TfrmPartneri"_s, QString()) || !partners.isActive()
            || partners.isEmpty())
            return;
        partner = partners[u"Kod"_s].asInt();
    }
    auto &dm = modules.get<core::modules::TDMobj>();
    qint64 enquiry = 0;
    if (!core::data::runShowingErrors(&prompt, [&] {
            // A filter left on could hide the new enquiry from the screen opened on it below. It
            // is not put back afterwards.
            if (dm.fftPoptH.isFiltered())
                dm.fftPoptH.setFiltered(false);
            // multiPartner is passed beside slots because a multi-partner installation may also
            // ask for just one, which slots alone could not tell apart.
            enquiry = requests::RequestToEnquiry(dm).make(request, partner, slots, multiPartner);
        }))
        return;
    screens.open(u"TfrmPoptavky"_s, QString::number(enquiry));
}

// "Vytvořit objednávku" of an enquiry: its refusals, the series of its cost
// centre whose range holds its offer, the order form and the question come
// before the one transaction that makes the order and closes the enquiry.
void enquiryToOrder(core::AppContext &context, const OrderEntry &entry)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    core::Prompt &prompt = context.prompt;
    auto &dm = modules.get<core::modules::TDMobj>();
    if (!core::login::RoleRights::load(context.connection,
                                       modules.get<core::modules::TDM>().loggedUserRole())
             .right(u"mniObj"_s)) {
        prompt.warning(RequestText::tr("Nemáte přiděleno právo : Objednávky") + u"\n\r"_s
                       + RequestText::tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    requests::OrderFromEnquiry conversion(dm, prompt);
    core::data::TableDataset &enquiries = dm.fftPoptH;
    // Without a current enquiry, or with one that has no number yet, there is nothing to convert
    // and no message is given.
    if (enquiries.isEmpty() || enquiries[u"CisPopt"_s].isNull())
        return;
    // Runs before refusal() and before KcNab is read, so both see the sums it leaves. An error
    // here is shown but does not end the action.
    core::data::runShowingErrors(&prompt, [&dm] { dm.PrepocetSum(); });
    if (const QString refused = conversion.refusal(); !refused.isEmpty()) {
        prompt.warning(refused);
        return;
    }
    // Both numbers are copied out now, so the later steps do not depend on where fftPoptH stands
    // after the forms and make() have worked with it.
    const qint64 enquiry = enquiries[u"CisPopt"_s].asLargeInt();
    const qint64 request = enquiries[u"CisPozad"_s].asLargeInt();
    // An offer of 5000 in KcNab sets the amount to 5000, and the series must suit both it and the
    // cost centre. An offer of zero or less leaves the amount unset, so only the cost centre is
    // passed on.
    orders::OrderContext::OfferedRange range{enquiries[u"NaklStred"_s].asString(), std::nullopt};
    if (const core::services::Money offer = enquiries[u"KcNab"_s].asMoney();
        offer > core::services::Money())
        range.amount = offer;
    if (!entry.chooseSeries(range))
        return;
    TfrmObjednavky *form = entry.showOrders();
    if (!form)
        return;
    if (dm.fftObjH.isReadOnly()) {
        prompt.warning(RequestText::tr("Nemáte právo vystavovat v dané řadě objednávek!!"));
        return;
    }
    if (!prompt.confirm(
            EnquiryText::tr("Vytvořit objednávku dle vybrané poptávky a poptávku ukončit?")))
        return;
    // Read once, so that this enquiry and the others closed with it get the same date even when
    // the question below is answered after midnight.
    const QDate today = context.clock.now().date();
    if (!core::data::runShowingErrors(&prompt, [&] { conversion.make(enquiry, today); }))
        return;
    const QString series = dm.fftObjH[u"IDradyObj"_s].asString();
    // The order already exists here, so an error in this step is shown and the closing message
    // still follows. The count comes first so that the question appears only when other enquiries
    // of the request are open; an enquiry with no request number skips it all.
    if (request > 0)
        core::data::runShowingErrors(&prompt, [&] {
            if (requests::OrderFromEnquiry::othersOpen(context.connection, request, enquiry) > 0
                && prompt.confirm(
                    EnquiryText::tr("Chcete ukončit i ostatní poptávky se stejným požadavkem?"))) {
                requests::OrderFromEnquiry::closeOthers(context.connection, request, enquiry,
                                                        today);
                // closeOthers() works through the connection and not through this dataset, which
                // has to be read again to show the closed enquiries.
                enquiries.refresh();
            }
        });
    prompt.message(EnquiryText::tr("Objednávka dle poptávky č. ") + QString::number(enquiry)
                   + EnquiryText::tr(" do řady ") + series + EnquiryText::tr(" byla vytvořena!"));
    form->DBEdit12Change();
}

// Opens the requests' and enquiries' documents.
core::services::DesktopOpener &documentOpener()
{
    // One opener for all these screens, created at the first call and living until the program
    // ends, so the reference handed out stays valid.
    static core::services::DesktopServicesOpener opener;
    return opener;
}

} // namespace

// The factories keep references to context and screens, which must therefore outlive every call of
// a registered screen. The order entry is copied into them, so the caller may pass a temporary.
void registerRequestScreens(core::ScreenRegistry &screens, core::AppContext &context,
                            OrderEntry orders)
{
    screens.add({u"TfrmPozadavky"_s,
                 core::ScreenKind::EntityRegister,
                 u"Poadavky1"_s,
                 [&context, &screens, orders](const core::ScreenCall &call) {
                     return new TfrmPozadavky(
                         context, screens, documentOpener(),
                         [&context, &screens, orders](qint64 request) {
                             requestToOrder(context, screens, orders, request);
                         },
                         [&context, &screens](qint64 request) {
                             requestToEnquiry(context, screens, request);
                         },
                         call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidPozadR"_s,
                 core::ScreenKind::EntityRegister,
                 u"Evidencedkpoadavk1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     return new TfrmEvidPozadR(context, screens, call.owner);
                 },
                 {}});
    // requestToEnquiry() opens this screen by the same name with the enquiry's number as argument,
    // so the name must match there.
    screens.add({u"TfrmPoptavky"_s,
                 core::ScreenKind::EntityRegister,
                 u"Poptvky1"_s,
                 [&context, &screens, orders](const core::ScreenCall &call) {
                     return new TfrmPoptavky(
                         context, screens, documentOpener(),
                         [&context, orders] { enquiryToOrder(context, orders); }, call.owner);
                 },
                 {}});
    // The enquiry form's request picker: on OK the chosen request is the
    // current one of TDMobj.fftPozadH.
    screens.add({u"TfrmPozadavkyVyber"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     // The picker is the ordinary request form without its order and enquiry
                     // actions, so a choice made here cannot start a conversion.
                     auto *picker =
                         new TfrmPozadavky(context, screens, documentOpener(), {}, {}, call.owner);
                     picker->setPicker(true, false);
                     // An argument of "125" shows request 125. One that is not a number converts
                     // to 0 and leaves the picker where it opens.
                     if (const qint64 request = call.argument.toLongLong(); request > 0)
                         picker->showRequest(request, {});
                     return picker;
                 },
                 {}});
    // The order form's enquiry picker: on OK the chosen enquiry is the
    // current one of TDMobj.fftPoptH.
    screens.add({u"TfrmPoptavkyVyber"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, &screens](const core::ScreenCall &call) {
                     auto *picker =
                         new TfrmPoptavky(context, screens, documentOpener(), {}, call.owner);
                     picker->setPicker(true, false);
                     // Unlike the request picker, this one passes the number on unconditionally,
                     // so standOn() also receives the 0 that comes from an argument that is not a
                     // number.
                     picker->standOn(call.argument.toLongLong());
                     return picker;
                 },
                 {}});
}

} // namespace purchasing
