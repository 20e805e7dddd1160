/*
 * Turns a user's unfixed receipt into a fixed one, going from stored rows through checks and
 * questions to the posting. The head, the lines and the Param and UisParam settings are read first
 * and feed ReceiptCheck; a receipt that does not pass goes no further. ReceiptBooking is then
 * attached to the shared StockPosting, and FixRun carries out the fix with the hooks of the form.
 * Prints and the laboratory list follow once a number exists, so they no longer decide the result.
 */
#include "stock/ReceiptFix.h"

#include "stock/FixRun.h"
#include "stock/ReceiptBooking.h"
#include "stock/ReceiptCheck.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDMsklad.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

// The references and the listing pointer are kept, not owned, so the objects behind them must
// outlive this one. The listing may be null; the hooks are moved in.
ReceiptFix::ReceiptFix(core::db::Connection &connection, core::Prompt &prompt,
                       core::modules::TDMsklad &stock, core::log::VypisLog *listing,
                       StockPosting &posting, Hooks hooks, ReceiptInstallations installations)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_stock(stock)
    , m_listing(listing)
    , m_posting(posting)
    , m_hooks(std::move(hooks))
    , m_installations(installations)
{
}

bool ReceiptFix::BitBtn5Click(qint64 temporaryNumber, int kodUis, const QString &loginName,
                              bool fromOrder, const QString &currentLocation)
{
    // This hook, like the location and print hooks, may be left empty and is tested before its
    // call.
    if (m_hooks.planRecalculationRunning && m_hooks.planRecalculationRunning())
        return false;
    // Refuses a number that is not a temporary one before the database is read, so a document
    // already fixed does not come through here again.
    if (!isUnfixedNumber(temporaryNumber))
        return false;
    QSqlQuery head =
        m_connection.exec(u"SELECT Zn, DrP, Sklad, CisObj, Partner, UcDokl FROM SklDokH "
                          "WHERE CDokl = ?"_s,
                          {temporaryNumber});
    if (!head.next())
        return false;
    const QString store = head.value(2).toString();
    // ReceiptHead is filled by position, and its order differs from the SELECT: column 5 (UcDokl)
    // comes before column 4 (Partner). A change to either list has to be matched in the other.
    const ReceiptHead checked{head.value(0).toString(), head.value(1).toString(), store,
                              head.value(5).toString(), head.value(4)};

    ReceiptCheckSettings settings;
    QSqlQuery param =
        m_connection.exec(u"SELECT SledSkladLokace, JeFIFO, JeInventuraSK FROM Param"_s);
    bool stockTaking = false;
    if (param.next()) {
        settings.withLocations = param.value(0).toBool();
        settings.oneLinePerMaterial = param.value(1).toBool();
        stockTaking = param.value(2).toBool();
    }
    // The required head fields are waived while Param.JeInventuraSK is set, even where the
    // installation asks for them.
    settings.requiredHead = m_installations.requiredHead && !stockTaking;
    QSqlQuery user = m_connection.exec(u"SELECT LzeNulCenyPrij, JeUpozorNulCenyPrij, "
                                       "MonoPrijemka, TiskSklDokl FROM UisParam WHERE KodUIS = ?"_s,
                                       {kodUis});
    const bool userFound = user.next();
    if (userFound) {
        settings.zeroPriceAllowed = user.value(0).toBool();
        settings.zeroPriceWarned = user.value(1).toBool();
        settings.singleGroup = user.value(2).toBool();
    }
    // Without a UisParam row for the user, the check keeps its default settings and no print is
    // offered.
    const bool offerPrint = userFound && user.value(3).toBool();
    settings.withoutQuestions = m_stock.FixaceBezDotazu;
    ReceiptCheck check(m_prompt, m_listing, settings);
    // The callback holds store by reference; store is declared before check and so outlives it. A
    // location counts as existing when CisSklUmist has it for this very store.
    check.setLocationExists([this, &store](const QString &location) {
        return m_connection
                   .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                           {store, location})
                   .toInt()
            > 0;
    });
    const QList<ReceiptLine> lines = ReceiptLine::read(m_connection, temporaryNumber);
    const ReceiptCheck::Outcome outcome = check.check(checked, lines, currentLocation);
    // Picking a location does not resume the fix: the outcome is still not Passed, so the next
    // test returns false and the user starts again.
    if (outcome == ReceiptCheck::Outcome::LocationWanted && m_hooks.chooseLocation)
        m_hooks.chooseLocation();
    if (outcome != ReceiptCheck::Outcome::Passed)
        return false;

    ReceiptBooking::Settings booking;
    // Param.JeFIFO steers both sides: one line per material in the check and fifo in the booking.
    booking.fifo = settings.oneLinePerMaterial;
    booking.partner = head.value(4);
    booking.recomputeOrder = m_hooks.recomputeOrder;
    booking.laboratory = m_installations.laboratory;
    booking.notesCleared = m_installations.notesCleared;
    booking.orderedFloor = m_installations.orderedFloor;
    // The order is booked when the lines were taken from it and the head still names it. A number
    // in CisObj alone, with fromOrder false, leaves booking.order unset.
    if (fromOrder && !head.value(3).isNull()) {
        booking.order = head.value(3).toLongLong();
        booking.orderFinished =
            m_connection.scalar(u"SELECT JeKon FROM ObjH WHERE CisObj = ?"_s, {booking.order})
                .toBool();
    }
    // The questions about a finished order come before the transaction, one
    // per material; their answers are applied inside it.
    if (booking.orderFinished) {
        for (const ReceiptLine &line : lines) {
            if (booking.updateCardAnyway.contains(line.kodPol))
                continue;
            if (m_prompt.confirm(
                    tr("Objednávka je již ukončena!", "IDS_11") + u"\n\r"_s
                    + tr("Chcete přesto aktualizovat údaje na kartě materiálu?", "IDS_21")))
                booking.updateCardAnyway.insert(line.kodPol);
        }
    }
    // Built after the questions, because the settings passed here must already hold the materials
    // the user agreed to update.
    ReceiptBooking booked(m_connection, booking);
    booked.attach(m_posting);

    FixRun run;
    run.fixingElsewhere = m_hooks.fixingElsewhere;
    run.marker = m_hooks.marker;
    // The message carries the failed step in brackets, so step 3 shows as "[3]" with the failure's
    // own text on the next line.
    run.failure = [](const PostingFailed &failed) -> QString {
        return tr("Chyba při fixaci! Zkuste znovu.", "IDS_7") + u" ["_s
            + QString::number(failed.step()) + u"]\r\n"_s + failed.message();
    };
    const std::optional<PostingResult> result =
        run.run(m_connection, m_prompt, m_posting, temporaryNumber, loginName);
    // m_posting belongs to the caller and lives on, while booked ends with this call. Both extras
    // are therefore emptied before the result is looked at, whether or not a number came back.
    m_posting.setLineExtra({});
    m_posting.setDocumentExtra({});
    if (!result)
        return false;
    // Set on success alone: fixedNumber() gives 0 until the first fix, and a later failed attempt
    // leaves the earlier number in place.
    m_number = result->number;
    // The document stays fixed whatever its prints do.
    const auto afterFix = [this](const std::function<void(qint64)> &print) {
        // An exception from a print ends here as a warning, with the user text for a DbError and
        // what() for other standard exceptions. Let out, it would make a fixed receipt look
        // unfixed to the caller.
        try {
            print(m_number);
        } catch (const std::exception &error) {
            const QString why = dynamic_cast<const core::db::DbError *>(&error)
                ? static_cast<const core::db::DbError &>(error).userText()
                : QString::fromUtf8(error.what());
            m_prompt.warning(tr("Doklad %1 je zafixován; tisk se nezdařil: %2")
                                 .arg(QString::number(m_number), why));
        }
    };
    // FixaceBezDotazu suppresses this offer because it is a question; the labels below ask nothing
    // and depend on their hook and Param.TiskEtiket.
    if (!m_stock.FixaceBezDotazu && offerPrint && m_hooks.printFixed)
        afterFix([this](qint64 number) {
            if (m_prompt.confirm(tr("Chcete vytisknout zafixovaný doklad?", "IDS_4") + u"\r\n["_s
                                 + QString::number(number) + u']'))
                m_hooks.printFixed(number);
        });
    if (m_hooks.printLabels && m_connection.scalar(u"SELECT TiskEtiket FROM Param"_s).toBool())
        afterFix(m_hooks.printLabels);
    // The list is filled during the fix, so it can be read only now. The message appears in any
    // case, the listing window when there is one.
    if (!booked.laboratoryList().isEmpty()) {
        const QString text = tr("Tyto položky je nutné před naskladněním odnést na přeměření do "
                                "laboratoře!")
            + u"\r\n"_s + booked.laboratoryList().join(u"\r\n"_s);
        m_prompt.message(text);
        if (m_listing) {
            m_listing->append(text);
            m_listing->showModal();
        }
    }
    return true;
}

} // namespace stock
