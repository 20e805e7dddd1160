#include <QCoreApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmaris-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Messaging extension and file store of the shared Velmaris database"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
