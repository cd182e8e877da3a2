// Seeded random models for the library's engine: random formulas and lines are read, compiled,
// checked and stepped; nothing may crash, hang or fail the sanitizers, and values stay finite.
#include "Modellordner.h"

#include <cmath>
#include <random>

class QuindelFuzz : public Modellordner {};

TEST_F(QuindelFuzz, ZufaelligeModelle)
{
    // A fixed seed builds the same 400 models on every run, so any failing model can be
    // reproduced.
    std::mt19937 zufall(20261212);
    // The pieces mix valid tokens with stray brackets, undefined names and a literal too large for
    // a double, so most formulas do not parse.
    const QStringList teile{"a", "b", "v", "s", "v.x", "v.w", "v.s", "v.q", "a.b", "1", "2,5", "0", "-", "+", "*", "/",
                            ":", "^", "X", "(", ")", "[", "]", "{", "}", "|", "sin", "cos", "tan", "atn", "Wurzel",
                            "Betrag", "Richtung", "Höhenwinkel", "Positiv", "1,5,2", "Höhe", "", "zz", "1e400"};
    const QStringList wörter{"Zustand", "Parameter", "Zwischengröße", "Verzweigung", "Referenz", "Änderung",
                             "Zuordnung", "Einbinden", "Nullpunkt", "Unsinn"};
    auto wähle = [&](const QStringList& l) { return l[static_cast<int>(zufall() % static_cast<unsigned>(l.size()))]; };
    auto formel = [&]() {
        QString f;
        // Each formula has 1 to 12 pieces, each sometimes followed by a space, so neighbours can
        // fuse, for example "sin" and "(" into "sin(".
        const int n = 1 + static_cast<int>(zufall() % 12);
        for (int i = 0; i < n; ++i)
            f += wähle(teile) + (zufall() % 2 ? " " : "");
        return f;
    };
    int modelle = 0;
    for (int runde = 0; runde < 400; ++runde) {
        QStringList z{"[A]", "Einbinden B", "Parameter A ; a ; ; 1 ; Skalar ; 2 ; ; ; 0 ; 0",
                      "Parameter V ; v ; ; 1 ; Vektor ; 3 ; 4 ; 0 ; 0 ; 0", "Zustand S ; s ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0 ; positiv"};
        // Each model gets 3 to 22 random lines after the fixed header.
        const int zeilen = 3 + static_cast<int>(zufall() % 20);
        for (int i = 0; i < zeilen; ++i) {
            const QString wort = wähle(wörter);
            const QString name = "G" + QString::number(i);
            // About three in four intermediate quantities use a formula; the rest read section K
            // of t.tab.
            if (wort == "Zwischengröße")
                z.append(QString("Zwischengröße %1 ; %2 ; %3 ; %4 ; t.tab ; K ; ; 1 ; %5 ; 0 ; 0")
                             .arg(name, "g" + QString::number(i), zufall() % 4 ? "Formel" : "Tabelle", formel(),
                                  zufall() % 2 ? "Skalar" : "Vektor"));
            else if (wort == "Änderung")
                z.append(QString("Änderung R%1 ; r%1 ; %2 ; %3").arg(i).arg(zufall() % 2 ? "S" : "A", formel()));
            else if (wort == "Verzweigung")
                z.append(QString("Verzweigung %1 ; w%2 ; ; 1 ; Skalar ; %3 ; >= ; %4 ; %5 ; %6 ; 0 ; 0")
                             .arg(name)
                             .arg(i)
                             .arg(wähle(teile), wähle(teile), wähle(teile), wähle(teile)));
            else if (wort == "Zuordnung")
                z.append(QString("Zuordnung %1 ; %2").arg(wähle(teile), "G" + QString::number(zufall() % 20)));
            else if (wort == "Referenz")
                z.append(QString("Referenz %1 ; f%2 ; B ; Q").arg(name).arg(i));
            else
                z.append(wort + " " + formel() + " ; " + formel() + " ; ; ; ;");
        }
        z.append({"[B]", "Einbinden A", "Parameter Q ; q ; ; 1 ; Skalar ; 7"});
        dateiSchreiben("t.tab", {"[K]", "0 ; 1", "0 ; 2", "5 ; 3"});
        dateiSchreiben("m.mod", z);
        Engine e;
        // Alternates between off and on.
        e.b.setZuordnungenAutomatisch(static_cast<short>(runde % 2));
        e.b.setPfad(pfad());
        e.b.setModellDatei("m.mod");
        e.b.setHauptModellName("A");
        if (runde % 3 == 0)
            e.b.ModellNeuEinlesen();
        // Both methods run on one engine, so the switch happens mid-run.
        for (short verfahren : {short(0), short(1)}) {
            e.b.setIterationsVerfahren(verfahren);
            for (int s = 0; s < 10; ++s)
                e.b.Zeitschritt(0.1);
        }
        // Quantities are numbered from 1; a failure prints the whole model.
        for (short g = 1; g <= e.b.AnzahlGrößen(); ++g)
            EXPECT_TRUE(std::isfinite(e.b.größeNr(g)->X)) << z.join('\n').toStdString();
        (void)e.b.FehlerGesamt();
        ++modelle;
    }
    // Every round must have reached its end.
    EXPECT_EQ(modelle, 400);
}
