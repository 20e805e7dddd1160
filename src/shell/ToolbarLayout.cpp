/*
 * Holds the toolbar as a list built from the table of defaults and moves it to and from the user's
 * UisParam row. The list itself keeps the table's order for good; only each button's position says
 * where it is displayed, and ordered() sorts by it. Loading and saving both walk the list in that
 * fixed order, so the column names and the values line up. Buttons that are not stored are passed
 * over in both directions.
 */
#include "shell/ToolbarLayout.h"

#include "core/db/Connection.h"
#include "shell/MainMenu.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// One row of the table below. The trailing members have defaults, so a plain button can leave them
// out.
struct Default
{
    const char16_t *field;
    const char16_t *command;
    const char16_t *area;
    const char *hint;
    bool assignable = false;
    bool separator = false;
    const char16_t *argument = u"";
    bool stored = true;
};

// The order of the rows is the default display order. The field is also the name of the UisParam
// column, so a stored row needs a column of that name, and an assignable one a second column with
// "Proc" appended.
const Default defaults[] = {
    {u"tbStroje", u"Kartastroje1", u"mniStroje", QT_TRANSLATE_NOOP("TfrmMain", "Karta Stroje")},
    {u"tbHlaseni", u"Hlen1", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Hlášení")},
    {u"tbNaklStred", u"mniNaklStred", u"mniNaklStred",
     QT_TRANSLATE_NOOP("TfrmMain", "Nákladová střediska")},
    {u"tbBodyOdst", u"mniBodyOdst", u"mniBodyOdst", QT_TRANSLATE_NOOP("TfrmMain", "Body odstávky")},
    {u"tbUmisteni", u"mniUmisteni", u"mniUmisteni", QT_TRANSLATE_NOOP("TfrmMain", "Umístění")},
    {u"tbPlanovani", u"sESTAVITPLN1", u"mniPlanovani", QT_TRANSLATE_NOOP("TfrmMain", "Plánování")},
    {u"tbUdrzba", u"PrUdrzby", u"mniUdrzba", QT_TRANSLATE_NOOP("TfrmMain", "Provedené údržby")},
    {u"tbPracovnici", u"Kartapracovnka1", u"mniPracovnici",
     QT_TRANSLATE_NOOP("TfrmMain", "Karta pracovníka")},
    {u"tbPosta", u"Zpravy1", u"mniPosta", QT_TRANSLATE_NOOP("TfrmMain", "Pošta")},
    {u"tbOsobniOprava", u"tbOsobniOprava", u"mniUdrzba",
     QT_TRANSLATE_NOOP("TfrmMain", "Osobní oprava")},
    {u"tbObj", u"tbObj", u"mniObj", QT_TRANSLATE_NOOP("TfrmMain", "Objednávky")},
    {u"tbSklad", u"CisMat1", u"mniSklad", QT_TRANSLATE_NOOP("TfrmMain", "Sklad")},
    {u"tbOsobniMenu", u"tbOsobniMenu", u"", QT_TRANSLATE_NOOP("TfrmMain", "Osobní menu"), true},
    {u"tbZmenaHesla", u"Zmnahesla2", u"", QT_TRANSLATE_NOOP("TfrmMain", "Změna hesla"), true},
    {u"tbDateCalc", u"tbDateCalc", u"", QT_TRANSLATE_NOOP("TfrmMain", "Kalendář"), true},
    {u"tbDoc", u"Dokumenty1", u"", QT_TRANSLATE_NOOP("TfrmMain", "Dokumenty"), true},
    {u"tbInfoTabule", u"Infornantabule1", u"Infornantabule1",
     QT_TRANSLATE_NOOP("TfrmMain", "Informační tabule"), true},
    {u"tbSMS", u"tbSMS", u"", QT_TRANSLATE_NOOP("TfrmMain", "SMS")},
    // Runs the editor's stored text at once; its place is not the user's.
    {u"tbSQLeditor", u"SQLeditor1", u"mniServis", QT_TRANSLATE_NOOP("TfrmMain", "Editor SQL"),
     false, false, u"toolbar", false},
    {u"tbSep1", u"", u"", "", false, true},
    {u"tbKonec", u"KonecP", u"", QT_TRANSLATE_NOOP("TfrmMain", "Konec")},
};

QString procField(const QString &field)
{
    return field + u"Proc"_s;
}

} // namespace

// Numbers the buttons from 0 in table order, which is the layout of a user who has stored nothing.
ToolbarLayout::ToolbarLayout()
{
    int position = 0;
    for (const Default &d : defaults) {
        Button button;
        button.field = QString::fromUtf16(d.field);
        button.command = QString::fromUtf16(d.command);
        button.area = QString::fromUtf16(d.area);
        button.hint = d.hint;
        button.assignable = d.assignable;
        button.separator = d.separator;
        button.argument = QString::fromUtf16(d.argument);
        button.stored = d.stored;
        button.position = position++;
        m_buttons.push_back(button);
    }
}

// The pointers lead into m_buttons and are good only until NactiToolBar replaces the list.
std::vector<const ToolbarLayout::Button *> ToolbarLayout::ordered() const
{
    std::vector<const Button *> result;
    for (const Button &button : m_buttons)
        result.push_back(&button);
    // Two buttons can share a position after loading, when one has a stored place and the other
    // keeps its default one. The stable sort then leaves them in table order, so the display does
    // not vary.
    std::stable_sort(result.begin(), result.end(),
                     [](const Button *a, const Button *b) { return a->position < b->position; });
    return result;
}

// Ignores case and returns null for an unknown field; setVisible, move and Default2Click then do
// nothing.
ToolbarLayout::Button *ToolbarLayout::find(const QString &field)
{
    for (Button &button : m_buttons) {
        if (button.field.compare(field, Qt::CaseInsensitive) == 0)
            return &button;
    }
    return nullptr;
}

void ToolbarLayout::setMenuFont(int size)
{
    // Keeps the size that NastavVelikostMenu returns, not the one asked for; a loaded size takes
    // the same way.
    m_menuFont = MainMenu::NastavVelikostMenu(size);
}

void ToolbarLayout::setVisible(const QString &field, bool visible)
{
    if (Button *button = find(field))
        button->visible = visible;
}

// Takes the button out of the display order, puts it back at the wanted place and numbers all
// buttons anew, which also removes shared positions. With A, B, C at 0, 1, 2, moving C to 0 gives
// C 0, A 1, B 2.
void ToolbarLayout::move(const QString &field, int position)
{
    Button *moved = find(field);
    if (!moved)
        return;
    std::vector<Button *> order;
    for (const Button *button : ordered()) {
        // ordered() hands out const pointers, so the button is looked up again to get one whose
        // position can be written.
        if (button != moved)
            order.push_back(find(button->field));
    }
    // The list is one shorter without the moved button, so its size is the last valid place: a
    // position beyond the end appends, a negative one puts the button first.
    order.insert(order.begin() + std::clamp<qsizetype>(position, 0, qsizetype(order.size())),
                 moved);
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->position = int(i);
}

void ToolbarLayout::Default2Click(const QString &field)
{
    if (Button *button = find(field))
        button->assigned.clear();
}

void ToolbarLayout::NactiToolBar(const core::db::Connection &connection, int kodUis)
{
    // The columns are asked for in the order in which the loop below reads them; a change to one
    // loop needs the same change in the other.
    QStringList columns;
    for (const Button &button : m_buttons) {
        if (!button.stored)
            continue;
        columns.append(button.field);
        if (button.assignable)
            columns.append(procField(button.field));
    }
    QSqlQuery query = connection.exec(u"SELECT MenuFont, "_s + columns.join(u", "_s)
                                          + u" FROM UisParam WHERE KodUIS = ?"_s,
                                      {kodUis});
    // Filled apart from this object, so damaged data throws with the current layout still whole. A
    // user without a row gets the defaults, font size included.
    ToolbarLayout loaded;
    if (query.next()) {
        // "105" is a visible button at position 5, "012" a hidden one at 12.
        static const QRegularExpression code(u"^([01])([0-9]{2})$"_s);
        QSet<int> taken;
        // Column 0 is MenuFont, so the buttons start at 1.
        int column = 1;
        for (Button &button : loaded.m_buttons) {
            if (!button.stored)
                continue;
            const QString stored = query.value(column++).toString().trimmed();
            if (!stored.isEmpty()) {
                const QRegularExpressionMatch match = code.match(stored);
                const int position = match.hasMatch() ? match.captured(2).toInt() : -1;
                // Refuses a value of the wrong form, a position not below the number of buttons
                // and one already stored for another button. The default places of buttons with an
                // empty field are not counted as taken.
                if (position < 0 || position >= int(m_buttons.size()) || taken.contains(position))
                    throw ToolbarLayoutError("Damaged toolbar layout of "
                                             + button.field.toStdString());
                button.visible = match.captured(1) == u'1';
                button.position = position;
                taken.insert(position);
            }
            // Read even when the place was empty, or the later buttons would get the wrong
            // columns.
            if (button.assignable)
                button.assigned = query.value(column++).toString();
        }
        loaded.setMenuFont(query.value(0).toInt());
    }
    *this = std::move(loaded);
}

void ToolbarLayout::UlozToolBar(const core::db::Connection &connection, int kodUis) const
{
    QStringList assignments;
    QVariantList values;
    for (const Button &button : m_buttons) {
        if (!button.stored)
            continue;
        assignments.append(button.field + u" = ?"_s);
        // Padded to two digits because the pattern in NactiToolBar accepts no other length:
        // position 5 of a visible button is stored as "105".
        values.append(QString(QChar(button.visible ? u'1' : u'0')
                              + QString::number(button.position).rightJustified(2, u'0')));
        if (button.assignable) {
            assignments.append(procField(button.field) + u" = ?"_s);
            // No assigned command is stored as NULL, which loads as an empty text and so means the
            // default command.
            values.append(button.assigned.isEmpty() ? QVariant() : QVariant(button.assigned));
        }
    }
    assignments.append(u"MenuFont = ?"_s);
    values.append(m_menuFont);
    // The UPDATE would change nothing for a user without a row, so the row is made first.
    if (!connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {kodUis}).toInt())
        connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (?)"_s, {kodUis});
    // Appended last, because its placeholder stands in the WHERE clause after all the assignments.
    values.append(kodUis);
    connection.exec(u"UPDATE UisParam SET "_s + assignments.join(u", "_s) + u" WHERE KodUIS = ?"_s,
                    values);
}

} // namespace shell
