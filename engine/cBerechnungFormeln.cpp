// Formula compiler: turns the formula texts of the model into the coded form that the
// evaluator runs and the syntax check inspects, resolves table inputs and branch operands,
// and resolves reference quantities across sub-models and scene objects.
#include "engine/cBerechnung.h"

#include "engine/Formelwoerter.h"
#include "engine/cObjekt.h"
#include "engine/mBerechnung.h"
#include "engine/mObjektraumObjekte.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>

namespace Applikation {

namespace {

using namespace Formelwörter;

// Splits a quantity element into its name part and its component code, as far as the
// suffix rule reaches; unknown is set for a suffix letter outside x y z b w s.
QString nameOhneSuffix(const QString& e, int* suffix, bool* unbekannt)
{
    *suffix = 0;
    *unbekannt = false;
    // The suffix rule applies only when a dot is second to last and at least one character comes
    // before it: "a.x" splits into "a" and the code of x, while ".x" stays whole with suffix 0.
    if (e.size() >= 3 && e.at(e.size() - 2) == u'.') {
        *suffix = suffixCode(e.at(e.size() - 1));
        *unbekannt = *suffix == 0;
        // The dot and letter are cut off even for an unknown letter, so the lookup still runs on
        // the bare name.
        return e.left(e.size() - 2);
    }
    return e;
}

} // namespace

// ---- Elements of a formula ---------------------------------------------------------------

short cBerechnung::FormelElementKlasse(const QString& E, short t, short n)
{
    // Classes: 0 operator, 1 number, 2 name, 3 bracket. Operator words are tested first, so a word
    // that is an operator never counts as a name.
    if (operatorCodeAusWort(E) != 0)
        return 0;
    if (istKlammer(E))
        return 3;
    // An empty element gets a blank as first character, which is neither letter nor digit, so it
    // falls through to the report below.
    const QChar f = E.isEmpty() ? QChar(u' ') : E.at(0);
    // A name starts with a letter and may go on with letters, digits, apostrophes and dots; any
    // other character sends it to the report.
    if (istBuchstabe(f)) {
        bool gültig = true;
        for (const QChar c : E)
            if (!istBuchstabe(c) && !istZiffer(c) && c != u'\'' && c != u'.') {
                gültig = false;
                break;
            }
        if (gültig)
            return 2;
    } else if (istZiffer(f)) {
        // A number is digits with at most one comma or dot: "3,5" is class 1, while "3.5.1" has
        // two separators and is reported.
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
    // Reported regardless of OhneFehlermeldungen; class 0 then yields no operator code in
    // FormelElementWert, so the element ends with value 0.
    FehlerMelden(QStringLiteral("Formelausdruck"), E, QStringLiteral("konnte nicht interpretiert werden"),
                 t, n);
    return 0;
}

// The value depends on the class: operator code, numeric value, quantity index plus suffix code in
// hundredths, or 1 and 2 for opening and closing brackets; nullopt means nothing was found.
std::optional<double> cBerechnung::FormelElementWert(const QString& E, short c, const QString& BesitzerName,
                                                     const QString& Art, const QString& M, short t, short n)
{
    switch (c) {
    case 0: {
        const int code = operatorCodeAusWort(E);
        if (code == 0)
            return std::nullopt;
        return code;
    }
    case 1: {
        QString text = E;
        // The decimal comma becomes a dot before parsing, so "2,5" gives 2.5; non-finite results
        // are refused.
        text.replace(u',', u'.');
        bool ok = false;
        const double wert = text.toDouble(&ok);
        if (!ok || !std::isfinite(wert))
            return std::nullopt;
        return wert;
    }
    case 2: {
        int suffix = 0;
        bool unbekannt = false;
        const QString H = nameOhneSuffix(E, &suffix, &unbekannt);
        // An unknown suffix is reported, but the lookup goes on with suffix 0.
        if (unbekannt)
            FehlerMelden(Art, BesitzerName,
                         QStringLiteral("weist eine Variable mit dem ") + QStringLiteral("unbekannten Suffix `")
                             + E.right(1) + QStringLiteral("´ auf"),
                         t, n);
        const QString eigenName = Plattform::ProperCase(H);
        // The last quantity of sub-model M named so or with this symbol.
        const Namensindizes& index = namensindizes();
        // The name is looked up in proper case and the raw text as a symbol; the larger index of
        // the two wins, and 0 means neither table knows it.
        const int gefunden = std::max(index.Name.letzte(M, eigenName), index.Zeichen.letzte(M, H));
        if (gefunden == 0)
            return std::nullopt;
        // Example: quantity 7 with suffix code 3 gives 7.03; callers get 7 back with floor and 3
        // by rounding (7.03 - 7) * 100.
        return gefunden + suffix / 100.0;
    }
    case 3:
        // Any other text classed as a bracket yields nullopt.
        if (E == u"(" || E == u"[" || E == u"{")
            return 1;
        if (E == u")" || E == u"]" || E == u"}")
            return 2;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// ---- Compiling one formula ---------------------------------------------------------------

Formelvorrat& cBerechnung::formelvorrat()
{
    // A function-local static, built on first call: every engine shares this one store for the
    // rest of the program.
    static Formelvorrat vorrat;
    return vorrat;
}

// Kind 1 is a non-scalar quantity read with suffix 0, 5 or 6; every other case, including an index
// with no quantity, is kind 2.
int cBerechnung::NamensArt(int nummer, int suffix) const
{
    const cGröße* g = größeNr(nummer);
    return g && !g->istSkalar() && (suffix == 0 || suffix == 5 || suffix == 6) ? 1 : 2;
}

void cBerechnung::FormelÜbersetzen(Formelcode& code, const QString& F, const QString& BesitzerName, short t,
                                   short n, const QString& A, const QString& M, bool OhneFehlermeldungen)
{
    // A formula whose names resolve as when it was stored gets the stored form: compiling it
    // again would write the same cells and report nothing. The form is taken over by a code
    // not yet written, or left as it is when the code already holds it.
    const bool unbeschrieben = code.unbeschrieben();
    // Nothing below changes the quantities until a stored form is taken or compiling begins.
    // The names and symbols of sub-model M are looked up once, for all names of all forms.
    const Namensindizes& index = namensindizes();
    // The tables of M are fetched by the first check only, and never when no stored form has to be
    // checked.
    bool modellGesucht = false;
    const Namensindex::Namen* namen = nullptr;
    const Namensindex::Namen* zeichen = nullptr;
    const auto gilt = [&](const Formelvorrat::Bezug& b) {
        if (!modellGesucht) {
            namen = index.Name.modell(M);
            zeichen = index.Zeichen.modell(M);
            modellGesucht = true;
        }
        // A stored name still holds only when the same lookup as in FormelElementWert gives the
        // same index and kind; a quantity added later under that name changes the last index and
        // voids the form.
        const int gefunden = std::max(Namensindex::letzte(namen, b.Name), Namensindex::letzte(zeichen, b.Zeichen));
        return gefunden == b.Nummer && NamensArt(gefunden, b.Suffix) == b.Art;
    };
    // gilt is handed to the store to test the stored references of a form for text F against the
    // current names.
    if (const Formelvorrat::Eintrag* e = formelvorrat().finden(F, gilt)) {
        if (unbeschrieben) {
            code.übernehmen(e->Code);
            return;
        }
        // A written code that already matches is only marked as written anew; a different one
        // falls through and is compiled again.
        if (code.gleichCodiert(e->Code)) {
            code.neuGeschrieben();
            return;
        }
    }
    // What this compile resolves, kept when it reports nothing and writes a fresh code.
    const std::uint64_t meldungenVorher = Meldungen_;
    // Only a code that was not written before may be stored.
    bool merkbar = unbeschrieben;
    std::vector<Formelvorrat::Bezug> bezüge;

    // Elements are cut at blanks; the added blank closes the last element, so the blank count is
    // the number of elements the loop below cuts.
    const QString S = mBerechnung::FormelTextAufbereiten(F) + QLatin1Char(' ');

    // The coded form has room for 100 elements; a longer formula is refused as a whole, so
    // nothing is written past the table and the evaluator sees one unrecognised element.
    const qsizetype anzahl = S.count(QLatin1Char(' '));
    // Room is made before the limit test, so the refused case below has row 1 to write.
    code.PlatzFür(static_cast<int>(anzahl));
    if (anzahl > Formelcode::MaxElemente) {
        // A refused formula becomes a single element: class Nullwert, value 0, empty text, depth 0
        // and suffix 0.
        for (int s = 1; s <= Formelcode::Spalten; ++s)
            code.setCodierung(1, s, QVariant());
        code.setCodierung(1, 1, Nullwert());
        code.setCodierung(1, 2, 0);
        code.setCodierung(1, 3, QString());
        code.setCodierung(1, 5, 0);
        code.setCodierung(1, 6, 0);
        code.AnzahlElemente = 1;
        code.ReihenfolgeFestlegen();
        // This report is made even with OhneFehlermeldungen set.
        FehlerMelden(A, BesitzerName,
                     QStringLiteral("enthält mehr als %1 Formelelemente und wurde nicht übernommen")
                         .arg(Formelcode::MaxElemente),
                     t, n);
        return;
    }

    short k = 0;
    int tiefe = 0;
    qsizetype start = 0;
    for (qsizetype p = 0; p < S.size(); ++p) {
        if (S.at(p) != u' ')
            continue;
        // start holds the previous blank, so each element runs from it through the current blank
        // and trimmed() drops both: "a + b " gives "a", "+", "b". Two blanks in a row give an
        // empty element, which is reported.
        const QString E = S.mid(start, p - start + 1).trimmed();
        start = p;
        ++k;
        // A recompiled element starts from empty cells, so nothing of an earlier formula
        // shows through in the columns this element leaves unwritten.
        for (int s = 1; s <= Formelcode::Spalten; ++s)
            code.setCodierung(k, s, QVariant());

        const short c = FormelElementKlasse(E, t, n);
        code.setCodierung(k, 1, c);
        // An element that resolves to nothing takes value 0.
        const double v = FormelElementWert(E, c, BesitzerName, A, M, t, n).value_or(0.0);
        double wert = v;
        // A number keeps its full value; other classes store the integer part in column 2 and the
        // hundredths in column 6, so 7.03 gives 7 and 3.
        if (c == 1) {
            code.setCodierung(k, 2, v);
        } else {
            wert = std::floor(v);
            code.setCodierung(k, 2, wert);
            code.setCodierung(k, 6, static_cast<int>(Plattform::rundeGerade((v - wert) * 100.0)));
        }
        // Equal element texts share one copy (operators, brackets and names recur everywhere).
        code.setCodierung(k, 3, geteilterText(E));

        // A non-number with value 0 (unknown name, uninterpretable text or an unknown bracket)
        // gets class Nullwert, leaves column 4 empty and keeps the formula out of the store.
        if (c != 1 && wert == 0.0) {
            merkbar = false;
            code.setCodierung(k, 1, Nullwert());
            if (!OhneFehlermeldungen)
                FehlerMelden(A, BesitzerName,
                             QStringLiteral("enthält den unbekannten Ausdruck `") + E + QStringLiteral("´"), t, n);
        } else {
            // Column 4: 3 for operators, 4 for brackets, 2 for numbers, and for names the kind
            // from NamensArt.
            int art = 2;
            if (c == 0) {
                art = 3;
            } else if (c == 3) {
                art = 4;
            } else if (c == 2) {
                const int suffix = static_cast<int>(Plattform::rundeGerade((v - wert) * 100.0));
                art = NamensArt(static_cast<int>(wert), suffix);
                if (merkbar) {
                    int suffixCode = 0;
                    bool unbekannt = false;
                    const QString H = nameOhneSuffix(E, &suffixCode, &unbekannt);
                    // The record holds what gilt checks later: proper-cased name, raw symbol,
                    // suffix, index and kind.
                    bezüge.push_back({Plattform::ProperCase(H), H, suffix, static_cast<int>(wert), art});
                }
            }
            code.setCodierung(k, 4, art);
        }

        // An opening bracket raises the depth before it is stored and a closing one after, so in
        // "( a ) b" the bracket pair and "a" get 1 and "b" gets 0.
        if (c == 3 && wert == 1.0) {
            ++tiefe;
            code.setCodierung(k, 5, tiefe);
        } else if (c == 3 && wert == 2.0) {
            code.setCodierung(k, 5, tiefe);
            --tiefe;
            // A surplus closing bracket is reported and the depth stays 0; brackets still open at
            // the end are not reported here.
            if (tiefe < 0) {
                tiefe = 0;
                merkbar = false;
                if (!OhneFehlermeldungen)
                    FehlerMelden(A, BesitzerName, QStringLiteral("enthält einen Fehler in der Klammerstruktur"), t,
                                 n);
            }
        } else {
            code.setCodierung(k, 5, tiefe);
        }
    }
    // The count is set before ReihenfolgeFestlegen, which runs over the written elements.
    code.AnzahlElemente = k;
    code.ReihenfolgeFestlegen();
    // The compiled form is kept only for a fresh code with no reports and no refused element.
    if (merkbar && Meldungen_ == meldungenVorher)
        formelvorrat().merken(F, code, std::move(bezüge));
}

// ---- Branch operands ---------------------------------------------------------------------

std::pair<double, short> cBerechnung::VerzweigungsOperandAuflösen(const QString& T, const QString& Rolle,
                                                                  const QString& Name, int V, const QString& M,
                                                                  short b)
{
    // Branch operand reports use element type 1 and the branch's quantity number b.
    const QString art = QStringLiteral("Verzweigung");
    const short c = FormelElementKlasse(T, 1, b);
    const double v = FormelElementWert(T, c, Name, art, M, 1, b).value_or(0.0);
    // An operator or bracket cannot be an operand: reported, and {0, 0} is returned.
    if (c == 0 || c == 3) {
        FehlerMelden(art, Name, QStringLiteral("enthält den ungültigen Ausdruck `") + T + QStringLiteral("´ als ") + Rolle,
                     1, b);
        return {0.0, 0};
    }
    // A literal number returns its value with part -1.
    if (c == 1)
        return {v, -1};

    const double k = std::floor(v);
    short s = static_cast<short>(Plattform::rundeGerade((v - k) * 100.0));
    const bool ergebnis = Rolle == u"Ergebnis";
    // An index below 1 means the name was not found, so no quantity is fetched.
    const cGröße* g = k >= 1 ? größeNr(static_cast<int>(k)) : nullptr;
    // The operand is scalar when the quantity is scalar or suffix 1 to 4 is used; it is still
    // returned when the report is made.
    if (g && (g->istSkalar() || (s >= 1 && s <= 4))) {
        if (ergebnis && V == 0)
            FehlerMelden(art, Name,
                         QStringLiteral("ist als Vektor definiert, `") + T + QStringLiteral("´ ergibt aber ")
                             + QStringLiteral("eine Skalar"),
                         1, b);
    } else if (g) {
        // A vector as comparison argument is reported and read with part 4; a vector result is
        // reported only for a branch with Vektoriell 1.
        if (!ergebnis) {
            s = 4;
            FehlerMelden(art, Name, QStringLiteral("enthält den Vektor `") + T + QStringLiteral("´ als ") + Rolle, 1, b);
        } else if (V == 1) {
            FehlerMelden(art, Name,
                         QStringLiteral("ist als Skalar definiert, `") + T + QStringLiteral("´ ergibt aber ")
                             + QStringLiteral("einen Vektor"),
                         1, b);
        }
    } else {
        // No quantity was found: a vector branch reports a number as result, and either role
        // returns {0, 0}.
        if (ergebnis && V == 0)
            FehlerMelden(art, Name,
                         QStringLiteral("ist als Vektor definiert, `") + T + QStringLiteral("´ ist aber eine Zahl"), 1,
                         b);
        return {0.0, 0};
    }
    return {k, s};
}

// ---- All formulas of the model -----------------------------------------------------------

void cBerechnung::FormelnEinlesen(bool OhneFehlermeldungen)
{
    // The name indexes are set up before the first formula and given back after the last, so every
    // lookup below uses the same tables.
    namensindizes(true);
    // Rates are compiled first, with element type 2; quantities follow with type 1, and these
    // types go into the reports.
    for (int j = 1; j <= AnzahlÄnderungen(); ++j) {
        cÄnderung* r = änderungNr(j);
        FormelÜbersetzen(*r, r->Rate, r->Name, 2, static_cast<short>(j), QStringLiteral("Änderungsrate"),
                         r->TeilModellName, OhneFehlermeldungen);
    }
    for (int i = 1; i <= AnzahlGrößen(); ++i) {
        cGröße* g = größeNr(i);
        if (!g)
            continue;
        if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteFormel) {
            FormelÜbersetzen(*g, g->Formel, g->Name, 1, static_cast<short>(i), QStringLiteral("Zwischengröße"),
                             g->TeilModellName, OhneFehlermeldungen);
        } else if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteTabelle) {
            // A table quantity resolves its input quantity's number from its name before the table
            // is read again.
            g->bezügeSchreiben().TabellenGrößenNummer = GrößenNummerErweitert(g->bezüge().TabellenGröße);
            g->TabelleNeuEinlesen();
        } else if (g->Typ == cGröße::Verzweigung) {
            // The reads below may report errors; the quantity is looked up again for every
            // operand since nothing here changes the list.
            const auto a1 = VerzweigungsOperandAuflösen(g->bezüge().ArgumentName1, QStringLiteral("Vergleichsargument"),
                                                        g->Name, g->Vektoriell, g->TeilModellName,
                                                        static_cast<short>(i));
            // Each operand's number and part go into the branch's reference fields, in the order
            // argument 1, argument 2, result 1, result 2, which is also the order of their
            // reports.
            g->bezügeSchreiben().ArgumentNummer1 = a1.first;
            g->bezügeSchreiben().ArgumentTeil1 = a1.second;
            const auto a2 = VerzweigungsOperandAuflösen(g->bezüge().ArgumentName2, QStringLiteral("Vergleichsargument"),
                                                        g->Name, g->Vektoriell, g->TeilModellName,
                                                        static_cast<short>(i));
            g->bezügeSchreiben().ArgumentNummer2 = a2.first;
            g->bezügeSchreiben().ArgumentTeil2 = a2.second;
            const auto v1 = VerzweigungsOperandAuflösen(g->bezüge().VerweisName1, QStringLiteral("Ergebnis"), g->Name,
                                                        g->Vektoriell, g->TeilModellName, static_cast<short>(i));
            g->bezügeSchreiben().VerweisNummer1 = v1.first;
            g->bezügeSchreiben().VerweisTeil1 = v1.second;
            const auto v2 = VerzweigungsOperandAuflösen(g->bezüge().VerweisName2, QStringLiteral("Ergebnis"), g->Name,
                                                        g->Vektoriell, g->TeilModellName, static_cast<short>(i));
            g->bezügeSchreiben().VerweisNummer2 = v2.first;
            g->bezügeSchreiben().VerweisTeil2 = v2.second;
        }
    }
    namensindizesFreigeben();
}

// ---- References --------------------------------------------------------------------------

void cBerechnung::LinkHinzufügenN(short Nummer, int RLRi, const QString& RONa, short RONr, const QString& RGNa,
                                  short RGNr, const QString& RMNa, short RMNr)
{
    // An unknown number adds no link and reports nothing.
    if (cGröße* g = größeNr(Nummer))
        g->LinkHinzufügen(RLRi, RONa, RONr, RGNa, RGNr, RMNa, RMNr);
}

void cBerechnung::ReferenzAuflösen(short i, short P)
{
    // The reference takes its source's kind.
    StrukturGeändert();
    cGröße* ref = größeNr(i);
    if (!ref)
        return;
    const QString O = ref->bezüge().ReferenzObjektName;
    const QString M = ref->bezüge().ReferenzModell;
    const QString G = ref->bezüge().ReferenzGrößeName;

    short o = 0;
    // "<Leer>", empty and "<Intern>" mean this engine; otherwise the last object with that name
    // wins, and none found leaves o at 0, so this engine is searched.
    if (O != u"<Leer>" && !O.isEmpty() && O != u"<Intern>") {
        for (int k = 1; k <= mObjektraum::AnzahlObjekte(); ++k)
            if (const cObjekt* obj = mObjektraum::Objekt(k); obj && obj->ObjektName == O)
                o = static_cast<short>(k);
    }
    cObjekt* quellObjekt = o >= 1 ? mObjektraum::Objekt(o) : nullptr;
    cBerechnung& E = quellObjekt ? quellObjekt->Berechnung : *this;

    short f = 0;
    if (G != u"<Leer>" && !G.isEmpty()) {
        // The last quantity named G in sub-model M of the chosen engine is the source.
        for (int q = 1; q <= E.AnzahlGrößen(); ++q) {
            const cGröße* g = E.größeNr(q);
            if (g->Name == G && g->TeilModellName == M)
                f = static_cast<short>(q);
        }
    }

    // The object's name goes into the report only when another object was searched.
    if (f == 0) {
        QString meldung = QStringLiteral("verweist auf die nicht extistente Größe `") + G
                          + QStringLiteral("´ im Teilmodell `") + M + QStringLiteral("´");
        if (o >= 1)
            meldung += QStringLiteral(" des Objektes `") + O + QStringLiteral("´");
        FehlerMelden(QStringLiteral("Referenz"), ref->Name, meldung, 1, i);
        return;
    }

    const cGröße* quelle = E.größeNr(f);
    // Across objects the reference takes unit, SI factor and vector flag with direction 2, and
    // links are added on both sides: the reference names the source, and the source engine gets a
    // link back naming own object P, the reference and its sub-model.
    if (o >= 1) {
        ref->ReferenzObjektNummer = o;
        ref->ReferenzGrößeNummer = f;
        ref->Einheit = quelle->Einheit;
        ref->SIFaktor = quelle->SIFaktor;
        ref->Vektoriell = quelle->Vektoriell;
        ref->ReferenzRichtung = 2;
        const short m1 = TeilModellNummer(ref->TeilModellName);
        const short m2 = E.TeilModellNummer(M);
        ref->LinkHinzufügen(2, O, o, G, f, M, m2);
        const cObjekt* eigenesObjekt = mObjektraum::Objekt(P);
        const QString eigenerName = eigenesObjekt ? eigenesObjekt->ObjektName : QString();
        const QString eigenesModell = m1 >= 1 ? TeilModelle_[m1 - 1] : QString();
        E.LinkHinzufügenN(f, 2, eigenerName, P, ref->Name, i, eigenesModell, m1);
        return;
    }

    // Inside one engine the object number is 0.
    ref->ReferenzObjektNummer = 0;
    ref->ReferenzGrößeNummer = f;
    ref->Einheit = quelle->Einheit;
    ref->SIFaktor = quelle->SIFaktor;
    ref->Vektoriell = quelle->Vektoriell;

    const short m1 = TeilModellNummer(ref->TeilModellName);
    const short m2 = TeilModellNummer(M);
    // Depth of the last tree entry with that name, or 0 when none matches.
    auto baumTiefe = [this](const QString& name) {
        short tiefe = 0;
        for (std::size_t k = 0; k < ModellBaumName_.size(); ++k)
            if (ModellBaumName_[k] == name && k < ModellBaumTiefe_.size())
                tiefe = ModellBaumTiefe_[k];
        return tiefe;
    };
    const int d1 = baumTiefe(ref->TeilModellName);
    const int d2 = baumTiefe(quelle->TeilModellName);
    // A deeper source gives the reference 0 and the source 1, a shallower one the reverse; at
    // equal depth both get 3. Example: reference at depth 1, source at depth 3 gives d2 - d1 = 2,
    // so 0 and 1.
    int richtungRef = 3;
    int richtungQuelle = 3;
    if (d2 - d1 >= 1) {
        richtungRef = 0;
        richtungQuelle = 1;
    } else if (d2 - d1 <= -1) {
        richtungRef = 1;
        richtungQuelle = 0;
    }
    ref->ReferenzRichtung = richtungRef;
    const QString quellModell = quelle->TeilModellName;
    // Both ends link as "<Intern>" with object 0; quellModell equals M, since the source was found
    // by that sub-model.
    ref->LinkHinzufügen(richtungRef, QStringLiteral("<Intern>"), 0, G, f, quellModell, m2);
    größeNr(f)->LinkHinzufügen(richtungQuelle, QStringLiteral("<Intern>"), 0, ref->Name, i, ref->TeilModellName, m1);
}

} // namespace Applikation
