#include "platform/Tastatur.h"
#include "workbench/mTastatur.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <initializer_list>

using namespace Applikation;
namespace T = Plattform::Tastatur;

namespace {

class TastaturTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        T::zurücksetzen();
        mTastatur::zurücksetzen();
    }
    void TearDown() override
    {
        T::zurücksetzen();
        mTastatur::zurücksetzen();
    }

    // Presses and releases the keys in order; held keys (here Shift) stay down.
    static void tippen(std::initializer_list<int> tasten)
    {
        for (int t : tasten) {
            T::gedrückt(t);
            T::losgelassen(t);
        }
    }
};

} // namespace

TEST_F(TastaturTest, Tokens)
{
    struct Fall {
        std::initializer_list<int> tasten;
        bool umschalt;
        const char* token;
    };
    const Fall fälle[] = {
        {{}, false, ""},
        {{0x41}, false, "a"},
        {{0x41}, true, "A"},
        {{0x32}, true, "\""},
        {{0x33}, true, "§"},
        {{0x09}, false, "{Tab}"},
        {{0x09}, true, "{TAB}"},
        {{0x23}, true, "{END}"},
        {{0x26}, false, "{Up}"},
        {{0x26}, true, "{Up}"},
        {{0x41, 0x0D}, false, "\r\n"},
        {{0x41, 0x74}, false, "{F5}"},
        {{0x11}, false, "{Ctrl}"},
        {{0x65}, false, "5"},
        {{0x60}, false, "0"},
        {{0x6E}, false, "{Del}"},
        {{0xDB}, true, "?"},
        {{0xDE}, false, "ä"},
        {{0xBA}, true, "Ü"},
        {{0xDD}, false, "´"},
        {{0x7B}, false, "{F12}"},
        {{0x20}, false, " "},
    };
    for (const Fall& f : fälle) {
        T::zurücksetzen();
        mTastatur::zurücksetzen();
        if (f.umschalt)
            T::gedrückt(0x10);
        tippen(f.tasten);
        EXPECT_EQ(mTastatur::TasteAbfragen(), QString::fromUtf8(f.token)) << f.token;
        T::losgelassen(0x10);
    }
}

TEST_F(TastaturTest, AltGrGibtEigenesToken)
{
    // AltGr arrives as Ctrl and Alt together.
    const T::Tasten t = T::virtuelleTasten(Qt::Key_AltGr, Qt::NoModifier);
    ASSERT_EQ(t.anzahl, 2);
    T::gedrückt(t.codes[0]);
    T::gedrückt(t.codes[1]);
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("{AltGr}"));
}

TEST_F(TastaturTest, GehalteneTasteNurEinmal)
{
    T::gedrückt(0x42);
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("b"));
    EXPECT_EQ(mTastatur::TasteAbfragen(), QString());
    T::losgelassen(0x42);
    EXPECT_EQ(mTastatur::TasteAbfragen(), QString());
}

TEST_F(TastaturTest, FeststelltasteKehrtBuchstabenUm)
{
    // CapsLock was switched on before the first poll: taken from the toggle state.
    tippen({0x14});
    tippen({0x41});
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("A"));
    T::gedrückt(0x10);
    mTastatur::TasteAbfragen();
    tippen({0x41});
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("a"));
    T::losgelassen(0x10);
    // A later press and release switches it off again.
    tippen({0x14});
    tippen({0x41});
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("a"));
    EXPECT_FALSE(mTastatur::FeststelltasteAbfragen());
}

TEST_F(TastaturTest, DeutscheBelegung)
{
    struct Fall {
        int qt;
        Qt::KeyboardModifiers mod;
        int code;
    };
    for (const Fall& f : {Fall{Qt::Key_QuoteDbl, Qt::ShiftModifier, 0x32}, Fall{Qt::Key_5, Qt::KeypadModifier, 0x65},
                          Fall{Qt::Key_Asterisk, Qt::KeypadModifier, 0x6A}, Fall{Qt::Key_Asterisk, Qt::ShiftModifier, 0xBB},
                          Fall{Qt::Key_Adiaeresis, Qt::NoModifier, 0xDE}, Fall{Qt::Key_Question, Qt::ShiftModifier, 0xDB},
                          Fall{Qt::Key_F12, Qt::NoModifier, 0x7B}, Fall{Qt::Key_Backtab, Qt::ShiftModifier, 0x09}}) {
        const T::Tasten t = T::virtuelleTasten(f.qt, f.mod);
        ASSERT_EQ(t.anzahl, 1) << f.qt;
        EXPECT_EQ(t.codes[0], f.code) << f.qt;
    }
    EXPECT_EQ(T::virtuelleTasten(Qt::Key_Launch0, Qt::NoModifier).anzahl, 0);
}

TEST_F(TastaturTest, EreignisfilterFolgtTastenereignissen)
{
    T::installieren();
    T::installieren(); // a second call adds no second filter
    QWidget ziel;
    auto senden = [&ziel](QEvent::Type typ, int taste, Qt::KeyboardModifiers mod, bool wiederholt = false) {
        QKeyEvent e(typ, taste, mod, QString(), wiederholt);
        QCoreApplication::sendEvent(&ziel, &e);
    };
    senden(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(T::asynchronerZustand(0x7B), static_cast<short>(0x8001));
    senden(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, true); // auto-repeat is no new press
    senden(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(mTastatur::TasteAbfragen(), QString());

    // Shift+2 on the German layout arrives as the double quote.
    senden(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    senden(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::ShiftModifier);
    // Shift's own press is taken by the query at the start of the poll, so it does not
    // report itself in its later row.
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("\""));
    senden(QEvent::KeyRelease, Qt::Key_QuoteDbl, Qt::ShiftModifier);
    senden(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::ShiftModifier);
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("\""));
    senden(QEvent::KeyRelease, Qt::Key_QuoteDbl, Qt::ShiftModifier);
    senden(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(T::asynchronerZustand(0x10), 0);
}

namespace {

// One typed character as Qt delivers it: the key, the modifiers the layout needs, the text.
struct Anschlag {
    int taste;
    Qt::KeyboardModifiers mod;
    const char* text;
};

// Sends each press and release to a widget through the installed filter and polls once after
// each, as the editing timer does between key strokes; Shift is pressed around shifted keys.
QString tippenUndAbfragen(std::initializer_list<Anschlag> anschläge)
{
    T::installieren();
    QWidget ziel;
    QString getippt;
    auto senden = [&ziel](QEvent::Type typ, int taste, Qt::KeyboardModifiers mod, const QString& text) {
        QKeyEvent e(typ, taste, mod, text);
        QCoreApplication::sendEvent(&ziel, &e);
    };
    auto abfragen = [&getippt] {
        const QString token = mTastatur::TasteAbfragen();
        if (!token.startsWith(u'{'))
            getippt += token;
    };
    for (const Anschlag& a : anschläge) {
        const bool umschalt = a.mod.testFlag(Qt::ShiftModifier);
        if (umschalt) {
            senden(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, {});
            abfragen();
        }
        senden(QEvent::KeyPress, a.taste, a.mod, QString::fromUtf8(a.text));
        senden(QEvent::KeyRelease, a.taste, a.mod, QString::fromUtf8(a.text));
        abfragen();
        if (umschalt) {
            senden(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, {});
            abfragen();
        }
    }
    return getippt;
}

} // namespace

TEST_F(TastaturTest, ZeichenKommenWieDieBelegungSieGibt)
{
    constexpr auto ohne = Qt::NoModifier;
    constexpr auto umschalt = Qt::ShiftModifier;
    // US layout: "/" is its own key, "+" is Shift and "=".
    EXPECT_EQ(tippenUndAbfragen({{Qt::Key_V, ohne, "v"}, {Qt::Key_Space, ohne, " "}, {Qt::Key_Slash, ohne, "/"},
                                 {Qt::Key_Space, ohne, " "}, {Qt::Key_3, ohne, "3"}, {Qt::Key_Comma, ohne, ","},
                                 {Qt::Key_6, ohne, "6"}, {Qt::Key_Space, ohne, " "}, {Qt::Key_Plus, umschalt, "+"},
                                 {Qt::Key_Space, ohne, " "}, {Qt::Key_1, ohne, "1"}}),
              QStringLiteral("v / 3,6 + 1"));
    // German layout: "/" is Shift and 7, "+" its own key.
    EXPECT_EQ(tippenUndAbfragen({{Qt::Key_V, ohne, "v"}, {Qt::Key_Space, ohne, " "}, {Qt::Key_Slash, umschalt, "/"},
                                 {Qt::Key_Space, ohne, " "}, {Qt::Key_3, ohne, "3"}, {Qt::Key_Comma, ohne, ","},
                                 {Qt::Key_6, ohne, "6"}, {Qt::Key_Space, ohne, " "}, {Qt::Key_Plus, ohne, "+"},
                                 {Qt::Key_Space, ohne, " "}, {Qt::Key_1, ohne, "1"}}),
              QStringLiteral("v / 3,6 + 1"));
    // Characters the German key table does not know (AltGr+Q) and upper case come as typed.
    EXPECT_EQ(tippenUndAbfragen({{Qt::Key_At, ohne, "@"}, {Qt::Key_V, umschalt, "V"}, {Qt::Key_Ooblique, ohne, "ø"}}),
              QStringLiteral("@Vø"));
}

TEST_F(TastaturTest, TastenOhneZeichenBleibenTasten)
{
    T::installieren();
    QWidget ziel;
    auto drücken = [&ziel](int taste, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent an(QEvent::KeyPress, taste, mod, text);
        QKeyEvent los(QEvent::KeyRelease, taste, mod, text);
        QCoreApplication::sendEvent(&ziel, &an);
        QCoreApplication::sendEvent(&ziel, &los);
    };
    const struct {
        int taste;
        const char* text;
        const char* token;
    } fälle[] = {{Qt::Key_Return, "\r", "\r\n"}, {Qt::Key_Escape, "\x1b", "{Esc}"}, {Qt::Key_Tab, "\t", "{Tab}"},
                 {Qt::Key_Backspace, "\b", "{BackSpace}"}, {Qt::Key_Delete, "\x7f", "{Delete}"}, {Qt::Key_Space, " ", " "},
                 {Qt::Key_Left, "", "{Left}"}};
    for (const auto& f : fälle) {
        drücken(f.taste, QString::fromUtf8(f.text));
        EXPECT_EQ(mTastatur::TasteAbfragen(), QString::fromUtf8(f.token)) << f.token;
        EXPECT_EQ(mTastatur::TasteAbfragen(), QString()) << f.token;
    }
    // A typed character and a key in one poll: the character first, the key stays pending.
    drücken(Qt::Key_Slash, QStringLiteral("/"));
    drücken(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("/"));
    EXPECT_EQ(mTastatur::TasteAbfragen(), QStringLiteral("\r\n"));
    EXPECT_EQ(mTastatur::TasteAbfragen(), QString());
    // An auto-repeated press types nothing more; a key held for a long time is no flood.
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
    QCoreApplication::sendEvent(&ziel, &wiederholt);
    EXPECT_EQ(mTastatur::TasteAbfragen(), QString());
    for (int i = 0; i < 1000; ++i)
        T::textEingegeben(QStringLiteral("x"));
    int n = 0;
    while (!T::zeichenEntnehmen().isEmpty())
        ++n;
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 1000);
}
