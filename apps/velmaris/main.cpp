#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmaris"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Maintenance management for production plants"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
