#pragma once
// A fixture for the tests of compiling, stepping, writing back and checking: it writes model
// lines into the store, loads them into an engine and finds elements by their symbol.
#include "tests/engine/cBerechnungZugang.h"

#include <QStringList>

namespace Applikation {

class ModellAufbau : public LeereRäume {
protected:
    using Z = cBerechnungZugang;

    cBerechnung b;
    QStringList sätze;

    void SetUp() override
    {
        LeereRäume::SetUp();
        b.FehlerEreignis.verbinden([this](const QString& satz, short) { sätze << satz; });
    }

    // One line of model "M" (or of the given model).
    void z(const QString& art, const QString& text, const QString& modell = QStringLiteral("M"))
    {
        zeile(modell, art, text);
    }

    void laden(const QString& modell = QStringLiteral("M")) { b.setHauptModellName(modell); }

    cGröße& g(const QString& zeichen)
    {
        for (int k = 1; k <= b.AnzahlGrößen(); ++k)
            if (Z::Größe(b, k)->Formelzeichen == zeichen)
                return *Z::Größe(b, k);
        ADD_FAILURE() << "keine Größe " << zeichen.toStdString();
        static cGröße leer;
        return leer;
    }

    short nummer(const QString& zeichen)
    {
        for (int k = 1; k <= b.AnzahlGrößen(); ++k)
            if (Z::Größe(b, k)->Formelzeichen == zeichen)
                return static_cast<short>(k);
        return 0;
    }

    // The lines of the store as "model|keyword|fields".
    static QStringList speicher()
    {
        QStringList l;
        for (const auto& zeile : mModellraum::ModellZeilen)
            l << zeile.Modell + QLatin1Char('|') + zeile.Art + QLatin1Char('|') + zeile.Inhalt;
        return l;
    }

    void schritte(const char* verfahren, int anzahl, double dt)
    {
        mDefinitionen::Iterationsverfahren = QString::fromUtf8(verfahren);
        for (int i = 0; i < anzahl; ++i)
            b.Zeitschritt(dt);
    }
};

} // namespace Applikation
