/*
 * Keeps the chosen colour scheme in a file-local state and turns colour texts into packed colour
 * values. FarbschemaSetzen copies one row of the scheme table into that state, FarbeAusText reads
 * from it, and it picks scheme 1 on first use if no scheme was chosen. Farbe splits the value into
 * its bytes, and zurücksetzen clears both the state and the menu callback.
 */
#include "workbench/mBerechnungErsatz.h"

#include "platform/Texte.h"
#include "platform/Zahlen.h"
#include "workbench/mDefinitionen.h"

#include <array>

namespace Applikation::mBerechnungErsatz {

namespace {

// Text i selects colour i of the current scheme, so this list must keep the order and length of
// each scheme row.
constexpr std::array<const char16_t*, 7> schemaTexte{u"cc-rahmen1", u"cc-rahmen2",  u"cc-hintergrund", u"cc-schalter",
                                                     u"cc-markiert", u"cc-anzeige1", u"cc-anzeige2"};

// Colours of the four schemes, in the order of the scheme texts.
constexpr int schemata[4][7] = {
    {255, 37119, 48127, 57343, 8974062, 6346239, 7929855},
    {2131984, 6340688, 13434828, 11525535, 14675663, 7386464, 9101434},
    {13369344, 16740464, 16765136, 16755370, 16764108, 16759739, 16768477},
    {2236962, 5592405, 8947848, 11184810, 13421772, 12303291, 14540253},
};

struct Zustand {
    bool gewählt = false;
    std::array<int, 7> farben{};
};
Zustand zustand;

} // namespace

void FarbschemaSetzen(short n)
{
    const bool bekannt = n >= 1 && n <= 4;
    if (bekannt && MenüHakenSetzen)
        MenüHakenSetzen(n);
    // An unknown n, such as 0 or 7, takes row 0 but is still stored in Farbschema.
    const int* f = schemata[bekannt ? n - 1 : 0];
    std::copy(f, f + 7, zustand.farben.begin());
    zustand.gewählt = true;
    mDefinitionen::Farbschema = n;
}

int FarbeAusText(const QString& text)
{
    if (!zustand.gewählt)
        FarbschemaSetzen(1);
    // A text that starts with a digit is read as a number: "255" gives 255. Any other text is
    // lower-cased first, so "CC-Rahmen1" matches, and unmatched text gives Weiß.
    if (!text.isEmpty() && text.front() >= u'0' && text.front() <= u'9') {
        const double wert = Plattform::Val(text);
        return Plattform::CInt(wert);
    }
    const QString klein = Plattform::LCase(text);
    for (std::size_t i = 0; i < schemaTexte.size(); ++i)
        if (klein == QString::fromUtf16(schemaTexte[i]))
            return zustand.farben[i];
    return Weiß;
}

QColor Farbe(const QString& text)
{
    const int w = FarbeAusText(text);
    // The value 255 gives red 255, green 0, blue 0.
    return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

QString Mehrzahlendung(int anzahl)
{
    return anzahl >= 2 ? QStringLiteral("n") : QString();
}

void zurücksetzen()
{
    // With gewählt cleared, the next FarbeAusText chooses scheme 1 again.
    zustand = Zustand{};
    MenüHakenSetzen = nullptr;
}

} // namespace Applikation::mBerechnungErsatz
