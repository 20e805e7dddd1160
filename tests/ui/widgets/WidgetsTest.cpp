/*
 * Exercises rich-text buttons, an angled label and mail sending without user input. The button
 * tests put a caret or selection into a QTextEdit, click, and read the formatting back from the
 * document. The label tests compare plain numbers. All but the last mail test hand the mail object
 * a recording runner, so the command line can be compared without starting a mail program.
 */
#include "ui/widgets/AnglePlacement.h"
#include "ui/widgets/ProcessRunner.h"
#include "ui/widgets/TAngleLabel.h"
#include "ui/widgets/TCustomRichButton.h"
#include "ui/widgets/TMAPIMail.h"

#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ui::widgets;
using Kind = RichTextFormat::Kind;

namespace {

// textCursor() returns a copy, so the edit sees the new range only after setTextCursor(). Equal
// from and to leave a bare caret.
QTextCursor selection(QTextEdit &edit, int from, int to)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    return cursor;
}

// A cursor without a selection reports the format of the character before it, so character 0 is
// read from position 1.
bool charHas(QTextEdit &edit, int at, Kind kind)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(at + 1);
    return RichTextFormat::state(cursor, kind).on;
}

TEST(RichButtons, HalfBoldSelectionShowsMixedAndPressingClearsThenSetsBoth)
{
    QToolBar bar;
    QTextEdit edit;
    edit.setHtml(u"<b>a</b>b"_s);
    auto *bold = new TCustomRichButton(Kind::Bold, &bar);
    bold->setRichEdit(&edit);
    selection(edit, 0, 2);
    RefreshRichButtons(&bar);
    EXPECT_TRUE(bold->isMixed());

    bold->click();
    EXPECT_FALSE(bold->isMixed());
    EXPECT_FALSE(bold->isChecked());
    EXPECT_FALSE(charHas(edit, 0, Kind::Bold));
    EXPECT_FALSE(charHas(edit, 1, Kind::Bold));

    bold->click();
    EXPECT_TRUE(bold->isChecked());
    EXPECT_TRUE(charHas(edit, 0, Kind::Bold));
    EXPECT_TRUE(charHas(edit, 1, Kind::Bold));
    EXPECT_TRUE(edit.toHtml().contains(u"font-weight"_s)) << "kept as Qt HTML";
}

TEST(RichButtons, AStyleChangeKeepsEachCharactersOtherStyles)
{
    QTextEdit edit;
    edit.setHtml(u"<u>a</u>b"_s);
    TCustomRichButton italic(Kind::Italic);
    italic.setRichEdit(&edit);
    selection(edit, 0, 2);
    italic.Refresh();
    italic.click();
    struct Case
    {
        int at;
        bool italic;
        bool underline;
    };
    // Character 0 began underlined and character 1 did not. That difference must survive, so the
    // click has to merge italic into each format instead of writing one format over the whole
    // range.
    for (const Case c : {Case{0, true, true}, Case{1, true, false}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(charHas(edit, c.at, Kind::Italic), c.italic);
        EXPECT_EQ(charHas(edit, c.at, Kind::Underline), c.underline);
    }
}

TEST(RichButtons, WithoutSelectionTheStyleGoesToTextTypedNext)
{
    QTextEdit edit;
    edit.setPlainText(u"ab"_s);
    selection(edit, 2, 2);
    TCustomRichButton bold(Kind::Bold);
    bold.setRichEdit(&edit);
    bold.click();
    // With no selection there was nothing to restyle; bold waits in the cursor's format, and the
    // copy from textCursor() carries it into the inserted text.
    edit.textCursor().insertText(u"c"_s);
    EXPECT_TRUE(charHas(edit, 2, Kind::Bold));
    EXPECT_FALSE(charHas(edit, 1, Kind::Bold));
}

TEST(RichButtons, ParagraphButtonsFollowTheCaretsParagraph)
{
    struct Case
    {
        Kind kind;
        Kind other;
    };
    // The first pair clicks centre and watches left, the alignment a new paragraph starts with, so
    // the button for the replaced alignment must go out.
    for (const Case c : {Case{Kind::AlignCenter, Kind::AlignLeft}, Case{Kind::AlignRight, Kind::AlignCenter},
                         Case{Kind::Bullet, Kind::AlignRight}}) {
        SCOPED_TRACE(int(c.kind));
        QToolBar bar;
        QTextEdit edit;
        edit.setPlainText(u"řádek"_s);
        auto *button = new TCustomRichButton(c.kind, &bar);
        auto *other = new TCustomRichButton(c.other, &bar);
        button->setRichEdit(&edit);
        other->setRichEdit(&edit);
        button->click();
        RefreshRichButtons(&bar);
        EXPECT_TRUE(button->isChecked());
        EXPECT_FALSE(other->isChecked());
    }
}

TEST(AngleLabel, AnglesOutsideTheCircleAreZero)
{
    TAngleLabel label;
    for (const int angle : {360, -10, 1000}) {
        // A valid angle first, so the 0 checked below comes from the next call and not from an
        // earlier pass. Angles do not wrap: -10 gives 0, not 350.
        label.setAngle(35);
        label.setAngle(angle);
        EXPECT_EQ(label.Angle(), 0) << angle;
    }
    EXPECT_EQ(label.font().family(), u"Arial"_s);
}

TEST(AngleLabel, CaptionStartFollowsTheFormulas)
{
    struct Case
    {
        const char *name;
        int angle;
        Qt::Alignment alignment;
        QPoint start;
    };
    const QSize text(60, 10);
    const QSize label(100, 40);
    // The start is the text's own top-left corner after turning anticlockwise. At 35 degrees y is
    // 60 * sin 35 = 34.4, so 34, and the turned width 60 * cos 35 + 10 * sin 35 = 54.9 leaves x at
    // 100 - 54 = 46. At 270 with bottom alignment, 40 - 60 would be negative, so y is held at 0.
    const Case cases[] = {
        {"0 left top: top-left corner", 0, Qt::AlignLeft | Qt::AlignTop, {0, 0}},
        {"90 left top: from the bottom at the text width, at most the height", 90,
         Qt::AlignLeft | Qt::AlignTop, {0, 40}},
        {"0 right bottom", 0, Qt::AlignRight | Qt::AlignBottom, {40, 30}},
        {"35 right top", 35, Qt::AlignRight | Qt::AlignTop, {46, 34}},
        {"180 left top", 180, Qt::AlignLeft | Qt::AlignTop, {60, 10}},
        {"270 left bottom", 270, Qt::AlignLeft | Qt::AlignBottom, {10, 0}},
        {"0 centre", 0, Qt::AlignHCenter | Qt::AlignVCenter, {20, 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnglePlacement::start(c.angle, text, label, c.alignment), c.start);
    }
    // 35 degrees right-aligned never starts left of the label.
    EXPECT_GE(AnglePlacement::start(35, QSize(300, 10), label, Qt::AlignRight).x(), 0);
}

// Records the last call and returns a preset exit code; the default 0 stands for success. A second
// run overwrites the first.
class FakeRunner : public ProcessRunner
{
public:
    int run(const QString &program, const QStringList &arguments) override
    {
        this->program = program;
        this->arguments = arguments;
        return answer;
    }
    QString program;
    QStringList arguments;
    int answer = 0;
};

TEST(MapiMail, HandsRecipientsSubjectBodyAndAttachmentsOverAsArguments)
{
    FakeRunner runner;
    TMAPIMail mail(runner);
    mail.Subject = u"Objednávka; rm -rf ~"_s;
    mail.Body = u"Dobrý den,\n$(reboot)"_s;
    mail.Recipients = {u"nakup@firma.cz"_s, u"cc:vedouci@firma.cz"_s, u"BCC: archiv@firma.cz"_s};
    mail.Attachments = {u"/tmp/obj 1.pdf"_s, u"/tmp/obj2.pdf"_s};
    mail.AttachmentNames = {u"Objednávka"_s};
    EXPECT_TRUE(mail.Send());
    EXPECT_EQ(runner.program, u"xdg-email"_s);
    // Each text is one list element, so spaces, semicolons and line breaks arrive unchanged. The
    // cc and bcc prefixes match in either case and are stripped along with the blank after them,
    // the plain recipient goes last, and the attachment name does not appear.
    EXPECT_EQ(runner.arguments,
              QStringList({u"--utf8"_s, u"--cc"_s, u"vedouci@firma.cz"_s, u"--bcc"_s,
                           u"archiv@firma.cz"_s, u"--subject"_s, u"Objednávka; rm -rf ~"_s,
                           u"--body"_s, u"Dobrý den,\n$(reboot)"_s, u"--attach"_s,
                           u"/tmp/obj 1.pdf"_s, u"--attach"_s, u"/tmp/obj2.pdf"_s,
                           u"nakup@firma.cz"_s}));
    EXPECT_EQ(mail.lastError(), 0);
}

TEST(MapiMail, NoRecipientsStillOpensTheComposeWindowAndAFailureIsItsCode)
{
    struct Case
    {
        int answer;
        bool sent;
    };
    // Any nonzero answer, negative or positive, makes Send() false and is passed on unchanged by
    // lastError(). Empty fields add no options, which leaves --utf8 alone.
    for (const Case c : {Case{0, true}, Case{-1, false}, Case{3, false}}) {
        SCOPED_TRACE(c.answer);
        FakeRunner runner;
        runner.answer = c.answer;
        TMAPIMail mail(runner);
        EXPECT_EQ(mail.Send(), c.sent);
        EXPECT_EQ(mail.lastError(), c.answer);
        EXPECT_EQ(runner.arguments, QStringList{u"--utf8"_s});
    }
}

TEST(MapiMail, AMissingMailProgramGivesMinusOne)
{
    // The real runner is used here: a program that cannot be started yields -1, one of the failure
    // codes fed through Send() above.
    QProcessRunner runner;
    EXPECT_EQ(runner.run(u"/nonexistent/xdg-email"_s, {u"a@b.cz"_s}), -1);
}

} // namespace
