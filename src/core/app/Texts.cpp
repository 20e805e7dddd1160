#include "core/app/Texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace core {

namespace {
const char *const codes[Texts::languageCount] = {"CZ", "EN", "DE", "PL", "SK", "SR",
                                                 "HR", "UA", "HU", "ES", "RO", "SI"};
}

Texts::Texts(QObject *parent)
    : QObject(parent)
{
}

Texts::~Texts()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString Texts::code(int language)
{
    if (language < 1 || language > languageCount)
        return {};
    return QString::fromLatin1(codes[language - 1]);
}

void Texts::setLanguage(int language)
{
    if (code(language).isEmpty() || language == m_language)
        return;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (language != Czech) {
        auto translator = std::make_unique<QTranslator>();
        // Translations are compiled into the program; a language without one
        // keeps the Czech texts.
        if (translator->load(QStringLiteral(":/i18n/velmaris_") + code(language).toLower()))
            m_translator = std::move(translator);
        if (m_translator)
            QCoreApplication::installTranslator(m_translator.get());
    }
    m_language = language;
    Q_EMIT languageChanged(language);
}

} // namespace core
