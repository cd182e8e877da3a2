// The frames of the model editor for the items of the scene: a scene object (name, model,
// drawing, colour and the four quantities that drive its body), a light source and a camera.
// Each frame keeps its inputs as values; the widget element shows them.
#include "modeleditor/cModell.h"

#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"
#include "platform/Zahlen.h"
#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mModellraum.h"

namespace Applikation {

namespace {

// The value shown for a choice left empty. Each quantity list starts with it.
const QString Leer = QStringLiteral("<Leer>");
// Choice lists are texts with ";" between entries.
const QString PositionsModi =
    QStringLiteral("Absolute Position;Wie Objektposition (absolut);Wie Objektposition (relativ)");
const QString RichtungsModi =
    QStringLiteral("Absolute Richtung;Wie Objektrichtung;Auf Punkt gerichtet;Auf Objekt gerichtet");

QString zahl(double w) { return Plattform::CStr(w); }
// The text is trimmed before CDbl converts it.
double zahlAus(const QString& t) { return Plattform::CDbl(t.trimmed()); }

// Inputs of the object frame, in the order of its Tab ring.
enum { OName, OModell, OZeichnung, ORot, OGrün, OBlau, OPosition, OAusdehnung, ORichtung, ODrehwinkel, OAnzahl };
// Light frame.
enum { LPX, LPY, LPZ, LRX, LRY, LRZ, LWinkel, LHell, LRot, LGrün, LBlau, LAnzahl };
// Camera frame.
enum { KPModus, KPX, KPY, KPZ, KRModus, KRX, KRY, KRZ, KBezug, KZoom, KDreh, KAnzahl };

// A number input's settings.
struct Zahlfeld {
    // titel is UTF-8. min, max and schritt become the input's Minimum, Maximum and Intervall.
    const char* titel;
    double min, max, schritt;
    short stellen;
};

void zahlfeld(cModell::EditorEingabe& e, const Zahlfeld& z)
{
    e.Titel = QString::fromUtf8(z.titel);
    e.EingabeTyp = 0;
    e.Minimum = z.min;
    e.Maximum = z.max;
    e.Intervall = z.schritt;
    e.Multiplikator.reset();
    e.Nachkommastellen = z.stellen;
    e.Einheit = QString();
}

// A number text limited to the input's range, as the input shows it.
QString begrenzt(const cModell::EditorEingabe& e, double w)
{
    // An unset bound is not applied. With the range 0 to 255, 300 becomes the text of 255.
    if (e.Minimum && w < *e.Minimum)
        w = *e.Minimum;
    if (e.Maximum && w > *e.Maximum)
        w = *e.Maximum;
    return zahl(w);
}

void wahlfeld(cModell::EditorEingabe& e, const char* titel)
{
    e.Titel = QString::fromUtf8(titel);
    e.EingabeTyp = 3;
}

} // namespace

// --- Layout -----------------------------------------------------------------------------------------

void cModell::SzenenRahmenAnordnen(int Art)
{
    // Art picks the frame and the matching count and row table, in the order object, light,
    // camera.
    SzenenRahmen& R = Rahmen[static_cast<size_t>(Art)];
    const std::array<int, 3> anzahl{OAnzahl, LAnzahl, KAnzahl};
    R.Eingaben.resize(static_cast<size_t>(anzahl[static_cast<size_t>(Art)]));
    // The inputs share a width of W - 240, starting 120 from the left.
    const double W = EditorBreite, w = W - 240.0, h = Zeilenhöhe;
    // Rows of inputs: each row lists its inputs, which share the row's width.
    using Zeilen = std::vector<std::vector<int>>;
    static const std::array<Zeilen, 3> zeilen{
        Zeilen{{OName}, {OModell}, {OZeichnung}, {ORot, OGrün, OBlau}, {OPosition, OAusdehnung},
               {ORichtung, ODrehwinkel}},
        Zeilen{{LPX, LPY, LPZ}, {LRX, LRY, LRZ}, {LWinkel}, {LHell}, {LRot, LGrün, LBlau}},
        Zeilen{{KPModus}, {KPX, KPY, KPZ}, {KRModus}, {KRX, KRY, KRZ}, {KBezug}, {KZoom, KDreh}},
    };
    const Zeilen& z = zeilen[static_cast<size_t>(Art)];
    for (size_t k = 0; k < z.size(); ++k) {
        const double n = static_cast<double>(z[k].size());
        for (size_t j = 0; j < z[k].size(); ++j) {
            EditorEingabe& e = R.Eingaben[static_cast<size_t>(z[k][j])];
            // With h = 300, row k = 1 sits at 2·300 + 240 = 840.
            e.Oben = static_cast<double>(k + 1) * h + 240.0;
            // Three inputs in a row with w = 3000 start at 120, 1120 and 2120, each 1000 wide.
            e.Links = 120.0 + static_cast<double>(j) * w / n;
            e.Breite = w / n;
            e.Sichtbar = true;
        }
    }
    // The buttons go one row below the last row plus 120. With 6 rows and h = 300 they sit at
    // 2460, and the frame is 2460 + 300 + 135 = 2895 high.
    R.SchalterOben = static_cast<double>(z.size() + 1) * h + 360.0;
    R.Höhe = R.SchalterOben + h + 135.0;
    const int n = static_cast<int>(R.Eingaben.size());
    for (int i = 0; i < n; ++i) {
        // The Tab ring follows index order and wraps. With 10 inputs, the last one's TabVor is 0
        // and the first one's TabZurück is 9.
        R.Eingaben[static_cast<size_t>(i)].TabVor = static_cast<short>((i + 1) % n);
        R.Eingaben[static_cast<size_t>(i)].TabZurück = static_cast<short>((i + n - 1) % n);
    }
}

void cModell::SzenenRahmenSchließen(int Art)
{
    Rahmen[static_cast<size_t>(Art)].Sichtbar = false;
    SzenenRahmenZeigen(Art);
    Interaktionszustand = 0;
}

void cModell::SzenenRahmenTaste(bool Eingabe)
{
    const short S = Interaktionszustand;
    // A state ending in 1 is a new item, so Return presses Erzeugen. Otherwise Return presses
    // Übernehmen, and Escape always presses Abbrechen.
    const QString C = !Eingabe ? QStringLiteral("Abbrechen")
        : (S % 10 == 1)        ? QStringLiteral("Erzeugen")
                               : QStringLiteral("Übernehmen");
    if (S == 30 || S == 31)
        ObjektSchalterGewählt(C);
    else if (S == 40 || S == 41)
        LichtquelleSchalterGewählt(C);
    else if (S == 50 || S == 51)
        KameraSchalterGewählt(C);
}

// The configuration after a frame's change: the panel's lists, the binding, the element, one step
// of length 0 while no run is in progress, and every element of the main window.
void cModell::SzeneAuffrischen()
{
    if (!mAblaufsteuerung::Läuft())
        mAblaufsteuerung::ZeitschrittBerechnen(true);
    mAblaufsteuerung::LeistenUndElementeAktualisieren();
}

// --- Object frame -------------------------------------------------------------------------------------

void cModell::ObjektFrameÖffnen(bool Neu)
{
    // Editing needs a chosen object. Creating a new one does not.
    if (!Neu && !ObOK())
        return;
    // The layout sizes Eingaben before they are filled.
    ObjektFrameAnordnen();
    ObjektFrameBestücken(Neu);
    Interaktionszustand = Neu ? 31 : 30;
    Rahmen[ObjektRahmen].Sichtbar = true;
    ReturnTimerSchalten(true);
    SzenenRahmenZeigen(ObjektRahmen);
}

void cModell::ObjektFrameAnordnen() { SzenenRahmenAnordnen(ObjektRahmen); }

void cModell::ObjektFrameBestücken(bool Neu)
{
    SzenenRahmen& R = Rahmen[ObjektRahmen];
    auto& e = R.Eingaben;
    e[OName].Titel = QStringLiteral("Objektname");
    // Type 1 makes the name a text input.
    e[OName].EingabeTyp = 1;
    wahlfeld(e[OModell], "Modell");
    e[OModell].setBegriffsListe(mModellraum::ModellNamenListe());
    wahlfeld(e[OZeichnung], "Zeichnung");
    e[OZeichnung].setBegriffsListe(mZeichnungsraum::ListeZeichnungen());
    zahlfeld(e[ORot], {"Rot", 0, 255, 1, 0});
    zahlfeld(e[OGrün], {"Grün", 0, 255, 1, 0});
    zahlfeld(e[OBlau], {"Blau", 0, 255, 1, 0});
    wahlfeld(e[OPosition], "Position");
    wahlfeld(e[OAusdehnung], "Größe");
    wahlfeld(e[ORichtung], "Richtung");
    wahlfeld(e[ODrehwinkel], "Rotation");
    if (Neu) {
        // A new object gets a generated name from "Objekt", empty choices and white.
        e[OName].setWert(mObjektraum::ObjektNameErzeugen(QStringLiteral("Objekt")));
        for (int i : {OModell, OZeichnung, OPosition, OAusdehnung, ORichtung, ODrehwinkel})
            e[static_cast<size_t>(i)].setWert(Leer);
        for (int i : {ORot, OGrün, OBlau})
            e[static_cast<size_t>(i)].setWert(QStringLiteral("255"));
        R.Überschrift = QStringLiteral("Neues Objekt erzeugen");
        R.SchalterListe = QStringLiteral("Abbrechen;Erzeugen");
    } else {
        const cObjekt& o = *mObjektraum::Objekt(BO);
        e[OName].setWert(BOname);
        e[OModell].setWert(o.Berechnung.HauptModellName());
        e[OZeichnung].setWert(o.ZeichnungsName);
        // Stored colours are clamped to 0 to 255 for display.
        e[ORot].setWert(begrenzt(e[ORot], o.FarbeRot()));
        e[OGrün].setWert(begrenzt(e[OGrün], o.FarbeGrün()));
        e[OBlau].setWert(begrenzt(e[OBlau], o.FarbeBlau()));
        e[OPosition].setWert(o.GrößePosition);
        e[OAusdehnung].setWert(o.GrößeAusdehnung);
        e[ORichtung].setWert(o.GrößeRichtung);
        e[ODrehwinkel].setWert(o.GrößeDrehwinkel);
        R.Überschrift = QStringLiteral("Objekteinstellungen bearbeiten");
        R.SchalterListe = QStringLiteral("Abbrechen;Übernehmen");
    }
    // The quantity lists depend on the model input, so they are filled last.
    ObjektGrößenListenFüllen();
}

void cModell::ObjektGrößenListenFüllen()
{
    auto& e = Rahmen[ObjektRahmen].Eingaben;
    // Before the frame is laid out the inputs do not exist yet.
    if (e.size() != OAnzahl)
        return;
    // The helper object's calculation loads the model named in the input. This lists its
    // quantities without changing the chosen object.
    cBerechnung& H = HilfsObjekt().Berechnung;
    H.setHauptModellName(e[OModell].Wert());
    // V feeds the position, size and direction inputs. S feeds the rotation input.
    const QString V = H.ListeNamen(-1, 0);
    const QString S = H.ListeNamen(0, -1);
    for (int i : {OPosition, OAusdehnung, ORichtung})
        e[static_cast<size_t>(i)].setBegriffsListe(Leer + u';' + V);
    e[ODrehwinkel].setBegriffsListe(Leer + u';' + S);
}

void cModell::ObjektSchalterGewählt(const QString& C)
{
    EingabeÜbernehmen();
    ReturnTimerSchalten(false);
    auto& e = Rahmen[ObjektRahmen].Eingaben;
    if (C == QStringLiteral("Abbrechen")) {
        SzenenRahmenSchließen(ObjektRahmen);
    } else if (C == QStringLiteral("Übernehmen")) {
        // The name is taken from the input before ObjektÜbernehmen writes the other values.
        BOname = e[OName].Wert();
        ObjektÜbernehmen();
        SzenenRahmenSchließen(ObjektRahmen);
    } else if (C == QStringLiteral("Erzeugen")) {
        mObjektraum::ObjektAnlegen(QStringLiteral("Objekt"));
        // BO is set to the object count, taking the new object as the last one.
        BO = mObjektraum::AnzahlObjekte();
        BOname = e[OName].Wert();
        ObjektÜbernehmen();
        SzenenRahmenSchließen(ObjektRahmen);
    }
}

void cModell::ObjektÜbernehmen()
{
    if (!ObOK())
        return;
    const auto& e = Rahmen[ObjektRahmen].Eingaben;
    cObjekt& o = *mObjektraum::Objekt(BO);
    o.ObjektName = e[OName].Wert();
    o.Berechnung.setHauptModellName(e[OModell].Wert());
    o.ZeichnungsName = e[OZeichnung].Wert();
    // Colour text goes through CDbl, then CInt, then short.
    auto farbe = [&](int i) { return static_cast<short>(Plattform::CInt(zahlAus(e[static_cast<size_t>(i)].Wert()))); };
    o.setFarbeRot(farbe(ORot));
    o.setFarbeGrün(farbe(OGrün));
    o.setFarbeBlau(farbe(OBlau));
    o.GrößePosition = e[OPosition].Wert();
    o.GrößeAusdehnung = e[OAusdehnung].Wert();
    o.GrößeRichtung = e[ORichtung].Wert();
    o.GrößeDrehwinkel = e[ODrehwinkel].Wert();
    // After the values are written, the panel, the selection and the layout are renewed, then
    // models and drawings reloaded and the scene refreshed.
    AuswahlPanelBestücken();
    BezugZuordnen(QString());
    SteuerelementeAnordnen();
    Neuzeichnen();
    mModellraum::AlleModelleNeuEinlesen(true);
    mZeichnungsraum::ZeichnungenAktualisieren();
    SzeneAuffrischen();
}

// --- Light-source frame ---------------------------------------------------------------------------------

void cModell::LichtquelleFrameÖffnen(bool Neu)
{
    if (!Neu && !LiOK())
        return;
    SzenenRahmenAnordnen(LichtquelleRahmen);
    LichtquelleFrameBestücken(Neu);
    Interaktionszustand = Neu ? 41 : 40;
    Rahmen[LichtquelleRahmen].Sichtbar = true;
    ReturnTimerSchalten(true);
    SzenenRahmenZeigen(LichtquelleRahmen);
}

void cModell::LichtquelleFrameBestücken(bool Neu)
{
    SzenenRahmen& R = Rahmen[LichtquelleRahmen];
    auto& e = R.Eingaben;
    // One entry per input, in LPX to LBlau order. The angle is limited to 0 to pi.
    static const std::array<Zahlfeld, LAnzahl> felder{{
        {"Po x", -9999, 9999, 0.1, 2},
        {"Po y", -9999, 9999, 0.1, 2},
        {"Po z", -9999, 9999, 0.1, 2},
        {"Ri x", -1, 1, 0.1, 2},
        {"Ri y", -1, 1, 0.1, 2},
        {"Ri z", -1, 1, 0.1, 2},
        {"Abstrahlwinkel", 0, 3.14159265358979, 1, 2},
        {"Helligkeit", 0, 10000, 1, 2},
        {"Rot", 0, 255, 1, 0},
        {"Grün", 0, 255, 1, 0},
        {"Blau", 0, 255, 1, 0},
    }};
    for (size_t i = 0; i < felder.size(); ++i)
        zahlfeld(e[i], felder[i]);
    // A new light points along x with an angle of 3.1415, brightness 0 and white.
    std::array<double, LAnzahl> w{0, 0, 0, 1, 0, 0, 3.1415, 0, 255, 255, 255};
    if (Neu) {
        R.Überschrift = QStringLiteral("Neue Lichtquelle erzeugen");
        R.SchalterListe = QStringLiteral("Abbrechen;Erzeugen");
    } else {
        const LichtquellenDaten& L =
            mObjektraum::Lichtquellen[static_cast<size_t>(BO - mObjektraum::AnzahlObjekte() - 1)];
        w = {L.Position.x, L.Position.y, L.Position.z, L.Richtung.x, L.Richtung.y, L.Richtung.z,
             L.Abstrahlwinkel, L.Helligkeit, L.FarbeRot, L.FarbeGrün, L.FarbeBlau};
        R.Überschrift = QStringLiteral("Lichtquelle bearbeiten");
        R.SchalterListe = QStringLiteral("Abbrechen;Übernehmen");
    }
    // Each value is clamped to its input's range before being shown.
    for (size_t i = 0; i < w.size(); ++i)
        e[i].setWert(begrenzt(e[i], w[i]));
}

void cModell::LichtquelleSchalterGewählt(const QString& C)
{
    EingabeÜbernehmen();
    ReturnTimerSchalten(false);
    if (C == QStringLiteral("Abbrechen")) {
        SzenenRahmenSchließen(LichtquelleRahmen);
    } else if (C == QStringLiteral("Übernehmen")) {
        LichtquelleÜbernehmen();
        SzenenRahmenSchließen(LichtquelleRahmen);
    } else if (C == QStringLiteral("Erzeugen")) {
        mObjektraum::ObjektAnlegen(QStringLiteral("Lichtquelle"));
        AuswahlPanelBestücken();
        // The new light is selected before LichtquelleÜbernehmen runs, since that method checks
        // LiOK and writes into the light at BO.
        BezugZuordnen(QStringLiteral("*Lichtquelle%1*").arg(mObjektraum::AnzahlLichtquellen()));
        LichtquelleÜbernehmen();
        SzenenRahmenSchließen(LichtquelleRahmen);
        SteuerelementeAnordnen();
        Neuzeichnen();
    }
}

void cModell::LichtquelleÜbernehmen()
{
    if (!LiOK())
        return;
    const auto& e = Rahmen[LichtquelleRahmen].Eingaben;
    auto z = [&](int i) { return zahlAus(e[static_cast<size_t>(i)].Wert()); };
    // Uses the same index as in LichtquelleFrameBestücken.
    LichtquellenDaten& L = mObjektraum::Lichtquellen[static_cast<size_t>(BO - mObjektraum::AnzahlObjekte() - 1)];
    L.Position = {z(LPX), z(LPY), z(LPZ)};
    L.Richtung = {z(LRX), z(LRY), z(LRZ)};
    L.Helligkeit = z(LHell);
    L.Abstrahlwinkel = z(LWinkel);
    L.FarbeRot = z(LRot);
    L.FarbeGrün = z(LGrün);
    L.FarbeBlau = z(LBlau);
    AuswahlPanelBestücken();
    BezugZuordnen(QString());
    SteuerelementeAnordnen();
    Neuzeichnen();
    SzeneAuffrischen();
}

// --- Camera frame ------------------------------------------------------------------------------------------

void cModell::KameraFrameÖffnen(bool Neu)
{
    if (!Neu && !KaOK())
        return;
    SzenenRahmenAnordnen(KameraRahmen);
    KameraFrameBestücken(Neu);
    Interaktionszustand = Neu ? 51 : 50;
    Rahmen[KameraRahmen].Sichtbar = true;
    ReturnTimerSchalten(true);
    // The term lists come after the values, so that a stored mode is shown also the first time.
    KameraListenFüllen();
    SzenenRahmenZeigen(KameraRahmen);
}

void cModell::KameraFrameBestücken(bool Neu)
{
    SzenenRahmen& R = Rahmen[KameraRahmen];
    auto& e = R.Eingaben;
    wahlfeld(e[KPModus], "Positionsmodus");
    wahlfeld(e[KRModus], "Richtungsmodus");
    wahlfeld(e[KBezug], "Bezugsobjekt");
    for (int i : {KPX, KPY, KPZ})
        zahlfeld(e[static_cast<size_t>(i)], {i == KPX ? "x" : i == KPY ? "y" : "z", -9999, 9999, 0.1, 2});
    for (int i : {KRX, KRY, KRZ})
        zahlfeld(e[static_cast<size_t>(i)], {i == KRX ? "x" : i == KRY ? "y" : "z", -1, 1, 0.1, 2});
    zahlfeld(e[KZoom], {"Zoom", 0, 1000, 0, 3});
    // The zoom steps by a factor of 1.25 instead of a fixed interval. Both are set after zahlfeld,
    // which would clear them.
    e[KZoom].Intervall.reset();
    e[KZoom].Multiplikator = 1.25;
    zahlfeld(e[KDreh], {"Drehwinkel", -3.1415, 3.1415, 0.1, 2});
    if (Neu) {
        e[KPModus].setWert(QStringLiteral("Absolute Position"));
        e[KRModus].setWert(QStringLiteral("Absolute Richtung"));
        e[KBezug].setWert(Leer);
        // A new camera sits at the origin, looks along x, and has zoom 1 and no rotation.
        const std::array<std::pair<int, double>, 8> w{
            {{KPX, 0}, {KPY, 0}, {KPZ, 0}, {KRX, 1}, {KRY, 0}, {KRZ, 0}, {KZoom, 1}, {KDreh, 0}}};
        for (const auto& [i, v] : w)
            e[static_cast<size_t>(i)].setWert(begrenzt(e[static_cast<size_t>(i)], v));
        R.Überschrift = QStringLiteral("Neue Kamera erzeugen");
        R.SchalterListe = QStringLiteral("Abbrechen;Erzeugen");
    } else {
        // Cameras are numbered after objects and lights.
        const int k = BO - mObjektraum::AnzahlObjekte() - mObjektraum::AnzahlLichtquellen();
        const KameraDaten& K = mObjektraum::Kameras[static_cast<size_t>(k - 1)];
        e[KPModus].setWert(K.PositionsModus);
        e[KRModus].setWert(K.RichtungsModus);
        e[KBezug].setWert(K.BezugsObjekt);
        const std::array<std::pair<int, double>, 8> w{{{KPX, K.Position.x},
                                                        {KPY, K.Position.y},
                                                        {KPZ, K.Position.z},
                                                        {KRX, K.Richtung.x},
                                                        {KRY, K.Richtung.y},
                                                        {KRZ, K.Richtung.z},
                                                        {KZoom, K.Zoom},
                                                        {KDreh, K.DrehWinkel}}};
        for (const auto& [i, v] : w)
            e[static_cast<size_t>(i)].setWert(begrenzt(e[static_cast<size_t>(i)], v));
        R.Überschrift = QStringLiteral("Kamera bearbeiten");
        R.SchalterListe = QStringLiteral("Abbrechen;Übernehmen");
    }
}

void cModell::KameraListenFüllen()
{
    auto& e = Rahmen[KameraRahmen].Eingaben;
    if (e.size() != KAnzahl)
        return;
    e[KPModus].setBegriffsListe(PositionsModi);
    e[KRModus].setBegriffsListe(RichtungsModi);
    // Any scene object can be the camera's reference.
    e[KBezug].setBegriffsListe(mObjektraum::ListeObjekte());
}

void cModell::KameraSchalterGewählt(const QString& C)
{
    EingabeÜbernehmen();
    ReturnTimerSchalten(false);
    if (C == QStringLiteral("Abbrechen")) {
        SzenenRahmenSchließen(KameraRahmen);
    } else if (C == QStringLiteral("Übernehmen")) {
        KameraÜbernehmen();
        SzenenRahmenSchließen(KameraRahmen);
    } else if (C == QStringLiteral("Erzeugen")) {
        mObjektraum::ObjektAnlegen(QStringLiteral("Kamera"));
        AuswahlPanelBestücken();
        // The new camera is selected by its number, the current count, before KameraÜbernehmen
        // writes into the camera at BO.
        BezugZuordnen(QStringLiteral("*Kamera%1*").arg(mObjektraum::AnzahlKameras()));
        KameraÜbernehmen();
        SzenenRahmenSchließen(KameraRahmen);
        SteuerelementeAnordnen();
        Neuzeichnen();
    }
}

void cModell::KameraÜbernehmen()
{
    if (!KaOK())
        return;
    const auto& e = Rahmen[KameraRahmen].Eingaben;
    auto z = [&](int i) { return zahlAus(e[static_cast<size_t>(i)].Wert()); };
    const int k = BO - mObjektraum::AnzahlObjekte() - mObjektraum::AnzahlLichtquellen();
    KameraDaten& K = mObjektraum::Kameras[static_cast<size_t>(k - 1)];
    K.PositionsModus = e[KPModus].Wert();
    K.RichtungsModus = e[KRModus].Wert();
    K.BezugsObjekt = e[KBezug].Wert();
    K.Zoom = z(KZoom);
    K.DrehWinkel = z(KDreh);
    // Position and direction are read from the x, y and z inputs in order.
    K.Position = {z(KPX), z(KPY), z(KPZ)};
    K.Richtung = {z(KRX), z(KRY), z(KRZ)};
    AuswahlPanelBestücken();
    // Drawings are updated as well, before the selection, layout and scene are renewed.
    mZeichnungsraum::ZeichnungenAktualisieren();
    BezugZuordnen(QString());
    SteuerelementeAnordnen();
    Neuzeichnen();
    SzeneAuffrischen();
}

} // namespace Applikation
