/*
 * Plays one workstation in a single thread: it builds the context a start-up needs, runs the
 * start-up sequence, then repeats four timed actions with pauses between them. Each action runs
 * inside ActionLog::time, which turns a std::exception into an error line, so a failed action does
 * not stop the round. The datasets belong to the data modules and stay open between rounds: the
 * first round opens them, later ones refresh them.
 */
#include "DesktopLoad.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/login/LoginSession.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMLookUp.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/startup/ServerClockCheck.h"
#include "core/startup/StartupSequence.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace loadtest {

namespace {

constexpr int screenful = 40;
// Must not exceed the number of machines LoadFill inserts, or save_record would draw codes that
// locate cannot find.
constexpr int machines = 10000;

} // namespace

int DesktopLoad::run(const Settings &settings, ActionLog &log)
{
    // Declared before the settings store, so the directory is removed only after QSettings has
    // written its file there for the last time.
    QTemporaryDir dir;
    core::db::Connection connection;
    QSettings store(dir.filePath(u"s.ini"_s), QSettings::IniFormat);
    core::Texts texts;
    core::SystemClock clock;
    core::ScriptedPrompt prompt;
    core::AppContext context{connection, store, texts, clock, prompt, dir.path() + u'/', {}, true};
    core::login::LoginSession session;
    session.LoggedUser = u"load%1"_s.arg(settings.user);
    session.Acces = std::make_unique<core::login::TAcces>(settings.user, 1, u"h"_s, u"load"_s,
                                                          QString(), quint8(2));
    core::ScreenRegistry screens;
    core::log::VypisLog vypis;
    std::unique_ptr<core::data::DataModules> modules;

    log.time("startup", [&] {
        connection.open(settings.database);
        modules = std::make_unique<core::data::DataModules>(core::data::DataContext{
            connection, prompt, core::data::DatasetFilter::compiler(connection.dialect(), clock),
            core::schema::findTable, &clock});
        core::modules::registerCoreModules(*modules);
        core::startup::StartupSequence::Hooks hooks;
        hooks.serverNow = [&] { return core::startup::ServerClockCheck::serverNow(connection); };
        // A pause the sequence asks for through this hook returns at once and adds nothing to the
        // measured start-up.
        hooks.pause = [](int) {};
        core::startup::StartupSequence sequence(
            {context, session, *modules, screens, vypis, u"load"_s, nullptr, nullptr, {}, {}},
            hooks);
        // With nobody to read the messages, the prompt's collected texts become the text of the
        // error line.
        if (sequence.run().end != core::startup::StartupOutcome::End::Ready)
            throw std::runtime_error(prompt.texts().join(u" | "_s).toStdString());
    });
    // time() swallows what the start-up throws, so a failed connection.open shows here only as a
    // pointer still null.
    if (!modules)
        return 1;

    auto &tdm = modules->get<core::modules::TDM>();
    auto &codes = modules->get<core::modules::TDMLookUp>().nxCisProstoj;
    auto *random = QRandomGenerator::global();
    const QDeadlineTimer deadline(qint64(settings.seconds) * 1000);
    // Sleeps thinkMs on average, from half to one and a half times it: 1000 gives 500 to 1500 ms.
    // bounded() excludes its limit, hence the + 1, which also keeps the limit above zero when
    // thinkMs is 0.
    const auto think = [&] {
        QThread::msleep(quint64(settings.thinkMs / 2 + random->bounded(settings.thinkMs + 1)));
    };
    // The deadline is checked between rounds only, so a round begun just before it still runs to
    // its end.
    while (!deadline.hasExpired()) {
        core::data::TableDataset &list = tdm.fftStrojeGrid;
        log.time("open_list", [&] { list.isActive() ? list.refresh() : list.open(); });
        think();
        log.time("read_screen", [&] {
            list.first();
            // The texts are thrown away; asking for them makes the action include formatting each
            // field. A shorter list ends the loop early.
            for (int row = 0; row < screenful && !list.eof(); ++row, list.next()) {
                for (int i = 0; i < list.fieldCount(); ++i)
                    list.fieldAt(i).displayText();
            }
        });
        think();
        core::data::TableDataset &machine = tdm.fftStroje;
        // bounded() gives 0 to 9999, so the codes run from E000001 to E010000; a draw of 41
        // becomes E000042.
        const QString code = u"E%1"_s.arg(int(random->bounded(machines)) + 1, 6, 10, QChar(u'0'));
        log.time("save_record", [&] {
            if (!machine.isActive())
                machine.open();
            if (!machine.locate(u"EvidCislo"_s, {code}))
                throw std::runtime_error("machine not found");
            machine.edit();
            machine[u"Poznamka"_s] = u"Zátěžový test %1 %2"_s.arg(settings.user).arg(
                clock.now().toString(Qt::ISODate));
            machine.post();
        });
        think();
        // Unlike read_screen, this walks the list to its end, but reads only the first field.
        log.time("code_list", [&] {
            codes.isActive() ? codes.refresh() : codes.open();
            for (codes.first(); !codes.eof(); codes.next())
                codes.fieldAt(0).displayText();
        });
        think();
    }
    log.memory();
    return 0;
}

} // namespace loadtest
