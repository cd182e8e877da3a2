// Queries of the engine: lookups by name, the ";" lists for the choosers, values by component
// word, links, sub-model pairs and tree, table ranges, and the two edits that move a quantity
// to another sub-model or convert it to another kind.
#include "engine/cBerechnung.h"

#include "engine/Groessenlisten.h"
#include "engine/Teilwort.h"
#include "engine/mBerechnung.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <QStringList>
#include <optional>

namespace Applikation {

// ---- Lookups ------------------------------------------------------------------------------------

bool cBerechnung::OhneGroß::operator==(const OhneGroß& b) const
{
    // Case is ignored here, just as in streuwert, so two keys that compare equal always get the
    // same hash.
    return Plattform::gleichOhneGroß(Text, b.Text);
}

std::size_t cBerechnung::OhneGroß::streuwert(QStringView text, std::size_t seed)
{
    // Over the letters in capitals, so that names equal without regard to case hash alike.
    std::size_t h = seed ^ static_cast<std::size_t>(text.size());
    // The seed is XORed with the length, and then each letter in capitals is folded in with factor
    // 31. Letter order therefore matters, while case does not.
    for (QChar c : text)
        h = h * 31 + Plattform::groß(c);
    return h;
}

// The index is an open-addressing table. Each place holds a quantity number plus one, and 0 marks
// a free place. The result is the number of the first quantity whose name matches in any case, or
// 0. The table is trusted until aktuell() reports a new Namenstand_ or count, so GrößenNummer
// checks the hit itself.
short cBerechnung::ersteGrößeNachName(const QString& name) const
{
    auto& x = NamenIndex_;
    // The place of the name, or of the first free place after it.
    const auto suchen = [this, &x](QStringView text) {
        // Plätze.size() is a power of two from the build below, so masking replaces a modulo. For
        // example, 16 places give maske 15.
        const std::size_t maske = x.Plätze.size() - 1;
        std::size_t k = OhneGroß::streuwert(text, 0) & maske;
        // Linear probing walks on until it reaches a free place or a quantity whose name matches.
        // The stored value is the number plus one, hence the -1.
        while (x.Plätze[k] != 0
               && !Plattform::gleichOhneGroß(Größen_[static_cast<std::size_t>(x.Plätze[k] - 1)]->Name.view(), text))
            k = (k + 1) & maske;
        return k;
    };
    if (!x.aktuell(Namenstand_, Größen_.size())) {
        // At least twice as many places as quantities (a power of two), so that every chain
        // ends at a free place.
        std::size_t plätze = 8;
        // Five quantities need at least 10 places, so the doubling goes 8 to 16. Three quantities
        // keep the 8.
        while (plätze < 2 * Größen_.size())
            plätze *= 2;
        x.Plätze.assign(plätze, 0);
        // In list order, so that the first of equal names is the one that stays.
        for (std::size_t i = 0; i < Größen_.size(); ++i) {
            // suchen returns either the place of an earlier quantity with the same name, which is
            // left untouched, or a free place for this one.
            short& platz = x.Plätze[suchen(Größen_[i]->Name.view())];
            if (platz == 0)
                platz = static_cast<short>(i + 1);
        }
        x.Gültig = true;
        x.Stand = Namenstand_;
        x.Anzahl = Größen_.size();
    }
    // A name that was never stored ends at a free place and so yields 0.
    return x.Plätze[suchen(name)];
}

// Symbols are compared exactly, with no case folding. The result is the first quantity with that
// symbol, or 0.
short cBerechnung::ersteGrößeNachZeichen(const QString& zeichen) const
{
    auto& x = ZeichenIndex_;
    if (!x.aktuell(Namenstand_, Größen_.size())) {
        x.Nummer.clear();
        x.Nummer.reserve(static_cast<qsizetype>(Größen_.size()));
        // The loop runs backwards so that each insert of a repeated symbol overwrites the later
        // number with the earlier one. The form `i-- > 0` stops correctly with an unsigned
        // counter.
        for (std::size_t i = Größen_.size(); i-- > 0;)
            x.Nummer.insert(Größen_[i]->Formelzeichen, static_cast<short>(i + 1));
        x.Gültig = true;
        x.Stand = Namenstand_;
        x.Anzahl = Größen_.size();
    }
    return x.Nummer.value(zeichen, 0);
}

// Only a hit is checked against the current name. On a mismatch the name index is dropped and the
// lookup runs once more on a fresh build.
short cBerechnung::GrößenNummer(const QString& GrößenName) const
{
    const short i = ersteGrößeNachName(GrößenName);
    if (i == 0 || Plattform::gleichOhneGroß(Größen_[static_cast<std::size_t>(i - 1)]->Name.view(), GrößenName))
        return i;
    // A name written past NamenGeändert(): the index is built again.
    NamenIndex_.Gültig = false;
    return ersteGrößeNachName(GrößenName);
}

short cBerechnung::GrößenNummerErweitert(const QString& GrößenName) const
{
    // The first quantity that matches by name (any case) or by symbol (exactly).
    const auto suchen = [this, &GrößenName] {
        const short n = ersteGrößeNachName(GrößenName);
        const short z = ersteGrößeNachZeichen(GrößenName);
        // The lower number wins. For example, a name match at quantity 7 and a symbol match at
        // quantity 3 give 3.
        return n == 0 ? z : (z == 0 ? n : std::min(n, z));
    };
    const short i = suchen();
    if (i == 0)
        return 0;
    const cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
    // If the chosen quantity no longer matches by either rule, both indexes are dropped and the
    // search runs again.
    if (Plattform::gleichOhneGroß(g.Name.view(), GrößenName) || g.Formelzeichen == GrößenName)
        return i;
    NamenIndex_.Gültig = false;
    ZeichenIndex_.Gültig = false;
    return suchen();
}

// Sub-model names are compared exactly. Inserting in list order lets a later duplicate overwrite
// an earlier number, which is why the last one is returned.
short cBerechnung::AbfrageModellNummer(const QString& ModellName) const
{
    // The last sub-model of that name.
    auto& x = ModellIndex_;
    // A number beyond the list is not checked against a name here. Only an in-range hit whose
    // entry has changed forces the rebuild.
    const short vorhanden = x.Gültig ? x.Nummer.value(ModellName, 0) : 0;
    if (vorhanden > 0 && static_cast<std::size_t>(vorhanden) <= TeilModelle_.size()
        && TeilModelle_[static_cast<std::size_t>(vorhanden - 1)] != ModellName)
        x.Gültig = false; // a name written past NamenGeändert()
    if (!x.aktuell(Namenstand_, TeilModelle_.size())) {
        x.Nummer.clear();
        for (std::size_t i = 0; i < TeilModelle_.size(); ++i)
            x.Nummer.insert(TeilModelle_[i], static_cast<short>(i + 1));
        x.Gültig = true;
        x.Stand = Namenstand_;
        x.Anzahl = TeilModelle_.size();
    }
    return x.Nummer.value(ModellName, 0);
}

// ---- Lists --------------------------------------------------------------------------------------

QString cBerechnung::ListeModelle(const QString& Außer) const
{
    return Größenlisten::Modelle(TeilModelle_, Außer);
}

QString cBerechnung::ListeGrößen(const QString& wTeilModell) const
{
    return Größenlisten::Namen(Größen_, wTeilModell);
}

QString cBerechnung::ListeNamen(short VektorenAufnehmen, short SkalareAufnehmen)
{
    // ListenReihenfolge_ is passed to the list builder. ListeSchlüssel and the ListeZeichen and
    // ListeEinheiten lists read it afterwards as the order of the names just listed.
    return Größenlisten::NamenNachArt(Größen_, VektorenAufnehmen, SkalareAufnehmen, ListenReihenfolge_);
}

QString cBerechnung::ListeSchlüssel(short VektorenAufnehmen, short SkalareAufnehmen)
{
    // This call is made only for its effect on ListenReihenfolge_; its text is discarded.
    ListeNamen(VektorenAufnehmen, SkalareAufnehmen);
    QStringList schlüssel;
    for (short nr : ListenReihenfolge_)
        schlüssel.append(größeNr(nr)->Vektoriell == cGröße::Skalar ? QStringLiteral("Skalar")
                                                                    : QStringLiteral("Vektor"));
    return Größenlisten::verbunden(schlüssel);
}

// The lists after the last ListeNamen start with an empty entry.
QString cBerechnung::ListeZeichen(short, short) const
{
    // The two shorts are ignored. The order is the one left by the last ListeNamen, and a number
    // with no quantity gives no value.
    return Größenlisten::NachReihenfolge(ListenReihenfolge_, Größenlisten::Anfang::LeererEintrag,
                                         [this](short nr) -> std::optional<QString> {
                                             const cGröße* g = größeNr(nr);
                                             return g ? std::optional(g->Formelzeichen) : std::nullopt;
                                         });
}

QString cBerechnung::ListeEinheiten(short, short) const
{
    return Größenlisten::NachReihenfolge(ListenReihenfolge_, Größenlisten::Anfang::LeererEintrag,
                                         [this](short nr) -> std::optional<QString> {
                                             const cGröße* g = größeNr(nr);
                                             // The unit text is shown as prepared by
                                             // FormelTextAufbereiten, not as stored.
                                             return g ? std::optional(mBerechnung::FormelTextAufbereiten(g->Einheit))
                                                      : std::nullopt;
                                         });
}

QString cBerechnung::ListeNummern(short VektorenAufnehmen, short SkalareAufnehmen)
{
    // JeNamen receives the engine itself and writes each number as decimal text.
    return Größenlisten::JeNamen(*this, VektorenAufnehmen, SkalareAufnehmen,
                                 [](short nr) { return QString::number(nr); });
}

QString cBerechnung::ListeNummernAlt(short VektorenAufnehmen, short SkalareAufnehmen)
{
    // This gives the same text as ListeNummern for the same arguments.
    return ListeNummern(VektorenAufnehmen, SkalareAufnehmen);
}

QString cBerechnung::ListeSchlüsselAlt(short VektorenAufnehmen, short SkalareAufnehmen)
{
    return Größenlisten::JeNamen(*this, VektorenAufnehmen, SkalareAufnehmen, [this](short nr) {
        const cGröße* g = größeNr(nr);
        if (!g)
            return QStringLiteral("Unbekannt");
        // Any kind other than Vektor, including an unknown one, is reported as "Skalar".
        return g->Vektoriell != cGröße::Vektor ? QStringLiteral("Skalar") : QStringLiteral("Vektor");
    });
}

QString cBerechnung::ListeZeichenAlt(short VektorenAufnehmen, short SkalareAufnehmen)
{
    return Größenlisten::JeNamen(*this, VektorenAufnehmen, SkalareAufnehmen, [this](short nr) {
        const cGröße* g = größeNr(nr);
        // A number with no quantity shows as "Unbekannt" rather than being left out.
        return g ? g->Formelzeichen.text() : QStringLiteral("Unbekannt");
    });
}

QString cBerechnung::ListeEinheitenAlt(short VektorenAufnehmen, short SkalareAufnehmen)
{
    return Größenlisten::JeNamen(*this, VektorenAufnehmen, SkalareAufnehmen, [this](short nr) {
        const cGröße* g = größeNr(nr);
        return g ? mBerechnung::FormelTextAufbereiten(g->Einheit) : QStringLiteral("Unbekannt");
    });
}

QString cBerechnung::ListeTeile() const
{
    // This is a constant list, the same for every model and quantity.
    return QStringLiteral("Betrag;x;y;z;Richtungswinkel;Höhenwinkel");
}

// ---- Values by component word --------------------------------------------------------------------

double cBerechnung::GrößenAbfrageN(short GrößenNummer, const QString& GrößenTeil) const
{
    // An unknown number gives 0.0.
    const cGröße* g = größeNr(GrößenNummer);
    if (!g)
        return 0.0;
    // The unit factor scales the magnitude and the x, y and z components, but never the two
    // angles.
    const double f = g->Einheitenfaktor();
    // For a scalar the component word is ignored, and its single value is kept in x.
    if (g->Vektoriell == cGröße::Skalar)
        return f * g->x();
    switch (teilAusWort(GrößenTeil)) {
    case Teil::Betrag: return f * g->Betrag();
    case Teil::X: return f * g->x();
    case Teil::Y: return f * g->y();
    case Teil::Z: return f * g->z();
    case Teil::Richtungswinkel: return g->Richtungswinkel();
    case Teil::Höhenwinkel: return g->Höhenwinkel();
    // An unrecognised component word falls through to 0.0.
    case Teil::Keiner: break;
    }
    return 0.0;
}

double cBerechnung::GrößenAbfrage(const QString& GrößenName, const QString& GrößenTeil) const
{
    // An unknown name gives number 0, which is then handled by the same check on größeNr.
    return GrößenAbfrageN(GrößenNummer(GrößenName), GrößenTeil);
}

void cBerechnung::WertZuweisen(short GrößenNummer, const QString& GrößenTeil, double Wert)
{
    cGröße* g = größeNr(GrößenNummer);
    // A factor of 0 would divide by zero, so such a quantity is left unchanged.
    if (!g || g->SIFaktor == 0.0)
        return;
    // The value is divided by the SI factor. For example, Wert 500 with SIFaktor 1000 stores 0.5.
    // Angles bypass this division and take Wert as given.
    const double v = Wert / g->SIFaktor;
    if (g->Vektoriell == cGröße::Skalar) {
        // A scalar always takes the value into x, whatever the component word.
        g->setX(v);
        return;
    }
    switch (teilAusWort(GrößenTeil)) {
    case Teil::Betrag: g->setBetrag(v); break;
    case Teil::X: g->setX(v); break;
    case Teil::Y: g->setY(v); break;
    case Teil::Z: g->setZ(v); break;
    case Teil::Richtungswinkel: g->setRichtungswinkel(Wert); break;
    case Teil::Höhenwinkel: g->setHöhenwinkel(Wert); break;
    case Teil::Keiner: break;
    }
}

double cBerechnung::TabelleMinX(const QString& GrößenName) const
{
    // An unknown name gives 0.0 for each of the four table limits.
    const cGröße* g = größeNr(GrößenNummer(GrößenName));
    return g ? g->MinX() : 0.0;
}

double cBerechnung::TabelleMinY(const QString& GrößenName) const
{
    const cGröße* g = größeNr(GrößenNummer(GrößenName));
    return g ? g->MinY() : 0.0;
}

double cBerechnung::TabelleMaxX(const QString& GrößenName) const
{
    const cGröße* g = größeNr(GrößenNummer(GrößenName));
    return g ? g->MaxX() : 0.0;
}

double cBerechnung::TabelleMaxY(const QString& GrößenName) const
{
    const cGröße* g = größeNr(GrößenNummer(GrößenName));
    return g ? g->MaxY() : 0.0;
}

// ---- Links, pairs, tree, evaluation order ----------------------------------------------------------
// The callers pass numbers of existing quantities and links; a wrong number gives the neutral
// value rather than a crash.

QString cBerechnung::GrößenLinkModellName(short GrößenNummer, short LinkNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    // Each link query hands the link number on to the quantity, so what a bad link number gives is
    // up to cGröße.
    return g ? g->LinkModellName(LinkNummer) : QString();
}

short cBerechnung::GrößenLinkModellNummer(short GrößenNummer, short LinkNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->LinkModellNummer(LinkNummer) : short(0);
}

QString cBerechnung::GrößenLinkObjektName(short GrößenNummer, short LinkNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->LinkObjektName(LinkNummer) : QString();
}

short cBerechnung::GrößenLinkObjektNummer(short GrößenNummer, short LinkNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->LinkObjektNummer(LinkNummer) : short(0);
}

QString cBerechnung::GrößenLinkGrößenName(short GrößenNummer, short LinkNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->LinkGrößenName(LinkNummer) : QString();
}

short cBerechnung::GrößenLinkGrößenNummer(short GrößenNummer, short LinkNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->LinkGrößenNummer(LinkNummer) : short(0);
}

int cBerechnung::GrößenLinkRichtung(short GrößenNummer, short LinkNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->LinkRichtung(LinkNummer) : 0;
}

int cBerechnung::ReferenzRichtung(short GrößenNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    // This is the quantity's own reference direction, and 0 when there is no such quantity.
    return g ? g->ReferenzRichtung : 0;
}

QString cBerechnung::ModellPaarVon(short ModellPaarNummer) const
{
    // Entry k of ModellPaarVon_ and entry k of ModellPaarNach_ together form pair k.
    return Größenlisten::Eintrag(ModellPaarVon_, ModellPaarNummer);
}

QString cBerechnung::ModellPaarNach(short ModellPaarNummer) const
{
    return Größenlisten::Eintrag(ModellPaarNach_, ModellPaarNummer);
}

QString cBerechnung::ModellBaumName(short AstNummer) const
{
    return Größenlisten::Eintrag(ModellBaumName_, AstNummer);
}

short cBerechnung::ModellBaumTiefe(short AstNummer) const
{
    // ModellBaumName_ and ModellBaumTiefe_ share one branch number, giving the name and depth of
    // the same branch.
    return Größenlisten::Eintrag(ModellBaumTiefe_, AstNummer);
}

short cBerechnung::GrößenReihenfolgeN(short nr) const
{
    // The pointer passed may be null for a bad number, together with the count of evaluation
    // positions.
    return Größenlisten::PositionVomEnde(größeNr(nr), AnzahlAblaufpositionen_);
}

short cBerechnung::ÄnderungsReihenfolgeN(short nr) const
{
    return Größenlisten::PositionVomEnde(änderungNr(nr), AnzahlAblaufpositionen_);
}

// ---- Edits ---------------------------------------------------------------------------------------

namespace {

// Limits -9999..9999 on every axis whose two limits are both 0.
void grenzenVorbelegen(cGröße& g)
{
    const auto achse = [](double& minimum, double& maximum) {
        // Only an axis with both limits still 0 is changed. An axis with one limit set is kept as
        // it is.
        if (minimum == 0.0 && maximum == 0.0) {
            minimum = -9999.0;
            maximum = 9999.0;
        }
    };
    achse(g.MinimumX, g.MaximumX);
    achse(g.MinimumY, g.MaximumY);
    achse(g.MinimumZ, g.MaximumZ);
}

} // namespace

// wGrößenArt 1 selects a quantity and 2 selects a rate. An empty name, any other kind or a bad
// number returns before the edit cycle.
void cBerechnung::GrößeTeilModellÄndern(short wGrößenNummer, short wGrößenArt,
                                        const QString& wTeilModellName)
{
    if (wTeilModellName.isEmpty())
        return;
    if (wGrößenArt == 1) {
        cGröße* g = größeNr(wGrößenNummer);
        if (!g)
            return;
        g->TeilModellName = wTeilModellName;
    } else if (wGrößenArt == 2) {
        cÄnderung* a = änderungNr(wGrößenNummer);
        if (!a)
            return;
        a->TeilModellName = wTeilModellName;
    } else {
        return;
    }
    // The move takes effect only through the write, re-read and restore of the edit cycle.
    Bearbeitungszyklus();
}

void cBerechnung::GrößenArtÄndern(short wGrößenNummer, const QString& wGrößenArt)
{
    cGröße* g = größeNr(wGrößenNummer);
    if (!g || wGrößenArt.isEmpty())
        return;
    // This is marked before the word is checked, so an unrecognised word still counts as a
    // structural change even though no cycle follows.
    StrukturGeändert();
    if (wGrößenArt == u"Parameter") {
        g->Typ = cGröße::Parameter;
        // A new parameter gets ±9999 on every axis that has no limits.
        grenzenVorbelegen(*g);
    } else if (wGrößenArt == u"Verzweigung") {
        // The new branch compares 0 with 0 and yields 0 either way.
        g->Typ = cGröße::Verzweigung;
        g->bezügeSchreiben().ArgumentName1 = QStringLiteral("0");
        g->bezügeSchreiben().Vergleich = 0;
        g->bezügeSchreiben().ArgumentName2 = QStringLiteral("0");
        g->bezügeSchreiben().VerweisName1 = QStringLiteral("0");
        g->bezügeSchreiben().VerweisName2 = QStringLiteral("0");
    } else if (wGrößenArt == u"Zustandsgröße" || wGrößenArt == u"Zustand"
               || wGrößenArt == u"ZustandsGröße") {
        // A state quantity also gets the default limits, after which its kind is set.
        grenzenVorbelegen(*g);
        g->Typ = cGröße::Zustand;
    } else if (wGrößenArt == u"Zwischengröße" || wGrößenArt == u"ZwischenGröße"
               || wGrößenArt == u"FormelGröße" || wGrößenArt == u"Formelgröße") {
        g->Typ = cGröße::Zwischengröße;
        // All four spellings, which differ in case and wording, give a formula intermediate
        // quantity.
        g->ZwischengrößenVariante = cGröße::VarianteFormel;
    } else if (wGrößenArt == u"Referenz") {
        // A reference is an intermediate quantity of the reference variant, not a kind of its own.
        g->Typ = cGröße::Zwischengröße;
        g->ZwischengrößenVariante = cGröße::VarianteReferenz;
    } else {
        return;
    }
    Bearbeitungszyklus();
}

void cBerechnung::ModellÄnderungenVerwerfen()
{
    // Only Änderungsvermerk_ is emptied; the quantities themselves are not touched here.
    Änderungsvermerk_.clear();
}

} // namespace Applikation
