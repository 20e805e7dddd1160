#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace core {

// The language of the user interface. Czech is the language the texts are
// written in; every other language comes from a translation, and a text that
// has no translation shows in Czech.
class Texts : public QObject
{
    Q_OBJECT

public:
    // Language numbers as stored in the settings ("Lang"), 1 = Czech.
    static constexpr int Czech = 1;
    static constexpr int English = 2;
    static constexpr int German = 3;
    static constexpr int languageCount = 12;

    explicit Texts(QObject *parent = nullptr);
    ~Texts() override;

    int language() const { return m_language; }
    // Two-letter code of a language number ("CZ", "EN", ...), empty when unknown.
    static QString code(int language);

    // Makes the language active; an unknown number is ignored. Emits
    // languageChanged so that open windows refresh their texts.
    void setLanguage(int language);

Q_SIGNALS:
    void languageChanged(int language);

private:
    int m_language = Czech;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace core
