// The model element's composition, settings, property bag and engine access.
#include "library/modeleditor/sModell.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sLeiste.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Ordnerdatei.h"
#include "platform/Zahlen.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QMouseEvent>
#include <cmath>

namespace Quindel {

using Applikation::Eigenschaft;
using Applikation::Methode;
using Applikation::wertAus;

namespace {

// Pixels per centimetre, as the drawing surfaces convert.
constexpr double PixelProZentimeter = 96.0 / 2.54;

// The visible surface: shows the image the drawing finished last and hands the pointer to the
// element in centimetres.
class Bildanzeige : public QWidget {
public:
    // The image is held by reference, so each paint shows whatever the element's image holds at
    // that moment. The widget is a child of the model element.
    Bildanzeige(sModell& modell, const QImage& bild) : QWidget(&modell), modell_(modell), bild_(bild)
    {
        // Tracking sends moves without a pressed button to MouseMove as well.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The image is drawn unscaled at the top left; any part beyond the widget is cut off.
        p.drawImage(0, 0, bild_);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        modell_.MouseDown(knopf(e->button()), umschalt(e), cm(e->position().x()), cm(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move reports every button held, from buttons(); a press or release reports only the
        // button that changed, from button().
        modell_.MouseMove(knöpfe(e->buttons()), umschalt(e), cm(e->position().x()), cm(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        modell_.MouseUp(knopf(e->button()), umschalt(e), cm(e->position().x()), cm(e->position().y()));
    }

private:
    // Example: 378 pixels are about 10 centimetres.
    static double cm(double pixel) { return pixel / PixelProZentimeter; }
    // Left gives 1, right 2, middle 4; any other button gives 0.
    static int knopf(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0; }
    static int knöpfe(Qt::MouseButtons b)
    {
        // Left and middle held together give 1 | 4 = 5.
        return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
    }
    static int umschalt(const QMouseEvent* e)
    {
        const auto m = e->modifiers();
        // Shift gives 1, Control 2, Alt 4; Shift with Control gives 3.
        return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    }

    sModell& modell_;
    const QImage& bild_;
};

// The default folder is Standard inside the library folder; construction, InitProperties and both
// bag calls use it.
QString standardPfad()
{
    return mBerechnung::Bibliotheksordner() + QStringLiteral("/Standard");
}

// True becomes -1 and false 0, the flag values handed to the engine's list calls.
short flagge(bool an)
{
    return an ? short(-1) : short(0);
}

} // namespace

// Button terms separated by semicolons.
const QString sModell::UntereLeisteListe =
    QStringLiteral("Parameter;Zwischengröße;Zustand;Änderungsrate;Verzweigung;Referenz");
const QString sModell::ObereLeisteListe =
    QStringLiteral("Verwerfen;Speichern;Neu;Kopieren;Einbinden;Ausgliedern;Struktur;Beschriftung");

// The engine exists from the initializer on, before any child can reach it. The timers are made
// before timerVerbinden connects them.
sModell::sModell(QWidget* eltern)
    : QWidget(eltern), Berechnung_(std::make_unique<cBerechnung>())
{
    Pfad_ = standardPfad();
    // The display shows tempBild_, which lives in the element and so outlives the display.
    zeichenfläche_ = new Bildanzeige(*this, tempBild_);
    leiste_ = new sLeiste(this);
    leisteOben_ = new sLeiste(this);
    // The lower and the upper bar report their clicks to separate handlers.
    leiste_->Klick.verbinden([this](QString& b) { LeisteGewählt(b); });
    leisteOben_->Klick.verbinden([this](QString& b) { ObereLeisteGewählt(b); });

    // A frame without a border, whose caption is not drawn: its children stand where a drawn
    // caption would be, and the box's heading is the label Überschrift.
    editierfeld_ = new QFrame(this);
    editierfeld_->setAccessibleName(QStringLiteral("Eigenschaften editieren"));
    editierfeld_->setAutoFillBackground(true);
    QPalette hellgelb = editierfeld_->palette();
    hellgelb.setColor(QPalette::Window, mModell::Farbe(QStringLiteral("Hellgelb")));
    editierfeld_->setPalette(hellgelb);
    editierfeld_->hide();
    for (std::size_t k = 0; k < eingaben_.size(); ++k)
        eingaben_[k] = new sEingabe(editierfeld_);
    schalter_ = new sLeiste(editierfeld_);
    überschrift_ = new QLabel(editierfeld_);
    rahmenOben_ = new QFrame(editierfeld_);
    rahmen_ = new QFrame(editierfeld_);
    // The shapes lie behind everything else of the box: the frame at the back, then the band
    // behind the title.
    rahmenOben_->lower();
    rahmen_->lower();
    schalter_->Klick.verbinden([this](QString& b) { SchalterGewählt(b); });
    for (int k = 1; k <= 20; ++k)
        Eingabe(k).TabSprung.verbinden([this, k](int richtung) { TabSprung(k, richtung); });
    for (int k : {5, 16, 19})
        Eingabe(k).Änderung.verbinden([this] { EditierfeldAnpassen(); });

    kurzeingabeFeld_ = new QFrame(this);
    kurzeingabeFeld_->hide();
    kurzeingabeEingabe_ = new sEingabe(kurzeingabeFeld_);
    kurzeingabeLeiste_ = new sLeiste(kurzeingabeFeld_);
    kurzeingabeÜberschrift_ = new QLabel(kurzeingabeFeld_);
    kurzeingabeRahmen_ = new QFrame(kurzeingabeFeld_);
    kurzeingabeRahmenOben_ = new QFrame(kurzeingabeFeld_);
    // The short entry box stacks its shapes like the edit box: frame at the back, then the title
    // band.
    kurzeingabeRahmenOben_->lower();
    kurzeingabeRahmen_->lower();
    kurzeingabeLeiste_->Klick.verbinden([this](QString& b) { KurzeingabeGewählt(b); });

    returnTimer_ = std::make_unique<Plattform::QtTaktgeber>();
    kurzeingabeTimer_ = std::make_unique<Plattform::QtTaktgeber>();
    timerVerbinden();
}

sModell::~sModell() = default;

sEingabe& sModell::Eingabe(int k)
{
    // Out-of-range numbers are clamped, so 0 gives input 1 and 25 gives input 20.
    return *eingaben_[static_cast<std::size_t>(std::clamp(k, 1, 20) - 1)];
}

// ---- Host hooks ----------------------------------------------------------------------------------

void sModell::InitProperties()
{
    // These defaults are the same ones ReadProperties and WriteProperties use; they must stay in
    // step.
    GespeicherterHauptModellName_ = QStringLiteral("Standard");
    ZeichenGröße_ = 1.0;
    Benutzerleiste_ = 3;
    Schriftart_ = QStringLiteral("Arial");
    FarbeHintergrund_ = QStringLiteral("Weiß");
    FarbeRahmen_ = QStringLiteral("cc-rahmen1");
    ModellDatei_ = QStringLiteral("Standard.mod");
    Pfad_ = standardPfad();
    Berechnung_->setZuordnungenAutomatisch(1);
    Berechnung_->setErforderlicheAutomatisch(1);
    // The path goes to the engine before ModellDateiWeitergeben checks the file name against
    // Pfad_.
    Berechnung_->setPfad(Pfad_);
    ModellDateiWeitergeben();
}

void sModell::ReadProperties(const Plattform::Eigenschaftsbeutel& beutel)
{
    // Each key that is missing yields the default given beside it.
    GespeicherterHauptModellName_ = beutel.lesen(QStringLiteral("HauptModellName"), QStringLiteral("Standard")).toString();
    // A size or bar setting the element would refuse keeps the default.
    const double g = beutel.lesen(QStringLiteral("ZeichenGröße"), 1.0).toDouble();
    // NaN, an infinite value, 0 or -2 all fall back to 1.0.
    ZeichenGröße_ = std::isfinite(g) && g > 0.0 ? g : 1.0;
    const double l = beutel.lesen(QStringLiteral("BenutzerLeiste"), 3.0).toDouble();
    // A value beyond the 16-bit range, such as 40000, keeps the default 3.
    Benutzerleiste_ = Plattform::passtInInt16(l) ? static_cast<short>(Plattform::CInt(l)) : short(3);
    Schriftart_ = beutel.lesen(QStringLiteral("SchriftArt"), QStringLiteral("Arial")).toString();
    FarbeHintergrund_ = beutel.lesen(QStringLiteral("FarbeHintergrund"), QStringLiteral("Weiß")).toString();
    FarbeRahmen_ = beutel.lesen(QStringLiteral("FarbeRahmen"), QStringLiteral("cc-rahmen1")).toString();
    // The path is read before the model file, because ModellDateiWeitergeben checks the name
    // against it.
    Pfad_ = beutel.lesen(QStringLiteral("Pfad"), standardPfad()).toString();
    ModellDatei_ = beutel.lesen(QStringLiteral("ModellDatei"), QStringLiteral("Standard.mod")).toString();
    Berechnung_->setZuordnungenAutomatisch(
        static_cast<short>(beutel.lesen(QStringLiteral("ZuordnungenAutomatisch"), 1).toInt()));
    Berechnung_->setErforderlicheAutomatisch(
        static_cast<short>(beutel.lesen(QStringLiteral("ErforderlicheAutomatisch"), 1).toInt()));
    Berechnung_->setPfad(Pfad_);
    ModellDateiWeitergeben();
}

void sModell::WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const
{
    // The third argument of each call is the default ReadProperties uses for the same key; the key
    // names must match those there exactly.
    beutel.schreiben(QStringLiteral("HauptModellName"), GespeicherterHauptModellName_, QStringLiteral("Standard"));
    beutel.schreiben(QStringLiteral("ZeichenGröße"), ZeichenGröße_, 1);
    beutel.schreiben(QStringLiteral("BenutzerLeiste"), static_cast<int>(Benutzerleiste_), 3);
    beutel.schreiben(QStringLiteral("SchriftArt"), Schriftart_, QStringLiteral("Arial"));
    beutel.schreiben(QStringLiteral("FarbeHintergrund"), FarbeHintergrund_, QStringLiteral("Weiß"));
    beutel.schreiben(QStringLiteral("FarbeRahmen"), FarbeRahmen_, QStringLiteral("cc-rahmen1"));
    beutel.schreiben(QStringLiteral("Pfad"), Pfad_, standardPfad());
    beutel.schreiben(QStringLiteral("ModellDatei"), ModellDatei_, QStringLiteral("Standard.mod"));
    beutel.schreiben(QStringLiteral("ErforderlicheAutomatisch"), static_cast<int>(Berechnung_->ErforderlicheAutomatisch()), 1);
    beutel.schreiben(QStringLiteral("ZuordnungenAutomatisch"), static_cast<int>(Berechnung_->ZuordnungenAutomatisch()), 1);
}

// ---- Property lets -------------------------------------------------------------------------------

void sModell::setAktuellesTeilModell(const QString& name)
{
    // The engine takes the name, then the model is drawn again.
    Berechnung_->setAktuellesTeilModell(name);
    Neuzeichnen();
}

void sModell::setHauptModellName(const QString& name)
{
    Berechnung_->setHauptModellName(name);
    Neuzeichnen();
}

void sModell::setPfad(const QString& pfad)
{
    Pfad_ = pfad;
    Berechnung_->setPfad(pfad);
    // The changed property's name is announced after the value is stored.
    gemeldet(QStringLiteral("Pfad"));
}

void sModell::setModellDatei(const QString& datei)
{
    ModellDatei_ = datei;
    ModellDateiWeitergeben();
    gemeldet(QStringLiteral("ModellDatei"));
}

void sModell::ModellDateiWeitergeben()
{
    // The name comes from the host's bag or a component: the model file and its backup must
    // stay inside the folder. A refused name reaches the engine as no name at all, so nothing
    // is read or written, and the error box says why.
    QString fehler;
    // An empty name is accepted as it is. Otherwise dateiImOrdner must return a nonempty result,
    // and on refusal it leaves the reason in fehler.
    bool drinnen = ModellDatei_.isEmpty()
                   || !Plattform::dateiImOrdner(Pfad_, ModellDatei_, &fehler).isEmpty();
    // The backup name replaces the last four characters with .bak, so Netz.mod gives Netz.bak.
    // Names shorter than four characters skip this check.
    if (drinnen && ModellDatei_.size() >= 4)
        drinnen = !Plattform::dateiImOrdner(Pfad_, ModellDatei_.left(ModellDatei_.size() - 4) + QStringLiteral(".bak"),
                                            &fehler).isEmpty();
    // Meldung_ holds the refusal reason, or is empty when the name was accepted.
    Meldung_ = drinnen ? QString() : fehler;
    Berechnung_->setModellDatei(drinnen ? ModellDatei_ : QString());
}

void sModell::setSchriftart(const QString& name)
{
    Schriftart_ = name;
    Neuzeichnen();
    gemeldet(QStringLiteral("SchriftArt"));
}

void sModell::setFarbeHintergrund(const QString& farbe)
{
    FarbeHintergrund_ = farbe;
    // A colour change only lays the element out again; the model is not redrawn.
    Anordnen();
    gemeldet(QStringLiteral("FarbeHintergrund"));
}

void sModell::setFarbeRahmen(const QString& farbe)
{
    FarbeRahmen_ = farbe;
    Anordnen();
    gemeldet(QStringLiteral("FarbeRahmen"));
}

void sModell::setZeichenGröße(double g)
{
    // A refused size leaves the old value and announces nothing.
    if (!std::isfinite(g) || g <= 0.0)
        return;
    ZeichenGröße_ = g;
    Neuzeichnen();
    gemeldet(QStringLiteral("ZeichenGröße"));
}

void sModell::setBenutzerleiste(double w)
{
    if (!Plattform::passtInInt16(w))
        return;
    Benutzerleiste_ = static_cast<short>(Plattform::CInt(w));
    // The bar setting changes both the layout and the drawing, so both are redone.
    Anordnen();
    Neuzeichnen();
    gemeldet(QStringLiteral("BenutzerLeiste"));
}

// ---- Methods -------------------------------------------------------------------------------------

QString sModell::ListeNamen(bool vektoren, bool skalare)
{
    // Both booleans reach the engine as -1 or 0 through flagge.
    return Berechnung_->ListeNamen(flagge(vektoren), flagge(skalare));
}

QString sModell::ListeSchlüssel(bool vektoren, bool skalare) const
{
    return Berechnung_->ListeSchlüssel(flagge(vektoren), flagge(skalare));
}

QString sModell::ListeNummern(bool vektoren, bool skalare)
{
    return Berechnung_->ListeNummern(flagge(vektoren), flagge(skalare));
}

void sModell::TabellenKapitelZuweisen(const QString& kapitel)
{
    // Quantity numbers run from 1 to AnzahlGrößen, and each gets the same chapter.
    for (int n = 1; n <= Berechnung_->AnzahlGrößen(); ++n)
        Berechnung_->setTabellenKapitelN(n, kapitel);
}

void sModell::Berechnen()
{
    // Runs the engine's time step with a length of 0.0.
    Berechnung_->Zeitschritt(0.0);
}

void sModell::DatensatzEinlesen(const QString& datei, const QString& kapitel)
{
    Berechnung_->DatensatzEinlesen(datei, kapitel);
}

void sModell::ModellEinlesen()
{
    // After reading the model again, a time step of 0.0 computes with the new model at once.
    Berechnung_->ModellNeuEinlesen();
    Berechnung_->Zeitschritt(0.0);
}

// ---- Access by name ------------------------------------------------------------------------------

namespace {

template <typename T, typename S>
Eigenschaft feld(const char16_t* name, T (sModell::*lesen)() const, void (sModell::*schreiben)(S))
{
    // The UTF-16 literal keeps umlauts in names such as ZeichenGröße.
    return Applikation::zugriffEigenschaft<sModell>(QString::fromUtf16(name), lesen, schreiben);
}

QString arg(const QVariantList& a, int i)
{
    // A missing argument gives an empty string; zahl gives 0.0 and wahr gives false in the same
    // case.
    return i < a.size() ? wertAus<QString>(a[i]) : QString();
}

double zahl(const QVariantList& a, int i)
{
    return i < a.size() ? wertAus<double>(a[i]) : 0.0;
}

bool wahr(const QVariantList& a, int i)
{
    return i < a.size() && wertAus<bool>(a[i]);
}

sModell& m(Applikation::Element& e)
{
    // The methods in these tables all belong to sModell, so the element is cast to it.
    return static_cast<sModell&>(e);
}

// A member with a name as index: one argument reads, a second one writes.
template <typename T, typename S>
Methode indiziert(const char16_t* name, T (sModell::*lesen)(const QString&) const,
                  void (sModell::*schreiben)(const QString&, S))
{
    return {QString::fromUtf16(name), [lesen, schreiben](Applikation::Element& e, const QVariantList& a) {
                // GrößeX with one argument returns that name's value; with a name and a value it
                // writes and returns an empty QVariant. Further arguments are ignored.
                if (a.size() >= 2) {
                    (m(e).*schreiben)(arg(a, 0), wertAus<std::remove_cvref_t<S>>(a[1]));
                    return QVariant();
                }
                return QVariant::fromValue((m(e).*lesen)(arg(a, 0)));
            }};
}

Methode nachName(const char16_t* name, double (sModell::*f)(const QString&) const)
{
    // The name is the only argument, and the result is a double.
    return {QString::fromUtf16(name),
            [f](Applikation::Element& e, const QVariantList& a) { return QVariant((m(e).*f)(arg(a, 0))); }};
}

} // namespace

std::span<const Eigenschaft> sModell::eigeneEigenschaften() const
{
    // Built once on the first call: 11 properties by the names hosts use. The host name here is
    // Schriftart, while the bag key is SchriftArt.
    static const std::array<Eigenschaft, 11> tabelle{
        feld(u"ErforderlicheAutomatisch", &sModell::ErforderlicheAutomatisch, &sModell::setErforderlicheAutomatisch),
        feld(u"ZuordnungenAutomatisch", &sModell::ZuordnungenAutomatisch, &sModell::setZuordnungenAutomatisch),
        feld(u"AktuellesTeilModell", &sModell::AktuellesTeilModell, &sModell::setAktuellesTeilModell),
        feld(u"HauptModellName", &sModell::HauptModellName, &sModell::setHauptModellName),
        feld(u"Pfad", &sModell::Pfad, &sModell::setPfad),
        feld(u"ModellDatei", &sModell::ModellDatei, &sModell::setModellDatei),
        feld(u"Schriftart", &sModell::Schriftart, &sModell::setSchriftart),
        feld(u"FarbeHintergrund", &sModell::FarbeHintergrund, &sModell::setFarbeHintergrund),
        feld(u"FarbeRahmen", &sModell::FarbeRahmen, &sModell::setFarbeRahmen),
        feld(u"ZeichenGröße", &sModell::ZeichenGröße, &sModell::setZeichenGröße),
        feld(u"Benutzerleiste", &sModell::Benutzerleiste, &sModell::setBenutzerleiste),
    };
    // The span stays valid because the table is static.
    return tabelle;
}

std::span<const Methode> sModell::eigeneMethoden() const
{
    // 23 entries, matching the array size. Methods that return nothing give an empty QVariant.
    static const std::array<Methode, 23> tabelle{
        indiziert(u"TabellenKapitel", &sModell::TabellenKapitel, &sModell::setTabellenKapitel),
        indiziert(u"GrößeX", &sModell::GrößeX, &sModell::setGrößeX),
        indiziert(u"GrößeY", &sModell::GrößeY, &sModell::setGrößeY),
        indiziert(u"GrößeZ", &sModell::GrößeZ, &sModell::setGrößeZ),
        Methode{QStringLiteral("TabellenAbfrage"),
                [](Applikation::Element& e, const QVariantList& a) { return QVariant(m(e).TabellenAbfrage(arg(a, 0), zahl(a, 1))); }},
        Methode{QStringLiteral("ListeNamen"),
                [](Applikation::Element& e, const QVariantList& a) { return QVariant(m(e).ListeNamen(wahr(a, 0), wahr(a, 1))); }},
        Methode{QString::fromUtf16(u"ListeSchlüssel"),
                [](Applikation::Element& e, const QVariantList& a) { return QVariant(m(e).ListeSchlüssel(wahr(a, 0), wahr(a, 1))); }},
        Methode{QStringLiteral("ListeNummern"),
                [](Applikation::Element& e, const QVariantList& a) { return QVariant(m(e).ListeNummern(wahr(a, 0), wahr(a, 1))); }},
        Methode{QStringLiteral("ListeTeile"), [](Applikation::Element& e, const QVariantList&) { return m(e).ListeTeile(); }},
        Methode{QString::fromUtf16(u"GrößenAbfrage"),
                [](Applikation::Element& e, const QVariantList& a) { return m(e).GrößenAbfrage(arg(a, 0), arg(a, 1)); }},
        nachName(u"SIFaktor", &sModell::SIFaktor),
        nachName(u"TabelleMinX", &sModell::TabelleMinX),
        nachName(u"TabelleMinY", &sModell::TabelleMinY),
        nachName(u"TabelleMaxX", &sModell::TabelleMaxX),
        nachName(u"TabelleMaxY", &sModell::TabelleMaxY),
        Methode{QStringLiteral("TabellenKapitelZuweisen"),
                [](Applikation::Element& e, const QVariantList& a) { m(e).TabellenKapitelZuweisen(arg(a, 0)); return QVariant(); }},
        Methode{QStringLiteral("Berechnen"), [](Applikation::Element& e, const QVariantList&) { m(e).Berechnen(); return QVariant(); }},
        Methode{QString::fromUtf16(u"ListeErforderlicheGrößen"),
                [](Applikation::Element& e, const QVariantList& a) { m(e).ListeErforderlicheGrößen(arg(a, 0)); return QVariant(); }},
        Methode{QStringLiteral("DatensatzEinlesen"),
                [](Applikation::Element& e, const QVariantList& a) { m(e).DatensatzEinlesen(arg(a, 0), arg(a, 1)); return QVariant(); }},
        Methode{QStringLiteral("ModellEinlesen"), [](Applikation::Element& e, const QVariantList&) { m(e).ModellEinlesen(); return QVariant(); }},
        Methode{QString::fromUtf16(u"ModellGeändert"),
                [](Applikation::Element& e, const QVariantList&) { return QVariant(m(e).ModellGeändert()); }},
        Methode{QStringLiteral("ModellSpeichern"), [](Applikation::Element& e, const QVariantList&) { m(e).ModellSpeichern(); return QVariant(); }},
        Methode{QStringLiteral("ModellVerwerfen"), [](Applikation::Element& e, const QVariantList&) { m(e).ModellVerwerfen(); return QVariant(); }},
    };
    // As with the properties, the span refers to the static table.
    return tabelle;
}

} // namespace Quindel
