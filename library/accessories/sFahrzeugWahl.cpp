/*
 * Builds the vehicle chooser from children placed in twips, keeps its four file and path
 * properties in the host's bag, and shows one vehicle at a time in a preview scene whose object 1
 * stands for it. DarstellungAktualisieren hands the properties to the preview, reads the vehicle
 * list through Fahrzeugliste, picks the named vehicle and shows it. The four buttons call Klick,
 * which steps through the list or raises Auswahl or Abbruch with the current name. Showing or
 * resizing the widget reads the list again, guarded by imAnpassen_ against nested calls.
 */
#include "library/accessories/sFahrzeugWahl.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sHintergrund.h"
#include "library/modeleditor/sSchalter.h"
#include "library/simulation/cObjekt.h"
#include "library/simulation/sSimulation.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Schriften.h"
#include "platform/Texte.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Quindel {

using Applikation::Eigenschaft;
using Applikation::Methode;

namespace {

// Each of the four twip values is converted on its own, so width and height are rounded separately
// from the corner.
QRect pixel(double x, double y, double w, double h)
{
    return QRect(Plattform::pixelAusTwips(x), Plattform::pixelAusTwips(y), Plattform::pixelAusTwips(w),
                 Plattform::pixelAusTwips(h));
}

QColor farbe(const QString& text)
{
    // The integer holds red in its lowest byte, then green, then blue; for example 0x0000FF gives
    // pure red.
    const int v = mBerechnung::FarbeAusText(text);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// A frame filled with one colour and lined with another.
class Farbrahmen : public QWidget {
public:
    using QWidget::QWidget;
    // White fill and black line hold only until FarbschemaAktualisieren sets the scheme's colours.
    QColor füllung = Qt::white, linie = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), füllung);
        p.setPen(QPen(linie, 1));
        // The outline rectangle is shrunk by one pixel at the right and bottom so those edges of
        // the 1-pixel pen fall inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The cast is unchecked: the element passed must be an sFahrzeugWahl.
sFahrzeugWahl& w(Applikation::Element& e) { return static_cast<sFahrzeugWahl&>(e); }

// Lines in the texts end with CR LF; a label breaks at the LF.
QString anzeigeText(const QString& text)
{
    // The copy is needed because the argument is const; removing each CR leaves only the LF
    // breaks.
    QString t = text;
    return t.remove(u'\r');
}

} // namespace

sFahrzeugWahl::sFahrzeugWahl(QWidget* eltern) : QWidget(eltern), Pfad_(standardPfad())
{
    // The background's size, 6615 by 3375 twips, is the fixed size of the whole chooser.
    hintergrund_ = new sHintergrund(this);
    hintergrund_->setGeometry(pixel(0, 0, 6615, 3375));
    setFixedSize(hintergrund_->size());

    auto* titelRahmen = new Farbrahmen(this);
    titelRahmen->setGeometry(pixel(2280, 120, 2055, 375));
    titelRahmen_ = titelRahmen;
    titel_ = new QLabel(QStringLiteral("Fahrzeugauswahl"), titelRahmen);
    QFont tf = Plattform::schrift(QStringLiteral("Arial"), 12);
    tf.setBold(true);
    titel_->setFont(tf);
    titel_->setAlignment(Qt::AlignCenter);
    // The label fills its frame, so the title is centred inside it.
    titel_->setGeometry(titelRahmen->rect());

    simulation_ = new sSimulation(this);
    simulation_->setGeometry(pixel(120, 480, 2535, 2055));

    auto* rahmen = new Farbrahmen(this);
    rahmen->setGeometry(pixel(2760, 480, 3735, 2775));
    rahmen_ = rahmen;
    // Label 0 holds the keys in normal weight in the wide left column; label 1 holds the values in
    // bold in the narrower right column.
    for (int i = 0; i < 2; ++i) {
        beschriftung_[i] = new QLabel(rahmen);
        QFont f = Plattform::schrift(QStringLiteral("Arial"), 8.25);
        f.setBold(i == 1);
        beschriftung_[i]->setFont(f);
        beschriftung_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        beschriftung_[i]->setGeometry(i == 0 ? pixel(120, 120, 2055, 2535) : pixel(2190, 120, 1425, 2535));
    }

    // Creation: captions, colours, the preview's single object placed in the middle, drawn once.
    const char* texte[4] = {"Zurück", "Weiter", "Auswahl", "Abbrechen"};
    // Two rows of two buttons: Zurück and Weiter at 2640 twips, Auswahl and Abbrechen below at
    // 3000.
    const double orte[4][2] = {{120, 2640}, {1440, 2640}, {120, 3000}, {1440, 3000}};
    for (int i = 0; i < 4; ++i) {
        schalter_[i] = new sSchalter(this);
        schalter_[i]->setGeometry(pixel(orte[i][0], orte[i][1], 1215, 255));
        schalter_[i]->setBeschriftung(QString::fromUtf8(texte[i]));
        // The index is captured by value, so each button reports its own number, 0 to 3, to Klick.
        schalter_[i]->Klick.verbinden([this, i] { Klick(i); });
    }
    // The preview shows the scene alone, without bars.
    simulation_->setBenutzerleiste(0);
    simulation_->setAuswahlLeiste(0);
    simulation_->setMaßstabAnzeigen(4);
    simulation_->setStatusAnzeigen(false);
    simulation_->setPerspektive(QStringLiteral("seitlich"));
    // This must come after every child above is created: it touches the buttons, the labels, both
    // frames and the preview.
    FarbschemaAktualisieren();
    simulation_->ErzeugeObjekt(QStringLiteral("PKW"), QStringLiteral("Bewegung"), QStringLiteral("PKW"),
                               QStringLiteral("PKW"), QStringLiteral("Grün"), QString());
    // Placement is skipped when the scene has no object 1 after the creation.
    if (cObjekt* o = simulation_->Objekt(1)) {
        o->Berechnung->setX(QStringLiteral("Position"), simulation_->Breite() / 2);
        o->Berechnung->setY(QStringLiteral("Position"), 0.0);
        o->Berechnung->setz(QStringLiteral("Position"), simulation_->Höhe() / 2);
    }
    simulation_->Zeichnen(false);
    simulation_->Umschalten();
}

sFahrzeugWahl::~sFahrzeugWahl() = default;

// The default path is the folder "Standard" beside the executable.
QString sFahrzeugWahl::standardPfad()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Standard");
}

// The field is stored and the event raised on every call, even when the value is the same as
// before.
void sFahrzeugWahl::ändern(QString& feld, const QString& wert, const char* name)
{
    feld = wert;
    EigenschaftGeändert(QString::fromUtf8(name));
}

// Missing keys fall back to the same defaults as the members' initialisers; the path's default is
// worked out at reading time.
void sFahrzeugWahl::ReadProperties(const Plattform::Eigenschaftsbeutel& beutel)
{
    DatenDatei_ = beutel.lesen(QStringLiteral("DatenDatei"), QStringLiteral("Fahrzeuge.dat")).toString();
    ZeichnungsDatei_ = beutel.lesen(QStringLiteral("ZeichnungsDatei"), QStringLiteral("Fahrzeuge.drw")).toString();
    ModellDatei_ = beutel.lesen(QStringLiteral("ModellDatei"), QStringLiteral("Fahrzeug.mod")).toString();
    Pfad_ = beutel.lesen(QStringLiteral("Pfad"), standardPfad()).toString();
}

void sFahrzeugWahl::WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const
{
    beutel.schreiben(QStringLiteral("DatenDatei"), DatenDatei_, QStringLiteral("Fahrzeuge.dat"));
    beutel.schreiben(QStringLiteral("ZeichnungsDatei"), ZeichnungsDatei_, QStringLiteral("Fahrzeuge.drw"));
    beutel.schreiben(QStringLiteral("ModellDatei"), ModellDatei_, QStringLiteral("Fahrzeug.mod"));
    beutel.schreiben(QStringLiteral("Pfad"), Pfad_, standardPfad());
}

void sFahrzeugWahl::DarstellungAktualisieren(const QVariant& NeuerObjektName)
{
    // The order matters: path and model file before ModellAktualisieren, then the drawing and data
    // files before ObjekteAktualisieren, and the list is read only after the preview is set up.
    simulation_->setPfad(Pfad_);
    simulation_->setModellDatei(ModellDatei_);
    simulation_->ModellAktualisieren();
    simulation_->setZeichnungsDatei(ZeichnungsDatei_);
    simulation_->setDatenDatei(DatenDatei_);
    simulation_->ObjekteAktualisieren();
    FahrzeugeLesen();
    const QString name = Applikation::wertAus<QString>(NeuerObjektName);
    // When no name matches, AktuellesFahrzeug stays as the reading of the list left it.
    for (int i = 1; i <= liste_.FahrzeugAnzahl; ++i)
        if (liste_.FahrzeugNamen[i - 1] == name)
            liste_.AktuellesFahrzeug = i; // the last match wins
    FahrzeugZeigen();
}

void sFahrzeugWahl::FahrzeugeLesen()
{
    const QString datei = Plattform::pfadNormal(Pfad_ + u'/' + DatenDatei_);
    // A missing data file leaves the list as it was, previous vehicles included.
    if (!mBerechnung::DateiVorhanden(datei))
        return;
    simulation_->setPfad(Pfad_);
    simulation_->setDatenDatei(DatenDatei_);
    // Keys are told apart by the preview object's model: vector, scalar or no quantity.
    liste_.lesen(datei, [this](const QString& schlüssel) {
        const cObjekt* o = simulation_->Objekt(1);
        // A key the preview's model has no quantity for (number 0), or any key while there is no
        // object 1, gets a default Größenart.
        if (!o || o->Berechnung->GrößenNummer(schlüssel) == 0)
            return Größenart{};
        return Größenart{o->Berechnung->Vektoriell(schlüssel), o->Berechnung->Einheit(schlüssel)};
    });
}

void sFahrzeugWahl::FahrzeugZeigen()
{
    // With no object in the preview nothing is shown and the labels keep their text.
    cObjekt* o = simulation_->AnzahlObjekte() > 0 ? simulation_->Objekt(1) : nullptr;
    if (!o)
        return;
    // AktuellesFahrzeug counts from 1; with 0 or a number past the list the object keeps its names
    // and the labels their text, but it is still fitted and drawn.
    const bool gewählt = liste_.AktuellesFahrzeug > 0 && liste_.AktuellesFahrzeug <= liste_.FahrzeugNamen.size();
    const QString name = liste_.aktuellerName();
    if (gewählt) {
        o->setObjektName(name);
        o->setZeichnungsName(name);
        o->setDatenName(name);
        o->WerteAnnehmen(simulation_->Perspektive());
    }
    FahrzeugEinpassen(*o);
    simulation_->Animationsschritt();
    if (gewählt) {
        // The text lists count from 0, hence the minus one.
        beschreibung_[0] = liste_.BeschriftungsTexte[liste_.AktuellesFahrzeug - 1];
        beschreibung_[1] = liste_.WertTexte[liste_.AktuellesFahrzeug - 1];
        for (int i = 0; i < 2; ++i)
            beschriftung_[i]->setText(anzeigeText(beschreibung_[i]));
    }
}

// The vehicle whole in the middle of the preview: at 1:130, or smaller for a vehicle that would
// not fit, and with the middle of its drawing in the middle of the box. Its position is the
// point it stands on, at the foot of its drawing: placed in the middle, a vehicle higher than
// half the box runs out at the top.
void sFahrzeugWahl::FahrzeugEinpassen(cObjekt& o)
{
    static const QString ausdehnung = QStringLiteral("Ausdehnung");
    static const QString position = QStringLiteral("Position");
    // The share of the box a vehicle may fill at 1:130, leaving room for its outline.
    constexpr double anteil = 0.95;
    simulation_->setMaßstabEinsZu(130);
    const auto teil = [](double größe, double kasten) {
        // Example: an extent of 1900 in a box 1000 wide gives 1900 / 950 = 2, so the scale becomes
        // 1:260; a box of size 0 gives an infinite or NaN share, which is taken as 0 so the factor
        // stays at least 1.
        const double t = std::abs(größe) / (anteil * kasten);
        return std::isfinite(t) ? t : 0.0;
    };
    const double faktor = std::max({1.0, teil(o.Berechnung->X(ausdehnung), simulation_->Breite()),
                                    teil(o.Berechnung->z(ausdehnung), simulation_->Höhe())});
    if (faktor > 1.0)
        simulation_->setMaßstabEinsZu(130 * faktor);
    const QPointF mitte = o.MitteSeitlich();
    // Breite and Höhe are read here after any change of scale; the position is the box's middle
    // less the drawing middle's offset from MitteSeitlich.
    o.Berechnung->setX(position, simulation_->Breite() / 2 - mitte.x());
    o.Berechnung->setz(position, simulation_->Höhe() / 2 - mitte.y());
}

void sFahrzeugWahl::Klick(int schalter)
{
    // The name is taken before the switch and only used by buttons 2 and 3; handlers get it by
    // reference, and any change they make is lost with this local.
    QString name = liste_.aktuellerName();
    switch (schalter) {
    case 0:
        liste_.zurück();
        FahrzeugZeigen();
        break;
    case 1:
        liste_.weiter();
        FahrzeugZeigen();
        break;
    case 2:
        // Nothing to choose while the list is empty.
        if (liste_.AktuellesFahrzeug > 0)
            Auswahl(name);
        break;
    case 3:
        // Abbruch is raised even while the list is empty, then with whatever name the empty list
        // gives.
        Abbruch(name);
        break;
    }
}

void sFahrzeugWahl::FarbschemaAktualisieren()
{
    for (sSchalter* s : schalter_)
        s->FarbschemaAktualisieren();
    hintergrund_->FarbschemaAktualisieren();
    const QColor anzeige = farbe(QStringLiteral("cc-Anzeige"));
    for (QLabel* l : beschriftung_) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, anzeige);
        l->setPalette(p);
        // Without automatic filling the label would not paint its Window colour.
        l->setAutoFillBackground(true);
    }
    simulation_->setFarbeHintergrund(QStringLiteral("cc-Anzeige"));
    // The constructor stores Farbrahmen objects in both frame members, which these casts rely on.
    auto* rahmen = static_cast<Farbrahmen*>(rahmen_);
    rahmen->füllung = anzeige;
    rahmen->linie = farbe(QStringLiteral("cc-Rahmen1"));
    auto* titel = static_cast<Farbrahmen*>(titelRahmen_);
    titel->füllung = farbe(QStringLiteral("cc-hintergrund"));
    // Fill and line the same colour leaves the title frame without a visible outline.
    titel->linie = titel->füllung;
    // The frames read their colours only when painted, so a repaint is requested.
    update();
}

void sFahrzeugWahl::größeUndListe()
{
    // setFixedSize can raise a resizeEvent that calls back here; the flag makes that nested call
    // return at once.
    if (imAnpassen_)
        return;
    imAnpassen_ = true;
    setFixedSize(hintergrund_->size());
    // The drawing file is handed to the preview again before the list is read and shown.
    simulation_->setZeichnungsDatei(ZeichnungsDatei_);
    FahrzeugeLesen();
    FahrzeugZeigen();
    imAnpassen_ = false;
}

void sFahrzeugWahl::resizeEvent(QResizeEvent*)
{
    größeUndListe();
}

void sFahrzeugWahl::showEvent(QShowEvent*)
{
    größeUndListe();
}

std::span<const Eigenschaft> sFahrzeugWahl::eigeneEigenschaften() const
{
    // The table is built once and shared by all instances; its accessors are member functions, so
    // each call reaches its own instance's fields.
    static const std::array<Eigenschaft, 4> tabelle{
        Applikation::zugriffEigenschaft(QStringLiteral("DatenDatei"), &sFahrzeugWahl::DatenDatei,
                                        &sFahrzeugWahl::setDatenDatei),
        Applikation::zugriffEigenschaft(QStringLiteral("ZeichnungsDatei"), &sFahrzeugWahl::ZeichnungsDatei,
                                        &sFahrzeugWahl::setZeichnungsDatei),
        Applikation::zugriffEigenschaft(QStringLiteral("ModellDatei"), &sFahrzeugWahl::ModellDatei,
                                        &sFahrzeugWahl::setModellDatei),
        Applikation::zugriffEigenschaft(QStringLiteral("Pfad"), &sFahrzeugWahl::Pfad, &sFahrzeugWahl::setPfad),
    };
    return tabelle;
}

std::span<const Methode> sFahrzeugWahl::eigeneMethoden() const
{
    static const std::array<Methode, 1> tabelle{
        Methode{QStringLiteral("DarstellungAktualisieren"),
                [](Applikation::Element& e, const QVariantList& a) {
                    // A call without arguments passes a null QVariant as the name.
                    w(e).DarstellungAktualisieren(a.isEmpty() ? QVariant() : a[0]);
                    return QVariant();
                }},
    };
    return tabelle;
}

} // namespace Quindel
