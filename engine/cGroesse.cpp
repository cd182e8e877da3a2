/*
 * Holds the out-of-line parts of a model quantity: reading a reference's source through the
 * scene's objects, start values within limits, the magnitude, moving the value cells between the
 * quantity and an outside store, the side records created on first write, and the list of links. A
 * reference read sets a flag for its duration, so a circle of references is caught on the second
 * visit, reported to the owner and the event, and read as 0. ZellenVerlegen and ZellenZurückholen
 * move the nine cells of the value and stage copies 1 and 2 in both directions; the header's
 * accessors find them through wert_, abstand_ and eigen_.
 */
#include "engine/cGroesse.h"

#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"
#include "engine/mObjektraumObjekte.h"
#include "platform/Zahlen.h"
#include "stores/mTabellenRaum.h"

#include <cmath>
#include <limits>

namespace Applikation {

QString cGröße::Typwort(int typ)
{
    switch (typ) {
    case Zustand: return QStringLiteral("Zustandsgröße");
    case Zwischengröße: return QStringLiteral("Zwischengröße");
    case Parameter: return QStringLiteral("Parameter");
    case Verzweigung: return QStringLiteral("Verzweigung");
    default: return QString();
    }
}

double cGröße::referenzWert(int komponente) const
{
    if (liestReferenz_) {
        // A circle of references: the second visit reads nothing and tells why.
        const QString meldung = QStringLiteral("verweist über einen Kreis von Referenzen auf sich selbst");
        if (besitzer_)
            besitzer_->ReferenzKreisMelden(*this, meldung);
        Fehlermeldung(QStringLiteral("Referenz"), Name, meldung);
        return 0.0;
    }
    const int anzahl = mObjektraum::AnzahlObjekte();
    const cBerechnung* quelle = nullptr;
    // An explicit object number in range wins; otherwise the mother object's engine is the source.
    if (ReferenzObjektNummer >= 1 && ReferenzObjektNummer <= anzahl) {
        quelle = &mObjektraum::Objekt(ReferenzObjektNummer)->Berechnung;
    } else if (MutterObjekt >= 1 && MutterObjekt <= anzahl) {
        const cBerechnung& mutter = mObjektraum::Objekt(MutterObjekt)->Berechnung;
        // The mother engine is used only when its quantity at ReferenzGrößeNummer bears another
        // name, so that a quantity does not take itself as its source.
        if (mutter.NameN(ReferenzGrößeNummer) != Name)
            quelle = &mutter;
    }
    if (!quelle)
        return 0.0;
    // The flag stays set while the source is read; if that read comes back here through other
    // references, the check above ends it.
    liestReferenz_ = true;
    double wert = 0.0;
    // Components 0 and 1 give x and y; any other number gives z.
    switch (komponente) {
    case 0: wert = quelle->XN(ReferenzGrößeNummer); break;
    case 1: wert = quelle->YN(ReferenzGrößeNummer); break;
    default: wert = quelle->ZN(ReferenzGrößeNummer); break;
    }
    liestReferenz_ = false;
    return wert;
}

double cGröße::StartX() const { return begrenzt(StartX_, MinimumX, MaximumX); }
double cGröße::StartY() const { return begrenzt(StartY_, MinimumY, MaximumY); }
double cGröße::StartZ() const { return begrenzt(StartZ_, MinimumZ, MaximumZ); }

double cGröße::Betrag() const
{
    if (istSkalar())
        return x();
    const double a = x();
    const double b = y();
    const double c = z();
    const double r = std::sqrt(a * a + b * b + c * c);
    // For example, components 3, 4, 0 give 5; an overflowing or NaN sum gives 0.
    return std::isfinite(r) ? r : 0.0;
}

void cGröße::setBetrag(double wert)
{
    if (istSkalar()) {
        x_() = wert;
        y_() = 0.0;
        z_() = 0.0;
        return;
    }
    // A vector keeps its direction and is scaled: (3, 4, 0) set to 10 gives f = 2 and (6, 8, 0); a
    // negative value reverses it.
    const double r = std::sqrt(x_() * x_() + y_() * y_() + z_() * z_());
    // A zero vector has no direction, so the magnitude goes along y: (0, 0, 0) set to 2 becomes
    // (0, 2, 0).
    if (r == 0.0) {
        x_() = 0.0;
        y_() = wert;
        z_() = 0.0;
        return;
    }
    const double f = wert / r;
    x_() *= f;
    y_() *= f;
    z_() *= f;
}

void cGröße::eigeneZellen()
{
    // Blocks 1 and 2 start at cells 3 and 6, so the x of copy 1 is eigen_[3]; clearing nurX_ makes
    // y and z read from the blocks again.
    if (!eigen_)
        eigen_ = std::make_unique<double[]>(9);
    wert_ = eigen_.get();
    abstand_[0] = 3;
    abstand_[1] = 6;
    nurX_ = false;
}

void cGröße::ZellenVerlegen(double* wert, double* kopie1, double* kopie2, bool nurX)
{
    double* const ziel[3] = {wert, kopie1, kopie2};
    // Every cell is read through the old layout before wert_ and abstand_ change.
    double alt[3][3];
    for (int b = 0; b < 3; ++b)
        for (int c = 0; c < 3; ++c)
            alt[b][c] = *zelle(b, c);
    // All three blocks move together (the step program gives all three); with one missing
    // nothing moves.
    for (int b = 0; b < 3; ++b)
        if (!ziel[b])
            return;
    for (int b = 0; b < 3; ++b)
        for (int c = 0; c < (nurX ? 1 : 3); ++c)
            ziel[b][c] = alt[b][c];
    wert_ = wert;
    // All three blocks lie in one array: with the value at store index 10 and copy 1 at 40,
    // abstand_[0] is 30.
    abstand_[0] = static_cast<std::int32_t>(kopie1 - wert);
    abstand_[1] = static_cast<std::int32_t>(kopie2 - wert);
    nurX_ = nurX;
    // What stays here: y and z of a scalar, and only when one of them is not +0.
    bool bleibt = false;
    if (nurX) {
        for (int b = 0; b < 3; ++b)
            for (int c = 1; c < 3; ++c)
                bleibt = bleibt || !(alt[b][c] == 0.0 && !std::signbit(alt[b][c]));
    }
    if (!bleibt) {
        eigen_.reset();
        return;
    }
    auto eigen = std::make_unique<double[]>(9);
    for (int b = 0; b < 3; ++b)
        for (int c = 1; c < 3; ++c)
            eigen[static_cast<std::size_t>(3 * b + c)] = alt[b][c];
    eigen_ = std::move(eigen);
}

void cGröße::ZellenZurückholen()
{
    // The nine cells are read as they are now seen, through the store or the old eigen_, before
    // the old eigen_ is replaced; eigeneZellen then adopts this array.
    auto eigen = std::make_unique<double[]>(9);
    for (int b = 0; b < 3; ++b)
        for (int c = 0; c < 3; ++c)
            eigen[static_cast<std::size_t>(3 * b + c)] = *zelle(b, c);
    eigen_ = std::move(eigen);
    eigeneZellen();
}

const cGröße::Beiwerk& cGröße::beiwerk() const
{
    static const Beiwerk leer;
    // An absent record reads as this empty default; only the writers below create one.
    return beiwerk_ ? *beiwerk_ : leer;
}

const cGröße::Bezüge& cGröße::bezüge() const
{
    static const Bezüge leer;
    return bezüge_ ? *bezüge_ : leer;
}

cGröße::Bezüge& cGröße::bezügeSchreiben()
{
    if (!bezüge_)
        bezüge_ = std::make_unique<Bezüge>();
    return *bezüge_;
}

cGröße::Beiwerk& cGröße::beiwerkSchreiben()
{
    if (!beiwerk_)
        beiwerk_ = std::make_unique<Beiwerk>();
    return *beiwerk_;
}

void cGröße::FehlerGefunden()
{
    // The count stops at the largest short instead of wrapping.
    if (FehlerZahl_ < std::numeric_limits<short>::max())
        ++FehlerZahl_;
}

bool cGröße::ObjektOK() const
{
    return ReferenzObjektNummer >= 1 && ReferenzObjektNummer <= mObjektraum::AnzahlObjekte();
}

// ---- Links ----

const cGröße::Link* cGröße::link(int i) const
{
    const std::vector<Link>& links = beiwerk().Links;
    // Numbers run from 1; out of range gives null, and the accessors below give empty text or 0.
    if (i < 1 || i > static_cast<int>(links.size()))
        return nullptr;
    return &links[static_cast<std::size_t>(i - 1)];
}

QString cGröße::LinkModellName(int i) const { const Link* l = link(i); return l ? l->ModellName : QString(); }
QString cGröße::LinkObjektName(int i) const { const Link* l = link(i); return l ? l->ObjektName : QString(); }
short cGröße::LinkObjektNummer(int i) const { const Link* l = link(i); return l ? l->ObjektNummer : 0; }
short cGröße::LinkModellNummer(int i) const { const Link* l = link(i); return l ? l->ModellNummer : 0; }
QString cGröße::LinkGrößenName(int i) const { const Link* l = link(i); return l ? l->GrößenName : QString(); }
int cGröße::LinkRichtung(int i) const { const Link* l = link(i); return l ? l->Richtung : 0; }

short cGröße::LinkGrößenNummer(int i) const
{
    const Link* l = link(i);
    // The number is held as text; text that is no valid short gives 0.
    return l ? l->GrößenNummer.toShort() : 0;
}

void cGröße::LinkHinzufügen(int richtung, const QString& objektName, short objektNummer,
                             const QString& größenName, short größenNummer,
                             const QString& modellName, short modellNummer)
{
    // A link equal in all seven fields is not added twice.
    for (const Link& l : beiwerk().Links) {
        if (l.Richtung == richtung && l.ObjektName == objektName && l.ObjektNummer == objektNummer
            && l.GrößenName == größenName && l.GrößenNummer.toShort() == größenNummer
            && l.ModellName == modellName && l.ModellNummer == modellNummer)
            return;
    }
    // The list stays at 32767 links at most, so AnzahlExterneLinks fits a short; the check reads
    // without creating the record.
    if (beiwerk().Links.size() >= static_cast<std::size_t>(std::numeric_limits<short>::max()))
        return;
    beiwerkSchreiben().Links.push_back(Link{objektName, objektNummer, modellName, modellNummer, größenName,
                          QString::number(größenNummer), richtung});
}

} // namespace Applikation
