#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    // Nothing but --help and --version yet: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pocketa"));
    QApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmaris for handheld and tablet devices"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
