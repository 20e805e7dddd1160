#pragma once

#include <QString>

class QHBoxLayout;
class QPlainTextEdit;
class QWidget;

namespace core {
struct AppContext;
}

namespace stock {

class IssueDocument;

// What the stock entry forms (issue, receipt, transfer) do alike with the
// lines of their unfixed document: post a pending line, put a line into edit
// (adding one to an empty document), take a movement kind of their sign,
// pick a line's location within a store, apply a scanner's text, print the
// unfixed document and read the stock again after a fix.
// The scanner field at the end of an entry form's button row; the form
// watches its keys.
QPlainTextEdit *addScannerField(QHBoxLayout &row, const QString &objectName, QWidget *form);

class EntryLines
{
public:
    // quantity: the form's quantity field ("Vydej", "Prijem", "Prevod").
    EntryLines(core::AppContext &context, IssueDocument &document, QString zn, QString quantity,
               QWidget *owner);

    bool postPending();
    void editLine();
    // The kind picker over the kinds of the sign; true when one was taken.
    bool chooseKind();
    // The location picker of the store; the chosen code goes into the field.
    void chooseLocation(const QString &field, const QString &store);
    // The scanner field's text; true when it was a material (empty the field).
    bool scan(const QString &text);
    // Whether the released key ends a code for the logged user.
    bool endsCode(int key);
    void printUnfixed();
    // "Etikety": PocetEtiket labels per line of the document.
    void printLabels();
    // The document and the stock levels as the database holds them now.
    void reread();

private:
    core::AppContext &m_context;
    IssueDocument &m_document;
    QString m_zn;
    QString m_quantity;
    QWidget *m_owner;
};

} // namespace stock
