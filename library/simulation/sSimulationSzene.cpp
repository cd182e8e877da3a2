// The traffic view's scene building and its object file.
#include "library/simulation/sSimulation.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sEingabe.h"
#include "library/simulation/ObjektDatei.h"
#include "platform/Texte.h"
#include "platform/Textdatei.h"

namespace Quindel {

// ---- Creating ----------------------------------------------------------------------------------

void sSimulation::ErzeugeObjekt(const QString& wObjektName, const QString& wModellName, const QString& wDatenName,
                                const QString& wZeichnungsName, const QString& wFarbe1, const QString& wFarbe2)
{
    // The count is 16-bit: no object beyond the last number.
    if (Objekte_.size() >= static_cast<std::size_t>(cBerechnung::MaxAnzahl))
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
    AuswahlListenFüllen();
    short n = static_cast<short>(Objekte_.size());
    short aktOb = n;
    DiagrammrelevanteÄnderung(n, aktOb);
}

// Lights, roads, items, vectors and linear combinations join the scene with their classes; the
// members keep their places in the interface meanwhile.
void sSimulation::ErzeugeAmpel(double, double, double, int, int, const QVariant&, const QVariant&) {}
void sSimulation::ErzeugeStraße(double, double, double, int, const QString&, const QVariant&, const QVariant&,
                                const QVariant&) {}
void sSimulation::ErzeugeGegenstand(int, double, double, double, const QVariant&, const QVariant&, const QString&,
                                    const QString&, const QVariant&) {}
void sSimulation::ErzeugeVektor(short, const QString&, const QString&, const QString&, double, double,
                                const QVariant&) {}
void sSimulation::ErzeugeLinearkombi(short, const QString&, const QString&, const QString&, const QString&,
                                     const QString&, bool, const QVariantList&) {}
void sSimulation::KonfigurationAmpel(short, double, double, int, int, const QVariant&, const QVariant&) {}
void sSimulation::KonfigurationStraße(short, double, double, double, int, const QString&, const QVariant&,
                                      const QVariant&, const QVariant&) {}
void sSimulation::KonfigurationGegenstand(short, int, const QString&, double, double, double, const QVariant&,
                                          const QVariant&, const QString&, const QString&, bool) {}
void sSimulation::KonfigurationVektor(short, short, const QString&, const QString&, const QVariant&) {}
void sSimulation::LöscheAlleGegenstände(int) {}

// ---- Changing ----------------------------------------------------------------------------------

void sSimulation::KonfigurationObjekt(short ObjektNummer, const QString& ObjektName, const QString&,
                                      const QString& Farbe1, const QString& Farbe2, double PositionX,
                                      double PositionY, const QVariant& Richtung)
{
    cObjekt* o = Objekt(ObjektNummer);
    if (!o)
        return;
    const QString position = QStringLiteral("Position");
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
    Objekte_.clear();
}

void sSimulation::SzenarioLöschen()
{
    Neustart();
}

void sSimulation::VektorenLöschen()
{
    Neustart();
}

void sSimulation::LöscheLetztesObjekt()
{
    if (Objekte_.empty())
        return;
    Objekte_.pop_back();
    Eingabe(QStringLiteral("AuswahlVektorObjektNummer")).setMaximum(static_cast<double>(Objekte_.size()));
}

void sSimulation::ModellAktualisieren()
{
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
        double* ziel[3] = {&KamerapositionX_, &KamerapositionY_, &KamerapositionZ_};
        for (int i = 0; i < z.anzahl; ++i)
            *ziel[i] = z.werte[static_cast<std::size_t>(i)];
        break;
    }
    case ObjektDatei::Zeile::Art::Objekt:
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
    ObjekteLöschen();
    if (FehlerSichtbar_)
        FehlerVerbergen();
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.ObjektDatei);
    QStringList zeilen;
    if (!mBerechnung::DateiVorhanden(pfad) || !Plattform::Textdatei::lesen(pfad, zeilen).isEmpty()) {
        FehlerAnzeigen(ObjektDatei::FehlerÖffnen(e_.ObjektDatei));
        FehlerSichtbar_ = true;
        return;
    }
    for (const QString& zeile : std::as_const(zeilen))
        ObjektZeileLesen(zeile);
    Neustart();
}

void sSimulation::ObjektDateiSchreiben()
{
    if (FehlerSichtbar_)
        FehlerVerbergen();
    std::vector<ObjektDatei::Eintrag> objekte;
    objekte.reserve(Objekte_.size());
    for (const auto& o : Objekte_)
        objekte.push_back({o->ObjektName(), o->ModellName(), o->DatenName(), o->ZeichnungsName(), o->Farbe1(),
                           o->Farbe2()});
    const QString pfad = Plattform::pfadNormal(e_.Pfad + u'/' + e_.ObjektDatei);
    // The old file is replaced only once the new one is complete.
    if (!Plattform::Textdatei::schreiben(pfad, ObjektDatei::zeilen(KamerapositionX_, KamerapositionY_,
                                                                   KamerapositionZ_, objekte))
             .isEmpty()) {
        FehlerAnzeigen(ObjektDatei::FehlerSchreiben(e_.ObjektDatei));
        FehlerSichtbar_ = true;
    }
}

} // namespace Quindel
