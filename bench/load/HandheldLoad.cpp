/*
 * Logs one device in, then builds receipts in memory and saves them through StockDocumentSave
 * until the deadline. Only confirm and write are timed, not the filling of the rows. A failed
 * login ends the run with 1, while a failed save is logged and the next round starts with a new
 * document.
 */
#include "HandheldLoad.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/Field.h"
#include "core/services/Money.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/stock/StockDocumentSave.h"
#include "handheld/stock/TDMsklad.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace loadtest {

namespace {

// Matches the materials L0001 to L0200 that LoadFill inserts.
constexpr int materials = 200;

} // namespace

int HandheldLoad::run(const Settings &settings, ActionLog &log)
{
    handheld::remote::RemoteDatabase device;
    device.setAddress(settings.address);
    device.setCaFile(settings.caFile);
    handheld::shell::HandheldUser user;
    user.loginName = u"hand%1"_s.arg(settings.user);
    // The same formula as in LoadFill, so user 7 is 30007 in both places.
    user.kodUis = 30000 + settings.user;
    user.typUis = 2;
    bool loggedIn = false;
    log.time("handheld_login", [&] {
        try {
            device.connectService();
            const auto reply = device.login(user.loginName, u"Heslo"_s, {});
            // A refusal arrives as text in the reply, so it is thrown here to be logged as an
            // error and to leave loggedIn false.
            if (!reply.refused.isEmpty())
                throw std::runtime_error(reply.refused.toStdString());
            loggedIn = true;
        } catch (const handheld::remote::RemoteError &error) {
            // Passes the service's text on as a std::runtime_error, whose what() time() writes to
            // the log.
            throw std::runtime_error(error.text().toStdString());
        }
    });
    if (!loggedIn)
        return 1;

    core::SystemClock clock;
    core::ScriptedPrompt prompt;
    const handheld::stock::StockDocumentSave::Entry entry{u"S1"_s, {}, u"[PR] Příjem"_s, {}, {}, {}};
    auto *random = QRandomGenerator::global();
    const QDeadlineTimer deadline(qint64(settings.seconds) * 1000);
    while (!deadline.hasExpired()) {
        // A new module each round, so no rows of the previous receipt are carried over.
        handheld::stock::TDMsklad dm;
        dm.kind = u"P"_s;
        dm.memSklDokR.open();
        const int first = int(random->bounded(materials));
        for (int i = 0; i < settings.rows; ++i) {
            dm.memSklDokR.append();
            // Consecutive codes that wrap at the end: first = 198 gives L0199, L0200, L0001 and so
            // on. No material repeats within a receipt of up to 200 rows.
            dm.memSklDokR[u"KodMat"_s] = u"L%1"_s.arg((first + i) % materials + 1, 4, 10, QChar(u'0'));
            dm.memSklDokR[u"Mnozstvi"_s] = 1 + int(random->bounded(5));
            dm.memSklDokR[u"CenaMJ"_s].setValue(core::services::Money::fromString(u"12.5"));
            dm.memSklDokR.post();
        }
        log.time("handheld_save", [&] {
            handheld::stock::StockDocumentSave save(device, prompt, clock, dm);
            handheld::stock::StockDocumentSave::Missing missing;
            // Queued before the save starts, since no one is there to answer its question.
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            // write runs only when confirm succeeds; if either fails, the last prompt text becomes
            // the logged error.
            if (!save.confirm(entry, user, missing) || !save.write(entry, user))
                throw std::runtime_error(prompt.lastText().toStdString());
        });
        QThread::msleep(quint64(settings.thinkMs / 2 + random->bounded(settings.thinkMs + 1)));
    }
    device.disconnectService();
    log.memory();
    return 0;
}

} // namespace loadtest
