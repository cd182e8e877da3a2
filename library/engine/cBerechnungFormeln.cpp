// Formula compiler of the library's engine: every rate and every formula quantity gets its
// coded form and its order of steps (the shared Formelcode), table quantities their input,
// references the quantity they mirror, branches their resolved arguments. Names are found
// through maps built once per compile, so compiling grows linearly with the model.
#include "library/engine/cBerechnung.h"

#include "engine/Formelwoerter.h"
#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"

#include <cmath>

namespace Quindel {

using Applikation::Formelcode;

namespace {

using namespace Applikation::Formelwörter;

// Joins a sub-model name and a text with a NUL character between them, so that the pairs ("ab",
// "c") and ("a", "bc") give different keys. Each lookup in this file uses this key, so a name is
// found only within its own sub-model.
QString schlüssel(const QString& modell, const QString& text)
{
    return modell + QChar(0) + text;
}

const QString TextVerursacht = QStringLiteral("hat einen Fehler verursacht");

} // namespace

// Names of the quantities by sub-model: the last quantity with a name or symbol wins in
// formulas, the first in references.
struct cBerechnung::Namensauflösung {
    // QHash::insert overwrites an existing key, so after the fill loop this holds the highest
    // 1-based number among quantities sharing a name. Value 0 from value() means "not found",
    // which is why numbering starts at 1.
    QHash<QString, int> LetzterName;
    QHash<QString, int> LetztesZeichen;
    // Filled only when the key is still absent, so the lowest-numbered quantity with that name
    // stays.
    QHash<QString, int> ErsterName;
    // Level of each sub-model in the link tree (its last entry counts).
    QHash<QString, int> Ebene;
};

void cBerechnung::FormelnEinlesen()
{
    // A compile started while a load, check or step already holds Beschäftigt_ returns without
    // touching any formula; the guard below is held until the end of this function.
    if (Beschäftigt_ != 0)
        return;
    const Beschäftigung beschäftigt(Beschäftigt_);
    // Every load ends here: the evaluation's lists and plans are built again before the next step.
    TypGeändert_ = true;
    PlanStand_ = ~std::uint64_t{0};
    Namensauflösung namen;
    // Quantity k (0-based) is stored as number k + 1. For example, with two quantities both named
    // "V" in sub-model "M", LetzterName maps "M\0V" to 2 and ErsterName maps it to 1.
    for (std::size_t k = 0; k < Größen_.size(); ++k) {
        const cGröße& g = *Größen_[k];
        const int nummer = static_cast<int>(k + 1);
        namen.LetzterName.insert(schlüssel(g.TeilModellName, g.Name), nummer);
        namen.LetztesZeichen.insert(schlüssel(g.TeilModellName, g.Formelzeichen), nummer);
        const QString k1 = schlüssel(g.TeilModellName, g.Name);
        if (!namen.ErsterName.contains(k1))
            namen.ErsterName.insert(k1, nummer);
    }
    for (std::size_t a = 0; a < ModellBaumName_.size(); ++a)
        namen.Ebene.insert(ModellBaumName_[a], ModellBaumTiefe_[a]);
    // Rates are compiled with record type 2 and their 1-based position. Their names are looked up
    // in the rate's own sub-model.
    for (std::size_t j = 0; j < Änderungen_.size(); ++j) {
        cÄnderung& e = *Änderungen_[j];
        FormelÜbersetzen(e, e.Rate, e.Name, QStringLiteral("Änderungsrate"), 2, static_cast<short>(j + 1),
                         e.TeilModellName, namen);
    }
    for (std::size_t k = 0; k < Größen_.size(); ++k) {
        cGröße& g = *Größen_[k];
        const short i = static_cast<short>(k + 1);
        if (g.Typ == cGröße::Zwischengröße) {
            if (g.ZwischengrößenVariante == cGröße::VarianteFormel) {
                FormelÜbersetzen(g, g.Formel, g.Name, QStringLiteral("Zwischengröße"), 1, i, g.TeilModellName,
                                 namen);
            } else if (g.ZwischengrößenVariante == cGröße::VarianteTabelle) {
                // A table quantity gets the number of the quantity that feeds its table, and then
                // reads its table again.
                g.TabellenGrößenNummer = GrößenNummerErweitert(g.TabellenGröße);
                g.TabelleNeuEinlesen();
            } else if (g.ZwischengrößenVariante == cGröße::VarianteReferenz) {
                ReferenzAuflösen(i, namen);
            }
        } else if (g.Typ == cGröße::Verzweigung) {
            // These two outputs are reused for all four calls. VerzweigungsargumentAuflösen resets
            // both to 0 before it does anything, so no value carries over from one argument to the
            // next.
            double nummer = 0.0;
            short teil = 0;
            const QString arg = QStringLiteral("Vergleichsargument");
            const QString erg = QStringLiteral("Ergebnis");
            VerzweigungsargumentAuflösen(g.ArgumentName1, arg, i, nummer, teil, namen);
            g.setArgumentNummer1(nummer);
            g.ArgumentTeil1 = teil;
            VerzweigungsargumentAuflösen(g.ArgumentName2, arg, i, nummer, teil, namen);
            g.setArgumentNummer2(nummer);
            g.ArgumentTeil2 = teil;
            VerzweigungsargumentAuflösen(g.VerweisName1, erg, i, nummer, teil, namen);
            g.setVerweisNummer1(nummer);
            g.VerweisTeil1 = teil;
            VerzweigungsargumentAuflösen(g.VerweisName2, erg, i, nummer, teil, namen);
            g.setVerweisNummer2(nummer);
            g.VerweisTeil2 = teil;
        }
    }
}

// Classifies one element. It returns 0 for an operator word, 3 for a bracket, and 2 for a name
// that starts with a letter and holds only letters, digits, apostrophes and points. It returns 1
// for digits with at most one decimal comma or point. For example, "3,5" gives 1, "x.1" gives 2,
// and "1.2.3" has two separators and fails. Anything else, the empty string included, is recorded
// and gives -1.
short cBerechnung::FormelelementArt(const QString& E, short Typ, short Nummer)
{
    if (operatorCodeAusWort(E) != 0)
        return 0;
    if (istKlammer(E))
        return 3;
    const QChar f = E.isEmpty() ? QChar(u' ') : E.at(0);
    if (istBuchstabe(f)) {
        bool gültig = true;
        for (const QChar c : E)
            if (!istBuchstabe(c) && !istZiffer(c) && c != u'\'' && c != u'.')
                gültig = false;
        if (gültig)
            return 2;
    } else if (istZiffer(f) || f == u'-') {
        bool gültig = true;
        int trenner = 0;
        for (const QChar c : E) {
            if (c == u',' || c == u'.')
                ++trenner;
            else if (!istZiffer(c))
                gültig = false;
        }
        if (gültig && trenner <= 1)
            return 1;
    }
    FehlerEintragen(QStringLiteral("Formelausdruck"), E, QStringLiteral("konnte nicht interpretiert werden"), Typ,
                    Nummer);
    return -1;
}

// Turns a classified element into a number. An operator gives its code, a bracket 1 (opening) or 2
// (closing), and a literal its value. A name gives its quantity number plus suffix code / 100. An
// empty optional means the element could not be resolved.
std::optional<double> cBerechnung::FormelelementWert(const QString& E, short Klasse, const QString& Besitzer,
                                                     const QString& Art, const QString& M, short Typ, short Nummer,
                                                     const Namensauflösung& namen)
{
    switch (Klasse) {
    case 0: {
        const int code = operatorCodeAusWort(E);
        return code == 0 ? std::nullopt : std::optional<double>(code);
    }
    case 1: {
        QString text = E;
        // Both comma and point are accepted as decimal separator. A literal that does not parse,
        // or is not finite, becomes 0.0 rather than an empty result.
        text.replace(u',', u'.');
        bool ok = false;
        const double wert = text.toDouble(&ok);
        return ok && std::isfinite(wert) ? std::optional<double>(wert) : std::optional<double>(0.0);
    }
    case 2: {
        int teil = 0;
        QString name = E;
        // A suffix is a point followed by a single final character, as in "v.x". An unknown suffix
        // is recorded, but the name is still cut to "v" and looked up with part 0.
        if (E.size() >= 3 && E.at(E.size() - 2) == u'.') {
            teil = suffixCode(E.at(E.size() - 1));
            if (teil == 0)
                FehlerEintragen(Art, Besitzer,
                                QStringLiteral("weist eine Variable mit dem ") + QStringLiteral("unbekannten Suffix `")
                                    + E.right(1) + QStringLiteral("´ auf"),
                                Typ, Nummer);
            name = E.left(E.size() - 2);
        }
        // The name is compared in proper case against quantity names, and as written against
        // symbols. If both match different quantities, the higher number wins. Example: quantity 7
        // with suffix code 2 gives 7.02.
        const int gefunden = std::max(namen.LetzterName.value(schlüssel(M, Plattform::ProperCase(name)), 0),
                                      namen.LetztesZeichen.value(schlüssel(M, name), 0));
        if (gefunden == 0)
            return std::nullopt;
        return gefunden + teil / 100.0;
    }
    case 3:
        return (E == u"(" || E == u"[" || E == u"{") ? 1.0 : 2.0;
    default:
        return std::nullopt;
    }
}

void cBerechnung::FormelÜbersetzen(Formelcode& code, const QString& F, const QString& Besitzer, const QString& Art,
                                   short Typ, short Nummer, const QString& M, const Namensauflösung& namen)
{
    // A blank is appended so that the last element also ends at a blank. The blank count therefore
    // equals the number of elements the loop below will cut out.
    const QString S = mBerechnung::FormelTextAufbereiten(F) + QLatin1Char(' ');
    const qsizetype anzahl = S.count(QLatin1Char(' '));
    // The coded form holds 100 elements: a longer formula is refused as a whole, with a record,
    // and the other formulas are compiled as usual.
    if (anzahl > Formelcode::MaxElemente) {
        // The refused formula is reduced to a single element of class Nullwert with value 0 at
        // depth 0, so its step order can still be built.
        for (int s = 1; s <= Formelcode::Spalten; ++s)
            code.setCodierung(1, s, QVariant());
        code.setCodierung(1, 1, Applikation::Nullwert());
        code.setCodierung(1, 2, 0);
        code.setCodierung(1, 5, 0);
        code.AnzahlElemente = 1;
        code.ReihenfolgeFestlegen();
        FehlerEintragen(Art, Besitzer,
                        QStringLiteral("enthält mehr als %1 Formelelemente und wurde nicht übernommen")
                            .arg(Formelcode::MaxElemente),
                        Typ, Nummer);
        return;
    }
    code.PlatzFür(static_cast<int>(anzahl));
    int n = 0;
    int tiefe = 0;
    int operatoren = 0;
    qsizetype anfang = 0;
    for (qsizetype p = 0; p < S.size(); ++p) {
        if (S.at(p) != u' ')
            continue;
        // Each element is the text between two blanks. Every column of its row is cleared first,
        // so no value from an earlier compile of a longer formula remains.
        const QString E = Plattform::ohneRandBlanks(S.mid(anfang, p - anfang));
        anfang = p + 1;
        ++n;
        for (int s = 1; s <= Formelcode::Spalten; ++s)
            code.setCodierung(n, s, QVariant());
        short klasse = FormelelementArt(E, Typ, Nummer);
        double wertZahl = 0.0;
        if (klasse >= 0)
            if (const auto w = FormelelementWert(E, klasse, Besitzer, Art, M, Typ, Nummer, namen))
                wertZahl = *w;
        // An unclassifiable element has already been recorded by FormelelementArt. It continues as
        // class 0 with value 0, so it also gets the "unbekannten Ausdruck" record below.
        if (klasse < 0)
            klasse = 0;
        code.setCodierung(n, 1, static_cast<int>(klasse));
        double ganz = 0.0;
        if (klasse == 1) {
            code.setCodierung(n, 2, wertZahl);
        } else {
            // For non-literals, column 2 takes the integer number and column 6 the suffix part.
            // Example: 7.02 gives 7 and 2. lround absorbs floating error such as 0.0199….
            const double v = wertZahl;
            ganz = std::floor(v);
            code.setCodierung(n, 2, static_cast<int>(ganz));
            code.setCodierung(n, 6, static_cast<int>(std::lround((v - ganz) * 100.0)));
        }
        code.setCodierung(n, 3, E);
        // For names, operators and brackets, a whole part of 0 means nothing was found. A literal
        // is never flagged here, even when its value is 0.
        if (klasse != 1 && ganz == 0.0) {
            code.setCodierung(n, 1, Applikation::Nullwert());
            FehlerEintragen(Art, Besitzer, QStringLiteral("enthält den unbekannten Ausdruck `") + E + QStringLiteral("´"),
                            Typ, Nummer);
        } else {
            // Column 4 holds the role: 4 for a bracket, 3 for an operator, 1 for a vector quantity
            // used without a part suffix 1..4, and 2 for every other operand.
            int art = 2;
            if (klasse == 3) {
                art = 4;
            } else if (klasse == 0) {
                art = 3;
                ++operatoren;
            } else if (klasse == 2) {
                const cGröße* q = größeNr(static_cast<int>(ganz));
                const int teil = static_cast<int>(std::lround((wertZahl - ganz) * 100.0));
                if (q && q->Vektoriell == cGröße::Vektor && !(teil >= 1 && teil <= 4))
                    art = 1;
            }
            code.setCodierung(n, 4, art);
        }
        // An opening bracket raises the depth before it is stored; a closing one stores it, then
        // lowers it. So "( a ) )" gives depths 1, 1, 1, 0. The surplus ")" drives the depth below
        // 0, which is recorded and reset to 0.
        if (klasse == 3 && ganz == 1.0) {
            ++tiefe;
            code.setCodierung(n, 5, tiefe);
        } else if (klasse == 3 && ganz == 2.0) {
            code.setCodierung(n, 5, tiefe);
            --tiefe;
            if (tiefe < 0) {
                FehlerEintragen(Art, Besitzer, QStringLiteral("enthält einen Fehler in der Klammerstruktur"), Typ,
                                Nummer);
                tiefe = 0;
            }
        } else {
            code.setCodierung(n, 5, tiefe);
        }
    }
    code.AnzahlElemente = static_cast<short>(n);
    // Rows of an earlier compile must not pass for steps of this one.
    for (int s = 1; s <= operatoren; ++s)
        code.setReihenfolge(s, 1, 0);
    code.ReihenfolgeFestlegen();
    // An operator that became the operand of another (sin cos x, two infix operators in a row)
    // leaves steps unfilled: the formula is refused with a record and evaluates to nothing.
    if (operatoren > 0 && code.EndwertNummer() == 0)
        FehlerEintragen(Art, Besitzer,
                        QStringLiteral("enthält eine Folge von Operatoren, die nicht ausgewertet werden kann"), Typ,
                        Nummer);
}

// Resolves one branch argument into a quantity number and part, or a literal. A literal is
// returned with Teil -1. Records are filed under type 1 and the branch's number.
void cBerechnung::VerzweigungsargumentAuflösen(const QString& Text, const QString& Rolle, short i, double& Nummer,
                                               short& Teil, const Namensauflösung& namen)
{
    cGröße& g = *größeNr(i);
    const QString art = QStringLiteral("Verzweigung");
    Nummer = 0.0;
    Teil = 0;
    const short klasse = FormelelementArt(Text, 1, i);
    double wertZahl = 0.0;
    if (klasse >= 0)
        if (const auto w = FormelelementWert(Text, klasse, g.Name, art, g.TeilModellName, 1, i, namen))
            wertZahl = *w;
    const bool ergebnis = Rolle == QLatin1String("Ergebnis");
    // Operators, brackets and unreadable text are rejected, leaving Nummer 0 and Teil 0.
    if (klasse <= 0 || klasse == 3) {
        FehlerEintragen(art, g.Name,
                        QStringLiteral("enthält den ungültigen Ausdruck `") + Text + QStringLiteral("´ als ") + Rolle, 1,
                        i);
        return;
    }
    if (klasse == 1) {
        Nummer = wertZahl;
        Teil = -1;
        return;
    }
    const double v = wertZahl;
    Nummer = std::floor(v);
    Teil = static_cast<short>(std::lround((v - Nummer) * 100.0));
    // Vector rules: a scalar result for a vector branch is recorded. A whole vector used as a
    // comparison argument is recorded and forced to part 4. A whole vector result for a scalar
    // branch is recorded.
    const cGröße* q = größeNr(static_cast<int>(Nummer));
    if (!q) {
        if (ergebnis && g.Vektoriell == cGröße::Vektor)
            FehlerEintragen(art, g.Name,
                            QStringLiteral("ist als Vektor definiert, `") + Text + QStringLiteral("´ ist aber eine Zahl"),
                            1, i);
        return;
    }
    if (q->Vektoriell != cGröße::Vektor || (Teil >= 1 && Teil <= 4)) {
        if (ergebnis && g.Vektoriell == cGröße::Vektor)
            FehlerEintragen(art, g.Name,
                            QStringLiteral("ist als Vektor definiert, `") + Text + QStringLiteral("´ ergibt aber ")
                                + QStringLiteral("eine Skalar"),
                            1, i);
        return;
    }
    if (!ergebnis) {
        Teil = 4;
        FehlerEintragen(art, g.Name, QStringLiteral("enthält den Vektor `") + Text + QStringLiteral("´ als ") + Rolle, 1,
                        i);
    } else if (g.Vektoriell == cGröße::Skalar) {
        FehlerEintragen(art, g.Name,
                        QStringLiteral("ist als Skalar definiert, `") + Text + QStringLiteral("´ ergibt aber ")
                            + QStringLiteral("einen Vektor"),
                        1, i);
    }
}

// Links a reference quantity to the first quantity of the referenced sub-model with that name.
// Unit, SI factor and the vector flag are copied from the target.
void cBerechnung::ReferenzAuflösen(short i, const Namensauflösung& namen)
{
    cGröße& g = *größeNr(i);
    // First quantity of the referenced sub-model with that exact name.
    const int gefunden = namen.ErsterName.value(schlüssel(g.ReferenzModell, g.ReferenzGrößeName), 0);
    if (gefunden == 0) {
        FehlerEintragen(QStringLiteral("Referenz"), g.Name,
                        QStringLiteral("verweist auf die nicht gefundene Größe `") + g.ReferenzGrößeName
                            + QStringLiteral("´ in Modell `") + g.ReferenzModell + QStringLiteral("´"),
                        1, i);
        return;
    }
    cGröße& k = *größeNr(gefunden);
    g.ReferenzGrößeNummer = static_cast<short>(gefunden);
    g.Einheit = k.Einheit;
    g.SIFaktor = k.SIFaktor;
    g.Vektoriell = k.Vektoriell;
    // Tree levels come from Namensauflösung::Ebene; sub-model indices are 1-based, with 0 for an
    // unknown name. For example, a reference at level 3 to a quantity at level 2 gets direction 1,
    // and both ends receive mirrored links. At equal levels nothing is linked and nothing is
    // recorded. A difference of two or more levels is recorded.
    const int li = namen.Ebene.value(g.TeilModellName, 0);
    const int lk = namen.Ebene.value(k.TeilModellName, 0);
    const short si = static_cast<short>(TeilModellIndex_.value(g.TeilModellName, -1) + 1);
    const short sk = static_cast<short>(TeilModellIndex_.value(k.TeilModellName, -1) + 1);
    if (li == lk + 1) {
        g.ReferenzRichtung = 1;
        g.LinkHinzufügen(1, k.Name, static_cast<short>(gefunden), k.TeilModellName, sk);
        k.LinkHinzufügen(0, g.Name, i, g.TeilModellName, si);
    } else if (lk == li + 1) {
        g.ReferenzRichtung = 0;
        g.LinkHinzufügen(0, k.Name, static_cast<short>(gefunden), k.TeilModellName, sk);
        k.LinkHinzufügen(1, g.Name, i, g.TeilModellName, si);
    } else if (li != lk) {
        FehlerEintragen(QStringLiteral("Referenz"), g.Name,
                        QStringLiteral("verweist auf die strukturell zu weit entfernte Datei ")
                            + QStringLiteral("Modelldatei`") + g.ReferenzModell,
                        0, 0);
    }
}

} // namespace Quindel
