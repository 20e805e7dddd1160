/*
 * Starts the handheld program: a splash window covers the time in which the settings, the
 * language, the shell and the main window are made, and then the event loop runs. The settings
 * file is used twice, first for the language alone and then by the shell. The texts have to be set
 * before the main window is constructed.
 */
#include "core/app/HelpRequest.h"
#include "core/app/Texts.h"
#include "core/app/forms/MessageBoxPrompt.h"
#include "handheld/shell/HandheldLanguage.h"
#include "handheld/shell/MediaSoundOutput.h"
#include "handheld/shell/PocketaSettings.h"
#include "handheld/shell/PocketaShell.h"
#include "handheld/shell/forms/TfrmMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// TfrmSplash: shown while the form is made.
std::unique_ptr<QFrame> showSplash()
{
    // Has no parent, so the returned pointer is its owner; the label and the layout are children
    // of the frame and go with it.
    auto splash = std::make_unique<QFrame>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setFrameStyle(QFrame::Box);
    splash->setLineWidth(2);
    auto *label = new QLabel(u"Pocketa"_s, splash.get());
    QFont font = label->font();
    font.setPointSize(24);
    label->setFont(font);
    (new QVBoxLayout(splash.get()))->addWidget(label);
    splash->setCursor(Qt::BusyCursor);
    splash->adjustSize();
    // Without a screen the splash stays where the window system puts it. The centring follows
    // adjustSize, since it needs the final size.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect place = splash->frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        splash->move(place.topLeft());
    }
    splash->show();
    // The event loop does not run yet, so the splash would stay unpainted while the form is made.
    QApplication::processEvents();
    return splash;
}

} // namespace

int main(int argc, char *argv[])
{
    core::answerHelpWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"pocketa"_s);
    QApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Velmaris for handheld and tablet devices"_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    auto splash = showSplash();
    const QString settingsFile = handheld::shell::PocketaSettings::defaultFile();
    core::Texts texts;
    // Before the form is made, so that it starts in its language.
    handheld::shell::HandheldLanguage::apply(
        texts, handheld::shell::PocketaSettings::read(settingsFile).language);

    // Locals are destroyed in reverse order, so the window goes before the sound, the shell, the
    // prompt and the texts made ahead of it.
    core::MessageBoxPrompt prompt;
    handheld::shell::PocketaShell shell(settingsFile, prompt);
    shell.setTexts(&texts);
    handheld::shell::MediaSoundOutput sound;
    handheld::shell::TfrmMain window(shell, prompt, sound);
    window.show();
    // Released after the window is shown, so that the screen is not empty in between.
    splash.reset();
    return QApplication::exec();
}
