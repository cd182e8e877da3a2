/*
 * Implements the configuration target over the workbench's stores. Setters write into the newest
 * element entry or into the newest object, light source or camera record. Getters read by 1-based
 * number and answer an empty or zero value when the number is out of range. The scene setters act
 * only while the flag for that kind is true; objektAnlegen sets that flag from the scene
 * registry's answer, so key lines after a refused record change nothing. Model, drawing and table
 * calls pass straight to their store modules. Main-window work goes through the hooks, and an
 * empty hook is skipped.
 */
#include "workbench/KonfigurationAnbindung.h"

#include "engine/mBerechnung.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"
#include "stores/mTabellenRaum.h"

#include "platform/Zahlen.h"
#include "run/mModellraumAktualisieren.h"

namespace Applikation {

namespace {

// Maps a light field to its address inside the record, so lichtSetzen and lichtWert share one
// table. A value outside the listed cases falls past the switch and yields null.
double* lichtFeld(LichtquellenDaten& l, LichtFeld feld)
{
    switch (feld) {
    case LichtFeld::PositionX: return &l.Position.x;
    case LichtFeld::PositionY: return &l.Position.y;
    case LichtFeld::PositionZ: return &l.Position.z;
    case LichtFeld::RichtungX: return &l.Richtung.x;
    case LichtFeld::RichtungY: return &l.Richtung.y;
    case LichtFeld::RichtungZ: return &l.Richtung.z;
    case LichtFeld::Abstrahlwinkel: return &l.Abstrahlwinkel;
    case LichtFeld::Helligkeit: return &l.Helligkeit;
    case LichtFeld::FarbeRot: return &l.FarbeRot;
    case LichtFeld::FarbeGrün: return &l.FarbeGrün;
    case LichtFeld::FarbeBlau: return &l.FarbeBlau;
    }
    return nullptr;
}

// Covers only the numeric camera fields. The text fields yield null here, which is why the callers
// try kameraText first and this one second.
double* kameraZahl(KameraDaten& k, KameraFeld feld)
{
    switch (feld) {
    case KameraFeld::PositionX: return &k.Position.x;
    case KameraFeld::PositionY: return &k.Position.y;
    case KameraFeld::PositionZ: return &k.Position.z;
    case KameraFeld::RichtungX: return &k.Richtung.x;
    case KameraFeld::RichtungY: return &k.Richtung.y;
    case KameraFeld::RichtungZ: return &k.Richtung.z;
    case KameraFeld::DrehWinkel: return &k.DrehWinkel;
    case KameraFeld::Zoom: return &k.Zoom;
    default: return nullptr;
    }
}

QString* kameraText(KameraDaten& k, KameraFeld feld)
{
    switch (feld) {
    case KameraFeld::PositionsModus: return &k.PositionsModus;
    case KameraFeld::RichtungsModus: return &k.RichtungsModus;
    case KameraFeld::BezugsObjekt: return &k.BezugsObjekt;
    default: return nullptr;
    }
}

// Covers only the object fields stored as plain strings. Model and colours go through accessors
// and yield null here, so the callers handle them in their own switch.
QString* objektText(cObjekt& o, ObjektFeld feld)
{
    switch (feld) {
    case ObjektFeld::Name: return &o.ObjektName;
    case ObjektFeld::Zeichnung: return &o.ZeichnungsName;
    case ObjektFeld::GrößePosition: return &o.GrößePosition;
    case ObjektFeld::GrößeRichtung: return &o.GrößeRichtung;
    case ObjektFeld::GrößeDrehwinkel: return &o.GrößeDrehwinkel;
    case ObjektFeld::GrößeAusdehnung: return &o.GrößeAusdehnung;
    default: return nullptr;
    }
}

// Turns any container of records into BlockZeile triples through three member pointers, so all
// three stores share one conversion. Zeile defaults to the container's value_type; for models,
// each row's Modell, Art and Inhalt become one BlockZeile in that order.
template <typename Folge, typename Zeile = typename Folge::value_type>
QList<BlockZeile> blockZeilen(const Folge& zeilen, QString Zeile::*name, QString Zeile::*schlüssel,
                              QString Zeile::*wert)
{
    QList<BlockZeile> liste;
    liste.reserve(static_cast<qsizetype>(zeilen.size()));
    for (const Zeile& z : zeilen)
        liste.append(BlockZeile{z.*name, z.*schlüssel, z.*wert});
    return liste;
}

} // namespace

// m_elemente is a reference, so the registry must outlive this object.
KonfigurationAnbindung::KonfigurationAnbindung(ElementRegister& elemente, Haken haken)
    : m_elemente(elemente), m_haken(std::move(haken))
{
}

// --- General settings -------------------------------------------------------------------

void KonfigurationAnbindung::allgemeinSetzen(Allgemein s, const QVariant& w)
{
    namespace d = mDefinitionen;
    switch (s) {
    case Allgemein::Rand: m_elemente.Rand = w.toDouble(); break;
    case Allgemein::Abstand: m_elemente.Abstand = w.toDouble(); break;
    case Allgemein::Leistenhöhe: m_elemente.Leistenhöhe = w.toDouble(); break;
    case Allgemein::Leistenbreite: m_elemente.Leistenbreite = w.toDouble(); break;
    case Allgemein::Farbschema:
        // The hook is preferred so the main window can apply the scheme itself; without it, the
        // engine's setter is used.
        if (m_haken.farbschemaSetzen)
            m_haken.farbschemaSetzen(static_cast<short>(w.toInt()));
        else
            mBerechnung::FarbschemaSetzen(static_cast<short>(w.toInt()));
        break;
    case Allgemein::Schriftart: d::SchriftName = w.toString(); break;
    case Allgemein::Schriftgröße: d::SchriftGröße = static_cast<short>(w.toInt()); break;
    case Allgemein::Zeitfaktor: d::Zeitfaktor = w.toDouble(); break;
    case Allgemein::Iterationsintervall: d::Iterationsintervall = w.toDouble(); break;
    case Allgemein::Iterationsverfahren: d::Iterationsverfahren = w.toString(); break;
    case Allgemein::Iterationsmodus: d::Iterationsmodus = w.toString(); break;
    case Allgemein::Bearbeitungsstatus: d::Bearbeitungsstatus = static_cast<short>(w.toInt()); break;
    case Allgemein::ZuordnungenAutomatisch:
        d::ZuordnungenAutomatisch = static_cast<short>(w.toInt());
        break;
    case Allgemein::AktuelleVariante: m_elemente.AktuelleVariante = w.toString(); break;
    }
}

QVariant KonfigurationAnbindung::allgemeinWert(Allgemein s) const
{
    namespace d = mDefinitionen;
    // Reads back from the same places allgemeinSetzen writes to. The short fields go through
    // fromValue, so the QVariant keeps the short type.
    switch (s) {
    case Allgemein::Rand: return m_elemente.Rand;
    case Allgemein::Abstand: return m_elemente.Abstand;
    case Allgemein::Leistenhöhe: return m_elemente.Leistenhöhe;
    case Allgemein::Leistenbreite: return m_elemente.Leistenbreite;
    case Allgemein::Farbschema: return QVariant::fromValue(d::Farbschema);
    case Allgemein::Schriftart: return d::SchriftName;
    case Allgemein::Schriftgröße: return QVariant::fromValue(d::SchriftGröße);
    case Allgemein::Zeitfaktor: return d::Zeitfaktor;
    case Allgemein::Iterationsintervall: return d::Iterationsintervall;
    case Allgemein::Iterationsverfahren: return d::Iterationsverfahren;
    case Allgemein::Iterationsmodus: return d::Iterationsmodus;
    case Allgemein::Bearbeitungsstatus: return QVariant::fromValue(d::Bearbeitungsstatus);
    case Allgemein::ZuordnungenAutomatisch: return QVariant::fromValue(d::ZuordnungenAutomatisch);
    case Allgemein::AktuelleVariante: return m_elemente.AktuelleVariante;
    }
    // Reached only for a value outside the listed keys; it answers an invalid QVariant.
    return {};
}

// --- Elements -----------------------------------------------------------------------------

bool KonfigurationAnbindung::elementErzeugen(const QString& art, int bereich)
{
    // The area number is narrowed to short. The hook is tried first and the registry is used only
    // when no hook is set.
    const short stand = static_cast<short>(bereich);
    if (m_haken.elementErzeugen)
        return m_haken.elementErzeugen(art, stand);
    return m_elemente.ElementErzeugen(art, stand);
}

Element* KonfigurationAnbindung::neuestesElement() const
{
    // Null when the registry has no entry yet or when its newest entry has no control.
    ElementEintrag* e = m_elemente.NeuesterEintrag();
    return e ? e->Steuerelement.get() : nullptr;
}

// Edge values always go to the newest entry, so they must follow the creation line they belong to;
// without any entry they are dropped.
void KonfigurationAnbindung::elementKanteSetzen(Kante kante, double wert)
{
    ElementEintrag* e = m_elemente.NeuesterEintrag();
    if (!e)
        return;
    switch (kante) {
    case Kante::Oben: e->Oben = wert; break;
    case Kante::Unten: e->Unten = wert; break;
    case Kante::Links: e->Links = wert; break;
    case Kante::Rechts: e->Rechts = wert; break;
    }
}

void KonfigurationAnbindung::variantenWertZuweisen(const QString& variante,
                                                   const QString& schlüssel, double wert)
{
    // Variant values are filed under the newest entry's name; without any entry nothing is stored.
    if (const ElementEintrag* e = m_elemente.NeuesterEintrag())
        m_elemente.VariantenWertZuweisen(e->Name, variante, schlüssel, wert);
}

// A single argument naming an existing property sets that property. Anything else is a call, which
// succeeds when it returns a value. For example, ("Text", ["abc"]) sets the property if Text
// exists, while a two-argument member is always called.
bool KonfigurationAnbindung::elementSetzen(const QString& member, const QVariantList& argumente)
{
    Element* e = neuestesElement();
    if (!e)
        return false;
    if (argumente.size() == 1 && e->hatEigenschaft(member))
        return e->eigenschaftSetzen(member, argumente.first());
    return e->aufrufen(member, argumente).has_value();
}

void KonfigurationAnbindung::elementZeileBewahren(const QString& zeile)
{
    ElementEintrag* e = m_elemente.NeuesterEintrag();
    // Only entries without a control keep raw lines here; entries with a control keep them through
    // zeileBehalten.
    if (e && !e->Steuerelement)
        e->BewahrteZeilen.append(zeile);
}

void KonfigurationAnbindung::zeileBehalten(Abschnitt abschnitt, const QString& variante,
                                           const QString& zeile)
{
    switch (abschnitt) {
    case Abschnitt::Allgemein:
        mDefinitionen::BehalteneZeilen.append(zeile);
        break;
    case Abschnitt::Element:
        if (ElementEintrag* e = m_elemente.NeuesterEintrag(); e && e->Steuerelement) {
            // Lines outside a variant stay in front of every variant's group (ElementSicht).
            QStringList& zeilen = e->BewahrteZeilen;
            // With no variant, the line goes before the first '#' marker. For example, [a, #V1, b]
            // plus c becomes [a, c, #V1, b].
            if (variante.isEmpty()) {
                qsizetype i = 0;
                while (i < zeilen.size() && !zeilen[i].startsWith(QLatin1Char('#')))
                    ++i;
                zeilen.insert(i, zeile);
                break;
            }
            // With a variant, a marker "#" plus the variant name is appended only when the last
            // marker differs. Successive lines of one variant therefore share a marker: [#V1, b]
            // plus (V1, c) gives [#V1, b, c], and a following (V2, d) gives [#V1, b, c, #V2, d].
            const QString marke = QLatin1Char('#') + variante;
            qsizetype letzte = -1;
            for (qsizetype i = 0; i < zeilen.size(); ++i)
                if (zeilen[i].startsWith(QLatin1Char('#')))
                    letzte = i;
            if (letzte < 0 || zeilen[letzte] != marke)
                zeilen.append(marke);
            zeilen.append(zeile);
        }
        break;
    case Abschnitt::Objekt:
        // Objects are held by pointer and lights and cameras by value; each section keeps lines
        // only on a record this reader has just created.
        if (m_objektAngelegt && !mObjektraum::Objekte.empty())
            mObjektraum::Objekte.back()->BehalteneZeilen.append(zeile);
        break;
    case Abschnitt::Lichtquelle:
        if (m_lichtAngelegt && !mObjektraum::Lichtquellen.empty())
            mObjektraum::Lichtquellen.back().BehalteneZeilen.append(zeile);
        break;
    case Abschnitt::Kamera:
        if (m_kameraAngelegt && !mObjektraum::Kameras.empty())
            mObjektraum::Kameras.back().BehalteneZeilen.append(zeile);
        break;
    }
}

QStringList KonfigurationAnbindung::behalteneZeilen(Abschnitt abschnitt, int n) const
{
    // n is 1-based. For n = 0 the index wraps to a huge value, but the n >= 1 checks come first.
    // Element lines are always empty here; they come through element(n).
    const auto stelle = static_cast<std::size_t>(n - 1);
    switch (abschnitt) {
    case Abschnitt::Allgemein:
        return mDefinitionen::BehalteneZeilen;
    case Abschnitt::Objekt:
        if (const cObjekt* o = mObjektraum::Objekt(n))
            return o->BehalteneZeilen;
        break;
    case Abschnitt::Lichtquelle:
        if (n >= 1 && stelle < mObjektraum::Lichtquellen.size())
            return mObjektraum::Lichtquellen[stelle].BehalteneZeilen;
        break;
    case Abschnitt::Kamera:
        if (n >= 1 && stelle < mObjektraum::Kameras.size())
            return mObjektraum::Kameras[stelle].BehalteneZeilen;
        break;
    case Abschnitt::Element:
        break;
    }
    return {};
}

int KonfigurationAnbindung::anzahlStandard() const
{
    return m_elemente.Anzahl(QStringLiteral("Standard"));
}

int KonfigurationAnbindung::anzahlElemente() const
{
    return static_cast<int>(m_elemente.Einträge().size());
}

ElementSicht KonfigurationAnbindung::element(int n) const
{
    const auto& einträge = m_elemente.Einträge();
    // 1-based; an out-of-range number gives a default ElementSicht. Whether the entry has a
    // control is passed on as a bool.
    if (n < 1 || n > static_cast<int>(einträge.size()))
        return ElementSicht{};
    const ElementEintrag& e = einträge[static_cast<std::size_t>(n - 1)];
    return ElementSicht{e.Art, e.Name, e.Oben, e.Unten, e.Links, e.Rechts,
                        e.Steuerelement != nullptr, e.BewahrteZeilen};
}

QList<VarianteSicht> KonfigurationAnbindung::varianten(const QString& elementName) const
{
    QList<VarianteSicht> liste;
    // Variants come in the order the registry returns them.
    for (const VarianteEintrag* v : m_elemente.VariantenVon(elementName))
        liste.append(VarianteSicht{v->VariantenName, v->Sichtbar, v->Oben, v->Unten, v->Links,
                                   v->Rechts});
    return liste;
}

QVariant KonfigurationAnbindung::elementAbfragen(int n, const QString& member,
                                                 const QVariantList& argumente, bool* ok) const
{
    *ok = false;
    const auto& einträge = m_elemente.Einträge();
    if (n < 1 || n > static_cast<int>(einträge.size()))
        return {};
    Element* e = einträge[static_cast<std::size_t>(n - 1)].Steuerelement.get();
    if (!e)
        return {};
    // Without arguments a property is tried first; when no such property exists, the member is
    // still called with the empty list.
    if (argumente.isEmpty()) {
        if (const std::optional<QVariant> wert = e->eigenschaft(member)) {
            *ok = true;
            return *wert;
        }
    }
    const std::optional<QVariant> wert = e->aufrufen(member, argumente);
    *ok = wert.has_value();
    return wert.value_or(QVariant());
}

void KonfigurationAnbindung::vektorErzeugen(const QString& objekt, const QString& größe,
                                            const std::array<double, 8>& zahlen)
{
    // The arrow belongs to the view being read. A full list takes no further arrow.
    const ElementEintrag* e = m_elemente.NeuesterEintrag();
    if (!e)
        return;
    // The eight numbers are taken in this order: width, length, x, y, z, then red, green, blue.
    const auto& [breite, länge, x, y, z, rot, grün, blau] = zahlen;
    mVektorraum::ErzeugeVektor(e->Name, objekt, größe, breite, länge, x, y, z, rot,
                               grün, blau);
}

QStringList KonfigurationAnbindung::vektorZeilen(const QString& ansicht) const
{
    QStringList zeilen;
    // Scans vectors 1 to the count and keeps the lines of those whose Bezeichnung equals the view
    // name.
    for (int n = 1; n <= mVektorraum::AnzahlVektoren(); ++n)
        if (mVektorraum::Vektor(n)->Bezeichnung == ansicht)
            zeilen.append(mVektorraum::VektorZeile(n));
    return zeilen;
}

// --- Scene records ------------------------------------------------------------------------

void KonfigurationAnbindung::objektAnlegen(const QString& art)
{
    // The registry is asked for every kind. Only the flag of the matching kind takes the answer,
    // and an unknown kind changes no flag.
    const bool angelegt = mObjektraum::ObjektAnlegen(art);
    if (art == QLatin1String("Objekt"))
        m_objektAngelegt = angelegt;
    else if (art == QLatin1String("Lichtquelle"))
        m_lichtAngelegt = angelegt;
    else if (art == QLatin1String("Kamera"))
        m_kameraAngelegt = angelegt;
}

void KonfigurationAnbindung::objektSetzen(ObjektFeld feld, const QVariant& wert)
{
    // Text fields are written first through objektText. Model and colours then go through the
    // record's setters, with colours narrowed to short.
    if (!m_objektAngelegt || mObjektraum::Objekte.empty())
        return;
    cObjekt& o = *mObjektraum::Objekte.back();
    if (QString* text = objektText(o, feld)) {
        *text = wert.toString();
        return;
    }
    switch (feld) {
    case ObjektFeld::Modell: o.Berechnung.setHauptModellName(wert.toString()); break;
    case ObjektFeld::FarbeRot: o.setFarbeRot(static_cast<short>(wert.toInt())); break;
    case ObjektFeld::FarbeGrün: o.setFarbeGrün(static_cast<short>(wert.toInt())); break;
    case ObjektFeld::FarbeBlau: o.setFarbeBlau(static_cast<short>(wert.toInt())); break;
    default: break;
    }
}

void KonfigurationAnbindung::dateiWertZuweisen(const IndividuellerWert& w)
{
    // Individual start values go to the newest object only.
    if (!m_objektAngelegt || mObjektraum::Objekte.empty())
        return;
    mObjektraum::Objekte.back()->DateiWertZuweisen(w.größe, w.x, w.y, w.z, w.referenzObjekt,
                                                   w.referenzModell, w.referenzGröße);
}

void KonfigurationAnbindung::lichtSetzen(LichtFeld feld, double wert)
{
    if (!m_lichtAngelegt || mObjektraum::Lichtquellen.empty())
        return;
    // An unknown field yields null and is ignored.
    if (double* ziel = lichtFeld(mObjektraum::Lichtquellen.back(), feld))
        *ziel = wert;
}

void KonfigurationAnbindung::kameraSetzen(KameraFeld feld, const QVariant& wert)
{
    if (!m_kameraAngelegt || mObjektraum::Kameras.empty())
        return;
    KameraDaten& k = mObjektraum::Kameras.back();
    // The text fields are checked before the numeric ones; a field in neither is ignored.
    if (QString* text = kameraText(k, feld))
        *text = wert.toString();
    else if (double* zahl = kameraZahl(k, feld))
        *zahl = wert.toDouble();
}

int KonfigurationAnbindung::anzahlObjekte() const { return mObjektraum::AnzahlObjekte(); }

QVariant KonfigurationAnbindung::objektWert(int n, ObjektFeld feld) const
{
    // Colours are wrapped with fromValue so their short type is kept; fields outside both groups
    // give an invalid QVariant.
    cObjekt* o = mObjektraum::Objekt(n);
    if (!o)
        return {};
    if (QString* text = objektText(*o, feld))
        return *text;
    switch (feld) {
    case ObjektFeld::Modell: return o->Berechnung.HauptModellName();
    case ObjektFeld::FarbeRot: return QVariant::fromValue(o->FarbeRot());
    case ObjektFeld::FarbeGrün: return QVariant::fromValue(o->FarbeGrün());
    case ObjektFeld::FarbeBlau: return QVariant::fromValue(o->FarbeBlau());
    default: return {};
    }
}

QList<IndividuellerWert> KonfigurationAnbindung::individuelleWerte(int n) const
{
    QList<IndividuellerWert> liste;
    cObjekt* o = mObjektraum::Objekt(n);
    if (!o)
        return liste;
    const cBerechnung& b = o->Berechnung;
    for (int i = 1; i <= b.AnzahlGrößen(); ++i) { // wider than the count: a full list ends
        // Only sizes marked "Individuell" are listed, each with its start vector and its reference
        // object, model and size.
        if (b.IndividuellN(i) != QLatin1String("Individuell"))
            continue;
        liste.append(IndividuellerWert{b.NameN(i), b.StartXN(i), b.StartYN(i), b.StartZN(i),
                                       b.ReferenzObjektNameN(i), b.ReferenzModellN(i),
                                       b.ReferenzGrößeNameN(i)});
    }
    return liste;
}

int KonfigurationAnbindung::anzahlLichtquellen() const { return mObjektraum::AnzahlLichtquellen(); }

double KonfigurationAnbindung::lichtWert(int n, LichtFeld feld) const
{
    // Out-of-range numbers and unknown fields both answer 0, which cannot be told apart from a
    // stored 0.
    if (n < 1 || n > mObjektraum::AnzahlLichtquellen())
        return 0;
    const double* wert = lichtFeld(mObjektraum::Lichtquellen[static_cast<std::size_t>(n - 1)], feld);
    return wert ? *wert : 0;
}

int KonfigurationAnbindung::anzahlKameras() const { return mObjektraum::AnzahlKameras(); }

QVariant KonfigurationAnbindung::kameraWert(int n, KameraFeld feld) const
{
    // Out-of-range numbers give an invalid QVariant, as does a field that is neither text nor
    // number.
    if (n < 1 || n > mObjektraum::AnzahlKameras())
        return {};
    KameraDaten& k = mObjektraum::Kameras[static_cast<std::size_t>(n - 1)];
    if (const QString* text = kameraText(k, feld))
        return *text;
    if (const double* zahl = kameraZahl(k, feld))
        return *zahl;
    return {};
}

// --- Stores -------------------------------------------------------------------------------

bool KonfigurationAnbindung::modellVorhanden(const QString& name) const
{
    return mModellraum::ModellVorhanden(name);
}

bool KonfigurationAnbindung::modellZeileHinzufügen(const QString& modell, const QString& art,
                                                   const QString& text)
{
    return mModellraum::ModellZeileHinzufügen(modell, art, text);
}

QList<BlockZeile> KonfigurationAnbindung::modellZeilen() const
{
    using Z = mModellraum::ModellZeile;
    // Model rows become (model, kind, content) triples.
    return blockZeilen(mModellraum::ModellZeilen, &Z::Modell, &Z::Art, &Z::Inhalt);
}

bool KonfigurationAnbindung::zeichnungVorhanden(const QString& name) const
{
    return mZeichnungsraum::ZeichnungVorhanden(name);
}

QString KonfigurationAnbindung::freierModellName(const QString& name)
{
    return mModellraum::FreierModellName(name);
}

QString KonfigurationAnbindung::freierZeichnungsName(const QString& name)
{
    return mZeichnungsraum::ZeichnungsNameErzeugen(name);
}

void KonfigurationAnbindung::zeichnungsZeileHinzufügen(const QString& zeichnung,
                                                       const QString& schlüssel,
                                                       const QString& text)
{
    mZeichnungsraum::ZeichnungsZeileHinzufügen(zeichnung, schlüssel, text);
}

QList<BlockZeile> KonfigurationAnbindung::zeichnungsZeilen() const
{
    using Z = ZeichnungsZeile;
    // Drawing rows become (drawing name, command, value) triples.
    return blockZeilen(mZeichnungsraum::Zeichnungen, &Z::ZeichnungsName, &Z::Befehl, &Z::Wert);
}

bool KonfigurationAnbindung::tabellenZeileHinzufügen(const QString& tabelle,
                                                     const QString& schlüssel,
                                                     const QString& wert)
{
    return mTabellenRaum::TabellenZeileHinzufügen(tabelle, schlüssel, wert);
}

QList<BlockZeile> KonfigurationAnbindung::tabellenZeilen() const
{
    using Z = mTabellenRaum::TabellenZeile;
    // Table rows become (name, key, value) triples.
    return blockZeilen(mTabellenRaum::TabellenZeilen, &Z::Name, &Z::Schlüssel, &Z::Wert);
}

// --- Window and the steps around reading ---------------------------------------------------

QString KonfigurationAnbindung::fensterTitel() const
{
    // Without a hook the title is an empty string.
    return m_haken.fensterTitel ? m_haken.fensterTitel() : QString();
}

void KonfigurationAnbindung::beschriftungSetzen(const QString& text)
{
    if (m_haken.beschriftungSetzen)
        m_haken.beschriftungSetzen(text);
}

void KonfigurationAnbindung::fensterAktivieren(bool aktiv)
{
    if (m_haken.fensterAktivieren)
        m_haken.fensterAktivieren(aktiv);
}

void KonfigurationAnbindung::startMeldung(const QString& text, int prozent)
{
    if (m_haken.startMeldung)
        m_haken.startMeldung(text, prozent);
}

void KonfigurationAnbindung::fehlerZeigen(const QString& text)
{
    if (m_haken.fehlerZeigen)
        m_haken.fehlerZeigen(text);
}

void KonfigurationAnbindung::allesZurücksetzen()
{
    // The kept general lines belong to the file being replaced.
    mDefinitionen::BehalteneZeilen.clear();
    if (m_haken.allesZurücksetzen)
        m_haken.allesZurücksetzen();
}

void KonfigurationAnbindung::alleModelleNeuEinlesen() { mModellraum::AlleModelleNeuEinlesen(false); }

void KonfigurationAnbindung::alleDateiWerteAnwenden() { mObjektraum::AlleDateiWerteAnwenden(); }

void KonfigurationAnbindung::alleReferenzenBestücken() { mObjektraum::AlleReferenzenBestücken(); }

void KonfigurationAnbindung::zeichnungenAktualisieren() { mZeichnungsraum::ZeichnungenAktualisieren(); }

void KonfigurationAnbindung::menüsAktualisieren()
{
    if (m_haken.menüsAktualisieren)
        m_haken.menüsAktualisieren();
}

void KonfigurationAnbindung::elementeAnordnen()
{
    if (m_haken.elementeAnordnen)
        m_haken.elementeAnordnen();
}

// Element refresh goes straight to the registry and needs no hook.
void KonfigurationAnbindung::elementeAktualisieren() { m_elemente.ElementeAktualisieren(); }

void KonfigurationAnbindung::zeitInitialisieren()
{
    if (m_haken.zeitInitialisieren)
        m_haken.zeitInitialisieren();
}

} // namespace Applikation
