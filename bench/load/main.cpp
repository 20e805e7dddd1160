// One process of the load test (bench/load/run.sh starts many):
//   load_session fill <desktops> <handhelds>
//   load_session desktop <user> <seconds> <think ms>
//   load_session handheld <user> <seconds> <think ms> <rows> <address> <CA file>
// The database is "plant" on the PostgreSQL cluster at 127.0.0.1, port
// VELMARIS_LOAD_PORT, user postgres.
#include "DesktopLoad.h"
#include "HandheldLoad.h"
#include "LoadFill.h"

#include "core/db/Connection.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The database run.sh makes: "plant" on its private cluster.
core::db::ConnectionParams database()
{
    core::db::ConnectionParams params;
    params.backend = core::db::Backend::Postgres;
    params.host = u"127.0.0.1"_s;
    params.port = qEnvironmentVariableIntValue("VELMARIS_LOAD_PORT");
    params.user = u"postgres"_s;
    params.database = u"plant"_s;
    return params;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    loadtest::ActionLog log;
    try {
        if (args.value(0) == u"fill" && args.size() == 3) {
            core::db::Connection connection;
            connection.open(database());
            loadtest::LoadFill::fill(connection, args.at(1).toInt(), args.at(2).toInt());
            return 0;
        }
        if (args.value(0) == u"desktop" && args.size() == 4)
            return loadtest::DesktopLoad::run(
                {database(), args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt()}, log);
        if (args.value(0) == u"handheld" && args.size() == 7)
            return loadtest::HandheldLoad::run({args.at(5), args.at(6), args.at(1).toInt(),
                                                args.at(4).toInt(), args.at(2).toInt(),
                                                args.at(3).toInt()},
                                               log);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: see the head of bench/load/main.cpp\n");
    return 2;
}
