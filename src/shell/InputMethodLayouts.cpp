/*
 * Names the language of the input method's locale, or of the system locale when the application
 * object is not a GUI one.
 */
#include "shell/InputMethodLayouts.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

namespace shell {

QString InputMethodLayouts::activeLanguage() const
{
    const QLocale locale = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::inputMethod()->locale()
        : QLocale::system();
    return QLocale::languageToString(locale.language());
}

} // namespace shell
