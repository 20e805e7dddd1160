#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace core {
class Prompt;
}

namespace stock {

// A line of an unfixed stock document as the checks before its fix see it:
// its quantity, and the stock of its store (or location) before the fix and
// after this line alone, to 4 decimals.
struct CheckedLine
{
    QString kodPol;
    QString nazev;
    QString umisteni;
    QVariant por;
    double quantity = 0;
    double before = 0;
    double after = 0;
};

// The settings every stock document's checks read.
struct DocumentCheckSettings
{
    bool withLocations = false;      // Param.SledSkladLokace
    bool negativeAllowed = false;    // Param.PovolMinusStav
    bool oneLinePerMaterial = false; // Param.JeFIFO
    bool withoutQuestions = false;   // FixaceBezDotazu
};

// What a document's checks say, in the document's own words.
struct DocumentCheckTexts
{
    QString kindMissing;     // "Nejprve vyplňte Druh pohybu!"
    QString empty;           // "Doklad není vyplněn! Nelze zafixovat."
    QString zeroQuantity;    // "Nulové množství! Nelze zafixovat."
    QString minusQuantity;   // "Mínusové množství! Nelze zafixovat."
    QString unknownLocation; // "Neexistující skladové umístění! Nelze zafixovat."
    QString confirm;         // "Chcete opravdu zafixovat?"
    QString duplicateCode;   // "Kód materiálu "
    QString duplicate;       // "duplicitní položka…"
    QString sumIntoOneLine;  // "Prosím vyhledejte a opravte …"
    // The stock's checks of an issue and a transfer.
    QString lineOf;           // "Položka výdejky : "
    QString location;         // "Lokace"
    QString notInStore;       // "není na tomto skladu!"
    QString goesNegative;     // "… se po zafixování dostane do záporného stavu!"
    QString negativeQuestion; // "Chcete zafixovat s mínusovými stavy?"
    QString correctAndRetry;  // "Opravte a zafixujte znovu."
};

// The checks the stock documents share before a fix: a movement kind and
// lines, quantities neither zero nor negative, locations known in their
// store, the user's confirmation, one line per material under FIFO, and the
// stock of the store a line takes from. Each refusal is shown through the
// prompt in the document's words; each document runs them in its order.
class DocumentCheck
{
public:
    DocumentCheck(core::Prompt &prompt, DocumentCheckSettings settings, DocumentCheckTexts texts);

    const DocumentCheckSettings &settings() const { return m_settings; }

    bool filled(const QString &zn, const QString &drP, bool hasLines);
    bool notZero(const CheckedLine &line);
    bool noneZero(const QList<CheckedLine> &lines);
    bool notMinus(const CheckedLine &line);
    // The location is in the store's location list (asked of known only
    // where locations are kept).
    bool locationKnown(const QString &store, const QString &location,
                       const std::function<bool()> &known);
    bool confirmed();
    bool oneLineEach(const QList<CheckedLine> &lines);

    enum class Stock { Suffices, NegativeAccepted, Refused };
    // Whether the store holds what the line takes (the lines of its material,
    // at its location, together); report prints the stock before the fix.
    // A material the store does not hold is refused unless negative stock is
    // allowed and missingAllowed says so too.
    Stock stockSuffices(const CheckedLine &line, const QList<CheckedLine> &lines,
                        bool missingAllowed, const std::function<void()> &report);

private:
    core::Prompt &m_prompt;
    DocumentCheckSettings m_settings;
    DocumentCheckTexts m_texts;
};

} // namespace stock
