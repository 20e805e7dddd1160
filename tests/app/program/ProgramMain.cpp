#include "core/lifecycle/forms/GuardedApplication.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The desktop program as its main starts it, with its own application object,
// in a home of its own: the settings the program reads live there.
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Prague");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    core::lifecycle::GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmaris"));
    QApplication::setApplicationName(QStringLiteral("Velmaris"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
