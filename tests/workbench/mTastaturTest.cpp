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
