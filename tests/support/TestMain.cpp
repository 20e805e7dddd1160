#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

// Every test runs with a Qt application object, a fixed locale and time zone, so
// results never depend on the machine.
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Prague");
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
