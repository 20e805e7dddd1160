#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// The handheld's form needs a widget application; otherwise as every other test.
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Prague");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
