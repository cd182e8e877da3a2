// A decimal point typed into a number field is its decimal sign, in every kind of field and on
// a US and a German keyboard layout: the keys reach the field as the program gets them, as key
// events whose text the layout made, through the keyboard poll.
#include "diagram/fTabelle.h"
#include "elements/Elementdienste.h"
#include "elements/sEingabe.h"
#include "elements/sKombiEingabe.h"
#include "modeleditor/sModell.h"
#include "platform/Tastatur.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"
#include "tests/workbench/BeispielImFenster.h"
#include "workbench/mTastatur.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <functional>

using namespace Applikation;
namespace T = Plattform::Tastatur;

namespace {

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
    const char* text;
};

// The keys of a layout for the characters typed here. Both layouts type "." and "," on keys of
// their own; the number pad's decimal key gives "." on the US layout and "," on the German one.
struct Belegung {
    const char* name;
    Taste punkt, komma, ziffernblock;
};
const Belegung belegungen[] = {
    {"US", {Qt::Key_Period, Qt::NoModifier, "."}, {Qt::Key_Comma, Qt::NoModifier, ","},
     {Qt::Key_Period, Qt::KeypadModifier, "."}},
    {"Deutsch", {Qt::Key_Period, Qt::NoModifier, "."}, {Qt::Key_Comma, Qt::NoModifier, ","},
     {Qt::Key_Comma, Qt::KeypadModifier, ","}},
};

// What the user types ("n" is the number pad's decimal key) and the value the field must take.
struct Eintippen {
    const char* folge;
    double wert;
};
const Eintippen folgen[] = {{"2.5", 2.5}, {"2,5", 2.5}, {"2n5", 2.5}, {"-2.5,7", -2.57}, {"-2,5.7", -2.57}};

// A field that takes a number: start editing, the poll's clock, and the value it took.
struct Feld {
    const char* art;
    std::function<void()> beginnen;
    Plattform::HandTaktgeber* takt = nullptr;
    std::function<double()> wert;
};

Plattform::HandTaktgeber* handuhr(sEingabe& e)
{
    auto uhr = std::make_unique<Plattform::HandTaktgeber>();
    auto* zeiger = uhr.get();
    e.setPrüfTimer(std::move(uhr));
    return zeiger;
}

Feld eingabeFeld(const char* art, sEingabe& e, std::function<double()> wert)
{
    return {art, [&e] {
                sEingabe::AktiveEingabe = nullptr;
                e.Bearbeiten();
            },
            handuhr(e), std::move(wert)};
}

double zahl(const QString& text) { return Plattform::CDbl(text); }

class Dezimalzeichen : public BeispielImFenster {
protected:
    void SetUp() override
    {
        BeispielImFenster::SetUp();
        T::installieren();
        T::zurücksetzen();
        mTastatur::zurücksetzen();
        Elementdienste::dienste.TasteAbfragen = [] { return mTastatur::TasteAbfragen(); };
    }
    void TearDown() override
    {
        sEingabe::AktiveEingabe = nullptr;
        Elementdienste::dienste.TasteAbfragen = {};
        T::zurücksetzen();
        BeispielImFenster::TearDown();
    }

    // One key pressed and released, then one poll of the field.
    void drücken(const Feld& f, const Taste& t)
    {
        const QString text = QString::fromUtf8(t.text);
        QKeyEvent runter(QEvent::KeyPress, t.taste, t.mod, text);
        QKeyEvent hoch(QEvent::KeyRelease, t.taste, t.mod, text);
        QCoreApplication::sendEvent(&empfänger, &runter);
        QCoreApplication::sendEvent(&empfänger, &hoch);
        f.takt->ticken();
    }

    // The field emptied, the characters typed on the layout, Return.
    double tippen(const Feld& f, const Belegung& b, const char* folge)
    {
        f.beginnen();
        drücken(f, {Qt::Key_Backspace, Qt::NoModifier, ""});
        for (const char* c = folge; *c; ++c) {
            if (*c == '.')
                drücken(f, b.punkt);
            else if (*c == ',')
                drücken(f, b.komma);
            else if (*c == 'n')
                drücken(f, b.ziffernblock);
            else if (*c == '-')
                drücken(f, {Qt::Key_Minus, Qt::NoModifier, "-"});
            else
                drücken(f, {Qt::Key(Qt::Key_0 + (*c - '0')), Qt::NoModifier, std::string(1, *c).c_str()});
        }
        drücken(f, {Qt::Key_Return, Qt::NoModifier, "\r"});
        return f.wert();
    }

    QWidget empfänger;
};

} // namespace

TEST_F(Dezimalzeichen, PunktUndKommaGebenDenselbenWertInJedemZahlfeld)
{
    // The input element, and the library's copy of it.
    sEingabe eingabe;
    eingabe.setEingabeTyp(0);
    auto bibliothek = sEingabe::erzeugen(Edition::Bibliothek, nullptr);
    bibliothek->setEingabeTyp(0);
    // The combined input's number.
    sKombiEingabe kombi;
    kombi.setZahlMinimum(-100);
    kombi.setZahlMaximum(100);
    // The standard input for the time factor.
    sEingabe zeitfaktor;
    zeitfaktor.StandardBereich = 1;
    zeitfaktor.setEingabeTyp(0);
    // A cell of the table window.
    fTabelle tabelle;
    tabelle.setAnzahlSpalten(2);
    tabelle.setAnzahlZeilen(2);
    auto tabellenuhr = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* tabellentakt = tabellenuhr.get();
    tabelle.setPrüftimer(std::move(tabellenuhr));
    // The model editor's start value of a quantity of the sample.
    fAnwendung& fenster = fensterZeigen(QSize(1200, 900));
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    auto* modell = dynamic_cast<sModell*>(fenster.Register().ElementNachName(QStringLiteral("Modell1")));
    ASSERT_NE(modell, nullptr);
    const cBerechnung& b = *modell->Berechnung();
    modell->MarkierteArt = 1;
    modell->MarkierteNummer = b.GrößenNummer(QStringLiteral("Geschwindigkeit"));
    modell->Interaktionszustand = 3;
    modell->ElementEditorÖffnen(QStringLiteral("Geschwindigkeit"));
    sEingabe& startwert = modell->EditorFeld(7);
    ASSERT_EQ(startwert.EingabeTyp(), 0);

    const Feld felder[] = {
        eingabeFeld("Eingabe", eingabe, [&] { return zahl(eingabe.Wert()); }),
        eingabeFeld("Bibliothek", *bibliothek, [&] { return zahl(bibliothek->Wert()); }),
        eingabeFeld("KombiEingabe", kombi.EingabeZahl(), [&] { return kombi.WertZahl(); }),
        eingabeFeld("Standardeingabe", zeitfaktor, [] { return mDefinitionen::Zeitfaktor; }),
        eingabeFeld("Elementeditor", startwert, [&] { return zahl(startwert.Wert()); }),
        {"Tabelle", [&] { tabelle.BearbeitungBeginnen(2, 1); }, tabellentakt, [&] { return zahl(tabelle.Wert(2, 1)); }},
    };
    for (const Belegung& l : belegungen)
        for (const Feld& f : felder)
            for (const Eintippen& e : folgen) {
                if (QByteArray(f.art) == "Tabelle")
                    tabelle.setWert(2, 1, QString());
                EXPECT_DOUBLE_EQ(tippen(f, l, e.folge), e.wert) << l.name << ' ' << f.art << ' ' << e.folge;
            }
}
