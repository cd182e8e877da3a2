/*
 * Exercises the workbench input element sEingabe and its library subclass Quindel::sEingabe
 * through their public setters, arrow clicks, mouse clicks and typed keys. The fixture replaces
 * the key service with a queue of tokens. tippen puts one token at a time into that queue and
 * ticks a hand clock that handUhr has installed as the element's check timer, so each tick
 * delivers exactly one token. The static sEingabe::AktiveEingabe, the element services and the run
 * settings are shared by all elements, so the fixture clears them before and after each test. The
 * tests cover number stepping, term lists, limits, key editing, the tab chain, click takeover,
 * scene bindings, the run settings and drawing.
 */
#include "BibliotheksFarben.h"
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sEingabe.h"
#include "library/modeleditor/sEingabe.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"
#include "tests/Fallnamen.h"

#include <QFontMetricsF>
#include <QQueue>
#include <cmath>
#include <gtest/gtest.h>

using namespace ElementTest;
using Applikation::Elementdienste::dienste;
using Applikation::sEingabe;

namespace {

class EingabeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Colours are set before any element exists, so the pixel checks further down can compare
        // against the fixture's known colours such as ElementTest::Rahmen1.
        testFarbenSetzen();
        // AktiveEingabe is static and shared by every input; a value left over from another test
        // would make Bearbeiten refuse to start editing here.
        sEingabe::AktiveEingabe = nullptr;
        // The service hands out the next queued token, or an empty string when the queue is empty;
        // it captures this, so it must be reset before the fixture goes away.
        dienste.TasteAbfragen = [this] { return tasten.isEmpty() ? QString() : tasten.dequeue(); };
    }
    void TearDown() override
    {
        sEingabe::AktiveEingabe = nullptr;
        // Restores the services this test replaced (key polling, scene lookups) and the run
        // settings that the standard-input tests change, so no stub outlives its test.
        Applikation::Elementdienste::zurücksetzen();
        Applikation::mDefinitionen::zurücksetzen();
    }

    // The element takes ownership of the clock through unique_ptr; the returned raw pointer stays
    // valid only while e lives.
    Plattform::HandTaktgeber* handUhr(sEingabe& e)
    {
        auto uhr = std::make_unique<Plattform::HandTaktgeber>();
        auto* zeiger = uhr.get();
        e.setPrüfTimer(std::move(uhr));
        return zeiger;
    }

    // Each token is reported by one poll of the 10 ms timer.
    void tippen(sEingabe& e, const QStringList& tokens)
    {
        // tippen needs handUhr to have run first; otherwise the cast yields null, the assertion
        // fails the test and returns from this helper.
        auto* uhr = dynamic_cast<Plattform::HandTaktgeber*>(&e.PrüfTimer());
        ASSERT_NE(uhr, nullptr);
        for (const QString& t : tokens) {
            // Enqueue first, then tick, so the poll that the tick triggers finds this token and no
            // other.
            tasten.enqueue(t);
            uhr->ticken();
        }
    }

    // Tokens waiting to be read by the key service; each tick of the hand clock takes one.
    QQueue<QString> tasten;
};

TEST_F(EingabeTest, NeueEingabeIstTexteingabeMitZeit)
{
    sEingabe e;
    EXPECT_EQ(e.angezeigterText(), "Zeit: 0");
    // Type 1 is plain text, and its step arrows stay hidden.
    EXPECT_EQ(e.EingabeTyp(), 1);
    EXPECT_TRUE(e.Vor().isHidden());
    EXPECT_TRUE(e.Zurück().isHidden());
    // A trailing colon is dropped when the title is stored, and the display adds ": " itself; an
    // empty title drops the prefix altogether.
    e.setTitel("Weg:");
    EXPECT_EQ(e.Titel(), "Weg");
    EXPECT_EQ(e.angezeigterText(), "Weg: 0");
    e.setTitel("");
    EXPECT_EQ(e.angezeigterText(), "0");
}

TEST_F(EingabeTest, PfeileSchrittenZahlen)
{
    sEingabe e;
    // Type 0 is a number input, which shows both arrows.
    e.setEingabeTyp(0);
    EXPECT_FALSE(e.Vor().isHidden());
    int änderungen = 0;
    e.Änderung.verbinden([&] { ++änderungen; });
    e.setWert("0,1");
    e.setIntervall(0.05);
    // An interval step adds: 0,1 + 0,05 = 0,15, written with a decimal comma.
    klicken(&e.Vor());
    EXPECT_EQ(e.Wert(), "0,15");
    // Setting a multiplier clears the interval to 0, so the arrows now multiply and divide: 1 ×
    // 1,2 = 1,2, then 1,2 / 1,2 = 1.
    e.setMultiplikator(1.2);
    EXPECT_EQ(e.Intervall(), 0);
    e.setWert("1");
    klicken(&e.Vor());
    EXPECT_EQ(e.Wert(), "1,2");
    klicken(&e.Zurück());
    EXPECT_EQ(e.Wert(), "1");
    // Only the three arrow clicks raise Änderung; the setWert calls raise nothing.
    EXPECT_EQ(änderungen, 3);
    e.setMultiplikator(0); // ignored
    EXPECT_EQ(e.Multiplikator(), 1.2);
    e.setNachkommastellen(2);
    e.setEinheit("m");
    e.setWert("3,14159");
    // 3,14159 is shown with two places as 3,14, and the unit follows after a blank.
    EXPECT_EQ(e.angezeigterText(), "Zeit: 3,14 m");
}

TEST_F(EingabeTest, SchrittÜberlaufBleibtDarstellbar)
{
    sEingabe e;
    e.setEingabeTyp(0);
    // 1E+300 × 1E+300 overflows to infinity; the step must end at the maximum 1e308 and not at
    // inf.
    e.setMaximum(1e308);
    e.setWert("1E+300");
    e.setMultiplikator(1e300);
    klicken(&e.Vor());
    const double wert = Plattform::CDbl(e.Wert());
    EXPECT_TRUE(std::isfinite(wert));
    EXPECT_EQ(wert, 1e308);
    // With an infinite minimum there is no finite bound to clamp to, and the test still expects a
    // finite result for -1E+300 × 1E+300.
    e.setMinimum(-std::numeric_limits<double>::infinity());
    e.setWert("-1E+300");
    klicken(&e.Vor());
    EXPECT_TRUE(std::isfinite(Plattform::CDbl(e.Wert())));
}

TEST_F(EingabeTest, BegriffeImKreis)
{
    sEingabe e;
    e.setEingabeTyp(3);
    e.setBegriffsListe("Echtzeit;Festintervall");
    EXPECT_EQ(e.Wert(), "Echtzeit");
    // Type 3 steps through the terms in a circle, wrapping in both directions.
    klicken(&e.Vor());
    EXPECT_EQ(e.Wert(), "Festintervall");
    klicken(&e.Vor());
    EXPECT_EQ(e.Wert(), "Echtzeit");
    klicken(&e.Zurück());
    EXPECT_EQ(e.Wert(), "Festintervall");
    e.setBegriffsListe("A;B;C");
    // With the list A;B;C, number -2 selects B and number 7 selects the last term, C.
    e.setBegriffsNummer(-2);
    EXPECT_EQ(e.Wert(), "B");
    e.setBegriffsNummer(7);
    EXPECT_EQ(e.Wert(), "C");
    // A value that the list lacks leaves term number 1 selected.
    e.setWert("Nichts");
    EXPECT_EQ(e.BegriffsNummer(), 1);
    // Empty entries count as terms: "A;;B;" has four.
    e.setBegriffsListe("A;;B;");
    EXPECT_EQ(e.AnzahlBegriffe(), 4);
    e.setBegriffsListe("");
    EXPECT_EQ(e.AnzahlBegriffe(), 0);
    EXPECT_EQ(e.Wert(), "");
    // An empty list shows nothing at all, not even the default title.
    EXPECT_EQ(e.angezeigterText(), "");
}

TEST_F(EingabeTest, GrenzenKlemmenDenWert)
{
    sEingabe e;
    e.setEingabeTyp(0);
    e.setWert("50");
    // A limit clamps the current value as soon as it is set: 50 falls to the maximum 10, then a
    // minimum of 20 raises it to 20.
    e.setMaximum(10);
    EXPECT_EQ(e.Wert(), "10");
    e.setMinimum(20);
    EXPECT_EQ(e.Wert(), "20");
}

// One key-editing case: an input type, optional terms, a start value, the tokens typed, and the
// expected edited text, value and number of change events.
struct TastenFall {
    const char* name;
    int typ;
    QString liste; // terms for type 3
    QString wert;
    QStringList tokens;
    QString text;  // edited text afterwards ("" when editing has ended)
    QString ergebnis;
    // Count of Änderung events raised by the tokens.
    int änderungen;
};

using Fallnamen::PrintTo;

class TastenTest : public EingabeTest, public ::testing::WithParamInterface<TastenFall> {};

TEST_P(TastenTest, TokensZuTextWertUndEreignissen)
{
    const TastenFall& f = GetParam();
    sEingabe e;
    handUhr(e);
    e.setEingabeTyp(f.typ);
    // Every case gets a maximum of 10, which is what MaximumKlemmt relies on: 10,5 is clamped to
    // 10 on Enter.
    e.setMaximum(10);
    e.setBegriffsListe(f.liste);
    e.setWert(f.wert);
    int änderungen = 0;
    e.Änderung.verbinden([&] { ++änderungen; });
    e.Bearbeiten();
    ASSERT_TRUE(e.bearbeitet());
    tippen(e, f.tokens);
    // An empty expected text means the tokens end editing (Enter or Esc), so no input may be
    // active afterwards.
    if (!f.text.isEmpty()) {
        EXPECT_TRUE(e.bearbeitet());
        EXPECT_EQ(e.Bearbeitungstext(), f.text);
    } else {
        EXPECT_FALSE(e.bearbeitet());
        EXPECT_EQ(sEingabe::AktiveEingabe, nullptr);
    }
    EXPECT_EQ(e.Wert(), f.ergebnis);
    EXPECT_EQ(änderungen, f.änderungen);
}

// Edited texts are framed by one blank on each side. The value changes only on Enter ("\r\n"). Esc
// restores the value and raises no event. Upper-case arrow names ({LEFT}, {RIGHT}) extend the
// selection, while mixed-case ones move the caret. Editing starts with the whole text selected, so
// a first "-" replaces it.
INSTANTIATE_TEST_SUITE_P(Eingabe, TastenTest, ::testing::Values(
    TastenFall{"MinusNachAllesMarkiert", 0, "", "0", {"-", "5"}, " -5 ", "0", 0},
    TastenFall{"MinusUndEnter", 0, "", "0", {"-", "5", "\r\n"}, "", "-5", 1},
    TastenFall{"ZweitesMinusAbgelehnt", 0, "", "0", {"-", "5", "{Home}", "-"}, " -5 ", "0", 0},
    TastenFall{"ZifferVorMinusAbgelehnt", 0, "", "0", {"-", "5", "{Home}", "7"}, " -5 ", "0", 0},
    TastenFall{"ZweitesKommaAbgelehnt", 0, "", "1,5", {"{End}", ",", "2"}, " 1,52 ", "1,5", 0},
    TastenFall{"MaximumKlemmt", 0, "", "0", {"1", "0", ",", "5", "\r\n"}, "", "10", 1},
    TastenFall{"BuchstabeInZahlAbgelehnt", 0, "", "4", {"{End}", "x"}, " 4 ", "4", 0},
    TastenFall{"KommaImTextAbgelehnt", 1, "", "ab", {"{End}", ",", "c"}, " abc ", "ab", 0},
    TastenFall{"EntfernenAmEnde", 1, "", "abc", {"{End}", "{Delete}"}, " abc ", "abc", 0},
    TastenFall{"RuecktasteAmAnfang", 1, "", "abc", {"{Home}", "{BackSpace}"}, " abc ", "abc", 0},
    TastenFall{"RuecktasteAmEnde", 1, "", "abc", {"{End}", "{BackSpace}", "\r\n"}, "", "ab", 1},
    TastenFall{"EntfernenAmAnfang", 1, "", "abc", {"{Home}", "{Delete}"}, " bc ", "abc", 0},
    TastenFall{"UmschaltMarkiertUndErsetzt", 1, "", "abcd", {"{End}", "{LEFT}", "{LEFT}", "x"}, " abx ", "abcd", 0},
    TastenFall{"RuecktasteLoeschtMarkierung", 1, "", "abcd", {"{Home}", "{RIGHT}", "{RIGHT}", "{BackSpace}"}, " cd ", "abcd", 0},
    TastenFall{"MarkeBleibtZwischenDenRaendern", 1, "", "ab", {"{Home}", "{Left}", "{Left}", "x"}, " xab ", "ab", 0},
    TastenFall{"EscOhneEreignis", 0, "", "3", {"9", "{Esc}"}, "", "3", 0},
    TastenFall{"FormelNimmtZeichen", 2, "", "", {"a", "+", "(", "²", ")", " ", "-", ","}, " a+(²) -, ", "", 0},
    TastenFall{"TextLehntFormelzeichenAb", 1, "", "", {"a", "+", "ß", "'", "Ä"}, " aß'Ä ", "", 0},
    TastenFall{"SondertastenIgnoriert", 1, "", "a", {"{F1}", "{Up}", "b"}, " b ", "a", 0},
    TastenFall{"BegriffRechtsUndEnter", 3, "A;B;C", "A", {"{Right}", "\r\n"}, "", "B", 1},
    TastenFall{"BegriffLinksVomErsten", 3, "A;B;C", "A", {"{Left}", "\r\n"}, "", "C", 1},
    TastenFall{"BegriffEscStelltWiederHer", 3, "A;B;C", "B", {"{Right}", "{Esc}"}, "", "B", 0},
    TastenFall{"BegriffIgnoriertZeichen", 3, "A;B;C", "A", {"x", "{Home}"}, "A", "A", 0}),
    Fallnamen::NachName());

TEST_F(EingabeTest, AnzeigeWährendDesBearbeitensMitMarkeUndKasten)
{
    sEingabe e;
    handUhr(e);
    e.setEingabeTyp(0);
    e.setEinheit("s");
    e.setWert("12");
    e.Bearbeiten();
    // While editing, the caret is shown as "|" inside the framed text " 12 ", and the selection
    // runs from 1 to 3, which covers "12" but neither frame blank.
    EXPECT_EQ(e.angezeigterText(), "Zeit: 12| s");
    EXPECT_EQ(e.MarkierungsAnfang(), 1);
    EXPECT_EQ(e.MarkierungsEnde(), 3);
    EXPECT_FALSE(e.markierKasten().isEmpty());
    EXPECT_LT(e.markierKasten().right(), e.textRechteck().right());
    tippen(e, {"{Home}"});
    EXPECT_EQ(e.angezeigterText(), "Zeit: |12 s");
    EXPECT_TRUE(e.markierKasten().isEmpty());
    // {RIGHT} extends the selection from the caret at 1, so the box is no longer empty.
    tippen(e, {"{RIGHT}"});
    EXPECT_EQ(e.angezeigterText(), "Zeit: 1|2 s");
    EXPECT_FALSE(e.markierKasten().isEmpty());
}

TEST_F(EingabeTest, HöchstensTausendZeichen)
{
    sEingabe e;
    handUhr(e);
    // setWert truncates 1200 characters to 1000.
    e.setWert(QString(1200, 'a'));
    EXPECT_EQ(e.Wert().size(), 1000);
    e.Bearbeiten();
    tippen(e, {"{End}", "b"});
    EXPECT_EQ(e.Bearbeitungstext().size(), 1002); // framed by two blanks, nothing added
    tippen(e, {"{BackSpace}", "b"}); // still 1000 characters with the framing blanks
    EXPECT_EQ(e.Bearbeitungstext().size(), 1001);
    // Two more deletions leave 997 characters; the typed b makes 998, and Enter stores them.
    tippen(e, {"{BackSpace}", "{BackSpace}", "b", "\r\n"});
    EXPECT_EQ(e.Wert().size(), 998);
    EXPECT_TRUE(e.Wert().endsWith('b'));
}

TEST_F(EingabeTest, EineEingabeZurZeitUndTabKette)
{
    sEingabe a, b;
    handUhr(a);
    handUhr(b);
    a.setWert("x");
    b.setWert("y");
    // a's tab target forward is b, and b gets no target back; that is why b's Tab at the end
    // finishes editing.
    a.TabZieleSetzen(&b, nullptr);
    int änderungenA = 0;
    a.Änderung.verbinden([&] { ++änderungenA; });
    a.Bearbeiten();
    b.Bearbeiten(); // refused while a edits
    EXPECT_FALSE(b.bearbeitet());
    // Tab commits a's edit with one change event, ends a and starts b.
    tippen(a, {"z", "{Tab}"});
    EXPECT_EQ(a.Wert(), "z");
    EXPECT_EQ(änderungenA, 1);
    EXPECT_FALSE(a.bearbeitet());
    EXPECT_TRUE(b.bearbeitet());
    EXPECT_EQ(sEingabe::AktiveEingabe, &b);
    // b's framed text is " y ", so a selection end of 2 covers the whole value.
    EXPECT_EQ(b.MarkierungsEnde(), 2); // starts with all selected
    tippen(b, {"{TAB}"}); // no target back: editing ends
    EXPECT_EQ(sEingabe::AktiveEingabe, nullptr);
    EXPECT_FALSE(b.bearbeitet());
}

TEST_F(EingabeTest, KlickInZweiteEingabeÜbernimmtErste)
{
    sEingabe a, b;
    zeigen(a);
    zeigen(b);
    handUhr(a);
    handUhr(b);
    QStringList folge;
    a.Änderung.verbinden([&] { folge << "Änderung a"; });
    b.Aufgerufen.verbinden([&] { folge << "Aufgerufen b"; });
    // A click inside the text rectangle of an input that is not editing starts editing it.
    klicken(&a, a.textRechteck().center().toPoint());
    EXPECT_EQ(sEingabe::AktiveEingabe, &a);
    tippen(a, {"q"});
    klicken(&b, b.textRechteck().center().toPoint());
    // Clicking b while a edits raises b's Aufgerufen first and only then commits a with Änderung.
    EXPECT_EQ(folge, (QStringList{"Aufgerufen b", "Änderung a"}));
    EXPECT_EQ(a.Wert(), "q");
    EXPECT_EQ(sEingabe::AktiveEingabe, &b);
    // A second click into the editing input places the caret instead of selecting.
    const QRectF t = b.textRechteck();
    klicken(&b, QPoint(int(t.left()) + 1, int(t.center().y())));
    EXPECT_FALSE(b.markiert());
    EXPECT_EQ(b.Schreibmarke(), 1);
    // A click beside the text does nothing.
    klicken(&a, QPoint(a.width() - 20, 2));
    EXPECT_EQ(sEingabe::AktiveEingabe, &b);
}

TEST_F(EingabeTest, GebundeneEingabeSchreibtUndLiest)
{
    int geschrieben = 0;
    double letzter = 0;
    dienste.ObjektNummerErmitteln = [](const QString& n) { return n == "Auto" ? 1 : 0; };
    dienste.AnzahlObjekte = [] { return 1; };
    dienste.GrößenNummer = [](int, const QString&) { return 3; };
    dienste.NameN = [](int, int) { return QString("Masse"); };
    dienste.EinheitN = [](int, int) { return QString("kg"); };
    dienste.GrößenAbfrageN = [](int, int, const QString&) { return 1500.0; };
    dienste.ObjektWertZuweisen = [&](const Applikation::Bezug&, double w) { ++geschrieben; letzter = w; };
    sEingabe e;
    e.setEingabeTyp(0);
    e.BezugZuweisen("Auto", "m", "Betrag");
    EXPECT_EQ(e.BezugAbfragen(), "Auto;m;Betrag");
    e.LeistenBestücken();
    EXPECT_EQ(e.angezeigterText(), "Masse: 1500 kg");
    klicken(&e.Vor());
    EXPECT_EQ(geschrieben, 1);
    EXPECT_EQ(letzter, 1501);
    dienste.GrößenAbfrageN = [](int, int, const QString&) { return 5e9; };
    e.ZeitschrittAusführen();
    EXPECT_EQ(e.Wert(), "5000000000"); // taken without the limits
}

// StandardBereich binds the input to a run setting: 3 to the iteration interval, 2 to the
// iteration mode, 1 to the time factor.
TEST_F(EingabeTest, StandardEingabenSetzenDieLaufEinstellungen)
{
    namespace D = Applikation::mDefinitionen;
    int intervallMs = -1;
    dienste.ZeitgeberIntervallSetzen = [&](int ms) { intervallMs = ms; };

    sEingabe intervall;
    intervall.StandardBereich = 3;
    intervall.setEingabeTyp(0);
    intervall.setIntervall(0.05);
    intervall.LeistenBestücken();
    // LeistenBestücken loads the current interval, 0,04, and one step of 0,05 gives 0,09 s, which
    // is passed to the run timer as 90 ms.
    EXPECT_EQ(intervall.Wert(), "0,04");
    klicken(&intervall.Vor());
    EXPECT_DOUBLE_EQ(D::Iterationsintervall, 0.09);
    EXPECT_EQ(intervallMs, 90);
    // Three steps back go 0,09 → 0,04 → below zero, and the value is held at 0,001 s, which
    // reaches the timer as 1 ms.
    for (int i = 0; i < 3; ++i)
        klicken(&intervall.Zurück());
    // Never zero or below: the run timer keeps a valid interval.
    EXPECT_EQ(intervall.Wert(), "0,001");
    EXPECT_DOUBLE_EQ(D::Iterationsintervall, 0.001);
    EXPECT_EQ(intervallMs, 1);

    sEingabe modus;
    modus.StandardBereich = 2;
    modus.setEingabeTyp(3);
    modus.setBegriffsListe("Echtzeit;Festintervall");
    modus.LeistenBestücken();
    EXPECT_EQ(modus.Wert(), "Echtzeit");
    klicken(&modus.Vor());
    EXPECT_EQ(D::Iterationsmodus, "Festintervall");

    sEingabe faktor;
    faktor.StandardBereich = 1;
    faktor.setEingabeTyp(0);
    faktor.setWert("3");
    klicken(&faktor.Vor());
    EXPECT_DOUBLE_EQ(D::Zeitfaktor, 4);
    D::AufzeichnungsStatus = 0; // playback with a factor above 1
    klicken(&faktor.Vor());
    // In playback with a factor above 1, a step up leaves the input at 1 while Zeitfaktor keeps 4,
    // and reloading keeps 1.
    EXPECT_EQ(faktor.Wert(), "1");
    EXPECT_DOUBLE_EQ(D::Zeitfaktor, 4);
    faktor.LeistenBestücken();
    EXPECT_EQ(faktor.Wert(), "1");
}

TEST_F(EingabeTest, BibliothekSpringtMitTabUndPrüftMinusStrenger)
{
    Quindel::sEingabe e;
    handUhr(e);
    // The library input reports its tab order as a negative TabSprung (here -4) instead of
    // following tab targets.
    e.setTabReihenfolge(4);
    e.setEingabeTyp(0);
    int sprung = 0, änderungen = 0;
    e.TabSprung.verbinden([&](int n) { sprung = n; });
    e.Änderung.verbinden([&] { ++änderungen; });
    e.Bearbeiten();
    tippen(e, {"-"}); // whole text selected: refused in the library
    EXPECT_EQ(e.Bearbeitungstext(), " 0 ");
    // Home moves the caret before "0", so "-" and "2" give -20, and Tab commits it.
    tippen(e, {"{Home}", "-", "2", "{TAB}"});
    EXPECT_EQ(e.Wert(), "-20");
    EXPECT_EQ(sprung, -4);
    EXPECT_EQ(änderungen, 1);
    EXPECT_EQ(sEingabe::AktiveEingabe, nullptr);
    e.setSchriftgröße("12");
    EXPECT_EQ(e.Schriftgröße(), "12");
    // A font size that is not a number falls back to "8".
    e.setSchriftgröße("groß");
    EXPECT_EQ(e.Schriftgröße(), "8");
    zeigen(e);
    e.resize(300, 3);
    // 150 twips come to 10 pixels here, so a height of 3 is raised to 10.
    EXPECT_EQ(e.height(), 10); // at least 150 twips
    EXPECT_FALSE(e.hatMethode("BezugZuweisen"));
}

TEST_F(EingabeTest, AnordnenHältMindestmaßeUndSetztDiePfeile)
{
    sEingabe e;
    zeigen(e);
    e.setEingabeTyp(0);
    e.resize(10, 2);
    // The minimum width is 500 twips, and the minimum height is the arrow's minimum height.
    EXPECT_EQ(e.width(), Plattform::pixelAusTwips(500));
    EXPECT_EQ(e.height(), Plattform::pixelAusTwips(e.Vor().minimaleHöhe()));
    e.resize(200, 40);
    // The arrows take the full height at both edges, and the text is centred between them.
    EXPECT_EQ(e.Vor().geometry(), QRect(200 - e.Vor().width(), 0, e.Vor().width(), 40));
    EXPECT_EQ(e.Zurück().geometry(), QRect(0, 0, e.Vor().width(), 40));
    EXPECT_NEAR(e.textRechteck().center().x(), 100, 1);
    // The factor 15 converts the text width from pixels to twips (150 twips are 10 pixels above),
    // the unit of the arrows' minimum widths.
    EXPECT_NEAR(*e.MinimaleBreite(), e.textRechteck().width() * 15 + 2 * e.Vor().minimaleBreite(), 1e-6);
    EXPECT_DOUBLE_EQ(*e.MinimaleHöhe(), e.Vor().minimaleHöhe());
}

TEST_F(EingabeTest, ZeichnetRahmenFüllungUndTextInBeidenAusgaben)
{
    sEingabe w;
    Quindel::sEingabe b;
    for (sEingabe* e : {&w, static_cast<sEingabe*>(&b)}) {
        // Each variant checks against its own palette: library colours by name, workbench colours
        // from the fixture.
        const bool bibliothek = e == &b;
        const QColor Rahmen1 = bibliothek ? bibliotheksFarbe("cc-rahmen1") : ElementTest::Rahmen1;
        const QColor Anzeige2 = bibliothek ? bibliotheksFarbe("cc-anzeige2") : ElementTest::Anzeige2;
        handUhr(*e);
        e->resize(171, 30);
        e->setWert("WWWW");
        QImage bild = abbild(e);
        // The frame colour is sampled at the top middle and the fill colour just inside the
        // corner.
        EXPECT_EQ(bild.pixelColor(85, 0), Rahmen1);
        EXPECT_EQ(bild.pixelColor(3, 3), Anzeige2);
        const QRect t = e->textRechteck().toRect();
        int dunkel = 0;
        for (int x = t.left(); x <= t.right(); ++x)
            for (int y = t.top(); y <= t.bottom(); ++y)
                dunkel += bild.pixelColor(x, y).lightness() < 60;
        // Dark pixels inside the text rectangle show that the text was drawn.
        EXPECT_GT(dunkel, 10);
        e->Bearbeiten();
        bild = abbild(e);
        // While editing, the fill turns white and the selection box is drawn dark.
        EXPECT_EQ(bild.pixelColor(3, 3), QColor(Qt::white));
        EXPECT_EQ(bild.pixelColor(e->markierKasten().center().toPoint().x(), int(e->markierKasten().top()) + 1)
                      .lightness() < 200, true);
        // Esc ends editing, so AktiveEingabe is clear again and the second variant's Bearbeiten is
        // not refused.
        tippen(*e, {"{Esc}"});
    }
}

// The text as drawn, and where.
Plattform::AufzeichnendeZeichenfläche::Aufruf gezeichnet(const sEingabe& e)
{
    // The drawing is recorded instead of painted, so the text and its position can be read back.
    Plattform::AufzeichnendeZeichenfläche f(QSizeF(e.size()));
    e.zeichnen(f);
    const auto texte = f.aufrufe(QStringLiteral("text"));
    // When no text call was recorded, an empty Aufruf comes back instead of an error.
    return texte.isEmpty() ? Plattform::AufzeichnendeZeichenfläche::Aufruf{} : texte.constFirst();
}

// A text wider than the room between the arrows is drawn in a narrower font, and when even the
// smallest does not hold it, keeps its value and shortens its name with "…"; one that fits stays
// whole and centred; a text being edited keeps the caret in sight.
TEST_F(EingabeTest, ZuBreiterTextZeigtSeinenAnfang)
{
    Quindel::sEingabe e;
    handUhr(e);
    e.setSchriftgröße(QStringLiteral("7"));
    e.setEingabeTyp(0);
    e.setTitel(QStringLiteral("Bremsverzögerung"));
    e.setEinheit(QStringLiteral("m/s²"));
    e.setWert(QStringLiteral("7"));
    zeigen(e); // shows the arrows of a number input
    ASSERT_TRUE(e.Vor().isVisibleTo(&e));
    const QString ganz = QStringLiteral("Bremsverzögerung: 7 m/s²");
    ASSERT_EQ(e.angezeigterText(), ganz);
    const int pfeil = e.Vor().width();
    const double textBreite = QFontMetricsF(e.schrift()).horizontalAdvance(ganz);

    // With 10 pixels to spare, the text is drawn whole and centred across the full width: x =
    // (width − text width) / 2.
    e.resize(int(textBreite) + 2 * pfeil + 10, 17);
    auto t = gezeichnet(e);
    EXPECT_EQ(t.text, ganz);
    EXPECT_NEAR(t.punkte.value(0).x(), (e.width() - textBreite) / 2, 1e-6);

    // A little too wide for its own font: whole, in a narrower one, between the arrows.
    e.resize(int(textBreite) + 2 * pfeil - 20, 17);
    t = gezeichnet(e);
    EXPECT_EQ(t.text, ganz);
    EXPECT_EQ(t.schrift, e.gezeichneteSchrift());
    EXPECT_GE(t.punkte.value(0).x(), pfeil);
    EXPECT_LE(t.punkte.value(0).x() + QFontMetricsF(t.schrift).horizontalAdvance(ganz), e.width() - pfeil + 1e-6);

    // Too wide even for the smallest: the value stays whole, the name is shortened.
    e.resize(int(textBreite * 0.6) + 2 * pfeil, 17);
    t = gezeichnet(e);
    EXPECT_TRUE(t.text.startsWith(QStringLiteral("Brems"))) << t.text.toStdString();
    EXPECT_TRUE(t.text.endsWith(QStringLiteral("…: 7 m/s²"))) << t.text.toStdString();
    EXPECT_DOUBLE_EQ(t.punkte.value(0).x(), pfeil);
    EXPECT_LE(e.textRechteck().right(), e.width() - pfeil);
    // Shortening affects only the drawing; the displayed text stays whole.
    EXPECT_EQ(e.angezeigterText(), ganz);

    // Editing: the caret stands at the end, and the end is in sight.
    e.Bearbeiten();
    const QString bearbeitet = e.angezeigterText();
    // The width up to and including the caret sign gives the caret's offset from the left edge of
    // the text rectangle.
    const double marke = QFontMetricsF(e.schrift()).horizontalAdvance(bearbeitet.left(bearbeitet.indexOf(u'|') + 1));
    EXPECT_LE(e.textRechteck().left() + marke, e.width() - pfeil + 1e-6);
    EXPECT_GE(e.textRechteck().left() + marke, pfeil);
    EXPECT_EQ(gezeichnet(e).text, bearbeitet);
    tippen(e, {"{Esc}"});
}

} // namespace

TEST_F(EingabeTest, NeueBegriffslisteWähltDenZuletztGegebenenWertSonstDenErsten)
{
    sEingabe e;
    e.setEingabeTyp(3);
    e.setBegriffsListe("A;B");
    // Nothing given yet: a new list starts at its first term, not at the term shown so far.
    e.setBegriffsListe("C;A");
    EXPECT_EQ(e.Wert(), "C");
    // A value given that the list lacks: the first term now, the value itself once a list has it.
    e.setWert("X");
    EXPECT_EQ(e.Wert(), "C");
    // X is not in A;C, so the first term, A, is shown; C;X contains X, so the given value returns.
    e.setBegriffsListe("A;C");
    EXPECT_EQ(e.Wert(), "A");
    e.setBegriffsListe("C;X");
    EXPECT_EQ(e.Wert(), "X");
    // A step is a value given too.
    klicken(&e.Zurück());
    EXPECT_EQ(e.Wert(), "C");
    // The arrow step set the value to C, so the new list X;C selects C and not its first term.
    e.setBegriffsListe("X;C");
    EXPECT_EQ(e.Wert(), "C");
}

TEST_F(EingabeTest, WerkbankEingabeBehältIhreSchriftBisSieBenachrichtigtWird)
{
    // The font size is read from mDefinitionen when the input is built and is refreshed only by
    // SchriftenAktualisieren.
    Applikation::mDefinitionen::SchriftGröße = 8;
    sEingabe e;
    EXPECT_EQ(e.schrift().pointSize(), 8);
    Applikation::mDefinitionen::SchriftGröße = 12;
    EXPECT_EQ(e.schrift().pointSize(), 8);
    e.SchriftenAktualisieren();
    EXPECT_EQ(e.schrift().pointSize(), 12);
}
