// Random formulas and model lines (seeded, so every failure can be repeated) run through
// reading, compiling, checking, ten time steps with both methods and a write-back: nothing may
// crash or hang.
#include "tests/engine/ModellAufbau.h"

#include "engine/cObjekt.h"
#include "run/mModellraumAktualisieren.h"

#include <random>

using namespace Applikation;

namespace {

// All randomness goes through bis on one generator, so the same seed replays the same sequence of
// models, steps and edits.
class Zufall {
public:
    explicit Zufall(unsigned saat) : gen_(saat) {}

    // Uniform value from 0 to n - 1; n must be at least 1.
    int bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    // Picks one entry of a fixed array, with the array length taken from its type.
    template <std::size_t N>
    QString eins(const char* const (&wörter)[N])
    {
        return QString::fromUtf8(wörter[bis(static_cast<int>(N))]);
    }

    // Joins 0 to 13 tokens, each followed by a space with chance 1 in 3; the tokens mix valid
    // names, numbers and functions with stray brackets, operators, suffixes and an empty token, so
    // most formulas will not parse.
    QString formel()
    {
        static const char* const teile[] = {
            "a", "b", "v", "s", "r", "w", "A", "Alpha", "2", "0,5", "1.5", "1e9", "0", "100000",
            "+", "-", "*", "X", "/", ":", "^", "(", ")", "[", "}", "sin", "cos", "tan", "atn",
            "arctan", "Wurzel", "SQR", "Betrag", "|", "Richtung", "Höhenwinkel", "Positiv", "v.x",
            "v.b", "v.w", "v.s", "a.x", "v.q", "=", "<", ">", "ä", "'", ".", ",", "", " ", "sinx"};
        QString f;
        const int n = bis(14);
        for (int i = 0; i < n; ++i)
            f += eins(teile) + (bis(3) == 0 ? QStringLiteral(" ") : QString());
        return f;
    }

    QString zahl()
    {
        // Values meant to stress reading: empty text, a non-number, ±1E+300 and decimal commas.
        static const char* const zahlen[] = {"0", "1", "-1", "2,5", "1E+300", "-1E+300", "1000", "", "x", "0,001"};
        return eins(zahlen);
    }

    // Builds the fields of one model line, joined by "; ", and writes the chosen keyword into art,
    // which must not be null.
    QString zeile(QString* art)
    {
        static const char* const arten[] = {"Zustand", "Parameter", "Zwischengröße", "Verzweigung", "Referenz",
                                            "Änderung", "Zuordnung", "Untermodell", "Nullpunkt", "Unsinn"};
        static const char* const namen[] = {"a", "b", "v", "s", "r", "w", "Alpha", "Beta", "A", ""};
        static const char* const vektor[] = {"Skalar", "Vektor", "vektor", ""};
        static const char* const vergleich[] = {"=", "<>", ">", "<", ">=", "<=", "größer", "?"};
        static const char* const modelle[] = {"M", "U", "M", ""};
        *art = eins(arten);
        const QString name = eins(namen);
        // Half the time the symbol is the lower-case name; otherwise it is drawn separately and
        // may clash with other names.
        const QString zeichen = bis(2) ? name.toLower() : eins(namen);
        QStringList f;
        if (*art == u"Zustand" || *art == u"Parameter") {
            // The dimension field is "1" seven times in eight; the fields after it are random
            // numbers, and the trailing six are mostly left empty.
            f << name << zeichen << QString() << (bis(8) ? QStringLiteral("1") : zahl()) << eins(vektor) << QString()
              << zahl() << zahl() << zahl() << zahl() << zahl();
            for (int i = 0; i < 6; ++i)
                f << (bis(3) ? QString() : zahl());
        } else if (*art == u"Zwischengröße") {
            f << name << zeichen << (bis(5) ? QStringLiteral("Formel") : QStringLiteral("Tabelle")) << formel()
              << QString() << QStringLiteral("Kennlinie") << QString() << QStringLiteral("1") << eins(vektor);
        } else if (*art == u"Verzweigung") {
            f << name << zeichen << QString() << QStringLiteral("1") << eins(vektor) << eins(namen)
              << eins(vergleich) << zahl() << eins(namen) << zahl();
        } else if (*art == u"Referenz") {
            f << name << zeichen << (bis(2) ? QStringLiteral("<Intern>") : QStringLiteral("Objekt2")) << eins(modelle)
              << eins(namen);
        } else if (*art == u"Änderung") {
            f << name << QStringLiteral("d") + zeichen << eins(namen) << formel();
        } else if (*art == u"Zuordnung") {
            f << eins(namen) << eins(namen);
        } else if (*art == u"Untermodell") {
            // A sub-model line carries only the model name, so it skips the join below.
            return eins(modelle);
        } else {
            // Nullpunkt and the unknown keyword get two random numbers.
            f << zahl() << zahl();
        }
        return f.join(QStringLiteral("; "));
    }

private:
    // Mersenne Twister state seeded in the constructor and advanced by every draw.
    std::mt19937 gen_;
};

class Zufallsmodell : public ModellAufbau {};

TEST_F(Zufallsmodell, NichtsStürztAbOderHängt)
{
    // A second row of 1E+300 lets table lookups produce huge values.
    mTabellenRaum::TabellenZeileHinzufügen("Kennlinie", "Zeile", "0;0");
    mTabellenRaum::TabellenZeileHinzufügen("Kennlinie", "Zeile", "10;1E+300");
    Zufall z(20261212);
    for (int durchlauf = 0; durchlauf < 2500; ++durchlauf) {
        SCOPED_TRACE(durchlauf);
        // Both the object space and the model space are reset, so no run inherits models or
        // objects from the one before.
        mObjektraum::zurücksetzen();
        mModellraum::zurücksetzen();
        mDefinitionen::ZuordnungenAutomatisch = static_cast<short>(z.bis(2));
        const int anzahl = 1 + z.bis(9);
        for (int i = 0; i < anzahl; ++i) {
            QString art;
            const QString text = z.zeile(&art);
            // Four lines in five go to M, the rest to U, which M may or may not link as a
            // sub-model.
            mModellraum::ModellZeileHinzufügen(z.bis(5) ? QStringLiteral("M") : QStringLiteral("U"), art, text);
        }
        // Two objects on model M, renamed so that references drawn as Objekt2 can point at the
        // second one.
        ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
        ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
        mObjektraum::Objekt(1)->ObjektName = "Objekt1";
        mObjektraum::Objekt(2)->ObjektName = "Objekt2";
        mObjektraum::Objekt(1)->Berechnung.setHauptModellName("M");
        mObjektraum::Objekt(2)->Berechnung.setHauptModellName("M");
        mModellraum::AlleModelleNeuEinlesen(z.bis(2) == 0);

        cBerechnung& e = mObjektraum::Objekt(1)->Berechnung;
        // Every reported error must come with text and a count of at least 1; an ASSERT inside the
        // lambda only returns from the lambda, but it still fails the test.
        e.FehlerEreignis.verbinden([](const QString& satz, short anzahl) {
            ASSERT_FALSE(satz.isEmpty());
            ASSERT_GE(anzahl, 1);
        });
        mDefinitionen::Iterationsverfahren =
            z.bis(2) ? QStringLiteral("Runge-Kutta") : QStringLiteral("Euler-Cauchy");
        // Mostly 0.1, otherwise either 0 or a huge negative step, to drive states past their
        // limits.
        const double dt = z.bis(4) ? 0.1 : (z.bis(2) ? 0.0 : -1e6);
        for (int schritt = 0; schritt < 10; ++schritt) {
            e.Zeitschritt(dt);
            mObjektraum::Objekt(2)->Berechnung.Zeitschritt(dt);
        }
        // Reads the magnitude of every quantity after the steps, whatever they left behind.
        for (int k = 1; k <= e.AnzahlGrößen(); ++k)
            (void)Z::Größe(e, k)->Betrag();
        e.ModellNeuSchreiben();
        e.NeuesElement("Zwischengröße");
        // One of seven edits, chosen at random, runs on the model after it has been written back,
        // and then all models are read again and stepped once more.
        switch (z.bis(7)) {
        case 0: e.TeilModellVerknüpfen("U"); break;
        case 1: e.ModellVerknüpfungEntfernen("U"); break;
        case 2: e.TeilModellUmbenennen("V"); break;
        case 3: e.TeilModellKopieren("K"); break;
        case 4: e.ModellErzeugen("N"); break;
        case 5: e.LöscheGröße(static_cast<short>(z.bis(4))); e.ModellNeuEinlesen(); break;
        default: e.ZuordnungenAktualisieren("a", "b"); break;
        }
        mModellraum::AlleModelleNeuEinlesen(true);
        e.Zeitschritt(0.01);
        (void)e.FehlerGesamt();
        (void)e.FehlerEinzeln(1, 1);
    }
}

} // namespace
