/*
 * Switches the program's language by exchanging two translators, one for the program's texts and
 * one for Qt's, together with the default locale. Language numbers start at 1 and index both name
 * tables with an offset of one. setLanguage checks the number and loads the program's translation
 * before it changes anything, so a refused language leaves the current one whole.
 */
#include "core/app/Texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace core {

namespace {
const char *const codes[Texts::languageCount] = {"CZ", "EN", "DE", "PL", "SK", "SR",
                                                 "HR", "UA", "HU", "ES", "RO", "SI"};
// The same languages as Qt names its translation files.
const char *const qtNames[Texts::languageCount] = {"cs", "en", "de", "pl", "sk", "sr",
                                                   "hr", "uk", "hu", "es", "ro", "sl"};

// The file ending is the program's own code in lower case, not Qt's name: language 8 ends in "ua",
// while Qt's file for it ends in "uk".
QString programTranslation(int language)
{
    return QStringLiteral(":/i18n/velmaris_") + Texts::code(language).toLower();
}

// The old translator leaves the application before the assignment frees it. A null next leaves
// none installed, so the texts appear as written in the source.
void replace(std::unique_ptr<QTranslator> &installed, std::unique_ptr<QTranslator> next)
{
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::move(next);
    if (installed)
        QCoreApplication::installTranslator(installed.get());
}

// Dates, times and numbers are written as the program's language writes
// them, whatever the machine's own locale is.
void useLocaleOf(int language)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(qtNames[language - 1])));
}

} // namespace

Texts::Texts(QObject *parent)
    : QObject(parent)
{
    loadQtTexts(m_language);
    useLocaleOf(m_language);
}

Texts::~Texts()
{
    replace(m_translator, nullptr);
    replace(m_qtTranslator, nullptr);
}

QString Texts::code(int language)
{
    if (language < 1 || language > languageCount)
        return {};
    return QString::fromLatin1(codes[language - 1]);
}

// Tries the load on a temporary translator, so asking changes nothing that is installed.
bool Texts::translated(int language)
{
    if (code(language).isEmpty())
        return false;
    return language == Czech || QTranslator().load(programTranslation(language));
}

bool Texts::setLanguage(int language)
{
    if (!translated(language))
        return false;
    if (language == m_language)
        return true;
    std::unique_ptr<QTranslator> translator;
    if (language != Czech) {
        // Translations are compiled into the program.
        translator = std::make_unique<QTranslator>();
        if (!translator->load(programTranslation(language)))
            return false;
    }
    replace(m_translator, std::move(translator));
    loadQtTexts(language);
    useLocaleOf(language);
    // Set before the signal, so that a slot asking language() gets the new number.
    m_language = language;
    Q_EMIT languageChanged(language);
    return true;
}

// Qt's texts are written in English; Debian installs their translations.
void Texts::loadQtTexts(int language)
{
    // The language must be 1 to 12, as the table is read without a check. English or a missing
    // file gives a null translator, which still removes the previous language's Qt texts.
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QString::fromLatin1(qtNames[language - 1]);
    if (language == English
        || !translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        translator.reset();
    replace(m_qtTranslator, std::move(translator));
}

} // namespace core
