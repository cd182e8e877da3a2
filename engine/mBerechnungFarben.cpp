/*
 * Colour lookups and the state of the current scheme. There are four fixed schemes, a word table
 * and the seven scheme texts. FarbschemaSetzen copies one scheme into the shared Schema variables,
 * calls the menu hook and records the number in mDefinitionen::Farbschema. FarbeAusText chooses
 * scheme 1 first while that number is 0, then resolves the text against the current colours: a
 * leading digit, then the words, then the scheme texts. zurücksetzen brings back the unchosen
 * state with the colours of scheme 1.
 */
#include "engine/mBerechnung.h"

#include <limits>

#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

namespace Applikation::mBerechnung {

namespace {

// Red is the lowest byte. Example: rgb(255, 144, 0) = 255 + 36864 = 37119, and rgb(255, 255, 255)
// equals Weiß.
constexpr int rgb(int rot, int grün, int blau) { return rot + 256 * grün + 65536 * blau; }

// Columns: schemes 1 "Orange", 2 "Grün", 3 "Blau", 4 "Grau".
constexpr Schemafarben schemata[4] = {
    {rgb(255, 0, 0), rgb(255, 144, 0), rgb(255, 187, 0), rgb(255, 223, 0), rgb(238, 238, 136),
     rgb(255, 213, 96), rgb(255, 255, 120)},
    {rgb(16, 136, 32), rgb(80, 192, 96), rgb(204, 255, 204), rgb(159, 221, 175),
     rgb(207, 238, 223), rgb(96, 181, 112), rgb(122, 224, 138)},
    {rgb(0, 0, 204), rgb(112, 112, 255), rgb(208, 208, 255), rgb(170, 170, 255),
     rgb(204, 204, 255), rgb(187, 187, 255), rgb(221, 221, 255)},
    {rgb(34, 34, 34), rgb(85, 85, 85), rgb(136, 136, 136), rgb(170, 170, 170),
     rgb(204, 204, 204), rgb(187, 187, 187), rgb(221, 221, 221)},
};

struct Farbwort {
    const char16_t* wort;
    int wert;
};

// Compared in this order; the first equal word wins.
constexpr Farbwort farbwörter[] = {
    {u"schwarz", rgb(0, 0, 0)},
    {u"dunkelrot", rgb(96, 0, 0)},
    {u"dunkelgrün", rgb(0, 96, 0)},
    {u"dunkelgelb", rgb(96, 96, 0)},
    {u"dunkelblau", rgb(0, 0, 96)},
    {u"dunkelgrau", rgb(64, 64, 64)},
    {u"dunkelbraun", rgb(128, 64, 0)},
    {u"mittelrot", rgb(255, 0, 0)},
    {u"rot", rgb(255, 0, 0)},
    {u"mittelgrün", rgb(0, 192, 0)},
    {u"grün", rgb(0, 192, 0)},
    {u"mittelgelb", rgb(255, 255, 0)},
    {u"gelb", rgb(255, 255, 0)},
    {u"mittelblau", rgb(0, 0, 255)},
    {u"blau", rgb(0, 0, 255)},
    {u"mittelgrau", rgb(192, 192, 192)},
    {u"grau", rgb(192, 192, 192)},
    {u"mittelbraun", rgb(176, 128, 0)},
    {u"braun", rgb(176, 128, 0)},
    {u"mittelviolett", rgb(255, 0, 255)},
    {u"violett", rgb(255, 0, 255)},
    {u"lila", rgb(255, 0, 255)},
    {u"mittelorange", rgb(255, 160, 0)},
    {u"orange", rgb(255, 160, 0)},
    {u"mitteltürkis", rgb(0, 255, 255)},
    {u"türkis", rgb(0, 255, 255)},
    {u"hellrot", rgb(255, 128, 128)},
    {u"hellgrün", rgb(128, 255, 128)},
    {u"hellgelb", rgb(255, 255, 128)},
    {u"hellblau", rgb(0, 255, 255)},
    {u"hellgrau", rgb(224, 224, 224)},
    {u"fensterblau", rgb(192, 223, 221)},
    {u"himmelblau", rgb(192, 223, 255)},
    {u"reifengrau", rgb(160, 160, 160)},
    {u"signalrot", rgb(144, 0, 0)},
    {u"weiß", rgb(255, 255, 255)},
};

// The order must stay in step with schemawerte in FarbeAusTextMitSchema, which takes the colour at
// the same index.
constexpr const char16_t* schematexte[7] = {
    u"cc-rahmen1", u"cc-rahmen2", u"cc-hintergrund", u"cc-schalter",
    u"cc-markiert", u"cc-anzeige1", u"cc-anzeige2",
};

// The text in lower case equals the word (which is in lower case); no copy of the text.
bool gleichKlein(const QString& text, const char16_t* wort)
{
    qsizetype i = 0;
    // The walk fails as soon as the text runs out or one lower-cased character differs. The length
    // check after it keeps "rotx" from matching "rot".
    for (; wort[i] != 0; ++i) {
        if (i >= text.size() || text.at(i).toLower().unicode() != wort[i])
            return false;
    }
    return i == text.size();
}

// The number at the start of a text that begins with a digit, rounded half to even; ok is
// false when it is out of the 32-bit range.
int führendeZahl(const QString& text, bool& ok)
{
    bool überlauf = false;
    // Example: 2147483647.5 rounds to even, 2147483648, and is refused as above the int range. A
    // text that begins with a digit cannot be negative.
    const double wert = Plattform::rundeGerade(Plattform::Val(text, &überlauf));
    ok = !überlauf && wert <= std::numeric_limits<int>::max();
    return ok ? static_cast<int>(wert) : 0;
}

void farbenÜbernehmen(const Schemafarben& f)
{
    // These globals are what FarbeAusText reads, so they must be copied whenever the scheme
    // changes.
    SchemaRahmen1 = f.Rahmen1;
    SchemaRahmen2 = f.Rahmen2;
    SchemaHintergrund = f.Hintergrund;
    SchemaSchalter = f.Schalter;
    SchemaMarkiert = f.Markiert;
    SchemaAnzeige1 = f.Anzeige1;
    SchemaAnzeige2 = f.Anzeige2;
}

} // namespace

Schemafarben FarbenDesSchemas(int schema)
{
    // 0 and every number outside 1 to 4 give scheme 1. zurücksetzen relies on this for its
    // colours.
    return schema >= 1 && schema <= 4 ? schemata[schema - 1] : schemata[0];
}

void FarbschemaSetzen(short n)
{
    // The hook runs only for 1 to 4 and only when the main window has set it.
    if (n >= 1 && n <= 4 && MenüHakenSetzen)
        MenüHakenSetzen(n);
    farbenÜbernehmen(FarbenDesSchemas(n));
    mDefinitionen::Farbschema = n;
}

int FarbeAusTextMitSchema(const QString& text, const Schemafarben& schema)
{
    if (text.isEmpty())
        return Weiß;
    const QChar erstes = text.at(0);
    // A text that starts with a digit is only ever read as a number and never as a word. "-5"
    // starts with '-' and so ends as white.
    if (erstes >= QLatin1Char('0') && erstes <= QLatin1Char('9')) {
        bool ok = false;
        const int wert = führendeZahl(text, ok);
        // A number beyond the 32-bit range is no colour: it counts as an unknown text.
        return ok ? wert : Weiß;
    }
    // The words are tried before the scheme texts. Of equal words, the earlier entry wins.
    for (const Farbwort& f : farbwörter)
        if (gleichKlein(text, f.wort))
            return f.wert;
    const int schemawerte[7] = {schema.Rahmen1, schema.Rahmen2, schema.Hintergrund, schema.Schalter,
                                schema.Markiert, schema.Anzeige1, schema.Anzeige2};
    for (int i = 0; i < 7; ++i)
        if (gleichKlein(text, schematexte[i]))
            return schemawerte[i];
    return Weiß;
}

int FarbeAusText(const QString& text)
{
    // Choosing scheme 1 here also marks its menu entry when the hook is set.
    if (mDefinitionen::Farbschema == 0)
        FarbschemaSetzen(1);
    return FarbeAusTextMitSchema(text, {SchemaRahmen1, SchemaRahmen2, SchemaHintergrund, SchemaSchalter,
                                        SchemaMarkiert, SchemaAnzeige1, SchemaAnzeige2});
}

void zurücksetzen()
{
    // The number goes back to 0 so that the next FarbeAusText chooses scheme 1 again. The hook is
    // cleared, so that choice marks no menu entry.
    mDefinitionen::Farbschema = 0;
    farbenÜbernehmen(FarbenDesSchemas(0));
    MenüHakenSetzen = nullptr;
}

} // namespace Applikation::mBerechnung
