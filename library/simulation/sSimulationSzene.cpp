// The traffic view's scene building and its object file.
#include "library/simulation/sSimulation.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sEingabe.h"
#include "library/simulation/ObjektDatei.h"
#include "platform/Texte.h"
#include "platform/Textdatei.h"

namespace Quindel {

// ---- Creating ----------------------------------------------------------------------------------

namespace {

// The 16-bit count of a kind: creating element 32 768 is refused.
template <class T>
bool voll(const std::vector<T>& liste)
{
    // Capping the list keeps every one-based number within a short.
    return liste.size() >= static_cast<std::size_t>(cBerechnung::MaxAnzahl);
}

bool gegeben(const QVariant& v)
{
    // An absent or null optional argument keeps the default or the current value.
    return v.isValid() && !v.isNull();
}

double zahl(const QVariant& v)
{
    return Applikation::wertAus<double>(v);
}

// A number, also one given as text, counts as true when it is not 0; truth words as they say.
bool wahr(const QVariant& v)
{
    // Unlike istWahr, every nonzero number counts here, so 1 and -1 are both true.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString)
        if (const std::optional<bool> w = Plattform::Wahrheitswort(v.toString()))
            return *w;
    return zahl(v) != 0.0;
}

} // namespace

// The new object takes the current path and the model, drawing and data files from the settings
// before its names and colours; WerteAnnehmen comes after all of them.
void sSimulation::ErzeugeObjekt(const QString& wObjektName, const QString& wModellName, const QString& wDatenName,
                                const QString& wZeichnungsName, const QString& wFarbe1, const QString& wFarbe2)
{
    if (voll(Objekte_))
        return;
    Objekte_.push_back(std::make_unique<cObjekt>());
    cObjekt& o = *Objekte_.back();
    o.setPfad(e_.Pfad);
    o.setModellDatei(e_.ModellDatei);
    o.setZeichnungsDatei(e_.ZeichnungsDatei);
    o.setDatenDatei(e_.DatenDatei);
    o.setObjektName(wObjektName);
    o.setModellName(wModellName);
    o.setZeichnungsName(wZeichnungsName);
    o.setDatenName(wDatenName);
    o.setFarbe1(wFarbe1);
    o.setFarbe2(wFarbe2);
    if (wObjektName == QString::fromUtf16(u"Stoßdämpfer"))
        o.setModus(QStringLiteral("1"));
    o.WerteAnnehmen(e_.Perspektive);
    // While an object file is read the lists are filled once at its end, not per object.
    if (!ObjektDateiLiest_)
        AuswahlListenFüllen();
    // Fits a short because voll capped the list; the new object's number is given as both changed
    // and current object.
    short n = static_cast<short>(Objekte_.size());
    short aktOb = n;
    DiagrammrelevanteÄnderung(n, aktOb);
}

void sSimulation::ErzeugeAmpel(double PositionX, double PositionY, double PositionZ, int Ansicht, int Zustand,
                               const QVariant& Höhe, const QVariant& Breite)
{
    if (voll(Ampeln_))
        return;
    Ampeln_.push_back(std::make_unique<cAmpel>());
    // The reported states stay one entry per light, the invariant AmpelZustandMelden and
    // KonfigurationAmpel index by.
    GemeldeterAmpelZustand_.push_back(0);
    cAmpel& a = *Ampeln_.back();
    a.PositionX = PositionX;
    a.PositionY = PositionY;
    a.PositionZ = PositionZ;
    a.Ansicht = Ansicht;
    a.setZustand(Zustand);
    // The initial state counts as reported, so the first step raises no change event for it.
    GemeldeterAmpelZustand_.back() = Zustand;
    if (gegeben(Breite))
        a.setBreite(zahl(Breite));
    if (gegeben(Höhe))
        a.setHöhe(zahl(Höhe));
}

void sSimulation::ErzeugeStraße(double PositionX, double PositionY, double PositionZ, int Typ, const QString& Farbe,
                                const QVariant& KantenLänge, const QVariant& RelativeFahrbahnbreite,
                                const QVariant& Haftung)
{
    if (voll(Straßen_))
        return;
    Straßen_.push_back(std::make_unique<cStraße>());
    cStraße& s = *Straßen_.back();
    s.PositionX = PositionX;
    s.PositionY = PositionY;
    s.PositionZ = PositionZ;
    s.setTyp(Typ);
    s.setFarbe(Farbe);
    // Absent values take the defaults edge length 6, relative lane width 0.7 and grip 0.7.
    s.setKantenLänge(gegeben(KantenLänge) ? zahl(KantenLänge) : 6.0);
    s.setRelativeFahrbahnbreite(gegeben(RelativeFahrbahnbreite) ? zahl(RelativeFahrbahnbreite) : 0.7);
    s.setHaftung(gegeben(Haftung) ? zahl(Haftung) : 0.7);
}

void sSimulation::ErzeugeGegenstand(int Typ, double PositionX, double PositionY, double PositionZ,
                                    const QVariant& Höhe, const QVariant& Breite, const QString& Farbe1,
                                    const QString& Farbe2, const QVariant& wDurchlässig)
{
    if (voll(Gegenstände_))
        return;
    Gegenstände_.push_back(std::make_unique<cGegenstand>());
    cGegenstand& g = *Gegenstände_.back();
    g.Typ = Typ;
    g.PositionX = PositionX;
    g.PositionY = PositionY;
    g.PositionZ = PositionZ;
    if (gegeben(Höhe))
        g.setHöhe(zahl(Höhe));
    if (gegeben(Breite))
        g.setBreite(zahl(Breite));
    g.Farbe1 = Farbe1;
    g.Farbe2 = Farbe2;
    // An item created without this argument is passable and so takes no part in collisions.
    g.Durchlässig = gegeben(wDurchlässig) ? wahr(wDurchlässig) : true;
}

void sSimulation::ErzeugeVektor(short ObjektNummer, const QString& PhysikalischeGröße, const QString& VektorFarbe,
                                const QString& WertAnpassung, double Breite, double Länge,
                                const QVariant& Beschriftung)
{
    // Only numbers past the object count are refused; 0 means no object and makes the arrow zero
    // and undrawn.
    if (ObjektNummer > static_cast<int>(Objekte_.size()) || voll(Vektoren_))
        return;
    Vektoren_.push_back(std::make_unique<cVektor>());
    cVektor& v = *Vektoren_.back();
    v.Objekt = ObjektNummer;
    v.Größe = PhysikalischeGröße;
    v.Farbe = VektorFarbe;
    v.WertAnpassung = WertAnpassung;
    v.Beschriftung = Applikation::wertAus<QString>(Beschriftung);
    v.Breite = Breite;
    v.LängenMaßstab = Länge;
    // Selection lists and vector inputs are refreshed on each new arrow, even while an object file
    // is read.
    AuswahlListenFüllen();
    VektorEingabenAnzeigen();
}

void sSimulation::ErzeugeLinearkombi(short ObjektNummer, const QString& PhysikalischeGröße1,
                                     const QString& PhysikalischeGröße2, const QString& VektorFarbe1,
                                     const QString& VektorFarbe2, const QString& VektorFarbe3, bool Strichel,
                                     const QVariantList& optional)
{
    if (ObjektNummer > static_cast<int>(Objekte_.size()) || voll(Linearkombis_))
        return;
    Linearkombis_.push_back(std::make_unique<cLinearkombi>());
    cLinearkombi& k = *Linearkombis_.back();
    k.Aktiv = true;
    k.setObjekt(ObjektNummer);
    k.setGröße(1, PhysikalischeGröße1);
    k.setGröße(2, PhysikalischeGröße2);
    k.setFarbe(1, VektorFarbe1);
    k.setFarbe(2, VektorFarbe2);
    k.setFarbe(3, VektorFarbe3);
    k.Strichel = Strichel;
    // Optional, in order: Breite, KreisDicke, KreisFarbe, KreisRadius, Beschriftung1 to 3.
    const auto arg = [&](int i) { return i < optional.size() ? optional[i] : QVariant(); };
    // Label vn is at index 3 + vn: label 1 at index 4, label 3 at index 6.
    for (int vn = 1; vn <= 3; ++vn)
        if (gegeben(arg(3 + vn)))
            k.setBeschriftung(vn, Applikation::wertAus<QString>(arg(3 + vn)));
    if (gegeben(arg(0)))
        k.setBreite(zahl(arg(0)));
    if (gegeben(arg(1)))
        k.KreisDicke = zahl(arg(1));
    if (gegeben(arg(3)))
        k.KreisRadius = zahl(arg(3));
    if (gegeben(arg(2)))
        k.KreisFarbe = Applikation::wertAus<QString>(arg(2));
}

void sSimulation::KonfigurationAmpel(short AmpelNummer, double PositionX, double PositionY, int Ansicht, int Zustand,
                                     const QVariant& Höhe, const QVariant& Breite)
{
    cAmpel* a = Ampel(AmpelNummer);
    // A valid light also has a reported-state entry at the same index, as both lists grow and
    // clear together.
    if (!a)
        return;
    a->PositionX = PositionX;
    a->PositionY = PositionY;
    a->setZustand(Zustand);
    // The configured state counts as reported, so setting it raises no change event.
    GemeldeterAmpelZustand_[static_cast<std::size_t>(AmpelNummer - 1)] = Zustand;
    a->Ansicht = Ansicht;
    if (gegeben(Breite))
        a->setBreite(zahl(Breite));
    if (gegeben(Höhe))
        a->setHöhe(zahl(Höhe));
}

void sSimulation::KonfigurationStraße(short StraßenNummer, double PositionX, double PositionY, double PositionZ,
                                      int Typ, const QString& Farbe, const QVariant& KantenLänge,
                                      const QVariant& RelativeFahrbahnbreite, const QVariant& Haftung)
{
    cStraße* s = Straße(StraßenNummer);
    if (!s)
        return;
    s->PositionX = PositionX;
    s->PositionY = PositionY;
    s->PositionZ = PositionZ;
    s->setTyp(Typ);
    s->setFarbe(Farbe);
    // Unlike creation, absent values leave the current ones.
    if (gegeben(KantenLänge))
        s->setKantenLänge(zahl(KantenLänge));
    if (gegeben(RelativeFahrbahnbreite))
        s->setRelativeFahrbahnbreite(zahl(RelativeFahrbahnbreite));
    if (gegeben(Haftung))
        s->setHaftung(zahl(Haftung));
}

void sSimulation::KonfigurationGegenstand(short GegenstandsNummer, int Typ, const QString&, double PositionX,
                                          double PositionY, double PositionZ, const QVariant& Höhe,
                                          const QVariant& Breite, const QString& Farbe1, const QString& Farbe2,
                                          bool Durchlässig)
{
    cGegenstand* g = Gegenstand(GegenstandsNummer);
    if (!g)
        return;
    g->Typ = Typ;
    g->PositionX = PositionX;
    g->PositionY = PositionY;
    g->PositionZ = PositionZ;
    if (gegeben(Höhe))
        g->setHöhe(zahl(Höhe));
    if (gegeben(Breite))
        g->setBreite(zahl(Breite));
    g->Farbe1 = Farbe1;
    g->Farbe2 = Farbe2;
    g->Durchlässig = Durchlässig;
}

void sSimulation::KonfigurationVektor(short VektorNummer, short ObjektNummer, const QString& Größe,
                                      const QString& VektorFarbe, const QVariant& Beschriftung)
{
    cVektor* v = Vektor(VektorNummer);
    if (!v || ObjektNummer > static_cast<int>(Objekte_.size()))
        return;
    v->Objekt = ObjektNummer;
    v->Größe = Größe;
    v->Farbe = VektorFarbe;
    if (gegeben(Beschriftung))
        v->Beschriftung = Applikation::wertAus<QString>(Beschriftung);
}

void sSimulation::LöscheAlleGegenstände(int wTyp)
{
    // Items are only marked, never removed, so the numbers of the others stay the same; marked
    // items are neither drawn nor tested.
    for (const auto& g : Gegenstände_)
        if (g->Typ == wTyp)
            g->Gelöscht = true;
}

// ---- Changing ----------------------------------------------------------------------------------

void sSimulation::KonfigurationObjekt(short ObjektNummer, const QString& ObjektName, const QString&,
                                      const QString& Farbe1, const QString& Farbe2, double PositionX,
                                      double PositionY, const QVariant& Richtung)
{
    cObjekt* o = Objekt(ObjektNummer);
    if (!o)
        return;
    const QString position = QStringLiteral("Position");
    // Place and direction are written into the calculation; the direction only when given.
    o->Berechnung->setX(position, PositionX);
    o->Berechnung->setY(position, PositionY);
    if (Richtung.isValid())
        o->Berechnung->setRichtungswinkel(QStringLiteral("Ausrichtung"), Applikation::wertAus<double>(Richtung));
    o->setObjektName(ObjektName);
    o->setFarbe1(Farbe1);
    o->setFarbe2(Farbe2);
    o->WerteAnnehmen(e_.Perspektive);
}

// ---- Removing and refreshing -------------------------------------------------------------------

void sSimulation::ObjekteLöschen()
{
    // Arrows keep their object numbers and are zeroed while no object has them.
    Objekte_.clear();
}

void sSimulation::SzenarioLöschen()
{
    Ampeln_.clear();
    // Both light lists are cleared together to keep their indices matching.
    GemeldeterAmpelZustand_.clear();
    Straßen_.clear();
    Gegenstände_.clear();
    Neustart();
}

void sSimulation::VektorenLöschen()
{
    Vektoren_.clear();
    Linearkombis_.clear();
    Neustart();
}

void sSimulation::LöscheLetztesObjekt()
{
    if (Objekte_.empty())
        return;
    Objekte_.pop_back();
    // The arrow object input is limited to the new count, and arrows whose object is gone fall
    // back to 0.
    Eingabe(QStringLiteral("AuswahlVektorObjektNummer")).setMaximum(static_cast<double>(Objekte_.size()));
    for (const auto& v : Vektoren_)
        if (v->Objekt > static_cast<int>(Objekte_.size()))
            v->Objekt = 0;
}

void sSimulation::ModellAktualisieren()
{
    // Each object takes the current model file before it is updated; the lists and inputs are
    // refreshed for the possibly changed quantities.
    for (const auto& o : Objekte_) {
        o->setModellDatei(e_.ModellDatei);
        o->ModellAktualisieren();
    }
    AuswahlListenFüllen();
    VektorEingabenAnzeigen();
    TempDateiLöschen();
    Neustart();
}

void sSimulation::ObjekteAktualisieren()
{
    for (const auto& o : Objekte_) {
        o->setZeichnungsDatei(e_.ZeichnungsDatei);
        o->setDatenDatei(e_.DatenDatei);
        o->WerteAnnehmen(e_.Perspektive);
    }
    TempDateiLöschen();
    Neustart();
}

// ---- Object file -------------------------------------------------------------------------------

void sSimulation::ObjektZeileLesen(const QString& zeile)
{
    const ObjektDatei::Zeile z = ObjektDatei::lesen(zeile);
    switch (z.art) {
    case ObjektDatei::Zeile::Art::Nullpunkt: {
        // Up to z.anzahl camera values are taken in X, Y, Z order: a count of 2 sets X and Y and
        // leaves Z.
        double* ziel[3] = {&KamerapositionX_, &KamerapositionY_, &KamerapositionZ_};
        for (int i = 0; i < z.anzahl; ++i)
            *ziel[i] = z.werte[static_cast<std::size_t>(i)];
        break;
    }
    case ObjektDatei::Zeile::Art::Objekt:
        // An object line is skipped when it carries a fault; any faulty line shows the error line
        // and marks the error visible.
        if (!z.fehler)
            ErzeugeObjekt(z.objekt.ObjektName, z.objekt.ModellName, z.objekt.DatenName, z.objekt.ZeichnungsName,
                          z.objekt.Farbe1, z.objekt.Farbe2);
        break;
    case ObjektDatei::Zeile::Art::Nichts:
        break;
    }
    if (z.fehler) {
        FehlerAnzeigen(ObjektDatei::FehlerZeile());
        FehlerSichtbar_ = true;
    }
}

void sSimulation::ObjektDateiEinlesen()
{
    // Objects are cleared before the file is checked, so a missing or unreadable file leaves no
    // objects.
    ObjekteLöschen();
    if (FehlerSichtbar_)
        FehlerVerbergen();
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.ObjektDatei);
    QStringList zeilen;
    // Reading returns an empty text on success and a reason otherwise.
    if (!mBerechnung::DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty()) {
        FehlerAnzeigen(ObjektDatei::FehlerÖffnen(e_.ObjektDatei));
        FehlerSichtbar_ = true;
        return;
    }
    // The objects mostly share a few model, data and drawing files: each is read once for this
    // file, not once per object (the drawings are read when the restart first draws the scene);
    // the next read of the object file reads them anew.
    const Plattform::Textdatei::Zwischenspeicher einmal;
    // Filling the selection lists per object is suppressed for the whole file and done once after
    // the last line.
    ObjektDateiLiest_ = true;
    for (const QString& zeile : std::as_const(zeilen))
        ObjektZeileLesen(zeile);
    ObjektDateiLiest_ = false;
    AuswahlListenFüllen();
    Neustart();
}

void sSimulation::ObjektDateiSchreiben()
{
    if (FehlerSichtbar_)
        FehlerVerbergen();
    std::vector<ObjektDatei::Eintrag> objekte;
    objekte.reserve(Objekte_.size());
    // One entry per object in number order, so reading the file back gives the same numbering.
    for (const auto& o : Objekte_)
        objekte.push_back({o->ObjektName(), o->ModellName(), o->DatenName(), o->ZeichnungsName(), o->Farbe1(),
                           o->Farbe2()});
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.ObjektDatei);
    // The old file is replaced only once the new one is complete.
    const QString grund = Plattform::Textdatei::schreiben(
        pfad, ObjektDatei::zeilen(KamerapositionX_, KamerapositionY_, KamerapositionZ_, objekte));
    // An empty reason means success; otherwise the reason is shown after the error text.
    if (!grund.isEmpty()) {
        FehlerAnzeigen(ObjektDatei::FehlerSchreiben(e_.ObjektDatei) + u' ' + mBerechnung::Speicherhinweis(grund, true));
        FehlerSichtbar_ = true;
    }
}

} // namespace Quindel
