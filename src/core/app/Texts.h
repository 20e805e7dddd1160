#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace core {

// The language of the user interface. Czech is the language the texts are
// written in; every other language comes from a translation. Qt's own texts
// (standard buttons and dialogs) follow the same language.
class Texts : public QObject
{
    Q_OBJECT

public:
    // Language numbers as stored in the settings ("Lang"), 1 = Czech.
    static constexpr int Czech = 1;
    static constexpr int English = 2;
    static constexpr int German = 3;
    static constexpr int languageCount = 12;

    // Installs Qt's Czech texts; needs the application object.
    explicit Texts(QObject *parent = nullptr);
    ~Texts() override;

    int language() const { return m_language; }
    // Two-letter code of a language number ("CZ", "EN", ...), empty when unknown.
    static QString code(int language);
    // Whether the program's texts exist in the language (Czech always does).
    static bool translated(int language);

    // Makes the language active and answers true. A language without a
    // translation of the program's texts keeps the current one and answers
    // false. Emits languageChanged so that open windows refresh their texts.
    bool setLanguage(int language);

Q_SIGNALS:
    void languageChanged(int language);

private:
    void loadQtTexts(int language);

    int m_language = Czech;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace core
