#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fetchlet"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Keeps the local copy of Velmaris up to date and starts it"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
