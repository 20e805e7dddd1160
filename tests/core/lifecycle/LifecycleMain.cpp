#include "core/lifecycle/forms/GuardedApplication.h"

#include <QLocale>

#include <gtest/gtest.h>

// The program's own application object, so that its error routing is tested
// as the program runs it; otherwise as every other test.
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Prague");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    core::lifecycle::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
